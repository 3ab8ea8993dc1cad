#include "music/ChordRecord.h"

namespace tonevane {

std::string ChordRecord::FixedName(std::string_view text) {
    std::string name(text.substr(0, kNameLength));
    name.resize(kNameLength, ' ');
    return name;
}

}  // namespace tonevane
