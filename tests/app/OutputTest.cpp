// Printing, the PDF export and the screen copy from the menus of the running program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "app/MDIForm1.h"
#include "app/Program.h"
#include "base/ScriptedDialogs.h"
#include "base/StringTable.h"
#include "guitar/ui/Guitar.h"
#include "music/ChordObject.h"
#include "music/NoteNumber.h"
#include "output/ui/PrintClass.h"
#include "platform/QtDialogs.h"
#include "sequencer/SequenceClass.h"
#include "support/TestHome.h"
#include "tasks/ChordDiagram.h"
#include "tasks/SequencerView.h"
#include "tasks/ui/ChordGraphics.h"
#include "tasks/ui/ChordStripWidget.h"
#include "tasks/ui/SequencerGridWidget.h"
#include "tasks/ui/StandardChordPanel.h"

namespace tonevane {
namespace {

using test::RunTool;

// Drives the running program through its copy, print, PDF and save-picture menu actions and checks
// what comes out: the clipboard image, a saved picture, or a PDF turned back into positioned words
// by pdftotext. Each test starts a fresh program with scripted dialogs, and an answer has to be
// queued before the action that opens its dialog. The shared printer outlives the program, so the
// fixture restores its file name, format and paper after each test. Layout is judged by where
// words stand on the page, so the tests compare positions and order rather than pixels of the PDF.
std::string FileStart(const std::filesystem::path& path, size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    // A file shorter than n, or one that did not open, gives a shorter or empty string, so a
    // comparison with a signature fails cleanly.
    s.resize(static_cast<size_t>(in.gcount()));
    return s;
}

// The top left corner of a word's box in points; y grows down the page, so sorting by rising y
// gives reading order.
struct Word {
    double x = 0, y = 0;
    std::string text;
};

// The words of pdftotext -bbox output with their positions.
std::vector<Word> BoxWords(const std::string& html) {
    // Relies on xMin and yMin being the first two attributes, in that order. The text is taken as
    // it stands in the markup, with entities left undecoded.
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<Word> words;
    auto it = word.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const auto m = it.next();
        words.push_back(
            {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toStdString()});
    }
    return words;
}

// The words of a PDF with their positions.
std::vector<Word> PdfWords(const std::filesystem::path& pdf) {
    // The lone dash sends the markup to standard output, and the tool's own messages are dropped
    // so that they cannot mix with it.
    return BoxWords(RunTool("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null"));
}

class OutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the program is built, so that its MIDI output goes to a file in the test's
        // own folder from the start.
        setenv("TONEVANE_MIDI_LOG", home.file("midi.log").c_str(), 1);
        Program::Options options;
        options.installDialogs = false;
        program = std::make_unique<Program>(options);
        // Start asks about the demonstration. The answer is queued here and the recorded call
        // cleared below, so a test counts only the dialogs it causes itself.
        dialogs.AnswerMsgBox(kAnswerNo);
        program->Start();
        QApplication::processEvents();
        dialogs.ClearCalls();
        // Kept for TearDown, because a test may choose other paper on the shared printer.
        paper = SharedPrinter().pageLayout().pageSize();
    }
    void TearDown() override {
        // The program goes first, while the scripted dialogs and the home folder are still there
        // for anything it does on closing.
        program.reset();
        QPrinter& printer = SharedPrinter();
        // An empty name ends printing to a file; otherwise the next test's output would still be
        // aimed at this test's file.
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPageSize(paper);
        unsetenv("TONEVANE_MIDI_LOG");
    }

    MDIForm1& Form() { return program->Form(); }
    // 0 means that no output is under way, which is what the tests expect once a menu action has
    // returned, whether it succeeded or failed.
    int16_t OutputMode() { return program->Context().Dispatcher().OutputCopyMode; }

    test::TestHome home;
    ScriptedDialogs dialogs;
    // Declared after the dialogs it refers to, so it is destroyed before them.
    ScopedDialogService service{dialogs};
    std::unique_ptr<Program> program;
    QPageSize paper;
};

TEST_F(OutputTest, TheScreenCopyInDesignerChordsIsTheFretboardWithTheCopyMarkAtItsBottomRight) {
    // Tabs count from 0 and tasks from 1, so tab 1 is task 2.
    Form().SSTab1->setCurrentIndex(1);
    ASSERT_EQ(program->Context().Dispatcher().CurrentTaskNumber, 2);
    // Emptied first, so that a picture from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    Form().CopyM->trigger();
    EXPECT_EQ(OutputMode(), 0);
    const QImage copy = QApplication::clipboard()->image();
    const QImage screen = program->Fretboard().surface().Image();
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(copy.size(), screen.size());
    // The mark's dark italic letters stand in the bottom right corner, where the guitar's own
    // picture has none.
    auto darkened = [&](QRect area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = copy.pixelColor(x, y), s = screen.pixelColor(x, y);
                // Dark means that the three channels add up to less than 160: (50, 50, 50) gives
                // 150 and counts, (60, 60, 60) gives 180 and does not. Pixels equal to the
                // screen's are left out, so dark parts of the guitar itself do not count.
                if (c.red() + c.green() + c.blue() < 160 && c != s) ++dark;
            }
        }
        return dark;
    };
    EXPECT_GT(darkened(QRect(copy.width() - 150, copy.height() - 18, 150, 18)), 40);
    // Nothing of it at the bottom left.
    EXPECT_EQ(darkened(QRect(0, copy.height() - 18, 150, 18)), 0);
    // The rest is the fretboard as it is on screen, the heading and tuning line aside.
    EXPECT_EQ(copy.pixelColor(copy.width() / 2, copy.height() - 40),
              screen.pixelColor(copy.width() / 2, copy.height() - 40));
}

TEST_F(OutputTest, StandardChordsPrintTheChosenShapeThenOtherChordShapesThenTheOtherTwo) {
    auto* panel = dynamic_cast<StandardChordPanel*>(Form().Panel3d4);
    ASSERT_NE(panel, nullptr);
    // With shape 2 chosen and shapes 1 and 3 hidden, 0 and 4 are the other two expected in print.
    panel->PictureChosen(2);
    panel->SetPictureVisible(1, false);
    panel->SetPictureVisible(3, false);
    // Each diagram shows its base-fret number; the three shapes must tell apart by it.
    std::vector<std::string> numbers;
    // Collected in the expected print order: numbers[0] belongs left of the label, numbers[1] and
    // numbers[2] right of it.
    for (int i : {2, 0, 4}) {
        ASSERT_TRUE(panel->Drawn(i));
        const DiagramLayout layout = ChordGraphics::LayoutOf(panel->Picture(i)->surface());
        numbers.push_back(std::to_string(LayoutDots(layout, panel->Drawn(i)->shape, 0).number));
    }
    // If the chosen shape shared its number with another, the printed positions could not show
    // which one stands left of the label.
    ASSERT_NE(numbers[0], numbers[1]);
    ASSERT_NE(numbers[0], numbers[2]);
    // Printing other shapes must not change the current chord, so it is compared again after the
    // export.
    const ChordRecord before = program->Context().Get<ChordObject>().Current();

    const auto pdf = home.file("standard.pdf");
    dialogs.AnswerSaveFile(pdf.string());
    Form().PdfM->trigger();
    EXPECT_EQ(FileStart(pdf, 5), "%PDF-");
    EXPECT_EQ(program->Context().Get<ChordObject>().Current(), before);

    const std::vector<Word> words = PdfWords(pdf);
    // -1 marks a word not found. Without "Other" the assertion below stops the test; without
    // "shapes" the left number would count as right of the label too, and the last comparison
    // would fail.
    double labelLeft = -1, labelRight = -1;
    for (const Word& w : words) {
        if (w.text == "Other") labelLeft = w.x;
        if (w.text == "shapes") labelRight = w.x;
    }
    ASSERT_GT(labelLeft, 0) << RunTool("pdftotext '" + pdf.string() + "' -");
    // The numbers from left to right, one per diagram: a number is printed with its halo, so
    // the words of one diagram lie within a few points of each other.
    std::vector<Word> digits;
    for (const Word& w : words) {
        // The check for empty text is needed because find_first_not_of also returns npos for an
        // empty string.
        if (!w.text.empty() && w.text.find_first_not_of("0123456789") == std::string::npos)
            digits.push_back(w);
    }
    // Grouping by distance works only on words in order of x.
    std::sort(digits.begin(), digits.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
    std::vector<std::string> leftOfLabel, rightOfLabel;
    double clusterStart = -100;
    for (const Word& w : digits) {
        // Distance is measured from the first word of a cluster. Words at x 50, 50.4 and 51 give
        // one number, and one at 120 starts the next. The initial -100 lets the first word open a
        // cluster.
        if (w.x - clusterStart < 10) continue;
        clusterStart = w.x;
        const std::string& number = w.text;
        if (w.x < labelLeft) leftOfLabel.push_back(number);
        if (w.x > labelRight) rightOfLabel.push_back(number);
    }
    EXPECT_EQ(leftOfLabel, std::vector<std::string>{numbers[0]});
    EXPECT_EQ(rightOfLabel, (std::vector<std::string>{numbers[1], numbers[2]}));
    EXPECT_TRUE(dialogs.Calls().size() == 1u) << dialogs.CallsText();  // only the file dialog
}

TEST_F(OutputTest, APrinterThatFailsGivesOneErrorBoxAndLeavesTheOutputModeAtNone) {
    QPrinter& printer = SharedPrinter();
    // With the PDF format and a file name set, Print writes straight to that file and needs no
    // installed printer. A folder cannot be opened for writing, so the job fails on any machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(home.path().string()));  // a folder
    dialogs.AnswerMsgBox(kAnswerOk);
    Form().PrintChoice[0]->trigger();
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    // The quotes are part of the search, so it matches the recorded title and not the word inside
    // a message.
    EXPECT_NE(dialogs.Calls()[0].find("\"Error\""), std::string::npos) << dialogs.Calls()[0];
    EXPECT_NE(dialogs.Calls()[0].find("482"), std::string::npos) << dialogs.Calls()[0];
    EXPECT_EQ(OutputMode(), 0);
}

TEST_F(OutputTest, PrintingLeavesTheClipboardAsItWas) {
    // The copy command writes to the same clipboard, so a known text shows whether printing
    // touched it.
    QApplication::clipboard()->setText("chords for Tuesday");
    QPrinter& printer = SharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = home.file("printed.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    Form().PrintChoice[0]->trigger();
    EXPECT_EQ(FileStart(pdf, 5), "%PDF-");
    EXPECT_TRUE(dialogs.Calls().empty()) << dialogs.CallsText();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "chords for Tuesday");
    EXPECT_EQ(OutputMode(), 0);
}

TEST_F(OutputTest, WithoutAPrinterPrintOffersThePagesAsAPdf) {
    // Skipping returns from the test at once, so no page goes to a real printer.
    if (PrinterInstalled()) GTEST_SKIP() << "a printer is installed here";
    // No gives one box and no file; Yes gives the box, then the file dialog, then the PDF. The
    // separate file names keep the two existence checks apart.
    struct Case {
        int answer;
        bool written;
    } cases[] = {{kAnswerNo, false}, {kAnswerYes, true}};
    for (const Case& c : cases) {
        dialogs.ClearCalls();
        const auto pdf = home.file(c.written ? "offered.pdf" : "refused.pdf");
        dialogs.AnswerMsgBox(c.answer);
        if (c.written) dialogs.AnswerSaveFile(pdf.string());
        Form().PrintChoice[0]->trigger();
        ASSERT_FALSE(dialogs.Calls().empty());
        EXPECT_NE(dialogs.Calls()[0].find(Text(393)), std::string::npos) << dialogs.Calls()[0];
        EXPECT_EQ(dialogs.Calls().size(), c.written ? 2u : 1u) << dialogs.CallsText();
        EXPECT_EQ(std::filesystem::exists(pdf), c.written);
        if (c.written) {
            EXPECT_EQ(FileStart(pdf, 5), "%PDF-");
        }
    }
}

TEST_F(OutputTest, SavePictureWritesTheScreenCopyAsAPng) {
    const auto png = home.file("guitar.png");
    dialogs.AnswerSaveFile(png.string());
    Form().PictureM->trigger();
    // Qt gives a null image for a missing or unreadable file, so this also proves that the picture
    // was written and can be decoded.
    QImage saved(QString::fromStdString(png.string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), program->Fretboard().surface().Image().size());
    // A folder is no file: one error box, nothing else.
    dialogs.ClearCalls();
    dialogs.AnswerSaveFile(home.path().string());
    dialogs.AnswerMsgBox(kAnswerOk);
    Form().PictureM->trigger();
    // Call 0 is the file dialog and call 1 the error box.
    ASSERT_EQ(dialogs.Calls().size(), 2u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[1].find("\"Error\""), std::string::npos);
}

// The words of each page of a PDF, with their positions.
std::vector<std::vector<Word>> PdfPages(const std::filesystem::path& pdf) {
    const std::string html = RunTool("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::vector<Word>> pages;
    size_t at = 0;
    while ((at = html.find("<page ", at)) != std::string::npos) {
        // Without a closing tag, find returns npos and the minimum cuts the page at the end of the
        // text. A page without words still gets its entry, so the page count holds.
        const size_t end = std::min(html.find("</page>", at), html.size());
        const auto page = BoxWords(html.substr(at, end - at));
        pages.push_back(page);
        at = end;
    }
    return pages;
}

TEST_F(OutputTest, InTheSequencerEveryCellIsPrintedOnceInTheGridsColumnsWithGapsAndHeadings) {
    // Three chords stored from the Standard chords task, then dropped from the strip into the
    // grid cell by cell: 30 cells, cell 14 left empty.
    for (int root : {0, 7, 5}) {  // A, E and D minor
        Form().PressRootButton(root);
        Form().Minor[0]->trigger();
        QApplication::processEvents();
        Form().Saver->click();
        QApplication::processEvents();
    }
    ASSERT_EQ(program->Context().Get<ChordObject>().Count(), 3);
    Form().SSTab1->setCurrentIndex(4);
    QApplication::processEvents();
    ASSERT_EQ(program->Context().Dispatcher().CurrentTaskNumber, 5);
    auto* grid = Form().ClientArea->findChild<SequencerGridWidget*>();
    ASSERT_NE(grid, nullptr);
    auto& sequence = program->Context().Get<SequenceClass>();
    sequence.SongName = "Tuesday";
    for (int cell = 1; cell <= 30; ++cell) {
        if (cell == 14) continue;
        // Cells 1, 2, 3, 4 take pictures 0, 1, 2, 0 and so on, so neighbours differ and a name
        // printed one cell off shows up.
        const int picture = (cell - 1) % 3;
        // The events hold only a pointer to this data, so it has to outlive both of them.
        std::unique_ptr<QMimeData> data(StoredChordMimeData(picture));
        const QPoint p = grid->CellCentre(cell);
        QDragEnterEvent enter(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &enter);
        QDropEvent drop(p, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &drop);
    }
    ASSERT_EQ(sequence.Last, 30);
    // Each cell's name as the grid shows it.
    auto* source =
        dynamic_cast<SequencerGridSource*>(program->Context().Dispatcher().CurrentTask());
    ASSERT_NE(source, nullptr);
    std::vector<std::string> expected;
    // Cell n is at index n - 1, so the empty cell 14 is expected[13].
    for (int cell = 1; cell <= 30; ++cell) expected.push_back(source->CellView(cell).name);
    ASSERT_EQ(expected[13], "");
    ASSERT_NE(expected[0], expected[1]);
    ASSERT_NE(expected[1], expected[2]);
    const int gridColumns = grid->Grid().GridColumns();
    ASSERT_LT(gridColumns, 29) << "the sequence spans rows";
    const int16_t pointer = sequence.Pointer();
    const std::string title = Form().windowTitle().toStdString();
    // The tuning is what follows the last dash: for a title ending in " - E A D G B E" this leaves
    // "E A D G B E", and its first word is "E".
    const std::string tuning = title.substr(title.rfind(" - ") + 3);
    const std::string tuningWord = tuning.substr(0, tuning.find(' '));
    ASSERT_FALSE(tuningWord.empty()) << title;

    // Paper chosen for the printer, too short for all the rows: the PDF is made on it and runs
    // over pages.
    SharedPrinter().setPageSize(QPageSize(QSizeF(190, 80), QPageSize::Millimeter));
    const auto pdf = home.file("sequence.pdf");
    dialogs.AnswerSaveFile(pdf.string());
    Form().PdfM->trigger();
    EXPECT_EQ(OutputMode(), 0);
    EXPECT_EQ(sequence.Pointer(), pointer);
    const auto pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2u) << dialogs.CallsText();
    // The names read back in reading order: rows by height on each page, columns by their
    // distance from the first column in steps of one column. The paper has the grid's columns,
    // or fewer where the grid is too wide to print readably.
    std::vector<std::string> read;
    size_t columns = 0;
    double left = 0, step = 0;  // where the columns stand, from the first page's full first row
    for (const auto& words : pages) {
        int headings = 0, tunings = 0;
        std::vector<Word> names;
        for (const Word& w : words) {
            headings += w.text == "Tuesday";
            tunings += w.text == tuningWord;
            if (std::find(expected.begin(), expected.end(), w.text) != expected.end())
                names.push_back(w);
        }
        EXPECT_EQ(headings, 1);
        // At least one, since a tuning such as E A D G B E contains its first word twice.
        EXPECT_GE(tunings, 1);
        ASSERT_FALSE(names.empty());
        std::sort(names.begin(), names.end(), [](const Word& a, const Word& b) {
            // Heights within one point count as the same row and are ordered by x, so tiny
            // differences in a baseline do not shuffle the columns.
            return a.y < b.y - 1 || (std::abs(a.y - b.y) <= 1 && a.x < b.x);
        });
        if (columns == 0) {
            while (columns < names.size() && std::abs(names[columns].y - names[0].y) <= 1)
                ++columns;
            ASSERT_GT(columns, 1u);
            EXPECT_LE(columns, static_cast<size_t>(gridColumns));
            left = names[0].x;
            // With five columns, the first at 40 and the last at 440, the step is 400 / 4 = 100.
            step = (names[columns - 1].x - left) / static_cast<double>(columns - 1);
        }
        // Reset for each page, because heights start again at the top; otherwise the first row of
        // a new page would be taken for part of the row before it.
        double rowTop = -100;
        size_t rowStart = 0;
        for (const Word& w : names) {
            if (w.y - rowTop > 1) {
                rowTop = w.y;
                // A new row starts at the next multiple of the column count. With seven columns
                // and cell 14 empty, the second row ends at size 13, and 13 % 7 = 6 adds one, so
                // the third row starts at index 14.
                rowStart =
                    read.size() + (read.size() % columns ? columns - read.size() % columns : 0);
            }
            // Rounding absorbs small shifts: with left 40 and step 100, a word at 243 gives 2.03
            // and so column 2.
            const long column = std::lround((w.x - left) / step);
            ASSERT_GE(column, 0);
            ASSERT_LT(column, static_cast<long>(columns));
            const size_t at = rowStart + static_cast<size_t>(column);
            // Growing the list leaves empty names in the skipped places, which is how the gap at
            // cell 14 comes to match.
            if (read.size() <= at) read.resize(at + 1);
            EXPECT_TRUE(read[at].empty()) << "cell " << at + 1 << " twice";
            read[at] = w.text;
        }
    }
    // Lengths are compared too, so a missing last cell or one beyond the thirtieth fails here.
    EXPECT_EQ(read, expected);

    // The screen copy is the sequence in the grid's own columns, one picture apart.
    QApplication::clipboard()->clear();
    Form().CopyM->trigger();
    const QImage copy = QApplication::clipboard()->image();
    auto* strip = Form().findChild<ChordStripWidget*>();
    ASSERT_TRUE(strip && strip->Picture(0));
    // The width must match the grid's columns exactly, whereas the PDF may use fewer to suit its
    // paper.
    EXPECT_EQ(copy.width(), gridColumns * strip->Picture(0)->width());
    EXPECT_GT(copy.height(), 2 * strip->Picture(0)->height());
    EXPECT_EQ(OutputMode(), 0);
}

}  // namespace
}  // namespace tonevane
