/*
 * Lets a test act on a modal widget whose opening call blocks: timers queued beforehand fire
 * inside that widget's own event loop. A run redirects the home folder first, then builds the
 * QApplication that the suites and these timers need. Messages the filter does not drop go on to
 * the handler installed before it.
 */
#include "support.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "windows.h"

namespace guitest {

void startProgram(forms::App& app) {
  kormist::installWindows(app);
  app.start(kormist::kFirstWindow);
}

void whenModalShows(std::function<void(QWidget*)> check) {
  auto poll = std::make_shared<std::function<void(int)>>();
  // The poll holds itself only weakly; each pending timer holds it, so it goes with the last.
  *poll = [check, self = std::weak_ptr<std::function<void(int)>>(poll)](int left) {
    QWidget* modal = QApplication::activeModalWidget();
    // Counting down from 300 at 10 ms a step gives about three seconds; at 0 the check gets
    // nullptr.
    if (modal != nullptr || left == 0) {
      check(modal);
      // The guard turns null if the widget is deleted before this runs, so a check may destroy it
      // itself.
      QTimer::singleShot(0, [guard = QPointer<QWidget>(modal)] {
        if (guard == nullptr || !guard->isVisible()) return;
        if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
          dialog->reject();
        else
          guard->close();
      });
      return;
    }
    QTimer::singleShot(10, [poll = self.lock(), left] { (*poll)(left - 1); });
  };
  QTimer::singleShot(0, [poll] { (*poll)(300); });
}

namespace {
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}
}  // namespace

void quietOffscreenNotes() { previousHandler = qInstallMessageHandler(quietHandler); }

int runSuites(int argc, char** argv, const std::function<int(int, char**)>& suites) {
  const QTemporaryDir home;
  // Set before QApplication is built, so that no settings path is taken from the old HOME;
  // declared first, the folder outlives the application.
  if (!home.isValid() || !qputenv("HOME", QFile::encodeName(home.path())))
    qFatal("no folder for the settings");
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  return suites(argc, argv);
}

}  // namespace guitest
