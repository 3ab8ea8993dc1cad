/*
 * Looks up what the chord tasks share in the context at each call, so no pointer to a music or
 * window object is kept here. Window and Host throw when their object is absent, while DoEvents
 * skips its work and the name lookups fall back to empty text.
 */
#include "tasks/ChordTaskEnv.h"

#include <stdexcept>

#include "base/Dialogs.h"
#include "frame/MainWindowPort.h"
#include "guidance/ExpertClass.h"
#include "guitar/FretboardModel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"

namespace tonevane {

ChordTaskEnv::ChordTaskEnv(AppContext& ctx, ChordTaskWindows& windows)
    : m_ctx(ctx), m_windows(windows) {}

ChordObject& ChordTaskEnv::Chords() { return m_ctx.Get<ChordObject>(); }
ChordFiler& ChordTaskEnv::Filer() { return m_ctx.Get<ChordFiler>(); }
SequenceClass& ChordTaskEnv::Sequence() { return m_ctx.Get<SequenceClass>(); }
ExpertClass& ChordTaskEnv::Expert() { return m_ctx.Get<ExpertClass>(); }
FretboardModel& ChordTaskEnv::Fretboard() { return m_ctx.Get<FretboardModel>(); }

MainWindowPort& ChordTaskEnv::Window() {
    if (!m_ctx.Gui()) throw std::logic_error("chord tasks: the context has no main window");
    return *m_ctx.Gui();
}

DispatcherHost& ChordTaskEnv::Host() {
    if (!m_ctx.Dispatcher().Host())
        throw std::logic_error("chord tasks: the dispatcher has no host");
    return *m_ctx.Dispatcher().Host();
}

// Valid types run from 0 to NumberChordTypes - 1, so with a count of 0 each index is refused and
// the filer's name tables are not read.
bool ChordTaskEnv::HasChordType(int t) { return t >= 0 && t < Filer().NumberChordTypes; }

std::string ChordTaskEnv::ShortName(int t) { return HasChordType(t) ? Filer().ShortName(t) : ""; }

std::string ChordTaskEnv::LongName(int t) { return HasChordType(t) ? Filer().LongName(t) : ""; }

int ChordTaskEnv::MsgBox(const std::string& text, int flags, const std::string& title) {
    return DialogService().MsgBox(text, flags, title);
}

void ChordTaskEnv::DoEvents() {
    // Without a host there are no events to process; this does not go through Host(), which would
    // throw.
    if (m_ctx.Dispatcher().Host()) m_ctx.Dispatcher().Host()->ProcessEvents();
}

void ChordTaskEnv::SetTaskTab(int tab) { Host().SetTab(static_cast<std::int16_t>(tab)); }

void ChordTaskEnv::MakeWorkingChordCurrent() {
    SequenceClass& sequence = Sequence();
    // Sequence cell and chord record move to 0 together; moving one alone would leave the sequence
    // and the chord object on different chords.
    sequence.SetPointer(0);
    Chords().SetPointer(0);
    sequence.Start = 0;
    sequence.Finish = 0;
}

}  // namespace tonevane
