/*
 * Stores marker positions and finds the marker under a point, column first and then string.
 */
#include "guitar/MarkerTable.h"

namespace tonevane {

void MarkerTable::Fill(int32_t value) {
    for (auto& column : m_pos) column.fill(value);
}

HitResult MarkerTable::HitTest(int32_t x, int32_t y, int32_t d) const {
    HitResult hit;
    int j = 0;
    while (j < 15 && !(m_pos[j][0] < x && x < m_pos[j][0] + d)) ++j;
    if (j == 15) return hit;  // fret 14, string 6, nothing found
    hit.fret = j;
    hit.onColumn = true;
    for (int i = 1; i <= 6; ++i) {
        // An absent marker spans -d to 0 exclusive, so coordinates from 0 up miss it. A column hit
        // alone leaves onString false.
        if (m_pos[j][i] < y && y < m_pos[j][i] + d) {
            hit.string = i;
            hit.onString = true;
            return hit;
        }
    }
    return hit;
}

}  // namespace tonevane
