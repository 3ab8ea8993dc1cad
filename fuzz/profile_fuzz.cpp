// The profile reader and writer: any file, then a write of a key or of a whole section, must
// read back what was written and leave every other key of the section as it was.
#include <map>

#include "FuzzInput.h"
#include "base/AsciiText.h"
#include "base/PrivateProfile.h"

namespace {

using namespace tonevane;

// A value as the reader gives it back: decoded, trimmed, cut to 254 characters.
std::string AsRead(const std::string& value) {
    const std::string text = Trim(DecodeText(value), " \t\r\n");
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == 254) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::string Name(const std::string& name) { return Lower(Trim(DecodeText(name), " \t\r\n")); }

constexpr const char* kAbsent =
    "\x02"
    "absent";

}  // namespace

// Fields: the file, a section, a key, a value, then key/value pairs for a section write.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto fields = fuzz::Fields(data, size);
    const fuzz::InputFile file(fuzz::FieldOr(fields, 0), "p.ini");
    const std::string section = fuzz::FieldOr(fields, 1);
    const std::string key = fuzz::FieldOr(fields, 2);
    const std::string value = fuzz::FieldOr(fields, 3);

    GetPrivateProfileString(section, key, "", file.Path());
    GetPrivateProfileInt(section, key, 0, file.Path());
    std::map<std::string, std::string> before;
    for (const std::string& k : GetPrivateProfileKeys(section, file.Path())) {
        before[Name(k)] = GetPrivateProfileString(section, k, kAbsent, file.Path());
    }

    if (fields.size() <= 4) {
        if (WritePrivateProfileString(section, key, value, file.Path())) {
            const std::string back = GetPrivateProfileString(section, key, kAbsent, file.Path());
            TONEVANE_FUZZ_CHECK(back == AsRead(value),
                                "wrote \"" + value + "\", read \"" + back + "\"");
            for (const auto& [k, v] : before) {
                if (k == Name(key)) continue;
                const std::string now = GetPrivateProfileString(section, k, kAbsent, file.Path());
                TONEVANE_FUZZ_CHECK(now == v,
                                    "key " + k + " changed from \"" + v + "\" to \"" + now + "\"");
            }
        }
        return 0;
    }

    ProfileEntries entries;
    for (std::size_t i = 4; i + 1 < fields.size(); i += 2) {
        entries.emplace_back(fields[i], fields[i + 1]);
    }
    if (WritePrivateProfileSection(section, entries, file.Path())) {
        std::map<std::string, std::string> expected;
        for (const auto& [k, v] : entries) expected.emplace(Name(k), AsRead(v));
        const auto keys = GetPrivateProfileKeys(section, file.Path());
        TONEVANE_FUZZ_CHECK(keys.size() == expected.size(),
                            std::to_string(keys.size()) + " keys read back, " +
                                std::to_string(expected.size()) + " written");
        for (const auto& [k, v] : entries) {
            const std::string back = GetPrivateProfileString(section, k, kAbsent, file.Path());
            TONEVANE_FUZZ_CHECK(back == expected[Name(k)], "key " + k + " read \"" + back + "\"");
        }
    }
    return 0;
}
