#include "music/ChordRecord.h"

namespace tonevane {

std::string ChordRecord::FixedName(std::string_view text) {
    // Counted in characters, not bytes, so a name typed with accents is never cut mid-letter.
    std::string name;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < kNameLength; ++characters) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (i + length > text.size()) length = text.size() - i;
        name.append(text.substr(i, length));
        i += length;
    }
    name.append(kNameLength - characters, ' ');
    return name;
}

}  // namespace tonevane
