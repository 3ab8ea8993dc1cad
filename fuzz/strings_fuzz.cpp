// Strings.txt: the string table and its check read any file.
#include "FuzzInput.h"
#include "base/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tonevane;
    const fuzz::InputFile file(std::string_view(reinterpret_cast<const char*>(data), size),
                               "Strings.txt");
    CheckStringTable(file.Path());
    return 0;
}
