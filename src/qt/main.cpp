// KORMIST: the Qt application around the window model. The view draws every window and
// is the model's desktop; the windows themselves are registered by installWindows.
#include <QApplication>

#include "qt/program.h"

int main(int argc, char* argv[]) {
  using namespace kormist::view;
  // --help, --version and mistakes end here, before Qt looks for a display.
  CommandLine line = readCommandLine(argc, argv);
  if (line.ends()) return line.finish();
  // With no display to run on it ends here too, saying so.
  choosePlatform(line);
  if (line.ends()) return line.finish();
  QApplication application(argc, argv);
  readProjectFile(line, QCoreApplication::arguments());
  if (line.ends()) return line.finish();
  return runProgram(line);
}
