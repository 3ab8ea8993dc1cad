// PATCH.INI: the instrument outline of the MIDI dialog and the data check.
#include "FuzzInput.h"
#include "sound/InstrumentOutline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const fuzz::InputFile file(std::string_view(reinterpret_cast<const char*>(data), size),
                               "PATCH.INI");
    for (const InstrumentItem& item : ReadInstrumentOutline(file.Path())) {
        TONEVANE_FUZZ_CHECK(item.program >= 0 && item.program <= 127,
                            "programme " + std::to_string(item.program));
    }
    CheckPatchFile(file.Path());
    return 0;
}
