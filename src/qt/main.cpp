// KORMIST: the Qt application around the window model. The view draws every window and
// is the model's desktop; the windows themselves are registered by installWindows.
#include <QApplication>

#include "qt/program.h"

int main(int argc, char* argv[]) {
  kormist::view::choosePlatform(argc, argv);
  QApplication application(argc, argv);
  return kormist::view::runProgram(argc, argv);
}
