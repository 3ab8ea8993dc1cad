#pragma once
// The dialog service every window and task asks through: message boxes, input boxes, file,
// colour and print-setup dialogs. Window-free, so models and tasks can ask without Qt; the
// production form (ui/QtDialogs.h) shows Qt dialogs, the test form (app/ScriptedDialogs.h)
// answers from a script.
#include <optional>
#include <string>

namespace tonevane {

// Message-box flags. The values are the ones the callers pass around as plain numbers.
// The low three bits choose the buttons, the next three the icon, two more the default button.
constexpr int kMbButtonsMask = 0x7;
constexpr int kMbIconMask = 0x70;
constexpr int kMbDefaultButtonMask = 0x300;
constexpr int kMbOkOnly = 0;
constexpr int kMbOkCancel = 1;
constexpr int kMbAbortRetryIgnore = 2;
constexpr int kMbYesNoCancel = 3;
constexpr int kMbYesNo = 4;
constexpr int kMbRetryCancel = 5;
constexpr int kMbIconCritical = 16;
constexpr int kMbIconQuestion = 32;
constexpr int kMbIconExclamation = 48;
constexpr int kMbIconInformation = 64;
constexpr int kMbDefaultButton2 = 256;

// The combinations in use.
constexpr int kMsgPlain = 0;                                         // OK
constexpr int kMsgExclamation = kMbIconExclamation;                  // 48: OK, "!"
constexpr int kMsgYesNoExclamation = kMbYesNo | kMbIconExclamation;  // 52: Yes default
constexpr int kMsgInformation = kMbIconInformation;                  // 64: OK, "i"
constexpr int kMsgYesNoQuestion =
    kMbYesNo | kMbIconQuestion | kMbDefaultButton2;  // 292: No default

// Buttons a message box returns.
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerAbort = 3;
constexpr int kAnswerRetry = 4;
constexpr int kAnswerIgnore = 5;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// File dialog flags.
constexpr long kFileOverwritePrompt = 2;
constexpr long kFileHideReadOnly = 4;
constexpr long kFileNoChangeDir = 8;
constexpr long kFilePathMustExist = 2048;
constexpr long kFileMustExist = 4096;

// The error number a cancelled common dialog raises; it is never reported.
constexpr long kErrorDialogCancelled = 32755;

struct FileDialogRequest {
    std::string title;
    std::string filter;  // pairs "description|pattern", e.g. "Chords(*.tvn)|*.tvn"
    long flags = 0;      // kFile... flags
    std::string initialDir;
    std::string fileName;    // proposed name or path
    std::string defaultExt;  // added to a typed name without extension, e.g. "tvn"
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Shows text with the buttons and icon of flags; returns kAnswerOk, kAnswerYes, kAnswerNo...
    // A helpContext other than 0 makes F1 open that help topic.
    virtual int MsgBox(const std::string& text, int flags, const std::string& title,
                       int helpContext = 0) = 0;

    // The typed answer, or nullopt for Cancel (an empty answer is "").
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;

    // The chosen full path, or nullopt when cancelled.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;

    // A colour as r + 256 g + 65536 b (app/ColourRef.h), or nullopt when cancelled.
    virtual std::optional<long> ChooseColour(long initialColour, const std::string& title) = 0;

    // The printer set-up dialog; true when the user accepted. The chosen printer is the one
    // ui/QtDialogs.h's SharedPrinter() returns.
    virtual bool PrintSetup(const std::string& title) = 0;
};

// The service in force. Before any is installed a console form answers: it writes each
// question to stderr and takes the default button, so command-line tools never block.
Dialogs& DialogService();

// Installs service (not owned) for the lifetime of this object, then restores the previous one.
class ScopedDialogService {
  public:
    explicit ScopedDialogService(Dialogs& service);
    ~ScopedDialogService();
    ScopedDialogService(const ScopedDialogService&) = delete;
    ScopedDialogService& operator=(const ScopedDialogService&) = delete;

  private:
    Dialogs* m_previous;
};

// Installs service (not owned) for good; nullptr goes back to the console form.
void SetDialogService(Dialogs* service);

}  // namespace tonevane
