#pragma once
// The player's view of the program's shared objects: the chord sequence, the pick store and the
// chord store. They are released and made afresh during a run, so each is asked for at each use.
#include <functional>

#include "sound/PlayerModel.h"
#include "strums/StrumPanelHost.h"

namespace tonevane {

class ChordObject;
class PickSequenceClass;
class SequenceClass;
class MCI;

class ModelPlayerSource : public PlayerModel {
  public:
    // Each accessor returns the object (creating it on first use) or nullptr.
    ModelPlayerSource(std::function<SequenceClass*()> sequence,
                      std::function<PickSequenceClass*()> picks,
                      std::function<ChordObject*()> chords);

    int SelectionStart() override;
    int SelectionFinish() override;
    int CurrentCell() override;
    void SetCurrentCell(int cell) override;
    int CellChordNumber(int cell) override;
    int CellStrumChoice(int cell) override;
    int CellLimit(int cell) override;
    bool SequencerActive() override;
    void SetCurrentPointer(int firstPick) override;
    double PickDelay(int element) override;
    int PickString(int element) override;
    double PickVolume(int element) override;
    void ResetPicks() override;
    int StringMute(int string) override;
    int StringNote(int string) override;

  private:
    std::function<SequenceClass*()> m_sequence;
    std::function<PickSequenceClass*()> m_picks;
    std::function<ChordObject*()> m_chords;
};

// The strum panel's view of the player.
class MCIStrumPlayer : public StrumPlayer {
  public:
    explicit MCIStrumPlayer(std::function<MCI*()> mci) : m_mci(std::move(mci)) {}
    bool MIDIToggle() const override;
    void SetMIDIToggle(bool on) override;
    void StartStopStrum() override;
    void PlayNote(int note, bool on) override;

  private:
    std::function<MCI*()> m_mci;
};

}  // namespace tonevane
