// KORMIST's start-up, timed: the program's own start-up code, the user's OK on the
// splash, then the main window with Process Selection and Sessions Completed; the run
// ends at the first idle moment of the event loop (see idle.h).
#include <QApplication>

#include "app/procseln.h"
#include "app/sescomp.h"
#include "app/startup.h"
#include "forms/app.h"
#include "idle.h"
#include "qt/program.h"
#include "qt/view.h"

int main(int argc, char* argv[]) {
  const kormist::view::CommandLine line = kormist::view::readCommandLine(argc, argv);
  QApplication application(argc, argv);
  return kormist::view::runProgram(line, [](forms::App& app, kormist::view::View& view) {
    app.userClick(app.form<kormist::Startup>().Command2);
    kormist::bench::quitAtFirstIdle([&app, &view] {
      forms::Form* main = app.mainForm();
      forms::Form* selection = app.find(kormist::Procseln::kName);
      forms::Form* sessions = app.find(kormist::Sescomp::kName);
      return main != nullptr && selection != nullptr && sessions != nullptr && selection->shown() &&
             sessions->shown() && kormist::bench::exposed(view.window(*main)) &&
             kormist::bench::exposed(view.window(*selection)) &&
             kormist::bench::exposed(view.window(*sessions));
    });
  });
}
