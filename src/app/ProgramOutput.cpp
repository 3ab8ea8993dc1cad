/*
 * Collects what is on screen into one OutputJob and hands it to the print object, which prints it,
 * previews it, writes it as a PDF or picture file, or copies it. Each of these commands calls
 * Job() for its content, so they all work from the same description of the sequence or the
 * fretboard. Job() reads the shared objects in the context and reaches the windows through the
 * callbacks and pointers given at construction. Print and PrintPreview share one printer object,
 * and the PDF export takes its page size from it.
 */
#include "app/ProgramOutput.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <array>

#include "app/MDIForm1.h"
#include "base/Dialogs.h"
#include "base/ScreenScale.h"
#include "base/StringTable.h"
#include "frame/MainWindowPort.h"
#include "guitar/FretboardModel.h"
#include "guitar/ui/Guitar.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "platform/QtDialogs.h"
#include "sequencer/SequenceClass.h"
#include "tasks/ui/ChordGraphics.h"
#include "tasks/ui/ChordStripWidget.h"
#include "tasks/ui/StandardChordPanel.h"

namespace tonevane {
namespace {

constexpr int kTextOtherShapes = 303;
constexpr int kTextNoPrinter = 393;
constexpr int kTextNoPrinterTitle = 394;
constexpr int kTextExportPdf = 395;
constexpr int kTextSavePicture = 396;
constexpr double kLetterPoints = 8.25;  // the string letters' design size

double Twips(int pixels) { return PixelsToTwips(pixels); }

}  // namespace

ProgramOutput::ProgramOutput(AppContext& ctx, Windows windows)
    : m_ctx(ctx),
      m_windows(std::move(windows)),
      m_print(ctx.Dispatcher().OutputCopyMode, &ChordGraphics::DrawChord) {}

// Gives one of three results: a sequence scene, a fretboard scene, or a job with neither filled in
// when there is no guitar window. The job keeps the address of the live fretboard model, so use it
// while that model exists.
OutputJob ProgramOutput::Job() const {
    OutputJob job;
    TaskDispatcher& dispatcher = m_ctx.Dispatcher();
    const ChordObject& chords = m_ctx.Get<ChordObject>();
    const ChordFiler& filer = m_ctx.Get<ChordFiler>();
    SequenceClass& sequence = m_ctx.Get<SequenceClass>();
    const double fontFactor = CurrentScreenScale().FontFactor();
    const std::string tuning = m_windows.tuning ? m_windows.tuning() : std::string();
    Guitar* guitar = m_windows.guitar ? m_windows.guitar() : nullptr;
    const FretboardModel& fretboard = m_ctx.Get<FretboardModel>();
    const int capo = fretboard.CapoFretPosition();
    // An orientation of -1 means left-handed; any other value counts as right-handed.
    const bool leftHanded = fretboard.Orientation() == -1;

    Task* task = dispatcher.CurrentTask();
    SequencerMembers* grid = task ? task->Sequencer() : nullptr;
    // An active sequence is not enough: the current task must also supply a grid, since the layout
    // sizes and cell positions come from it. Otherwise the fretboard is described instead.
    if (sequence.Active && grid) {
        job.sequence = true;
        SequenceScene& scene = job.sequenceScene;
        scene.songName = sequence.SongName;
        scene.tuning = tuning;
        scene.fontFactor = fontFactor;
        scene.namePoints = grid->GridFontSize();
        scene.columns = grid->GridColumns();
        scene.chordRowHeight = grid->ChordRowHeight();
        scene.textRowHeight = grid->TextRowHeight();
        if (ChordPicture* first = m_windows.strip->Picture(0)) {
            scene.pictureWidth = Twips(first->width());
            scene.pictureHeight = Twips(first->height());
        }
        // The grid places a cell by the sequence's pointer. The pointer is stepped directly, so
        // no chord is selected on the way, and put back.
        const std::int16_t pointer = sequence.SequencerPointer;
        // The lambda moves the shared pointer to the asked cell and reads back the grid position.
        // The row passes unchanged, while the column drops by one, so grid column 1 becomes scene
        // column 0.
        scene.cells = SequenceCells(sequence, chords, filer, capo, leftHanded, [&](int cell) {
            sequence.SequencerPointer = static_cast<std::int16_t>(cell);
            return std::make_pair(grid->RowFromPointer(), grid->ColumnFromPointer() - 1);
        });
        sequence.SequencerPointer = pointer;
        return job;
    }
    if (!guitar) return job;

    FretboardScene& scene = job.fretboard;
    job.model = &fretboard;
    job.picture = guitar->surface().Image();
    scene.widthTwips = guitar->surface().WidthTwips();
    scene.heightTwips = guitar->surface().HeightTwips();
    MainWindowPort* window = m_ctx.Gui();
    scene.heading =
        ChordHeading(filer.Notes(chords.Root()), window ? window->ChordTypeCaption() : "");
    scene.tuning = tuning;
    scene.fontFactor = fontFactor;
    // The letters grow with the screen's font factor: at 1.5 they are 8.25 * 1.5 = 12.375 points.
    scene.letterPoints = kLetterPoints * fontFactor;
    scene.otherShapesLabel = Text(kTextOtherShapes);
    if (dispatcher.CurrentTaskNumber == kTaskStandard && m_windows.standards) {
        StandardChordPanel& panel = *m_windows.standards;
        std::array<bool, 5> shown{};
        // A shape counts only if its picture is both visible and drawn. The loop below
        // dereferences Drawn() untested, so the order must name only positions marked here.
        for (int i = 0; i < 5; ++i) shown[i] = panel.PictureVisible(i) && panel.Drawn(i);
        const std::vector<int> order = StandardPrintOrder(dispatcher.SelectedStandard, shown);
        // The selected shape must lead the order. With 2 selected and an order of 2, 0, 4, shape 2
        // becomes the chosen one and 0 and 4 the others; if another shape leads, no standard
        // shapes are added.
        if (!order.empty() && order.front() == dispatcher.SelectedStandard) {
            scene.standardTask = true;
            scene.chosen = panel.Drawn(order.front());
            for (size_t k = 1; k < order.size(); ++k)
                scene.others.push_back(*panel.Drawn(order[k]));
            scene.pictureWidth = Twips(panel.Picture(0)->width());
            scene.pictureHeight = Twips(panel.Picture(0)->height());
        }
    } else if (dispatcher.CurrentTaskNumber == kTaskStored && m_windows.strip) {
        // Selection counts from one: 1 is strip picture 0, and 0 gives -1, which the range test
        // rejects.
        const int index = chords.Selection - 1;
        if (index >= 0 && index < ChordStripWidget::kPictures) {
            scene.chosen = m_windows.strip->Drawn(index);
            if (scene.chosen) {
                scene.pictureWidth = Twips(m_windows.strip->Picture(index)->width());
                scene.pictureHeight = Twips(m_windows.strip->Picture(index)->height());
            }
        }
    }
    return job;
}

void ProgramOutput::SetBusy(bool busy) {
    if (MainWindowPort* window = m_ctx.Gui()) window->SetBusyPointer(busy);
}

// The guitar surface's ratio comes first because its image is what the job carries; the main
// window's is the fallback, then 1.0.
qreal ProgramOutput::DevicePixelRatio() const {
    Guitar* guitar = m_windows.guitar ? m_windows.guitar() : nullptr;
    if (guitar) return guitar->surface().DevicePixelRatio();
    return m_windows.form ? m_windows.form->devicePixelRatioF() : 1.0;
}

void ProgramOutput::Print() {
    QPrinter& printer = SharedPrinter();
    // A PDF printer with its file chosen in the print dialog prints; otherwise, with no printer
    // installed, the pages can still become a PDF.
    const bool toFile =
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    // Answering Yes goes through ExportPdf, which asks for a file and sets the busy pointer
    // itself. Either answer ends here without touching the printer.
    if (!toFile && !PrinterInstalled()) {
        if (DialogService().MsgBox(Text(kTextNoPrinter), kMsgYesNoExclamation,
                                   Text(kTextNoPrinterTitle)) == kAnswerYes) {
            ExportPdf();
        }
        return;
    }
    SetBusy(true);
    m_print.PrintChord(printer, Job());
    SetBusy(false);
}

void ProgramOutput::PrinterSetup() { PrintClass::Selecter(); }

void ProgramOutput::PrintPreview() {
    QPrintPreviewDialog dialog(&SharedPrinter(), m_windows.form);
    // Built once, before the dialog runs. The preview can ask for painting repeatedly, for
    // instance after a page setting changes, and each pass draws this same job. The lambda holds
    // it by reference, which works because exec() returns only when the dialog closes.
    const OutputJob job = Job();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* printer) { m_print.PrintChord(*printer, job); });
    dialog.exec();
}

void ProgramOutput::ExportPdf() {
    FileDialogRequest request;
    request.title = Text(kTextExportPdf);
    request.filter = "PDF(*.pdf)|*.pdf";
    request.flags = kFileOverwritePrompt | kFileHideReadOnly;
    request.defaultExt = "pdf";
    const auto path = DialogService().SaveFile(request);
    // Cancelling leaves before the busy pointer is set, so there is nothing to undo.
    if (!path) return;
    SetBusy(true);
    // The paper chosen in Printer Setup, so that the PDF is what Print would give.
    m_print.ExportPdf(QString::fromStdString(*path), Job(),
                      SharedPrinter().pageLayout().pageSize());
    SetBusy(false);
}

void ProgramOutput::CopyScreen() { m_print.CopyChords(Job(), DevicePixelRatio()); }

void ProgramOutput::SavePicture() {
    FileDialogRequest request;
    request.title = Text(kTextSavePicture);
    request.filter = "PNG(*.png)|*.png";
    request.flags = kFileOverwritePrompt | kFileHideReadOnly;
    request.defaultExt = "png";
    const auto path = DialogService().SaveFile(request);
    if (!path) return;
    // Uses the same job and pixel ratio as CopyScreen, so the two commands start from the same
    // content.
    m_print.SavePicture(QString::fromStdString(*path), Job(), DevicePixelRatio());
}

}  // namespace tonevane
