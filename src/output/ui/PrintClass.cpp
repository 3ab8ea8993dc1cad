/*
 * Sends an output job along one of two routes. RenderPages lays it out for a printer, and
 * PrintChord and ExportPdf wrap it with the error box; ScreenImage lays it out as one page in an
 * image, which CopyChords and SavePicture pass on. Both routes measure text with ScreenTextMeasure
 * and paint with DrawOutputPage. The shared output mode is set by PrintChord, ExportPdf and
 * ScreenImage, not by RenderPages, so a direct caller of RenderPages runs with the mode unchanged.
 */
#include "output/ui/PrintClass.h"

#include <QApplication>
#include <QClipboard>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "base/CommandCodes.h"
#include "base/Dialogs.h"
#include "base/StringTable.h"
#include "base/Twips.h"
#include "output/PageFit.h"
#include "output/ui/OutputPainter.h"
#include "platform/Surface.h"

namespace tonevane {
namespace {

constexpr int kTextPrintSetup = 278;
// A small output (a short sequence, a small guitar) is enlarged at most this much on paper.
constexpr double kMostEnlargement = 1.5;
// A sequence's diagrams are printed at least this much larger than on screen, so that a chart
// handed out can be read at arm's length; a grid too wide for it prints in fewer columns.
constexpr double kLeastSequenceEnlargement = 1.25;
constexpr int kMaxColumns = 1000;

// Sets the output mode for the length of one output and puts it back to 0 however it ends.
class OutputModeScope {
  public:
    OutputModeScope(std::int16_t& mode, std::int16_t value) : m_mode(mode) { m_mode = value; }
    ~OutputModeScope() { m_mode = kCopyNone; }
    // A copy would reset the mode when it is destroyed, while the first scope is still in use.
    OutputModeScope(const OutputModeScope&) = delete;
    OutputModeScope& operator=(const OutputModeScope&) = delete;

  private:
    std::int16_t& m_mode;
};

RunError PrinterError(const std::string& what) { return RunError{kErrorPrinter, what, 0}; }

// The screen copy's single page: the fretboard window's size, or the whole sequence.
OutputPage ScreenPage(const OutputJob& job, const TextMeasure& measure) {
    // A page height of 0 yields exactly one page, so front() is valid. Outside a sequence the
    // model is dereferenced below, so callers check it first.
    if (job.sequence) return LayoutSequenceOutput(job.sequenceScene, measure, 0).front();
    return LayoutFretboardOutput(job.fretboard, *job.model, measure);
}

double FontFactor(const OutputJob& job) {
    return job.sequence ? job.sequenceScene.fontFactor : job.fretboard.fontFactor;
}

}  // namespace

bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

RunError PrintClass::RenderPages(QPrinter& printer, const OutputJob& job, int* pageCount) {
    // Only the fretboard layout reads the model, so a sequence may come without one.
    if (!job.sequence && !job.model) return PrinterError("Nothing to print");
    const TextMeasure measure = ScreenTextMeasure();
    // The fretboard is wider than tall: it goes across a landscape page; a sequence is a chart
    // down a portrait one.
    printer.setPageOrientation(job.sequence ? QPageLayout::Portrait : QPageLayout::Landscape);
    // The orientation has to be settled before Begin, because the printable area read below
    // depends on it.
    PageSurface page(printer);
    if (!page.Begin()) {
        return PrinterError(
            "The printer cannot print" +
            (printer.outputFileName().isEmpty()
                 ? std::string()
                 : ": " + printer.outputFileName().toStdString() + " cannot be written"));
    }
    const double areaWidth = page.WidthTwips(), areaHeight = page.HeightTwips();
    std::vector<OutputPage> pages;
    double scale = 1;
    if (job.sequence) {
        // The narrowest column allowed on paper. A picture 705 wide needs 881.25, so an area 11000
        // wide takes 12 columns. The cap is applied before the cast, so a tiny picture width
        // cannot overflow the int, and a result of 0 is raised to 1 by RewrapSequence.
        const double least = job.sequenceScene.pictureWidth * kLeastSequenceEnlargement;
        const int fitting =
            least > 0
                ? static_cast<int>(std::min(std::floor(areaWidth / least), double(kMaxColumns)))
                : job.sequenceScene.columns;
        const SequenceScene scene = RewrapSequence(job.sequenceScene, fitting);
        const double width = SequenceWidth(scene, measure);
        const double firstRow = SequenceHeadingHeight(scene, measure) + scene.pictureHeight;
        // The height ratio makes sure that the heading and one row of diagrams fit on a page.
        // Continuing the example, 12 columns are 8460 wide, and 11000 / 8460 gives a scale of
        // about 1.3 if the height allows it.
        scale = std::min({areaWidth / width, areaHeight / firstRow, kMostEnlargement});
        // The layout works in output twips, so the paper's height is divided by the scale: 15000
        // at 1.25 leaves 12000 to fill.
        pages = LayoutSequenceOutput(scene, measure, areaHeight / scale);
    } else {
        pages.push_back(LayoutFretboardOutput(job.fretboard, *job.model, measure));
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        const OutputPage& content = pages[i];
        // After Begin the first page is already open, so only later ones are asked for.
        if (i > 0) page.NewPage();
        if (page.Failed())
            return PrinterError("The printer did not take page " + std::to_string(i + 1));
        // Sequence pages share one scale and start at the area's corner, so that diagrams are
        // equally large and line up from page to page. Only the fretboard is fitted by itself and
        // centred.
        PageFit fit{scale, 0, 0};
        if (!job.sequence) {
            fit = FitToArea(content.width, content.height, areaWidth, areaHeight, kMostEnlargement);
        }
        // The rectangle is in paper twips while the items keep their output twips; fit.scale links
        // the two.
        page.PaintRegion(
            fit.left, fit.top, content.width * fit.scale, content.height * fit.scale,
            [&](Surface& region) {
                DrawOutputPage(region, content, job.picture, FontFactor(job), m_drawDiagram);
            },
            fit.scale);
    }
    // Ending the job can itself fail, so Failed is asked once more afterwards. The page count is
    // written only on success.
    page.EndDoc();
    if (page.Failed()) return PrinterError("The print job could not be finished");
    if (pageCount) *pageCount = static_cast<int>(pages.size());
    return {};
}

bool PrintClass::PrintChord(QPrinter& printer, const OutputJob& job) {
    // The scope lasts until the return, so the mode is still set while the error is reported.
    const OutputModeScope mode(m_outputMode, kCopyPrinting);
    const RunError error = RenderPages(printer, job);
    ErrorClass::ErrorMessage(error);
    return !error;
}

bool PrintClass::ExportPdf(const QString& path, const OutputJob& job, const QPageSize& paper) {
    const OutputModeScope mode(m_outputMode, kCopyPrinting);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // An invalid size leaves the printer's own page size in force.
    if (paper.isValid()) printer.setPageSize(paper);
    printer.setOutputFileName(path);
    const RunError error = RenderPages(printer, job);
    ErrorClass::ErrorMessage(error);
    return !error;
}

bool PrintClass::Selecter() { return DialogService().PrintSetup(Text(kTextPrintSetup)); }

QImage PrintClass::ScreenImage(const OutputJob& job, qreal devicePixelRatio) {
    // A null image tells CopyChords and SavePicture that there is nothing to show.
    if (!job.sequence && !job.model) return QImage();
    const OutputModeScope mode(m_outputMode, kCopyClipboard);
    const TextMeasure measure = ScreenTextMeasure();
    OutputPage content = ScreenPage(job, measure);
    // The mark joins the page before the surface takes its size from it.
    AddCopyMark(content);
    Surface surface(TwipsToPixelsRounded(content.width), TwipsToPixelsRounded(content.height),
                    devicePixelRatio);
    surface.SetBackColor(Qt::white);
    surface.Cls();
    DrawOutputPage(surface, content, job.picture, FontFactor(job), m_drawDiagram);
    return surface.Image();
}

void PrintClass::CopyChords(const OutputJob& job, qreal devicePixelRatio) {
    const QImage image = ScreenImage(job, devicePixelRatio);
    // With no image, the clipboard keeps what it held.
    if (!image.isNull()) QApplication::clipboard()->setImage(image);
}

bool PrintClass::SavePicture(const QString& path, const OutputJob& job, qreal devicePixelRatio) {
    const QImage image = ScreenImage(job, devicePixelRatio);
    QSaveFile file(path);
    // The tests run in this order and stop at the first failure, so a null image opens no file.
    // QSaveFile replaces the target only in commit, so a failed write leaves an earlier picture as
    // it was.
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") ||
        !file.commit()) {
        ErrorClass::ErrorMessage(
            RunError{kErrorDeviceIo, "The picture could not be saved: " + path.toStdString(), 0});
        return false;
    }
    return true;
}

}  // namespace tonevane
