/*
 * Builds the program's objects, ties them together with hooks and callbacks, and supplies the
 * steps that start-up, the dispatcher and the chord tasks ask of their host. Build registers
 * factories in the context, then makes the main window, fretboard, panels, tasks and dialogs in
 * order of dependence, and WireHooks connects the window's commands to them. Start hands control
 * to Starter::Main, which works through Program's own step methods. ProgramSound stands between
 * the player and the windows and passes playing state on to the form, the strum panel or the
 * running sequencer. Shared state lives in m_ctx, and the destructor takes the tasks down first.
 */
#include "app/Program.h"

#include <QApplication>
#include <QChildEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "app/AppStrumHost.h"
#include "app/AppTunerHost.h"
#include "app/MDIForm1.h"
#include "base/Dialogs.h"
#include "base/ErrorClass.h"
#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "base/Twips.h"
#include "frame/Language.h"
#include "frame/ui/Helper.h"
#include "guidance/ControlTips.h"
#include "guidance/ExpertClass.h"
#include "app/AppChordFile.h"
#include "app/ProgramOutput.h"
#include "guitar/FretboardModel.h"
#include "guitar/ui/Guitar.h"
#include "app/DemoTour.h"
#include "guitar/BackdropChoices.h"
#include "guitar/ui/Backdrop.h"
#include "guitar/ui/GuitarGraphics.h"
#include "guitar/ui/TunerPanel.h"
#include "music/ChordFiler.h"
#include "music/ChordObject.h"
#include "music/ChordTypeLists.h"
#include "music/TuningPresets.h"
#include "platform/QtDialogs.h"
#include "platform/ScreenScaling.h"
#include "platform/Surface.h"
#include "sequencer/SequenceClass.h"
#include "sound/EventPump.h"
#include "sound/MCI.h"
#include "sound/MIDIFiler.h"
#include "sound/MidiBackends.h"
#include "sound/ModelPlayerSource.h"
#include "sound/SoundListener.h"
#include "sound/ui/MIDI.h"
#include "sound/ui/QtEventPump.h"
#include "sound/ui/QtSoundSettings.h"
#include "strums/PickSequenceClass.h"
#include "strums/StrummerClass.h"
#include "strums/ui/StrumPanel.h"
#include "tasks/ChordTaskSet.h"
#include "tasks/SequencerTask.h"
#include "tasks/ui/SequencerGridWidget.h"
#include "tasks/ui/AnonChords.h"
#include "tasks/ui/ChordSelector.h"
#include "tasks/ui/ChordStripWidget.h"
#include "tasks/ui/StandardChordPanel.h"

namespace tonevane {

namespace {

// The dialog service is looked up for each message, so errors go to whichever service is installed
// at that moment. This matters because the reporter is created before Build installs the Qt
// dialogs.
class DialogReporter : public MidiErrorReporter {
  public:
    void ShowMessage(const std::string& text, int flags, const std::string& title,
                     int helpContext) override {
        DialogService().MsgBox(text, flags, title, helpContext);
    }
};

// The tips of the tasks' pictures: Standards(i) has its own tip, Picture1(i) the current task's.
class PictureTips : public QObject {
  public:
    // The form is the parent and so deletes this object, which is why the creator keeps no pointer
    // to it. The strip and the standard panel are held by reference and must stay in place as long
    // as events can arrive.
    PictureTips(AppContext& ctx, MDIForm1& form, ChordStripWidget& strip,
                StandardChordPanel& standards)
        : QObject(&form), m_ctx(ctx), m_form(form), m_strip(strip), m_standards(standards) {
        strip.installEventFilter(this);
        // A strip slot may have no picture yet, so each is tested here. The five standard pictures
        // below are taken without a test and must exist when this object is made.
        for (int i = 0; i < 16; ++i)
            if (strip.Picture(i)) strip.Picture(i)->installEventFilter(this);
        for (int i = 0; i < 5; ++i) standards.Picture(i)->installEventFilter(this);
    }

  protected:
    // Returns false on every path, so the watched widgets still receive their events. The filter
    // observes the pointer entering a picture and consumes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Pictures made later (stored chords) are watched from the moment they appear.
        if (watched == &m_strip && event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        if (event->type() != QEvent::Enter) return false;
        for (int i = 0; i < 5; ++i)
            if (watched == m_standards.Picture(i))
                m_form.ShowTip(ControlTip(TipControl::Standards));
        // The picture is looked up again at each entry instead of being remembered, so a slot
        // filled later is found as well. Entering the picture in slot 3, for example, sends
        // Picture1 with index 3 to the current task, which decides on the tip. A watched child
        // that is no picture matches nothing.
        for (int i = 0; i < 16; ++i)
            if (m_strip.Picture(i) && watched == m_strip.Picture(i))
                m_ctx.Dispatcher().ContextMovesCurrentTask(TaskControl::Picture1, i);
        return false;
    }

  private:
    AppContext& m_ctx;
    MDIForm1& m_form;
    ChordStripWidget& m_strip;
    StandardChordPanel& m_standards;
};

}  // namespace

// The sound half as the program wires it: settings, pump, model view, the window side.
class ProgramSound : public SoundListener, public MidiDialogHost {
  public:
    // The player's source gets three getters instead of three references, so it asks the context
    // anew on each use. ResetStrumState releases the PickSequenceClass while the program runs, and
    // a stored reference would then point at a dead object.
    explicit ProgramSound(AppContext& ctx)
        : ctx(ctx),
          source([&ctx] { return &ctx.Get<SequenceClass>(); },
                 [&ctx] { return &ctx.Get<PickSequenceClass>(); },
                 [&ctx] { return &ctx.Get<ChordObject>(); }) {}

    // The window pointers start as null and are filled in as Build makes the windows. The player
    // can exist without them, so the calls from it test the pointer first and drop the news when
    // there is no window.
    void ShowStringLine(int string, bool visible) override {
        if (form) form->ShowStringLine(string, visible);
    }
    void SetStrumCaptions(const StrumCaptions& c) override {
        if (!form) return;
        form->StrummerButton->setText(QString::fromStdString(c.buttonText));
        form->StrumM->setText(QString::fromStdString(c.menuText));
        // The named colour keeps its hue, darkened enough to read on the light face.
        QColor colour = ToQColor(c.colour);
        // Pure green (0, 255, 0) becomes (0, 155, 0) on the button, while other colours pass
        // unchanged. The strum panel below is given the original c.colour, not the darkened one.
        if (colour == QColor(0, 255, 0)) colour = QColor(0, 155, 0);
        form->StrummerButton->SetCaptionColour(colour);
        if (strums) strums->SetStrumCaption(c.buttonText, c.colour);
        // Captions that arrive with strumming off double as the stop signal for the sequencer.
        // When the current task is not a sequencer there is no one to tell.
        if (!c.strumming) {
            if (SequencerMembers* sequencer = CurrentSequencer()) sequencer->PlayerStopped();
        }
    }
    void SetArrowPointer() override {
        if (form) form->SetBusyPointer(false);
    }
    void SetSoundMenuCaption(const std::string& caption) override {
        if (form) form->SetSoundMenuCaption(QString::fromStdString(caption));
    }
    void EnableStrumControls(bool enabled, int style) override {
        if (!form) return;
        form->StrummerButton->setEnabled(enabled);
        form->StrummerButton->SetCaptionStyle(style);
        form->StrumM->setEnabled(enabled);
        if (strums) strums->EnableStrumButton(enabled, style);
    }
    void SetPickMarkerBlack(int element, bool black) override {
        if (strums) strums->SetPickMarkerBlack(element, black);
    }
    // The sequencer's marker follows the player; every stop brings its strip and tabs back.
    void PositionStrumPicture() override {
        if (SequencerMembers* sequencer = CurrentSequencer()) sequencer->PositionStrumPicture();
    }
    void ShowStrumMarker(bool visible) override {
        if (SequencerMembers* sequencer = CurrentSequencer()) sequencer->ShowStrumMarker(visible);
    }
    // Gives null both when no task is current and when the current task has no sequencer part, so
    // a caller must test the result. It is asked afresh each time because the user can change task
    // while the player runs.
    SequencerMembers* CurrentSequencer() const {
        Task* task = ctx.Dispatcher().CurrentTask();
        return task ? task->Sequencer() : nullptr;
    }
    void ShowPlainMessage(const std::string& text) override {
        DialogService().MsgBox(text, kMsgPlain, "");
    }

    // MidiDialogHost
    void SetFretboardEnabled(bool enabled) override {
        if (guitar) guitar->setEnabled(enabled);
    }
    int CurrentTask() const override { return ctx.Dispatcher().CurrentTaskNumber; }
    // A tutorialText of 0 means that just the tip line changes and the tutorial box keeps its
    // text. The box is written through ExpertClass rather than directly on the form, so
    // ExpertClass knows what is shown.
    void ShowTip(int tipText, int tutorialText) override {
        if (form) form->ShowTip(Text(tipText));
        if (tutorialText) ctx.Get<ExpertClass>().MainMessage(Text(tutorialText), false);
    }

    AppContext& ctx;
    MDIForm1* form = nullptr;
    Guitar* guitar = nullptr;
    // Borrowed from Program, which clears it before destroying the strum wiring.
    StrumPanelWiring* strums = nullptr;
    QtSoundSettings settings;
    QtEventPump pump;
    // A QPointer because the dialog deletes itself on closing. It turns null by itself then, and
    // the midiSetup hook takes that as the sign to build a new one.
    QPointer<MIDI> dialog;
    ModelPlayerSource source;
    DialogReporter reporter;
};

Program::Program() : Program(Options{}) {}

Program::Program(const Options& options) : m_options(options) { Build(); }

// The order follows who uses whom. The dispatcher loses its host before anything goes, the tasks
// go before the windows they work on, and the context forgets the form before the form is
// destroyed. The fretboard is a child of the form's client area, so it goes with the form and is
// not deleted by hand.
Program::~Program() {
    // The tasks reach the windows until they are gone.
    m_ctx.Dispatcher().SetHost(nullptr);
    m_tasks.reset();
    m_namer.reset();
    // ProgramSound tests this pointer before each use, so clearing it first turns late calls from
    // the player into no-ops instead of uses of a destroyed object.
    m_sound->strums = nullptr;
    m_strums.reset();
    m_tuner.reset();
    m_selector.reset();
    m_ctx.SetGui(nullptr);
    m_form.reset();
    m_ctx.ReleaseAll();
}

// The order of the steps matters. Factories come before the first Get of their type, the form
// before the pieces that are placed in it or take it as parent, the task set before the chord file
// that uses its Env, and the hooks last.
void Program::Build() {
    auto& ctx = m_ctx;
    // Every window lays itself out with the program-wide scale, so it is known before any is made.
    MeasureScreen();
    m_sound = std::make_unique<ProgramSound>(ctx);
    ctx.SetFactory<ChordFiler>([] { return std::make_unique<ChordFiler>(); });
    // The selection callback fetches the ChordObject when it is called, so the sequence does not
    // hold on to one particular instance.
    ctx.SetFactory<SequenceClass>([&ctx] {
        return std::make_unique<SequenceClass>(
            [&ctx](std::int16_t n) { ctx.Get<ChordObject>().Selection = n; });
    });
    // A ChordObject made before the form exists gets no listener here, so Build sets it once the
    // form is there. The test on m_form lets the same factory serve both moments.
    ctx.SetFactory<ChordObject>([this, &ctx] {
        auto c = std::make_unique<ChordObject>(ctx.Get<ChordFiler>());
        if (m_form) c->SetListener(m_form.get());
        return c;
    });
    ctx.SetFactory<FretboardModel>([&ctx] {
        return std::make_unique<FretboardModel>(ctx.Get<ChordObject>(), ctx.Get<ChordFiler>());
    });
    // The player is handed plain pointers to parts of m_sound: settings, pump, source, listener
    // and reporter. It owns none of them, so m_sound has to outlive the MCI object in the context.
    ctx.SetFactory<MCI>([this] {
        auto m = std::make_unique<MCI>(CreateMidiDeviceOutput(&m_sound->settings));
        m->SetEventPump(&m_sound->pump);
        m->SetModel(&m_sound->source);
        m->SetListener(m_sound.get());
        m->SetErrorReporter(&m_sound->reporter);
        return m;
    });

    m_form = std::make_unique<MDIForm1>(ctx);
    m_sound->form = m_form.get();
    ctx.SetGui(m_form.get());
    ctx.Dispatcher().SetHost(this);
    // The chord store listens to the window; the sequence is its current cell.
    ctx.Get<ChordObject>().SetListener(m_form.get());
    ctx.Get<ChordObject>().SetCurrentCell(&ctx.Get<SequenceClass>());
    auto& expert = ctx.Get<ExpertClass>();
    expert.SetView(m_form.get());
    expert.SetSequenceActiveQuery([&ctx] { return ctx.Get<SequenceClass>().Active != 0; });

    // With installDialogs off, the service already in place stays and m_dialogs remains null. The
    // help handler below is then skipped too, as it belongs to the dialogs made here.
    if (m_options.installDialogs) {
        m_dialogs = std::make_unique<QtDialogs>(m_form.get());
        SetDialogService(m_dialogs.get());
    }
    m_helper = std::make_unique<Helper>(ctx.Dispatcher(), ProgramFile("help"));
    if (m_dialogs)
        m_dialogs->SetHelpHandler([this](int context) { m_helper->ShowContext(context); });

    // A plain pointer is enough because the client area owns the widget as its parent. It stays
    // hidden until PlaceGuitar shows it.
    m_guitar = new Guitar(ctx.Get<FretboardModel>(), m_form->ClientArea);
    m_guitar->Attach(&ctx.Dispatcher(), m_form.get());
    m_guitar->hide();
    m_sound->guitar = m_guitar;

    m_standards = new StandardChordPanel(ctx.Dispatcher());
    m_form->SetStandardPanel(m_standards);
    // Commands from the panel run through the form's TaskCommand, as does the strip below, so they
    // go the same way as commands from the window's own controls.
    m_standards->SetCommandRunner([this](int16_t code) { m_form->TaskCommand(code); });
    m_strip =
        new ChordStripWidget(ctx.Dispatcher(), ctx.Get<ChordObject>(), ctx.Get<SequenceClass>());
    m_form->SetStoredStrip(m_strip);
    m_strip->SetCommandRunner([this](int16_t code) { m_form->TaskCommand(code); });
    new PictureTips(ctx, *m_form, *m_strip, *m_standards);

    m_tuner = std::make_unique<TunerWiring>(ctx, *m_form, [this] { return m_guitar; });
    QObject::connect(m_guitar, &Guitar::PegTurned, m_form.get(), [this] { m_tuner->PegTurned(); });
    QObject::connect(m_guitar, &Guitar::CapoPlaced, m_form.get(),
                     [this] { m_tuner->PositionCapo(); });
    QObject::connect(m_guitar, &Guitar::Displayed, m_form.get(), [this] { PlaceGuitar(); });
    m_strums = std::make_unique<StrumPanelWiring>(ctx, *m_form, [this] { return m_guitar; });
    m_sound->strums = m_strums.get();

    // The task set reaches the windows through this object's ChordTaskWindows methods. Picture1,
    // Standards, TuningListIndex and the strum calls dereference their members without a test, so
    // the strip, the standard panel, the tuner and the strum wiring must exist by now.
    m_tasks = std::make_unique<ChordTaskSet>(ctx, *this);
    // Only while the sequencer runs do the strip's pictures start a drag.
    m_strip->PictureMouse = [this](int index, int button, bool down) {
        if (down && button == kLeftButton && m_ctx.Get<SequenceClass>().Active != 0)
            m_strip->StartChordDrag(index);
    };
    m_namer = std::make_unique<AnonChordsNamer>(ctx, m_form.get());
    m_tasks->Env().SetNamingDialog(m_namer.get());
    m_selector = std::make_unique<ChordSelector>(ctx, *m_form, m_form.get());
    m_chordFile = std::make_unique<AppChordFile>(ctx, *m_tuner, *m_strums, m_tasks->Env(),
                                                 [this] { UpdateTitle(); });
    m_tasks->Env().SaveChordFile = [this] { m_chordFile->Save(); };
    m_demo = std::make_unique<DemoTour>(
        ctx, DemoTour::Parts{m_form.get(), m_guitar, m_standards, m_strip, m_selector.get()},
        m_options.tourTimeScale);
    WireHooks();
}

// Most hooks capture this and read the member when they fire, not when they are set. A new command
// needs its hook filled in before HoldUnwiredCommands at the end, or its control is disabled.
void Program::WireHooks() {
    MainWindowHooks& h = m_form->Hooks();
    // After the menu has closed and given the focus back, so the About box keeps it.
    h.helpChoose = [this](int n) {
        // The form is the timer's context object, so Qt drops the pending call if the form is
        // destroyed before the event loop gets to it.
        QTimer::singleShot(0, m_form.get(), [this, n] { m_helper->Choose(n); });
    };
    h.helpContext = [this](int context) { m_helper->ShowContext(context); };
    h.playNote = [this](int string, bool on) {
        auto& chords = m_ctx.Get<ChordObject>();
        m_ctx.Get<MCI>().PlayNote(chords.Note(string), on);
    };
    h.unloadAbout = [this] { m_helper->UnloadAbout(); };
    h.closing = [this] { return Closing(); };
    h.fileChoice = [this](int choice) { m_chordFile->FileChoice(choice); };
    h.lessons = [this] { m_chordFile->Lessons(); };
    h.exportMidi = [this] { m_chordFile->ExportMidi(); };
    h.cancelChordNotes = [this] { m_ctx.Get<FretboardModel>().CancelChordNotes(); };
    h.positionGuitar = [this] { PlaceGuitar(); };
    h.clientResized = [this] {
        // PlaceGuitar also shows the fretboard, so without the visibility test a mere resize would
        // bring back one that a task has hidden.
        if (m_guitar && m_guitar->isVisible()) PlaceGuitar();
    };
    // The selector takes its left edge from root button 10 and its top from the found-chord list.
    // Both are converted to screen coordinates, since the two widgets have different parents.
    h.chordSelector = [this] {
        const QPoint topLeft = m_form->GroupPush3D1[10]->mapToGlobal(QPoint(0, 0));
        const QPoint listTop = m_form->List1->mapToGlobal(QPoint(0, 0));
        m_selector->Place(QPoint(topLeft.x(), listTop.y()));
        m_selector->Open();
    };
    h.minimised = [this](bool minimised) { m_selector->setVisible(!minimised); };
    h.strumSetup = [this] { m_strums->OpenPanel(); };
    // Command3d4, the timers 1 and 2 and the string buttons' tuning side belong to the tuner.
    m_tuner->InstallHooks();
    h.midiSetup = [this] {
        if (!m_sound->dialog) {
            // The dialog gets a picture of the button that opened it, drawn at full screen
            // resolution. A button of 40 by 30 at a pixel ratio of 1.5 gives a pixmap of 60 by 45,
            // which the ratio set next makes count as 40 by 30 again. The transparent fill comes
            // first because a new pixmap has undefined contents.
            QPixmap face(m_form->Command3D2->size() * m_form->devicePixelRatioF());
            face.setDevicePixelRatio(m_form->devicePixelRatioF());
            face.fill(Qt::transparent);
            m_form->Command3D2->render(&face);
            m_sound->dialog =
                new MIDI(m_ctx.Get<MCI>(), m_sound->settings, *m_sound, m_form.get(), face);
            m_sound->dialog->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_sound->dialog->Open(m_form->ClientArea);
    };
    h.guitarDialog = [this] { OpenGuitarDialog(); };
    h.demonstration = [this] { m_demo->RunAgain(); };
    h.mayClose = [this] { return m_demo->MayClose(); };
    // The tour stores chords of its own, so it is offered again only while none are stored.
    QObject::connect(m_form->TonevaneHelp, &QMenu::aboutToShow, m_form.get(), [this] {
        m_form->Demonstration->setEnabled(m_ctx.Dispatcher().Ready && m_demo->MayRunAgain());
    });
    WireOutput();
    // Has to come after the tuner's InstallHooks and WireOutput as well, because a hook still
    // empty at this point has its menu item or button switched off.
    m_form->HoldUnwiredCommands();
}

// The fretboard and the tuning text are passed as functions and so are read at the time of
// printing or exporting, while the form, the panel and the strip are passed as fixed pointers.
void Program::WireOutput() {
    ProgramOutput::Windows windows;
    windows.form = m_form.get();
    windows.guitar = [this] { return m_guitar; };
    windows.standards = m_standards;
    windows.strip = m_strip;
    windows.tuning = [this] { return m_tuner ? m_tuner->TuningDescription() : std::string(); };
    m_output = std::make_unique<ProgramOutput>(m_ctx, windows);
    MainWindowHooks& h = m_form->Hooks();
    h.print = [this] { m_output->Print(); };
    h.printerSetup = [this] { m_output->PrinterSetup(); };
    h.printPreview = [this] { m_output->PrintPreview(); };
    h.exportPdf = [this] { m_output->ExportPdf(); };
    h.copyScreen = [this] { m_output->CopyScreen(); };
    h.savePicture = [this] { m_output->SavePicture(); };
}

// There is one guitar dialog at a time. A second call while it is open just brings it to the front
// and leaves the player and the fretboard alone.
void Program::OpenGuitarDialog() {
    if (m_backdrop) {
        m_backdrop->raise();
        m_backdrop->activateWindow();
        return;
    }
    MCI& mci = m_ctx.Get<MCI>();
    // The same call starts and stops the player, so it is made only while MIDIToggle says that it
    // is playing. Without the test, opening the dialog would start the sound.
    if (mci.MIDIToggle) mci.StartStopStrum();
    // The fretboard takes no clicks while the dialog is open. The closed action below enables it
    // again, except in the standard-chord task, where it stays disabled.
    m_guitar->setEnabled(false);

    const GuitarSettings settings = GuitarSettings::Read();
    GuitarLook look;
    look.picture = settings.picture.toStdString();
    look.colour = settings.colour;
    look.scale = settings.scale;
    look.hand = settings.hand;
    BackdropActions actions;
    actions.storedChords = [this] { return static_cast<int>(m_ctx.Get<ChordObject>().Count()); };
    actions.apply = [this](const GuitarLook& chosen, const BackdropChanges& changes) {
        ApplyGuitarLook(chosen, changes);
    };
    actions.showTip = [this](int tip, int tutorial) { m_sound->ShowTip(tip, tutorial); };
    actions.closed = [this] {
        // Standard chords shows its shapes on a fretboard the user does not click.
        if (m_guitar) m_guitar->setEnabled(m_ctx.Dispatcher().CurrentTaskNumber != kTaskStandard);
    };
    QPixmap face(m_form->Command3D3->size() * m_form->devicePixelRatioF());
    face.setDevicePixelRatio(m_form->devicePixelRatioF());
    face.fill(Qt::transparent);
    m_form->Command3D3->render(&face);
    m_backdrop = new Backdrop(look, settings.guitar, std::move(actions), m_form.get(), face);
    const QWidget* client = m_form->ClientArea;
    m_backdrop->Open(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()));
}

// Saves what changed, in the dialog's order, then builds the guitar again from the settings.
void Program::ApplyGuitarLook(const GuitarLook& chosen, const BackdropChanges& changes) {
    // The wait message goes straight to the form and bypasses ExpertClass, whose TutorialText
    // therefore still holds the earlier text for restoring at the end. Events are processed next
    // so that the message is painted before the rebuilding occupies the program.
    ShowTutorial(41);
    QCoreApplication::processEvents();
    // The settings and geometry are read once: the setters save and the same object builds.
    GuitarGraphics graphics(*m_guitar);
    // Only the flagged parts are written. If just the scale changed, SetScaleSize alone runs, and
    // the other saved settings are not touched.
    if (changes.picture) graphics.SetBackPicture(QString::fromStdString(chosen.picture));
    if (changes.colour) graphics.SetBackColour(chosen.colour);
    if (changes.scale) graphics.SetScaleSize(chosen.scale);
    if (changes.hand) graphics.SetOrientation(chosen.hand);
    ShowGuitar(graphics);
    // The wait is over: the tutorial box shows again what it showed before.
    const std::string& shown = m_ctx.Get<ExpertClass>().TutorialText();
    if (!shown.empty()) m_form->ShowTutorial(shown);
}

void Program::Start() {
    // Without these files the window opens with empty texts, chord names or shapes; the user
    // is told why before it does.
    if (const std::string missing = MissingProgramFilesMessage(); !missing.empty())
        DialogService().MsgBox(missing, kMsgExclamation, "Tonevane");
    try {
        Starter::Main(*this);
    } catch (const std::exception& e) {
        // A fault in one of the steps (bad data, say) is reported; the user still gets the
        // window and may carry on or close it.
        ReportUnexpectedError(e);
        // The failure may have come after DisableChoices had switched the window off, so the
        // closing steps of a normal start are made up here: normal pointer, task and setup
        // choices, and the ready flag.
        SetBusyPointer(false);
        EnableAfterStart();
        SetReady();
    }
}

void ReportUnexpectedError(const std::exception& e) {
    RunError error;
    // The numbers the error box has always used: 9 an index out of range, 5 any other fault.
    error.number = dynamic_cast<const std::out_of_range*>(&e) ? 9 : 5;
    error.description = e.what();
    ErrorClass::ErrorMessage(error);
}

void Program::OpenChordFile(const std::string& path) { m_chordFile->Open(path); }

// The chord file is asked first, and a false from it returns before anything has been stopped or
// closed, so the program carries on as it was. After that the player is stopped before its port is
// closed.
bool Program::Closing() {
    if (!m_chordFile->Closing()) return false;
    // Find is used instead of Get because it can answer null: with no player there is nothing to
    // close.
    if (auto* mci = m_ctx.Find<MCI>()) {
        if (mci->MIDIToggle) mci->StartStopStrum();
        MIDIFiler(*mci, m_sound->settings).CloseMIDI();
    }
    m_helper->UnloadAbout();
    if (m_helper->Help()) m_helper->Help()->close();
    m_selector->hide();
    return true;
}

// --- DispatcherHost ---

void Program::SetBusyPointer(bool busy) { m_form->SetBusyPointer(busy); }
void Program::ProcessEvents() { QCoreApplication::processEvents(); }
int Program::MessageBox(const std::string& text, int flags, const std::string& title) {
    return DialogService().MsgBox(text, flags, title);
}
int16_t Program::Tab() const { return static_cast<int16_t>(m_form->SSTab1->currentIndex()); }
void Program::SetTab(int16_t tab) { m_form->SSTab1->setCurrentIndex(tab); }
bool Program::SoundButtonValue() const { return m_form->Sound->Value(); }
// Having no MCI object counts as not strumming, so asking does not depend on the sound having been
// set up.
bool Program::Strumming() const {
    auto* mci = m_ctx.Find<MCI>();
    return mci && mci->MIDIToggle;
}
void Program::StartStopStrum() { m_ctx.Get<MCI>().StartStopStrum(); }
void Program::EnableSound(bool on) {
    MIDIFiler(m_ctx.Get<MCI>(), m_sound->settings).EnableSound(on);
}
void Program::SeeAllNotes(int state) { m_ctx.Get<FretboardModel>().SeeAllNotes(state); }
void Program::ResetSequenceCell() {
    auto& seq = m_ctx.Get<SequenceClass>();
    seq.SetPointer(0);
    seq.Start = 0;
    seq.Finish = 0;
}
int Program::StoredChordCount() const {
    const ChordObject* chords = m_ctx.Find<ChordObject>();
    return chords ? chords->Count() : 0;
}
void Program::UnloadSequencer() {}
void Program::ReleaseDemonstration() {
    m_ctx.Dispatcher().DemoFlag = false;
    if (m_demo) m_demo->Release();
}

// --- StarterHost ---

void Program::ShowSplash() { m_helper->Choose(6); }

// Build has already measured the screen for the windows it made. The result of this second
// measurement is what the form's own controls are scaled by.
void Program::ScaleWindows() {
    const ScreenScale scale = MeasureScreen();
    m_form->ScaleControls(scale);
}

void Program::LoadCaptions() {
    Language::Mdiform(*m_form);
    // Adapts the strum panel to the CaptionTarget interface for the length of this call. It lives
    // on the stack, so nothing may keep a pointer to it, and captions are dropped when there is no
    // panel.
    struct StrumCaptions : CaptionTarget {
        StrumPanel* panel;
        void SetCaption(const std::string& control, int index, const std::string& text) override {
            if (panel) panel->SetCaption(control, index, text);
        }
    } strum;
    strum.panel = m_strums->Panel();
    Language::StrumAdjusterForm(strum);
}

// EnableAfterStart gives back only the setup and task choices. Root, chord and file choices stay
// off until something else enables them.
void Program::DisableChoices() {
    m_form->EnableTaskChoice(false);
    m_form->EnableSetup(false);
    m_form->EnableRootChoice(false);
    m_form->EnableChordChoice(false);
    // Nothing of a task shows before the task is entered.
    m_form->VisibleControls(false, false, false, false, 0);
    m_form->ShowAllChordButtons(false);
    m_form->EnableFileChoice(false);
}

// The colours are read from the seven dots on the form, so those dots are the one place where they
// are set and the fretboard notes match the heading.
void Program::HandNoteColours() {
    for (int i = 0; i < 7; ++i) {
        const QColor c = m_form->Shape1[i]->Colour();
        m_ctx.Get<FretboardModel>().NoteColours(i, static_cast<uint32_t>(FromQColor(c)));
    }
}

void Program::FillLists() {
    auto& filer = m_ctx.Get<ChordFiler>();
    // Must run before the menus are filled, since ChordMenuCaptions takes its names from this
    // filer.
    filer.ReadChordTypeFile(ProgramFile("\\Chords.INI"));
    m_form->FillChordMenus(ChordMenuCaptions(filer, ChordMenu::Major),
                           ChordMenuCaptions(filer, ChordMenu::Minor),
                           ChordMenuCaptions(filer, ChordMenu::Augmented));
    m_selector->FillOutline();
    m_tuner->FillTuningTypes();
}

void Program::FillStrumOutline() { m_strums->FillStrumOutline(); }

void Program::ShowTutorial(int textNumber) { m_form->ShowTutorial(Text(textNumber)); }

void Program::EnableMainWindow(bool on) { m_form->setEnabled(on); }

void Program::ShowMainWindow() {
    // Without a window manager (a bare X server) maximising does nothing: fill the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_form->setGeometry(screen->availableGeometry());
    m_form->showMaximized();
    QCoreApplication::processEvents();
}

// The width is in twips and is narrowed to 16 bits, so it has to stay below 32768. The design
// width of 660 leaves ample room.
void Program::RecordStripWidth() {
    m_ctx.Dispatcher().StripWidth = static_cast<int16_t>(m_form->StringPanelWidth());
    m_strums->RecordClosedWidth();
}

void Program::CopyTunerPicture() { m_tuner->CopyTunerPicture(); }

void Program::HideSplash() {
    if (m_helper->About()) m_helper->About()->hide();
}

void Program::SelectFirstStrum() { m_strums->SelectFirstStrum(); }
void Program::SetStrumTempo() { m_strums->SetStrumTempo(); }
void Program::SelectStandardTuning() {
    // Selecting the tuning runs the tuner, which puts its own tips in the tutorial box and its
    // chord in the heading. Neither is meant for the user at start-up: nothing is painted
    // meanwhile, and the window is left as it was, with no chord until the first task's.
    m_form->setUpdatesEnabled(false);
    m_tuner->SelectStandardTuning();
    m_form->ClearChordDisplay();
    ShowTutorial(304);
    m_form->setUpdatesEnabled(true);
    // The title contains the tuning description, so it is written again once a tuning has been
    // selected.
    UpdateTitle();
}

void Program::SetPlayerDefaults() {
    auto& mci = m_ctx.Get<MCI>();
    mci.MidiVolume = 80;
    mci.InstrumentType = 25;
    mci.InstrumentListIndex = 2;
}

// With openMidi off, neither is the port opened nor the sound initialised, so the program can run
// without a MIDI device.
void Program::OpenMidi() {
    if (!m_options.openMidi) return;
    auto& mci = m_ctx.Get<MCI>();
    MIDIFiler(mci, m_sound->settings).MidiOutOpenPort();
    mci.InitialiseSound();
}

void Program::RaiseFretboard() { m_guitar->raise(); }

void Program::SetPendingCommand(int16_t code) { m_ctx.Dispatcher().PendingCommand = code; }

void Program::BuildGuitar() {
    GuitarGraphics graphics(*m_guitar);
    ShowGuitar(graphics);
}

// Shared by start-up and the guitar dialog. Drawing comes first because placing the fretboard
// depends on the width and height it then has, and the tuner is told last, when the layout is
// final.
void Program::ShowGuitar(GuitarGraphics& graphics) {
    graphics.DisplayGuitar();
    m_form->PositionGuitar();
    m_tuner->GuitarLaidOut();
    QCoreApplication::processEvents();
}

// DispatchCommand takes no argument and works from the dispatcher's state, so the task number, the
// root and the subscript have to be set before it.
void Program::EnterFirstTask() {
    auto& d = m_ctx.Dispatcher();
    d.CurrentTaskNumber = kTaskStandard;
    auto& chords = m_ctx.Get<ChordObject>();
    chords.SetRoot(4);
    chords.Subscript = 0;
    d.DispatchCommand();
}

void Program::SetPreviousTask(int16_t task) { m_ctx.Dispatcher().PreviousTaskNumber = task; }
void Program::SetHelpFile() {}
void Program::SetFloatingWindowState(int16_t state) {
    m_ctx.Dispatcher().FloatingWindowState = state;
}

// False when the question is switched off in the options, and true only when the user answers Yes.
bool Program::AskDemonstration() {
    if (!m_options.askDemo) return false;
    const std::string question = DemonstrationQuestion(m_ctx.Get<FretboardModel>().Orientation());
    return DialogService().MsgBox(question, kMsgYesNoQuestion, "", kHelpDemoQuestion) == kAnswerYes;
}

// There are two ways through. A tour supplied by the caller runs to its end here and is released
// at once, whereas Offer merely puts up the button, so DemoFlag is still set when this method
// returns.
void Program::StartDemonstration() {
    m_ctx.Dispatcher().DemoFlag = true;
    if (m_demonstrationTour) {
        // A tour of the caller's own (tests) has ended when it returns.
        m_demonstrationTour();
        ReleaseDemonstration();
        return;
    }
    // The button over the fretboard; the tour runs when it is released.
    m_demo->Offer();
}

void Program::EnableAfterStart() {
    m_form->EnableSetup(true);
    m_form->EnableTaskChoice(true);
    // Comes before the focus call because Qt gives no keyboard focus to a control inside a
    // disabled window.
    m_form->setEnabled(true);
    // The window takes the keyboard (F1, the menus' keys); the Strum button the keys 1..6.
    m_form->activateWindow();
    m_form->StrummerButton->setFocus();
}

void Program::SetReady() { m_ctx.Dispatcher().Ready = true; }

// Shows the fretboard as well as placing it, so a caller that wants a hidden one left alone must
// test first, as the clientResized hook does.
void Program::PlaceGuitar() {
    if (!m_guitar) return;
    m_guitar->showNormal();
    m_guitar->show();
    QWidget* client = m_form->ClientArea;
    // A left-handed guitar keeps its head (letters, pegs) at the client area's right edge, even
    // when the window is wider than the client area and its body end is cut off at the left.
    int left = 0;
    // With a client area 900 pixels wide and a guitar of 1200, left is -300, so the right edges
    // meet at 900 and the first 300 pixels are cut off.
    if (m_guitar->Model().Orientation() == -1) left = client->width() - m_guitar->width();
    const double topTwips = m_guitar->Model().VerticalAdjust() -
                            m_guitar->Model().MiddlePosition() + m_form->ClientHeightTwips() / 2.0;
    int top = TwipsToPixelsRounded(topTwips);
    // Keeps the fretboard inside the client area. With a client height of 400 and a guitar of 350
    // the top can be at most 50, so a computed 67 becomes 50. For a guitar taller than the area,
    // the inner max makes the limit 0, which also keeps the upper bound of std::clamp from falling
    // below the lower one.
    top = std::clamp(top, 0, std::max(0, client->height() - m_guitar->height()));
    m_guitar->move(left, top);
}

void Program::UpdateTitle() {
    const std::string tuning = m_tuner ? m_tuner->TuningDescription() : std::string();
    auto& seq = m_ctx.Get<SequenceClass>();
    m_form->setWindowTitle(QString::fromStdString(seq.Title(tuning)));
}

// --- ChordTaskWindows ---

int Program::TuningListIndex() { return m_tuner->TuningListIndex(); }
// The strum state is reset by dropping its object, and the next Get supplies a new one. Code that
// holds a reference to the PickSequenceClass across this call would be left with a dead object.
void Program::ResetStrumState() {
    m_ctx.Release<PickSequenceClass>();
    m_strums->ResetStrumSettings();
}
void Program::ReleaseStrummer() { m_ctx.Release<StrummerClass>(); }
StoredChordPictures& Program::Picture1() { return *m_strip; }
StandardChordPictures& Program::Standards() { return *m_standards; }
void Program::EnableFretboard(bool enabled) { m_guitar->setEnabled(enabled); }
// Minimising is done by hiding. Coming back goes through PlaceGuitar because the client area may
// have changed size meanwhile, and the resize hook ignores a hidden fretboard.
void Program::MinimiseFretboard(bool minimised) {
    if (!m_guitar) return;
    if (minimised) {
        m_guitar->hide();
    } else {
        PlaceGuitar();
    }
}
void Program::FillStrumList() {
    m_ctx.Get<PickSequenceClass>().FillList(m_strums->Host().Placement(),
                                             m_strums->Controller().Outline());
}
// The click handler is called explicitly after the selection, so the strum is applied just as if
// the user had clicked that line of the outline.
void Program::ApplyStrum(int outlinePosition) {
    m_strums->Controller().SelectOutline(outlinePosition);
    m_strums->Controller().Outline1_Click();
}
std::unique_ptr<SequencerView> Program::MakeSequencerGrid(SequencerGridSource& source,
                                                          SequencerGridEvents& events) {
    return MakeSequencerGridWindow(source, events, m_form->ClientArea);
}

}  // namespace tonevane
