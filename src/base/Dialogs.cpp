/*
 * Keeps the pointer to the dialog service in force, with a fallback that answers on stderr.
 * DialogService reads the pointer at each call, so a newly installed service takes effect with the
 * next question. SetDialogService and ScopedDialogService write that same pointer, which owns
 * nothing: a service must live for as long as it is installed.
 */
#include "base/Dialogs.h"

#include <cstdio>

namespace tonevane {
namespace {

// Answers without a window: each question goes to stderr and the default button is taken, so a
// command-line tool or a forgotten set-up never waits for a click.
class ConsoleDialogs : public Dialogs {
  public:
    int MsgBox(const std::string& text, int flags, const std::string& title,
               int helpContext) override {
        std::fprintf(stderr, "tonevane: %s: %s\n", title.c_str(), text.c_str());
        const int buttons = flags & kMbButtonsMask;
        if (buttons == kMbYesNo || buttons == kMbYesNoCancel) {
            // Flags 292 contain 256, so the answer is No; flags 52 do not, so it is Yes.
            return (flags & kMbDefaultButton2) ? kAnswerNo : kAnswerYes;
        }
        return kAnswerOk;
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        std::fprintf(stderr, "tonevane: %s: %s [%s]\n", title.c_str(), prompt.c_str(),
                     defaultText.c_str());
        return defaultText;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override {
        std::fprintf(stderr, "tonevane: %s: no file chosen\n", request.title.c_str());
        // Reads as Cancel to the caller, as there is no default file to choose.
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override {
        return OpenFile(request);
    }
    std::optional<long> ChooseColour(long, const std::string& title) override {
        std::fprintf(stderr, "tonevane: %s: no colour chosen\n", title.c_str());
        return std::nullopt;
    }
    bool PrintSetup(const std::string& title) override {
        std::fprintf(stderr, "tonevane: %s: no printer chosen\n", title.c_str());
        return false;
    }
};

ConsoleDialogs& Console() {
    static ConsoleDialogs console;
    return console;
}

// Returns the pointer by reference, so the same function serves for reading and for installing.
Dialogs*& Installed() {
    static Dialogs* installed = nullptr;
    return installed;
}

}  // namespace

Dialogs& DialogService() {
    Dialogs* d = Installed();
    return d ? *d : Console();
}

void SetDialogService(Dialogs* service) { Installed() = service; }

// The previous pointer may be null, and restoring it then brings the console form back. Nested
// scopes must end in reverse order, or the wrong service is restored.
ScopedDialogService::ScopedDialogService(Dialogs& service) : m_previous(Installed()) {
    Installed() = &service;
}

ScopedDialogService::~ScopedDialogService() { Installed() = m_previous; }

}  // namespace tonevane
