/*
 * Checks the layer through which the program asks its questions, and the error messages shown
 * through it. A test queues answers on a ScriptedDialogs object, a ScopedDialogService makes that
 * object the one DialogService() returns, and the code under test then uses up the answers in
 * order. Each call is recorded as a line of text with its result, which the tests compare whole.
 * Without a scoped service, DialogService() gives a console form that answers by itself.
 */
#include <gtest/gtest.h>

#include "base/Dialogs.h"
#include "base/ErrorClass.h"
#include "base/ScriptedDialogs.h"

namespace tonevane {
namespace {

FileDialogRequest Request(const std::string& title, long flags) {
    FileDialogRequest r;
    r.title = title;
    r.filter = "Chords(*.tvn)|*.tvn";
    r.flags = flags;
    return r;
}

TEST(ErrorClassTest, MessageTextJoinsNumberAndDescription) {
    // A positive number keeps a blank in the place of its sign, hence two blanks after the # here
    // and one before -2147. Number 0 means no error and gives an empty text.
    EXPECT_EQ(ErrorClass::MessageText({53, "File not found", 0}),
              "Error #  53 was generated.\rFile not found");
    EXPECT_EQ(ErrorClass::MessageText({-2147, "x", 0}), "Error # -2147 was generated.\rx");
    EXPECT_EQ(ErrorClass::MessageText({0, "nothing", 0}), "");
}

TEST(ErrorClassTest, ErrorBoxIsTitledErrorAndCarriesTheHelpContext) {
    ScriptedDialogs dialogs;
    ScopedDialogService service(dialogs);
    // Only one answer is queued for three calls, so a box for either of the other two errors would
    // abort the run.
    dialogs.AnswerMsgBox(kAnswerOk);
    ErrorClass::ErrorMessage({53, "File not found", 40});
    ErrorClass::ErrorMessage({0, "no error", 0});                    // nothing
    ErrorClass::ErrorMessage({kErrorDialogCancelled, "cancel", 0});  // never reported
    EXPECT_EQ(dialogs.CallsText(),
              "MsgBox 0 \"Error\" \"Error #  53 was generated.\\rFile not found\" help=40 -> 1");
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST(ErrorClassTest, FileErrorsGetTheirNumbers) {
    EXPECT_EQ(FileError(ENOENT, "/x").number, kErrorFileNotFound);
    EXPECT_EQ(FileError(EACCES, "/x").number, kErrorPermissionDenied);
    EXPECT_EQ(FileError(ENOSPC, "/x").number, kErrorDiskFull);
    EXPECT_EQ(FileError(EIO, "/x").number, kErrorDeviceIo);
    EXPECT_NE(FileError(ENOENT, "/some/file").description.find("/some/file"), std::string::npos);
}

TEST(ScriptedDialogsTest, AnswersInOrderAndRecordsEachQuestion) {
    ScriptedDialogs d;
    ScopedDialogService service(d);
    d.AnswerMsgBox(kAnswerYes)
        .AnswerInput("")
        .CancelInput()
        .AnswerSaveFile("/tmp/a.tvn")
        .CancelFile("OpenFile")
        .AnswerColour(0x408040)
        .AnswerPrintSetup(false);
    Dialogs& ask = DialogService();
    EXPECT_EQ(ask.MsgBox("SAVE?", kMsgYesNoExclamation, "WARNING"), kAnswerYes);
    // The optional keeps two outcomes apart: an empty text confirmed with OK holds "", while
    // Cancel holds nothing.
    auto empty = ask.InputBox("TYPE YOUR SEQUENCE NAME", "", "UNTITLED SEQUENCE");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, "");
    EXPECT_FALSE(ask.InputBox("NOTES", "", "").has_value());
    // The flags are recorded as one sum, here 2048 + 4 + 2 = 2054.
    FileDialogRequest save =
        Request("Save chords", kFileOverwritePrompt | kFileHideReadOnly | kFilePathMustExist);
    EXPECT_EQ(ask.SaveFile(save).value_or(""), "/tmp/a.tvn");
    EXPECT_FALSE(ask.OpenFile(Request("Retrieve chords", 4096)).has_value());
    // The colour is written in hexadecimal here but recorded in decimal: 0x408040 is 4227136.
    EXPECT_EQ(ask.ChooseColour(0, "Select colour").value_or(-1), 0x408040);
    EXPECT_FALSE(ask.PrintSetup("Print setup"));
    EXPECT_EQ(d.CallsText(),
              "MsgBox 52 \"WARNING\" \"SAVE?\" help=0 -> 6\n"
              "InputBox \"\" \"TYPE YOUR SEQUENCE NAME\" default=\"UNTITLED SEQUENCE\" -> \"\"\n"
              "InputBox \"\" \"NOTES\" default=\"\" -> Cancel\n"
              "SaveFile \"Save chords\" \"Chords(*.tvn)|*.tvn\" flags=2054 -> \"/tmp/a.tvn\"\n"
              "OpenFile \"Retrieve chords\" \"Chords(*.tvn)|*.tvn\" flags=4096 -> Cancel\n"
              "ChooseColour \"Select colour\" initial=0 -> 4227136\n"
              "PrintSetup \"Print setup\" -> Cancel");
}

TEST(ScriptedDialogsTest, UnexpectedDialogFailsLoudly) {
    ScriptedDialogs d;
    std::vector<std::string> failures;
    // Replaces the default handler, which aborts, so that the test can go on and look at what was
    // reported.
    d.SetFailureHandler([&](const std::string& what) { failures.push_back(what); });
    d.AnswerInput("name");
    // A message box where the script expects an input box.
    EXPECT_EQ(d.MsgBox("Q?", kMsgYesNoQuestion, "T"), kAnswerNo);
    // An unexpected box still returns its default button: No for the yes/no question above, OK for
    // this one, which has no other button.
    EXPECT_EQ(d.MsgBox("OK?", kMsgExclamation, "T"), kAnswerOk);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("MsgBox 292 \"T\" \"Q?\""), std::string::npos);
    EXPECT_NE(failures[0].find("expected InputBox"), std::string::npos);
    EXPECT_EQ(d.Pending(), 1u);  // the input answer is kept for the input box
    EXPECT_EQ(d.InputBox("p", "t", "").value_or("?"), "name");
}

TEST(ScriptedDialogsDeathTest, DefaultFailureAbortsWithTheCallsSoFar) {
    // The block runs in a child process, so the abort does not end the test run. The pattern wants
    // the unexpected prompt first and the earlier, answered box after it; (.|\n)* lets the match
    // run across lines.
    EXPECT_DEATH(
        {
            ScriptedDialogs d;
            d.AnswerMsgBox(kAnswerOk);
            d.MsgBox("first", 0, "T");
            d.InputBox("unexpected prompt", "T", "");
        },
        "unexpected dialog: InputBox \"T\" \"unexpected prompt\"(.|\n)*MsgBox 0 \"T\" \"first\"");
}

TEST(DialogServiceTest, ConsoleFormTakesTheDefaultButton) {
    testing::internal::CaptureStderr();
    // No scoped service is set up in this test, so this is the console form, which writes the
    // question to stderr.
    Dialogs& console = DialogService();
    // The two yes/no boxes differ in their default: 292 contains 256, which makes the second
    // button, No, the default, while 52 = 48 + 4 leaves it on Yes.
    EXPECT_EQ(console.MsgBox("a", kMsgYesNoQuestion, "t"), kAnswerNo);
    EXPECT_EQ(console.MsgBox("b", kMsgYesNoExclamation, "t"), kAnswerYes);
    EXPECT_EQ(console.MsgBox("c", kMsgInformation, "t"), kAnswerOk);
    EXPECT_FALSE(console.OpenFile(Request("Retrieve chords", 4096)));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("t: a"), std::string::npos);
    // Flags combine as the message boxes expect.
    EXPECT_EQ(kMsgExclamation, 48);
    EXPECT_EQ(kMsgYesNoExclamation, 52);
    EXPECT_EQ(kMsgInformation, 64);
    EXPECT_EQ(kMsgYesNoQuestion, 292);
    EXPECT_EQ(kFileMustExist | kFileNoChangeDir | kFileHideReadOnly, 4108);
}

}  // namespace
}  // namespace tonevane
