/*
 * Passes the text, flags, title and help context of a MIDI error unchanged to the dialog service's
 * message box.
 */
#include "sound/DialogMidiErrorReporter.h"

#include "base/Dialogs.h"

namespace tonevane {

void DialogMidiErrorReporter::ShowMessage(const std::string& text, int flags,
                                          const std::string& title, int helpContext) {
    DialogService().MsgBox(text, flags, title, helpContext);
}

}  // namespace tonevane
