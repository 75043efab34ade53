// Starting KORMIST: the command line, the application's look and icon, the view, the
// window model with every window, the first window, then Qt's event loop until the
// program ends. The program's main() is this and nothing else; the start-up benchmark
// runs the same code.
#pragma once

#include <QByteArray>
#include <functional>

#include "qt/command_line.h"

namespace forms {
class App;
}

namespace kormist::view {

class View;

// The menu entry's name without ".desktop": the desktop matches the program's windows
// to its menu entry by it (the Wayland app id).
inline constexpr const char* kDesktopFileName = "org.kormist.kormist";

// The platforms Qt tries, in order, when the user has chosen none, for the displays the
// session names: X11 first where there is an X display (on a Wayland desktop that is
// XWayland, where the program's windows are placed and kept above one another as on
// X11), else Wayland. Empty when there is neither: the program has no desktop to run on.
QByteArray platformsFor(bool x11Display, bool waylandDisplay);

// Chooses the platform Qt starts on, before the QApplication is made, unless the user has
// chosen one (QT_QPA_PLATFORM or -platform). With no display at all the line ends the
// program with a message instead.
void choosePlatform(CommandLine& line);

// Runs the program in the QApplication that main() has made, as the command line asks
// (its style, the project file to open once the main window is up). `started`, when
// given, is called once the first window is shown and before the event loop runs.
int runProgram(const CommandLine& line, const std::function<void(forms::App&, View&)>& started = {});

}  // namespace kormist::view
