// STRUM.INI and CUSTOM.INI: the outline, every record and the data check read any file; every
// record read saves (no riff read holds more picks than a save can) and reads back the same.
#include "FuzzInput.h"
#include "strums/StrumFile.h"
#include "strums/StrumFileCheck.h"
#include "strums/StrumOutline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const fuzz::InputFile file(std::string_view(reinterpret_cast<const char*>(data), size),
                               "STRUM.INI");
    StrumOutline outline;
    StrumListClass::FillStrumTypeList(outline, file.Path(), fuzz::ScratchFolder() + "/none.INI");
    CheckStrumFile(file.Path());
    const int count = ReadStrumCount(file.Path());
    const fuzz::InputFile saved("", "CUSTOM.INI");
    for (int n = 0; n < count && n < 4; ++n) {
        const StrumRecord record = ReadStrumRecord(file.Path(), n);
        std::string why;
        TONEVANE_FUZZ_CHECK(WriteStrumRecord(saved.Path(), n, record, &why), why);
        const StrumRecord back = ReadStrumRecord(saved.Path(), n);
        TONEVANE_FUZZ_CHECK(FormatStrumRecord(back) == FormatStrumRecord(record),
                            "record " + std::to_string(n) + " changed on its way through a save");
    }
    return 0;
}
