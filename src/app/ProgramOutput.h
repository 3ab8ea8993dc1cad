#pragma once
// The File menu's print items and the Edit menu's screen copy: gathers what the windows show at
// that moment into an output job and hands it to PrintClass, on the printer, the print preview,
// a PDF file, the clipboard or a picture file.
#include <functional>
#include <string>

#include "frame/AppContext.h"
#include "output/ui/PrintClass.h"

namespace tonevane {

class MDIForm1;
class Guitar;
class StandardChordPanel;
class ChordStripWidget;

class ProgramOutput {
  public:
    struct Windows {
        MDIForm1* form = nullptr;  // the dialogs' parent
        std::function<Guitar*()> guitar;
        StandardChordPanel* standards = nullptr;
        ChordStripWidget* strip = nullptr;
        std::function<std::string()> tuning;  // the tuning description
    };
    ProgramOutput(AppContext& ctx, Windows windows);

    // What the output shows now.
    OutputJob Job() const;

    // The menu commands.
    void Print();  // at once; without a printer it offers a PDF instead
    void PrinterSetup();
    void PrintPreview();
    void ExportPdf();
    void CopyScreen();
    void SavePicture();

  private:
    qreal DevicePixelRatio() const;
    void SetBusy(bool busy);  // the main window's hourglass while a job is made

    AppContext& m_ctx;
    Windows m_windows;
    PrintClass m_print;
};

}  // namespace tonevane
