#pragma once
// The test form of the dialog service: answers from a queue and records each question as one
// line of text, so a test states the dialogs it expects and compares what was asked.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Dialogs.h"

namespace tonevane {

class ScriptedDialogs : public Dialogs {
  public:
    // One scripted answer. kind is the dialog it answers: "MsgBox", "InputBox", "OpenFile",
    // "SaveFile", "ChooseColour", "PrintSetup".
    struct Answer {
        std::string kind = {};
        int button = kAnswerOk;  // MsgBox
        bool cancel = false;     // every other dialog
        std::string text = {};   // InputBox answer, or the chosen path
        long colour = 0;         // ChooseColour
    };

    ScriptedDialogs();

    // Queue answers, consumed in order.
    ScriptedDialogs& AnswerMsgBox(int button);
    ScriptedDialogs& AnswerInput(const std::string& text);
    ScriptedDialogs& CancelInput();
    ScriptedDialogs& AnswerOpenFile(const std::string& path);
    ScriptedDialogs& AnswerSaveFile(const std::string& path);
    ScriptedDialogs& CancelFile(const std::string& kind);  // "OpenFile" or "SaveFile"
    ScriptedDialogs& AnswerColour(long colour);
    ScriptedDialogs& CancelColour();
    ScriptedDialogs& AnswerPrintSetup(bool accepted);

    // Every question asked, one line each, e.g.
    //   MsgBox 52 "STORED CHORDS WARNING" "YOU MUST DELETE ..." help=0 -> 6
    //   InputBox "TITLE" "PROMPT" default="UNTITLED SEQUENCE" -> "My song"
    const std::vector<std::string>& Calls() const { return m_calls; }
    std::string CallsText() const;  // the lines joined with "\n"
    void ClearCalls() { m_calls.clear(); }
    size_t Pending() const { return m_answers.size(); }

    // Called with a description when a dialog comes that the script has no answer for (or an
    // answer of another kind). The default handler prints the description and every call so far
    // to stderr and aborts, so a test fails at once instead of waiting for a click that never
    // comes. A handler that returns lets the dialog answer Cancel/No/OK.
    using FailureHandler = std::function<void(const std::string& description)>;
    void SetFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }

    int MsgBox(const std::string& text, int flags, const std::string& title,
               int helpContext = 0) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<long> ChooseColour(long initialColour, const std::string& title) override;
    bool PrintSetup(const std::string& title) override;

  private:
    ScriptedDialogs& Queue(Answer answer);
    const Answer* Next(const std::string& kind, const std::string& call);
    // The input box and the file dialogs: a text, or nothing when the script cancels.
    std::optional<std::string> TextAnswer(const std::string& kind, const std::string& call);

    std::deque<Answer> m_answers;
    Answer m_current;
    std::vector<std::string> m_calls;
    FailureHandler m_onFailure;
};

}  // namespace tonevane
