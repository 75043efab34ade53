// The floor for start-up: a Qt Widgets program that shows one empty window and ends at
// the first idle moment of the event loop, exactly as the KORMIST run does.
#include <QApplication>
#include <QWidget>

#include "idle.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.show();
  kormist::bench::quitAtFirstIdle([&window] { return kormist::bench::exposed(&window); });
  return QApplication::exec();
}
