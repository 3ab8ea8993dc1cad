#pragma once
// The program's own pictures, drawn in code at whatever size a control has: the root-button
// faces, the setup-button icons, the Sound button, the logo and the About picture.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tonevane::artwork {

void RootFace(QPainter& p, const QRectF& r, const QString& note, bool down);
void MidiIcon(QPainter& p, const QRectF& r);
void StrumIcon(QPainter& p, const QRectF& r);
void TunerIcon(QPainter& p, const QRectF& r);
void GuitarIcon(QPainter& p, const QRectF& r);
void SpeakerIcon(QPainter& p, const QRectF& r, bool soundOn);
void Logo(QPainter& p, const QRectF& r);
// A small acoustic guitar seen from the front, neck up, fitted into r.
void SmallGuitar(QPainter& p, const QRectF& r);
// The program's icon, the one the desktop shows in its menus and task bar: a small guitar
// turned like a weather vane on a blue tile, fitted into the square centred in r.
void AppIcon(QPainter& p, const QRectF& r);
// The About picture (also the splash): name, version and a small guitar; size in logical pixels.
QImage AboutPicture(int width, int height, const QString& version, qreal devicePixelRatio = 1);

}  // namespace tonevane::artwork
