#pragma once
// The help menu's requests: the help window (contents, keyword search, how to use help) and the
// About box (shown, hidden, as the splash); and keeping a window above the others.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "frame/ui/AboutForm.h"
#include "frame/ui/HelpWindow.h"

namespace tonevane {

class TaskDispatcher;

class Helper {
  public:
    // The help topics are in helpFolder; the floating-window state lives in the dispatcher.
    Helper(TaskDispatcher& dispatcher, std::string helpFolder);
    ~Helper();

    // 1 contents, 2 contents and keyword search, 3 how to use help, 4 About box, 5 hide the
    // About box, 6 the splash. Other values do nothing.
    void Choose(int n);
    // F1: the topic of a help context.
    void ShowContext(int context);
    // Unloads the About box (safely: never from inside its own event).
    void UnloadAbout();

    AboutForm* About() const { return m_about; }
    HelpWindow* Help() const { return m_help.get(); }

  private:
    AboutForm& EnsureAbout();
    HelpWindow& EnsureHelp();

    TaskDispatcher& m_dispatcher;
    std::string m_folder;
    QPointer<AboutForm> m_about;
    std::unique_ptr<HelpWindow> m_help;
};

// Makes a window topmost without moving, sizing or activating it.
class WindowPosClass {
  public:
    static void BringToFront(QWidget* form);
};

}  // namespace tonevane
