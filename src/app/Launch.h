#pragma once
// The command line carried out around the start-up sequence: what main passes to Program, and
// what it does once the window is the user's.
#include "app/CommandLine.h"
#include "app/Program.h"

namespace tonevane {

// The name of the desktop entry and the icon in the desktop's icon theme, so the desktop shows
// the running window with the menu entry's name and icon.
void SetDesktopIdentity();

// A chord file given on the command line replaces the demonstration question: the user asked
// for that file, not for a tour.
Program::Options StartOptions(const CommandLine& line);

// After start-up, with the event loop running: opens the chord file the command line names.
void AfterStartUp(Program& program, const CommandLine& line);

}  // namespace tonevane
