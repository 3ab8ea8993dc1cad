#include "music/ChordRecord.h"

#include "base/LineText.h"

namespace tonevane {

// Counted in characters, not bytes, so a name typed with accents is never cut mid-letter.
std::string ChordRecord::FixedName(std::string_view text) { return FixedWidthText(text, kNameLength); }

}  // namespace tonevane
