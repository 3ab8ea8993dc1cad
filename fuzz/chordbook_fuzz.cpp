// chords.dat: every record, shape and shape order a damaged book can hold.
#include "FuzzInput.h"
#include "music/ChordBook.h"
#include "music/ChordBookRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fuzz::InputFile file(bytes, "chords.dat");
    const int records = static_cast<int>(size / kChordBookRecordBytes) + 1;
    for (int r = 1; r <= records && r <= 8; ++r) {
        for (int root = 1; root <= 12; root += 5) {
            ChordBook book;
            book.GetChordFile(file.Path(), r, root);
            for (int picture = 0; picture <= kShapesOffered + 1; ++picture) {
                const ChordShape shape = book.GetChord(picture, root);
                ShapeText(shape);
                AssessShape(FretsOnly(shape), 145, root);
            }
        }
    }
    // The book check over two chord types whose records lie in the file.
    CheckChordBook(file.Path(), {BookChordType{0, "", 145, 1}, BookChordType{1, "m", 137, 2}});
    ChordShape f;
    ParseShapeText(bytes, f);
    return 0;
}
