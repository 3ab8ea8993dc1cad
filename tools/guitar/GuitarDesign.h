#pragma once
// The shipped guitar "ovat": one set of numbers from which both the pictures and the geometry
// file are made, so the geometry can never drift from what is drawn. Lengths are picture pixels
// of the right-handed picture (head on the left); the geometry file holds them x 15.
#include <QImage>
#include <QString>
#include <array>

namespace tonevane::guitar_design {

struct Design {
    int width = 740;
    int height = 280;
    double centreY = 140;

    double nutX = 100;
    double scaleLength = 500;  // nut to saddle
    double saddleX() const { return nutX + scaleLength; }
    // String spread (low E to high E) at the nut and at the saddle.
    double spreadAtNut = 42;
    double spreadAtSaddle = 54;
    // The far reference point of the geometry file: the 12th fret wire.
    double referenceX() const { return nutX + FretDistance(12); }

    // Distance of fret wire n from the nut (equal temperament).
    double FretDistance(int n) const;
    // y of string i (1 low E .. 6 high E) at x, for x between the nut and the saddle.
    double StringY(int i, double x) const;
    double LowEY(double x) const { return StringY(1, x); }
    double HighEY(double x) const { return StringY(6, x); }

    // Tuning machines: post and key centre of the machine of string i (1..6).
    double PostX(int i) const;
    double PostY(int i) const;
    double KeyY(int i) const;                      // centre of the key
    double keyWidth = 19;                          // along x
    double keyHeight = 16;                         // along y
    bool KeyBelow(int i) const { return i <= 3; }  // low E, A, D on the player's side
};

const Design& Ovat();

// The whole guitar on a transparent background, drawn at factor x the design size.
QImage DrawGuitar(const Design& d, int factor);

// The right-handed picture pair from the drawing: white / black where the background shows,
// the guitar's own pixels elsewhere in both.
void MakePair(const QImage& drawing, QImage& picture, QImage& overlay);

// The geometry file's text (Pegs, Coords, Nut, Frets) in picture units.
QString GeometryText(const Design& d);

}  // namespace tonevane::guitar_design
