// The end of a start-up run: at the first moment the event loop is about to wait for
// events with the program ready, the run writes the monotonic clock in nanoseconds to
// standard output and quits. A run that is not ready within ten seconds fails. With
// KORMIST_BENCH_HOLD set in the environment the run writes the clock and stays open
// until it is killed, so that its screen can be captured (bench/screens.sh).
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <functional>

namespace kormist::bench {

inline void quitAtFirstIdle(std::function<bool()> ready) {
  static const bool hold = qEnvironmentVariableIsSet("KORMIST_BENCH_HOLD");
  auto* dispatcher = QAbstractEventDispatcher::instance();
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [ready] {
    static bool done = false;
    if (done || !ready()) return;
    done = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    if (!hold) QCoreApplication::exit(0);
  });
  if (hold) return;
  QTimer::singleShot(10000, [] {
    std::fprintf(stderr, "the window was not ready within ten seconds\n");
    QCoreApplication::exit(2);
  });
}

// Whether the widget is shown and its window has been exposed on the screen.
inline bool exposed(const QWidget* widget) {
  if (widget == nullptr || !widget->isVisible()) return false;
  const QWindow* window = widget->window()->windowHandle();
  return window != nullptr && window->isExposed();
}

}  // namespace kormist::bench
