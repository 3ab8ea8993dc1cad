/*
 * Turns numbered help requests into actions on two windows that are created at first use and then
 * kept. Showing or hiding the About box also records its state in the dispatcher. The same box
 * serves as splash and as About box, so each request sets the pointer and the activation attribute
 * again before showing it.
 */
#include "frame/ui/Helper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include "frame/TaskDispatcher.h"

namespace tonevane {

Helper::Helper(TaskDispatcher& dispatcher, std::string helpFolder)
    : m_dispatcher(dispatcher), m_folder(std::move(helpFolder)) {}

// The box has no parent widget to delete it. The QPointer is null if it is already gone, and
// deleting null does nothing.
Helper::~Helper() { delete m_about.data(); }

AboutForm& Helper::EnsureAbout() {
    if (!m_about) {
        m_about = new AboutForm;
        m_about->SetHideRequest([this] {
            // The click or focus loss arrives inside the box's own event: hide later.
            QTimer::singleShot(0, [this] { Choose(5); });
        });
    }
    return *m_about;
}

HelpWindow& Helper::EnsureHelp() {
    if (!m_help) m_help = std::make_unique<HelpWindow>(m_folder);
    return *m_help;
}

void Helper::Choose(int n) {
    switch (n) {
        case 1:
            EnsureHelp().ShowContents();
            break;
        case 2:
            EnsureHelp().ShowSearch();
            break;
        case 3:
            EnsureHelp().ShowHowTo();
            break;
        case 4: {
            // The pending events may unload the box left from the splash, so it is taken after.
            QCoreApplication::processEvents();
            AboutForm& about = EnsureAbout();
            about.unsetCursor();
            WindowPosClass::BringToFront(&about);
            m_dispatcher.FloatingWindowState = kFloatAboutShown;
            // The splash request sets this attribute to true, so it is reset here for the box to
            // take the focus.
            about.setAttribute(Qt::WA_ShowWithoutActivating, false);
            about.show();
            about.raise();
            about.activateWindow();
            break;
        }
        case 5:
            // A missing box is not created just to be hidden, but the state is still recorded.
            if (m_about) m_about->hide();
            m_dispatcher.FloatingWindowState = kFloatAboutHidden;
            QCoreApplication::processEvents();
            break;
        case 6: {
            AboutForm& about = EnsureAbout();
            about.setCursor(Qt::WaitCursor);
            m_dispatcher.FloatingWindowState = kFloatAboutShown;
            about.setAttribute(Qt::WA_ShowWithoutActivating, true);
            about.show();
            // Lets the splash paint before the caller goes on with its work.
            QCoreApplication::processEvents();
            break;
        }
        default:
            break;
    }
}

void Helper::ShowContext(int context) { EnsureHelp().ShowContext(context); }

void Helper::UnloadAbout() {
    if (m_about) {
        m_about->hide();
        m_about->deleteLater();
        // Cleared at once, so a later request builds a new box instead of reusing the one awaiting
        // deletion.
        m_about = nullptr;
    }
}

void WindowPosClass::BringToFront(QWidget* form) {
    if (!form) return;
    // Setting the flag again would needlessly hide and reshow the window.
    if (form->windowFlags() & Qt::WindowStaysOnTopHint) return;
    const bool visible = form->isVisible();
    const bool noActivate = form->testAttribute(Qt::WA_ShowWithoutActivating);
    form->setAttribute(Qt::WA_ShowWithoutActivating, true);
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) form->show();  // changing the flags hides a shown window
    // The caller's own setting is put back, since it was overridden only for the reshow.
    form->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
}

}  // namespace tonevane
