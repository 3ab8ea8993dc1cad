/*
 * Forwards the player's questions and commands to the sequence, pick, chord and MCI objects. Each
 * call fetches its object through the stored accessor, so an object replaced between calls is
 * picked up at the next one. When an accessor returns null, queries answer with a fixed fallback
 * and commands do nothing.
 */
#include "sound/ModelPlayerSource.h"

#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "sound/MCI.h"
#include "strums/PickSequenceClass.h"

namespace tonevane {

ModelPlayerSource::ModelPlayerSource(std::function<SequenceClass*()> sequence,
                                     std::function<PickSequenceClass*()> picks,
                                     std::function<ChordObject*()> chords)
    : m_sequence(std::move(sequence)), m_picks(std::move(picks)), m_chords(std::move(chords)) {}

int ModelPlayerSource::SelectionStart() {
    auto* s = m_sequence();
    return s ? s->Start : 0;
}

int ModelPlayerSource::SelectionFinish() {
    auto* s = m_sequence();
    return s ? s->Finish : 0;
}

int ModelPlayerSource::CurrentCell() {
    auto* s = m_sequence();
    return s ? s->Pointer() : 0;
}

void ModelPlayerSource::SetCurrentCell(int cell) {
    // Negative cells are turned into 0 before the narrowing to 16 bits, so -1 selects cell 0.
    if (auto* s = m_sequence()) s->SetPointer(static_cast<std::int16_t>(cell < 0 ? 0 : cell));
}

namespace {
const SequenceCell* CellOf(SequenceClass* s, int cell) {
    // With 10 cells the indexes 0 to 9 pass. Any other index gives nullptr, which the callers turn
    // into 0; for CellLimit that reads as an empty cell.
    if (!s || cell < 0 || cell >= static_cast<int>(s->Cells().size())) return nullptr;
    return &s->Cells()[cell];
}
}  // namespace

int ModelPlayerSource::CellChordNumber(int cell) {
    auto* c = CellOf(m_sequence(), cell);
    return c ? c->ChordNumber : 0;
}

int ModelPlayerSource::CellStrumChoice(int cell) {
    auto* c = CellOf(m_sequence(), cell);
    return c ? c->StrumChoice : 0;
}

int ModelPlayerSource::CellLimit(int cell) {
    auto* c = CellOf(m_sequence(), cell);
    return c ? c->Limit : 0;
}

bool ModelPlayerSource::SequencerActive() {
    auto* s = m_sequence();
    return s && s->Active != 0;
}

void ModelPlayerSource::SetCurrentPointer(int firstPick) {
    // PickDelay, PickString and PickVolume count their elements from this pointer, so it must be
    // set before a strum's picks are read.
    if (auto* p = m_picks()) p->CurrentPointer = firstPick;
}

double ModelPlayerSource::PickDelay(int element) {
    auto* p = m_picks();
    return p ? p->Delay(element) : 0;
}

int ModelPlayerSource::PickString(int element) {
    auto* p = m_picks();
    return p ? p->Strings(element) : 0;
}

double ModelPlayerSource::PickVolume(int element) {
    auto* p = m_picks();
    return p ? p->Volume(element) : 0;
}

void ModelPlayerSource::ResetPicks() {
    if (auto* p = m_picks()) p->Reset();
}

int ModelPlayerSource::StringMute(int string) {
    auto* c = m_chords();
    // The fallback is -1 because 0 would mean that the string sounds.
    return c ? c->Mute(string) : -1;
}

int ModelPlayerSource::StringNote(int string) {
    auto* c = m_chords();
    return c ? c->Note(string) : 0;
}

bool MCIStrumPlayer::MIDIToggle() const {
    auto* m = m_mci();
    return m && m->MIDIToggle;
}

void MCIStrumPlayer::SetMIDIToggle(bool on) {
    if (auto* m = m_mci()) m->MIDIToggle = on;
}

void MCIStrumPlayer::StartStopStrum() {
    if (auto* m = m_mci()) m->StartStopStrum();
}

void MCIStrumPlayer::PlayNote(int note, bool on) {
    if (auto* m = m_mci()) m->PlayNote(note, on);
}

}  // namespace tonevane
