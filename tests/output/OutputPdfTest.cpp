// The sequence on paper: a PDF of its pages, read back with pdftotext, and the page surface that
// keeps text and diagrams as vectors.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "base/ScriptedDialogs.h"
#include "output/ui/PrintClass.h"
#include "support/TestHome.h"
#include "tasks/ui/ChordGraphics.h"

namespace tonevane {
namespace {

using test::RunTool;

// Each page's words, as pdftotext separates pages with a form feed.
std::vector<std::map<std::string, int>> WordsByPage(const std::filesystem::path& pdf) {
    const std::string text = RunTool("pdftotext '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::map<std::string, int>> pages(1);
    std::string word;
    for (char c : text) {
        if (c == '\f') {
            pages.emplace_back();
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) ++pages.back()[word];
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) ++pages.back()[word];
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

// A sequence of 30 cells at 10 columns, each cell with a name of its own (chords numbered by
// their cell), cell 14 empty.
OutputJob ThirtyCells() {
    OutputJob job;
    job.sequence = true;
    SequenceScene& s = job.sequenceScene;
    s.songName = "Lesson";
    s.tuning = "Standard tuning";
    s.columns = 10;
    s.pictureWidth = 705;
    s.pictureHeight = 800;
    s.textRowHeight = 225;
    s.chordRowHeight = 815;
    for (int n = 1; n <= 30; ++n) {
        if (n == 14) continue;
        DiagramRequest chord;
        chord.shape.fret = {0, 3, 2, 0, 0, 0, 3};
        chord.shape.mute = {0, 0, 0, 0, 0, 0, 0};
        s.cells.push_back({n, chord, "G" + std::to_string(n), (n - 1) / 10, (n - 1) % 10});
    }
    return job;
}

class OutputPdfTest : public ::testing::Test {
  protected:
    test::TestHome home;
    ScriptedDialogs dialogs;
    ScopedDialogService service{dialogs};
    std::int16_t mode = 0;
    PrintClass print{mode, &ChordGraphics::DrawChord};
};

TEST_F(OutputPdfTest, EveryCellOfAThirtyCellSequenceIsInThePdfOnce) {
    const auto pdf = home.file("sequence.pdf");
    ASSERT_TRUE(print.ExportPdf(QString::fromStdString(pdf.string()), ThirtyCells()));
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(dialogs.Calls().empty()) << dialogs.CallsText();
    std::map<std::string, int> all;
    for (const auto& page : WordsByPage(pdf)) {
        for (const auto& [word, count] : page) all[word] += count;
    }
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(all["G" + std::to_string(n)], n == 14 ? 0 : 1) << n;
    }
}

TEST_F(OutputPdfTest, OnSmallPagesTheSequenceRunsOverPagesEachWithItsHeading) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const auto pdf = home.file("small.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // A page a little taller than the heading and two rows, wide enough for the ten columns.
    printer.setPageSize(QPageSize(QSizeF(190, 80), QPageSize::Millimeter));
    int pageCount = 0;
    const RunError error = print.RenderPages(printer, ThirtyCells(), &pageCount);
    ASSERT_FALSE(error) << error.description;
    const auto pages = WordsByPage(pdf);
    ASSERT_GE(pageCount, 2);
    ASSERT_EQ(static_cast<int>(pages.size()), pageCount);
    std::map<std::string, int> seen;
    for (const auto& page : pages) {
        EXPECT_EQ(page.count("Lesson"), 1u);
        EXPECT_EQ(page.count("Standard"), 1u);
        for (const auto& [word, count] : page) seen[word] += count;
    }
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(seen["G" + std::to_string(n)], n == 14 ? 0 : 1) << n;
    // A row is never split: the last cell of the first row and the first of the second share a
    // page only when the page holds two rows.
    const auto pageOf = [&](const std::string& name) {
        for (size_t p = 0; p < pages.size(); ++p)
            if (pages[p].count(name)) return static_cast<int>(p);
        return -1;
    };
    EXPECT_EQ(pageOf("G1"), pageOf("G10"));
    EXPECT_EQ(pageOf("G21"), pageOf("G30"));
}

TEST_F(OutputPdfTest, AnOutputFileThatCannotBeWrittenGivesOneErrorBox) {
    dialogs.AnswerMsgBox(kAnswerOk);
    EXPECT_FALSE(print.ExportPdf(QString::fromStdString(home.path().string()), ThirtyCells()));
    ASSERT_EQ(dialogs.Calls().size(), 1u) << dialogs.CallsText();
    EXPECT_NE(dialogs.Calls()[0].find("482"), std::string::npos);
    EXPECT_EQ(mode, 0);
}

TEST_F(OutputPdfTest, TheScreenCopyIsDrawnAtTheScreensDevicePixelRatio) {
    const QImage single = print.ScreenImage(ThirtyCells(), 1.0);
    const QImage twice = print.ScreenImage(ThirtyCells(), 2.0);
    ASSERT_FALSE(single.isNull());
    EXPECT_EQ(twice.size(), single.size() * 2);
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2.0);
    EXPECT_EQ(mode, 0);
    // The whole sequence: three rows of 705 x 800 diagrams under the heading.
    EXPECT_EQ(single.width(), 10 * 705 / 15);
    EXPECT_GT(single.height(), 3 * (815 + 225) / 15);
}

}  // namespace
}  // namespace tonevane
