#include "music/NoteNumber.h"

namespace tonevane {

std::int16_t RelativeNoteNumber(int n) {
    int r = n % 12;
    if (r < 0) r += 12;
    return static_cast<std::int16_t>(r == 0 ? 12 : r);
}

}  // namespace tonevane
