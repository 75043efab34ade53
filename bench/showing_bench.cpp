// The first showing of a window whose text box holds a large text: the Prefitting
// session's control text is set while the window is hidden (as Open Project does), then
// the window is shown and drawn once (offscreen). Measured: the time until it is drawn,
// the processor time that took and how much the program grew. One size a run, in MiB,
// so that each starts from a fresh program; prints one Markdown table row and exits 3
// when a target is missed (2 MiB: within 0.5 s; larger texts have no target).
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "desk.h"
#include "forms/app.h"
#include "qt/view.h"
#include "windows.h"

namespace {

// The program's resident size now, in MB.
double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / 1e6;
}

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const int mib = argc > 1 ? std::atoi(argv[1]) : 2;
  QApplication application(argc, argv);
  kormist::view::View view;
  view.setQuitOnEnd(false);
  forms::App app(view);
  view.attach(app);
  bench::startPastTheSplash(app);
  QApplication::processEvents();

  forms::Form* page = app.form("fqpfit");
  forms::Control* box = page == nullptr ? nullptr : page->control("pfitctl");
  if (box == nullptr) {
    std::fprintf(stderr, "the Prefitting session has no pfitctl text\n");
    return 1;
  }
  const std::string line = "Fit the parts dry and check the gap with a feeler gauge.\r\n";
  std::string text;
  const size_t size = static_cast<size_t>(mib) * 1024 * 1024;
  text.reserve(size + line.size());
  while (text.size() < size) text += line;
  text.resize(size);
  box->setText(text);
  QApplication::processEvents();

  const double before = residentMb();
  const double cpu = cpuSeconds();
  QElapsedTimer clock;
  clock.start();
  app.show(*page);
  QWidget* shown = view.window(*page);
  if (shown == nullptr || !QTest::qWaitForWindowExposed(shown, 600000)) {
    std::fprintf(stderr, "the Prefitting window did not come up\n");
    return 1;
  }
  shown->repaint();
  QApplication::processEvents();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  const double cpuUsed = cpuSeconds() - cpu;
  const double grown = residentMb() - before;
  if (box->text() != text) {
    std::fprintf(stderr, "the model's text changed on showing\n");
    return 1;
  }
  const bool hasTarget = mib <= 2;
  const bool met = !hasTarget || seconds < 0.5;
  const char* result = !hasTarget ? "measured" : met ? "met" : "missed";
  std::printf(
      "| First showing of Prefitting with a %d MiB pfitctl, offscreen | %.2f s (%.2f s processor, +%.0f MB) "
      "| | | %s | %s |\n",
      mib, seconds, cpuUsed, grown, hasTarget ? "< 0.5 s" : "as fast as Qt allows", result);
  return met ? 0 : 3;
}
