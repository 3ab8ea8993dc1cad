#pragma once
// The lessons that ship with the program are made from readable sources, one .lesson file each:
//
//   name:   FIRST OPEN CHORDS            the sequence name (30 characters at most)
//   tuning: Standard                     a tuning preset of the tuning list
//   capo:   0                            frets of the chords below count from the capo
//   tempo:  16                           the tempo bar, 2 (slow) .. 64 (fast)
//   notes:  One paragraph ...            repeated notes lines join into one paragraph
//   chord:  Em  E m  0 2 2 0 0 0         handle, root, chord type (short name), six frets
//                                        from the lowest string, x for a string not played
//   strum:  4/4 Down strums              a preset strum by title, for the cells that follow;
//   strum:  4/4 Rock eighths | 48        optionally with its attack after a bar
//   cells:  Em Em E E                    one cell a chord handle
//
// Every chord is checked against its type and the tuning before anything is written.
#include <stdexcept>
#include <string>
#include <vector>

namespace tonevane::lessons {

struct LessonChord {
    std::string Handle;
    int Root = 0;       // pitch class 1..12
    int Type = 0;       // chord type index
    int Frets[7] = {};  // 1..6 from the capo; -1 not played
};

struct LessonCell {
    int Chord = 0;  // index into Chords
    int Strum = 0;  // index into Strums
};

struct LessonStrum {
    int Position = 0;  // preset strum position
    int Attack = 0;    // 0: the strum's own
};

struct Lesson {
    std::string Name;
    std::string Notes;
    int Tuning = 0;
    int Capo = 0;
    int Tempo = 16;
    std::vector<LessonChord> Chords;
    std::vector<LessonStrum> Strums;
    std::vector<LessonCell> Cells;
};

class LessonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a lesson source; the chord types, notes and strum titles come from the program folder
// in force (TONEVANE_HOME). Throws LessonError naming the line.
Lesson ReadLessonSource(const std::string& text);

// The chord file of the lesson, as the program would save it after storing its chords and
// choosing its strums cell by cell.
std::string MakeLessonFile(const Lesson& lesson);

}  // namespace tonevane::lessons
