// Chords.INI and its chord-type lines, as the program, the data check and the book check read
// them: any file ends in a reported fault, never an exception or a run without end.
#include "FuzzInput.h"
#include "music/ChordBookRules.h"
#include "music/ChordFiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fuzz::InputFile file(bytes, "Chords.INI");
    ChordFiler filer;
    filer.ReadChordTypeFile(file.Path());
    TONEVANE_FUZZ_CHECK(filer.NumberChordTypes >= 0 &&
                            static_cast<int>(filer.Types().size()) == filer.NumberChordTypes,
                        std::to_string(filer.Types().size()) + " types for a Total of " +
                            std::to_string(filer.NumberChordTypes));
    CheckChordTypeFile(file.Path());
    const auto bookTypes = ReadBookChordTypes(file.Path());
    TONEVANE_FUZZ_CHECK(bookTypes.size() <= filer.Types().size(), "more book types than types");
    ParseChordTypeLine(bytes);
    return 0;
}
