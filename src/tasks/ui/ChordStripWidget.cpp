/*
 * Keeps a row of up to sixteen chord pictures as child widgets and prints their labels on the
 * strip's own surface above them. Callers create, draw, label and remove pictures by index, while
 * a click or focus comes back through PictureChosen, which makes the stored slot current and sends
 * a command. The last diagram and label of each picture are remembered, so that Relayout can draw
 * everything again when the screen scale changes. Picture 0 has to exist throughout, because the
 * others are placed from its geometry.
 */
#include "tasks/ui/ChordStripWidget.h"

#include "base/CommandCodes.h"
#include "base/ScreenScale.h"
#include "base/Twips.h"
#include "frame/TaskDispatcher.h"
#include "music/ChordObject.h"
#include "sequencer/SequenceClass.h"
#include "tasks/ui/ChordGraphics.h"

namespace tonevane {

namespace {

const QColor kStripGrey(192, 192, 192);

}  // namespace

ChordStripWidget::ChordStripWidget(TaskDispatcher& dispatcher, ChordObject& chords,
                                   const SequenceClass& sequence, QWidget* parent)
    : SurfaceWidget(parent), m_dispatcher(dispatcher), m_chords(chords), m_sequence(sequence) {
    setObjectName("Picture2");
    surface().SetBackColor(kStripGrey);
    surface().Cls();
    ChordPicture* first = MakePicture(0);
    PlaceScaled(first, FirstGeometry());
    first->SetShown(false);
}

QRect ChordStripWidget::FirstGeometry() const {
    const ScreenScale& scale = CurrentScreenScale();
    return QRect(qRound(kFirstLeftTwips * scale.X() / kTwipsPerPixel),
                 qRound(kFirstTopTwips * scale.Y() / kTwipsPerPixel),
                 qRound(kPictureWidthTwips * scale.X() / kTwipsPerPixel),
                 qRound(kPictureHeightTwips * scale.Y() / kTwipsPerPixel));
}

// A picture made later takes the top, width and height of Picture1(0) and stands in the row
// after it with a gap of Picture1(0)'s left.
QRect ChordStripWidget::GeometryOf(int index) const {
    // Measured from the placed picture in whole pixels, so rounding cannot make the gaps uneven.
    // With a left of 2 and a width of 47, picture 3 starts at 4 * 2 + 3 * 47 = 149.
    const QRect first = m_pictures[0]->geometry();
    return QRect((index + 1) * first.x() + index * first.width(), first.y(), first.width(),
                 first.height());
}

void ChordStripWidget::resizeEvent(QResizeEvent* event) {
    SurfaceWidget::resizeEvent(event);
    Relayout();
}

void ChordStripWidget::Relayout() {
    // A resize that leaves the scale as it was needs no new drawing.
    if (m_pictures[0]->geometry() == FirstGeometry()) return;
    // Picture 0 goes first, since GeometryOf reads its new place for the rest.
    PlaceScaled(m_pictures[0], FirstGeometry());
    for (int i = 1; i < kPictures; ++i)
        if (m_pictures[i]) PlaceScaled(m_pictures[i], GeometryOf(i));
    surface().ScaleTwips();
    // This wipes the labels too, as they are on the strip's surface; Print puts them back below.
    surface().Cls();
    for (int i = 0; i < kPictures; ++i) {
        if (!m_pictures[i]) continue;
        if (m_drawn[i]) {
            // DrawChord takes the border away, so it is saved here and set again afterwards.
            const bool border = m_pictures[i]->Border();
            DrawChord(i, *m_drawn[i]);
            m_pictures[i]->SetBorder(border);
        }
        if (!m_labels[i].empty()) Print(i);
    }
}

ChordPicture* ChordStripWidget::MakePicture(int index) {
    auto* picture = new ChordPicture(index, this);
    picture->setObjectName(QString("Picture1_%1").arg(index));
    picture->setProperty("Tag", QString::number(index));
    picture->SetChosenHandler([this](int i) { PictureChosen(i); });
    connect(picture, &SurfaceWidget::MouseDown, this,
            [this, index](int button, int, double, double) {
                // Tested at the time of the click, so the handler may be set after the pictures
                // are made.
                if (PictureMouse) PictureMouse(index, button, true);
            });
    connect(picture, &SurfaceWidget::MouseUp, this, [this, index](int button, int, double, double) {
        if (PictureMouse) PictureMouse(index, button, false);
    });
    m_pictures[index] = picture;
    return picture;
}

void ChordStripWidget::PictureChosen(int index) {
    TaskDispatcher& dispatcher = m_dispatcher;
    if (dispatcher.CurrentTaskNumber == kTaskStandard && dispatcher.DemoFlag) return;
    if (m_sequence.Active != 0) return;
    ChordObject& chords = m_chords;
    // A picture whose slot was emptied meanwhile shows nothing.
    if (chords.Record(index + 1).IsEmpty()) return;
    // Pictures count from 0 and stored slots from 1: picture 4 shows slot 5.
    chords.SetPointer(static_cast<std::int16_t>(index + 1));
    if (m_run)
        m_run(kCodeShowStored);
    else
        dispatcher.ExecCurrentTask(kCodeShowStored);
}

bool ChordStripWidget::PictureExists(int index) const {
    return index >= 0 && index < kPictures && m_pictures[index] != nullptr;
}

void ChordStripWidget::CreatePicture(int index) {
    // Picture 0 comes from the constructor, and an existing picture is left as it is. A new one
    // stays hidden until SetPictureVisible shows it.
    if (index <= 0 || index >= kPictures || m_pictures[index]) return;
    ChordPicture* picture = MakePicture(index);
    PlaceScaled(picture, GeometryOf(index));
    picture->SetShown(false);
}

void ChordStripWidget::RemovePicture(int index) {
    if (index <= 0 || !PictureExists(index)) return;
    ChordPicture* picture = m_pictures[index];
    // The slot is emptied before the widget is hidden, so calls arriving meanwhile find no
    // picture. deleteLater waits for the event loop, which keeps the widget alive if the removal
    // was reached from its own mouse or focus handler. The printed label stays on the strip until
    // EraseLabel.
    m_pictures[index] = nullptr;
    m_drawn[index].reset();
    m_labels[index].clear();
    picture->SetShown(false);
    picture->deleteLater();
}

void ChordStripWidget::SetPictureVisible(int index, bool visible) {
    if (PictureExists(index)) m_pictures[index]->SetShown(visible);
}

bool ChordStripWidget::PictureVisible(int index) const {
    // Asks about the picture relative to the strip, so the answer does not depend on whether the
    // strip or its window is showing.
    return PictureExists(index) && m_pictures[index]->isVisibleTo(this);
}

void ChordStripWidget::SetPictureBorder(int index, bool border) {
    if (PictureExists(index)) m_pictures[index]->SetBorder(border);
}

void ChordStripWidget::DrawChord(int index, const DiagramRequest& chord) {
    if (!PictureExists(index)) return;
    m_drawn[index] = chord;
    // Drawing the grid leaves the picture without its border, as a fresh picture.
    m_pictures[index]->SetBorder(false);
    Surface& s = m_pictures[index]->surface();
    ChordGraphics::DrawFretPic(s, chord.leftHanded);
    ChordGraphics::DrawDots(s, chord, CurrentScreenScale().FontFactor());
    m_pictures[index]->update();
}

void ChordStripWidget::PrintLabel(int index, const std::string& label) {
    if (!PictureExists(index)) return;
    m_labels[index] = label;
    Print(index);
}

void ChordStripWidget::Print(int index) {
    const std::string& label = m_labels[index];
    Surface& s = surface();
    const QRect g = m_pictures[index]->geometry();
    s.ScaleTwips();
    s.SetForeColor(Qt::black);
    double size = 8 * CurrentScreenScale().FontFactor();
    // The width of the text depends on the font, so the full size is set before measuring; a label
    // wider than its picture is then set smaller.
    s.SetFontSize(size);
    const double widthTwips = g.width() * kTwipsPerPixel;
    const double labelTwips = s.TextWidth(label);
    const double shrunk = ShrunkFontSize(size, labelTwips, widthTwips);
    if (shrunk != size) s.SetFontSize(shrunk);
    m_lastLabelSize = s.FontSize();
    s.SetCurrentX(g.x() * kTwipsPerPixel);
    s.SetCurrentY(0);
    s.Print(label);
    update();
}

void ChordStripWidget::EraseLabel(int index) {
    if (index < 0 || index >= kPictures) return;
    m_labels[index].clear();
    // A removed picture's label can still be erased, because its place is worked out from picture
    // 0.
    const QRect g = PictureExists(index) ? m_pictures[index]->geometry() : GeometryOf(index);
    // Smoothed text reaches a pixel past the picture's edges: half the gap to each neighbour
    // goes too, which no neighbouring label uses.
    const double halfGap = m_pictures[0]->geometry().x() / 2.0;
    // With a left of 2 and a width of 47, the box of picture 0 runs from 1 to 50, and that of
    // picture 1, which starts at 51, begins at 50: the boxes meet without overlapping.
    Surface& s = surface();
    s.ScaleTwips();
    s.FilledBox((g.x() - halfGap) * kTwipsPerPixel, 0,
                (g.x() + g.width() + halfGap) * kTwipsPerPixel, s.HeightTwips(), kStripGrey);
    update();
}

}  // namespace tonevane
