// tonevane-guitar-view: the fretboard window on its own, for looking at the guitar without the
// main window. Options: --scale S, --left, --all (every position as a white ring), --chord
// (C major as coloured rings), --capo N, --shot FILE.png (saves the window and quits).
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "base/ProgramFolder.h"
#include "frame/MainWindowPort.h"
#include "frame/TaskDispatcher.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/GuitarGraphics.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "platform/ScreenScaling.h"

using namespace tonevane;

namespace {

// Tips go to the terminal.
class ViewerWindow : public MainWindowPort {
  public:
    // An empty text prints nothing, so a call without a tip leaves no blank line in the terminal.
    void ShowTip(const std::string& text) override {
        if (!text.empty()) std::printf("%s\n", text.c_str());
    }
    // There is no main window here whose controls could change, so these requests are accepted and
    // dropped.
    void EnableTaskChoice(bool) override {}
    void EnableFileChoice(bool) override {}
    void EnableOpenPrint(bool) override {}
    void ShowAllChordButtons(bool) override {}
    void EnableSetup(bool) override {}
    void EnableChordChoice(bool) override {}
    void EnableRootChoice(bool) override {}
    void VisibleControls(bool, bool, bool, bool, int16_t) override {}
    void PositionGuitar() override {}
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("tonevane-guitar-view");
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption scaleOption("scale", "Scale factor of the guitar.", "S", "1.8");
    QCommandLineOption leftOption("left", "Left-handed guitar.");
    QCommandLineOption allOption("all", "Show every position as a white ring.");
    QCommandLineOption chordOption("chord", "Show the notes of C major.");
    QCommandLineOption capoOption("capo", "Capo fret.", "N", "0");
    QCommandLineOption shotOption("shot", "Save the window as a picture and quit.", "FILE");
    parser.addOptions({scaleOption, leftOption, allOption, chordOption, capoOption, shotOption});
    // process ends the program itself for --help or an unknown option, so the code below runs only
    // with arguments that parsed.
    parser.process(app);

    MeasureScreen();
    ChordFiler filer;
    // The filer is filled before the chord object and the model are constructed with it. Being
    // declared first, it is also destroyed last, after both of them.
    filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    ChordObject chords(filer);
    FretboardModel model(chords, filer);
    // The task is the one for unnamed chords, so clicks and tips work.
    TaskDispatcher dispatcher;
    dispatcher.CurrentTaskNumber = 3;
    ViewerWindow window;
    Guitar guitar(model);
    // Attach receives plain addresses, so the dispatcher and the window are declared before the
    // guitar and outlive it.
    guitar.Attach(&dispatcher, &window);
    guitar.setWindowTitle("Tonevane guitar");

    // Only scale, hand and picture are replaced below; the other fields keep what Read returned.
    GuitarSettings settings = GuitarSettings::Read();
    settings.scale = parser.value(scaleOption).toDouble();
    if (settings.scale <= 0) settings.scale = 1.8;
    settings.hand = parser.isSet(leftOption) ? -1 : 1;
    settings.picture.clear();
    // The capo is set before the picture is displayed and the fretboard filled. Text that is not a
    // number counts as 0.
    model.SetCapoFretPosition(static_cast<int16_t>(parser.value(capoOption).toInt()));
    {
        GuitarGraphics graphics(guitar, settings);
        graphics.DisplayGuitar();
    }
    model.FillFretboardWithNotes();
    model.InitialiseStringsSilent(-1);
    if (parser.isSet(chordOption)) {
        // Roots count in semitones from A = 1, so C is 4. SetNotes takes no arguments, so root and
        // subscript are set before it.
        chords.SetRoot(4);  // C
        chords.Subscript = 0;
        chords.SetNotes();
        model.SeeChordNotes(true);
    }
    if (parser.isSet(allOption)) model.SeeAllNotes(-1);
    guitar.show();

    if (parser.isSet(shotOption)) {
        const QString file = parser.value(shotOption);
        QTimer::singleShot(300, [&] {
            if (!guitar.grab().save(file))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            app.quit();
        });
    }
    return app.exec();
}
