// What the view's tests share: a view with the window model on it, made and let go the
// same way for every test, and a way to act on a modal widget from inside its loop.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <functional>
#include <memory>

#include "forms/app.h"
#include "qt/view.h"

class QWidget;

namespace guitest {

// A fresh view (of type V) and a window model on it. The view leaves Qt's event loop
// running when the program ends, so the next test has it.
template <class V>
void openDesk(std::unique_ptr<V>& view, std::unique_ptr<forms::App>& app) {
  view = std::make_unique<V>();
  view->setQuitOnEnd(false);
  app = std::make_unique<forms::App>(*view);
  view->attach(*app);
}

// The program's own windows, started at the splash.
void startProgram(forms::App& app);

// A fresh view and model with the program's own windows, started at the splash.
template <class V>
void openProgram(std::unique_ptr<V>& view, std::unique_ptr<forms::App>& app) {
  openDesk(view, app);
  startProgram(*app);
}

// Lets the model and the view go, and the widgets they left to be deleted later.
template <class V>
void closeDesk(std::unique_ptr<V>& view, std::unique_ptr<forms::App>& app) {
  app.reset();
  view.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `check` on the modal widget that comes up next (nullptr if none does within
// three seconds), from inside its event loop; the widget is closed afterwards if the
// check left it open, so that the test goes on.
void whenModalShows(std::function<void(QWidget*)> check);

// Keeps the offscreen platform's notes about what it cannot do out of the test output.
void quietOffscreenNotes();

// Runs a test program's suites, one after the other, in one QApplication whose settings
// go to a folder of the program's own (never the user's, and never one that another run
// of the tests uses at the same time: make test runs them offscreen and on an X server at
// once). The program's status: 0 when every suite passed.
int runSuites(int argc, char** argv, const std::function<int(int, char**)>& suites);

template <class Suite>
int runOne(int argc, char** argv) {
  Suite suite;
  return QTest::qExec(&suite, argc, argv);
}

template <class... Suite>
int runEach(int argc, char** argv) {
  int status = 0;
  ((status |= runOne<Suite>(argc, argv)), ...);
  return status;
}

}  // namespace guitest

// The main() of a GUI test program: each test file is a program of its own, which runs
// the suites it names in order.
#define KORMIST_GUI_TEST_MAIN(...) \
  int main(int argc, char** argv) { return guitest::runSuites(argc, argv, guitest::runEach<__VA_ARGS__>); }
