/*
 * Plays the user in tests: the Answer and Cancel methods append to a queue, and a dialog call
 * builds a line describing its question, takes the front answer through Next and records the line
 * with the outcome. Answers are matched in order and by kind, so a script must be queued before
 * its dialogs come up and in the order they will come. A mismatch goes to the failure handler,
 * which by default ends the process; when a handler returns instead, the dialog gives a fixed
 * fallback answer.
 */
#include "base/ScriptedDialogs.h"

#include <cstdio>
#include <cstdlib>

namespace tonevane {
namespace {

// A text in double quotes on one line: line breaks show as \r and \n.
std::string Quoted(const std::string& text) {
    // A double quote or backslash inside the text passes through unchanged, so the line is meant
    // for comparing and reading, not for parsing back.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
    // The default handler holds this, so it prints the calls of the very object it was made in; a
    // copy of that object would still point back to it.
    m_onFailure = [this](const std::string& description) {
        std::fprintf(stderr, "ScriptedDialogs: %s\nDialogs asked so far:\n%s\n",
                     description.c_str(), CallsText().c_str());
        // abort need not flush open streams, so the message is pushed out first.
        std::fflush(stderr);
        std::abort();
    };
}

ScriptedDialogs& ScriptedDialogs::Queue(Answer answer) {
    m_answers.push_back(std::move(answer));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerMsgBox(int button) {
    return Queue({.kind = "MsgBox", .button = button});
}

ScriptedDialogs& ScriptedDialogs::AnswerInput(const std::string& text) {
    return Queue({.kind = "InputBox", .text = text});
}

ScriptedDialogs& ScriptedDialogs::CancelInput() {
    return Queue({.kind = "InputBox", .cancel = true});
}

ScriptedDialogs& ScriptedDialogs::AnswerOpenFile(const std::string& path) {
    return Queue({.kind = "OpenFile", .text = path});
}

ScriptedDialogs& ScriptedDialogs::AnswerSaveFile(const std::string& path) {
    return Queue({.kind = "SaveFile", .text = path});
}

ScriptedDialogs& ScriptedDialogs::CancelFile(const std::string& kind) {
    // The kind is compared as text with the name the dialog passes to Next, so any other spelling
    // ends in the failure handler when the dialog comes.
    return Queue({.kind = kind, .cancel = true});
}

ScriptedDialogs& ScriptedDialogs::AnswerColour(long colour) {
    return Queue({.kind = "ChooseColour", .colour = colour});
}

ScriptedDialogs& ScriptedDialogs::CancelColour() {
    return Queue({.kind = "ChooseColour", .cancel = true});
}

ScriptedDialogs& ScriptedDialogs::AnswerPrintSetup(bool accepted) {
    // Acceptance is stored inverted in the cancel flag the other dialogs use; PrintSetup turns it
    // back.
    return Queue({.kind = "PrintSetup", .cancel = !accepted});
}

std::string ScriptedDialogs::CallsText() const {
    std::string text;
    for (size_t i = 0; i < m_calls.size(); ++i) {
        // The break goes before each line but the first, so the text has no trailing newline and
        // no calls give an empty text.
        if (i) text += "\n";
        text += m_calls[i];
    }
    return text;
}

const ScriptedDialogs::Answer* ScriptedDialogs::Next(const std::string& kind,
                                                     const std::string& call) {
    // An answer of the wrong kind is not consumed: if an InputBox answer is in front when a MsgBox
    // comes, it stays in front for the next dialog.
    if (m_answers.empty() || m_answers.front().kind != kind) {
        std::string description = "unexpected dialog: " + call;
        if (!m_answers.empty())
            description += " (the script expected " + m_answers.front().kind + ")";
        // Recorded before the handler runs, so the list the default handler prints already
        // includes the unexpected dialog.
        m_calls.push_back(call + " -> unexpected");
        m_onFailure(description);
        return nullptr;
    }
    // Copied out because pop_front destroys the queued element. The pointer returned stays good,
    // but the next matched dialog overwrites what it points to.
    m_current = m_answers.front();
    m_answers.pop_front();
    return &m_current;
}

std::optional<std::string> ScriptedDialogs::TextAnswer(const std::string& kind,
                                                       const std::string& call) {
    const Answer* a = Next(kind, call);
    // Next has already recorded this call. The caller gets nullopt here and for a scripted cancel
    // alike; only the recorded line tells the two apart.
    if (!a) return std::nullopt;
    if (a->cancel) {
        m_calls.push_back(call + " -> Cancel");
        return std::nullopt;
    }
    m_calls.push_back(call + " -> " + Quoted(a->text));
    return a->text;
}

int ScriptedDialogs::MsgBox(const std::string& text, int flags, const std::string& title,
                            int helpContext) {
    std::string call = "MsgBox " + std::to_string(flags) + " " + Quoted(title) + " " +
                       Quoted(text) + " help=" + std::to_string(helpContext);
    const Answer* a = Next("MsgBox", call);
    if (!a) {
        // Only the button bits of flags choose the fallback: No for a Yes/No box, OK for a box
        // with nothing but OK, and Cancel for the other sets.
        const int buttons = flags & kMbButtonsMask;
        return buttons == kMbYesNo ? kAnswerNo : (buttons != kMbOkOnly ? kAnswerCancel : kAnswerOk);
    }
    m_calls.push_back(call + " -> " + std::to_string(a->button));
    return a->button;
}

std::optional<std::string> ScriptedDialogs::InputBox(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& defaultText) {
    std::string call =
        "InputBox " + Quoted(title) + " " + Quoted(prompt) + " default=" + Quoted(defaultText);
    return TextAnswer("InputBox", call);
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogRequest& request) {
    std::string call = "OpenFile " + Quoted(request.title) + " " + Quoted(request.filter) +
                       " flags=" + std::to_string(request.flags);
    // The folder appears only when one is given, so expected lines for requests without it do not
    // carry an empty dir. The line of SaveFile does not show it.
    if (!request.initialDir.empty()) call += " dir=" + Quoted(request.initialDir);
    return TextAnswer("OpenFile", call);
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
    std::string call = "SaveFile " + Quoted(request.title) + " " + Quoted(request.filter) +
                       " flags=" + std::to_string(request.flags);
    return TextAnswer("SaveFile", call);
}

std::optional<long> ScriptedDialogs::ChooseColour(long initialColour, const std::string& title) {
    std::string call =
        "ChooseColour " + Quoted(title) + " initial=" + std::to_string(initialColour);
    const Answer* a = Next("ChooseColour", call);
    if (!a) return std::nullopt;
    if (a->cancel) {
        m_calls.push_back(call + " -> Cancel");
        return std::nullopt;
    }
    m_calls.push_back(call + " -> " + std::to_string(a->colour));
    return a->colour;
}

bool ScriptedDialogs::PrintSetup(const std::string& title) {
    std::string call = "PrintSetup " + Quoted(title);
    const Answer* a = Next("PrintSetup", call);
    if (!a) return false;
    m_calls.push_back(call + (a->cancel ? " -> Cancel" : " -> OK"));
    return !a->cancel;
}

}  // namespace tonevane
