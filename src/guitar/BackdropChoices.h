#pragma once
// What the guitar and background dialog holds between opening and OK: the look the guitar has
// now and the look the user is choosing, and which of the four settings OK must save.
#include <cstdint>
#include <string>

namespace tonevane {

struct GuitarLook {
    std::string picture;   // background picture path; empty: the colour
    uint32_t colour = 0;   // background colour, 0x00BBGGRR
    double scale = 1.8;    // guitar size
    int16_t hand = 1;      // 1 right-handed, -1 left-handed
};

// Which settings OK saves, in the order it saves them.
struct BackdropChanges {
    bool picture = false;
    bool colour = false;
    bool scale = false;
    bool hand = false;
    bool Any() const { return picture || colour || scale || hand; }
};

class BackdropChoices {
  public:
    static constexpr int kLeastBar = 100;  // the size bar is the scale x 100
    static constexpr int kMostBar = 300;

    explicit BackdropChoices(const GuitarLook& current);

    const GuitarLook& Current() const { return m_current; }
    const GuitarLook& Chosen() const { return m_chosen; }

    // The size bar's position: the scale x 100 to the nearest (halves to even), held within the
    // bar's range. A hand-edited scale outside it shows at the nearest end and stays as it is
    // unless the user moves the bar.
    int BarValue() const;
    void MoveBar(int value);

    // A colour replaces any picture.
    void ChooseColour(uint32_t colour);
    // Only a picture that loaded is taken.
    void ChoosePicture(const std::string& path);
    // The hand cannot change while chords are stored (they were made on this guitar): false
    // then, and the choice stays as it was.
    bool ChooseHand(int16_t hand, int storedChords);

    // The shipped look, as far as it may be taken now (the hand only without stored chords).
    void ChooseDefaults(const GuitarLook& defaults, int storedChords);

    BackdropChanges Changes() const;

  private:
    GuitarLook m_current;
    GuitarLook m_chosen;
    bool m_barMoved = false;
};

}  // namespace tonevane
