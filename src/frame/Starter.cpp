/*
 * Runs start-up as a fixed list of calls on a StarterHost, which does the work. Main shows the
 * splash, lets a Starter run Application, and marks the program ready only after that object is
 * gone.
 */
#include "frame/Starter.h"

#include "base/CommandCodes.h"

namespace tonevane {

void Starter::Main(StarterHost& host) {
    host.ShowSplash();
    host.ProcessEvents();
    {
        Starter starter(host);
        starter.Application();
    }
    // Releasing the starter hands the window to the user.
    host.EnableAfterStart();
    host.SetReady();
}

void Starter::Application() {
    StarterHost& h = m_host;
    h.ScaleWindows();
    h.SetBusyPointer(true);
    h.LoadCaptions();
    h.DisableChoices();
    h.HandNoteColours();
    h.FillLists();
    h.FillStrumOutline();
    h.ShowTutorial(304);
    h.EnableMainWindow(false);
    h.ProcessEvents();
    h.ShowMainWindow();
    h.RecordStripWidth();
    h.CopyTunerPicture();
    h.ProcessEvents();
    h.EnableMainWindow(false);
    h.ProcessEvents();
    // No delay calibration: the player times its waits by the clock.
    h.EnableMainWindow(true);
    h.HideSplash();
    h.ProcessEvents();
    h.ResetSequenceCell();
    h.SelectFirstStrum();
    h.SetStrumTempo();
    h.SelectStandardTuning();
    h.EnableMainWindow(false);
    h.SetPlayerDefaults();
    h.OpenMidi();
    h.RaiseFretboard();
    h.SetPendingCommand(kCodeNone);
    h.ShowTutorial(41);
    h.ProcessEvents();
    h.BuildGuitar();
    h.ProcessEvents();
    h.SetBusyPointer(false);
    // The pending command is kCodeNone while the guitar is built and becomes kCodeEnterTask just
    // before the first task is entered.
    h.SetPendingCommand(kCodeEnterTask);
    h.EnterFirstTask();
    h.SetPreviousTask(kTaskDesigner);
    h.SetHelpFile();
    h.SetFloatingWindowState(kFloatAboutHidden);
    // The window is left disabled here; Main calls EnableAfterStart once the starter has gone.
    h.EnableMainWindow(false);
    // A demonstration is started before EnableAfterStart and SetReady have run.
    if (h.AskDemonstration()) h.StartDemonstration();
}

}  // namespace tonevane
