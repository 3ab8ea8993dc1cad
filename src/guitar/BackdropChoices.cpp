/*
 * Holds the look in use beside the look being chosen, and compares the two to tell which settings
 * differ. The Choose methods and MoveBar change only the chosen copy; Changes derives the result
 * afresh at each call.
 */
#include "guitar/BackdropChoices.h"

#include <algorithm>
#include <cmath>

namespace tonevane {

BackdropChoices::BackdropChoices(const GuitarLook& current) : m_current(current), m_chosen(current) {}

int BackdropChoices::BarValue() const {
    const double hundredths = m_chosen.scale * 100.0;
    // A NaN would pass through clamp, and converting it to int is undefined.
    if (!std::isfinite(hundredths)) return kLeastBar;
    const double held = std::clamp(hundredths, double(kLeastBar), double(kMostBar));
    return static_cast<int>(std::nearbyint(held));  // the default rounding mode: halves to even
}

void BackdropChoices::MoveBar(int value) {
    value = std::clamp(value, kLeastBar, kMostBar);
    m_chosen.scale = value / 100.0;
    m_barMoved = true;
}

void BackdropChoices::ChooseColour(uint32_t colour) {
    m_chosen.colour = colour;
    m_chosen.picture.clear();
}

void BackdropChoices::ChoosePicture(const std::string& path) { m_chosen.picture = path; }

bool BackdropChoices::ChooseHand(int16_t hand, int storedChords) {
    if (hand != 1 && hand != -1) return false;
    if (hand == m_chosen.hand) return true;
    if (storedChords > 0) return false;
    m_chosen.hand = hand;
    return true;
}

void BackdropChoices::ChooseDefaults(const GuitarLook& defaults, int storedChords) {
    // Set directly, because ChooseColour would clear the default picture.
    m_chosen.picture = defaults.picture;
    m_chosen.colour = defaults.colour;
    MoveBar(static_cast<int>(std::lround(defaults.scale * 100.0)));
    ChooseHand(defaults.hand, storedChords);
}

BackdropChanges BackdropChoices::Changes() const {
    BackdropChanges c;
    c.picture = m_chosen.picture != m_current.picture;
    c.colour = m_chosen.colour != m_current.colour;
    // A stored scale of 3.5 shows as 300 on the bar; without m_barMoved the comparison alone could
    // not tell an untouched bar. The tolerance absorbs rounding from the division by 100.
    c.scale = m_barMoved && std::abs(m_chosen.scale - m_current.scale) > 1e-9;
    c.hand = m_chosen.hand != m_current.hand;
    return c;
}

}  // namespace tonevane
