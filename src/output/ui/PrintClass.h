#pragma once
// Renders what the user is working on onto the printer, a PDF, or an image for the clipboard
// and for a picture file: the fretboard with its chord (and the chord diagrams of the Standard
// and Stored chords tasks) outside the sequencer, the sequence as a table of chord diagrams in
// it. Pages are fitted to the printable area, the sequence paginated with its heading repeated.
#include <QImage>
#include <QPageSize>
#include <QString>
#include <cstdint>

#include "base/ErrorClass.h"
#include "output/FretboardOutput.h"
#include "output/SequenceOutput.h"
#include "output/ui/OutputPainter.h"

class QPrinter;

namespace tonevane {

// What one output shows, gathered from the windows at the moment it is made.
struct OutputJob {
    bool sequence = false;  // the sequencer is the current task
    FretboardScene fretboard;
    const FretboardModel* model = nullptr;  // the fretboard's markers, capo bar and letters
    QImage picture;                         // the fretboard window's picture
    SequenceScene sequenceScene;
};

class PrintClass {
  public:
    // The program's output mode (0 none, 1 clipboard, 2 print): set while an output is made
    // and back to 0 on every way out.
    // drawDiagram draws the chord diagrams (the chord pictures' own drawing).
    PrintClass(std::int16_t& outputMode, DiagramPainter drawDiagram)
        : m_outputMode(outputMode), m_drawDiagram(std::move(drawDiagram)) {}

    // Prints the job at once on printer. The first failure ends the job with one error box.
    bool PrintChord(QPrinter& printer, const OutputJob& job);
    // Writes the job's pages to a PDF file on paper of the given size (the one chosen for the
    // printer); one error box when it cannot.
    bool ExportPdf(const QString& path, const OutputJob& job,
                   const QPageSize& paper = QPageSize(QPageSize::A4));
    // The pages on any printer (the preview's too); the first failure is returned, not shown.
    RunError RenderPages(QPrinter& printer, const OutputJob& job, int* pages = nullptr);
    // The common print-setup dialog (title text 278).
    static bool Selecter();

    // The screen copy: the job's picture at the screen's device pixel ratio, with the copy mark
    // at its bottom right.
    QImage ScreenImage(const OutputJob& job, qreal devicePixelRatio);
    // The screen copy onto the clipboard, once the image is complete.
    void CopyChords(const OutputJob& job, qreal devicePixelRatio);
    // The screen copy into a PNG file; one error box when it cannot be written.
    bool SavePicture(const QString& path, const OutputJob& job, qreal devicePixelRatio);

  private:
    std::int16_t& m_outputMode;
    DiagramPainter m_drawDiagram;
};

// Whether a printer is installed, so that Print can offer a PDF instead.
bool PrinterInstalled();

}  // namespace tonevane
