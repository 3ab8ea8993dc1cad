#pragma once
// The production dialog service over Qt's dialogs. main installs one with SetDialogService.
#include <functional>
#include <memory>

#include <QString>

#include "base/Dialogs.h"

class QPrinter;
class QWidget;

namespace tonevane {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr);
    ~QtDialogs() override;

    void SetParent(QWidget* parent) { m_parent = parent; }
    // What F1 in a message box with a help context does (the main window opens the help topic).
    void SetHelpHandler(std::function<void(int helpContext)> handler) {
        m_help = std::move(handler);
    }

    int MsgBox(const std::string& text, int flags, const std::string& title,
               int helpContext = 0) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<long> ChooseColour(long initialColour, const std::string& title) override;
    bool PrintSetup(const std::string& title) override;

  private:
    QWidget* m_parent;
    std::function<void(int)> m_help;
};

// "Chords(*.tvn)|*.tvn|All(*.*)|*.*" -> "Chords (*.tvn);;All (*.*)" for Qt's file dialogs.
QString QtFilterFromPairs(const std::string& filter);

// The printer the print set-up dialog configures and printing uses (made on first use).
QPrinter& SharedPrinter();

}  // namespace tonevane
