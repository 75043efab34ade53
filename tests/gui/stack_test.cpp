// Which of the program's windows stand above which: the window type and the transient
// parent each separate window gets before it is shown, the dialogs, the user's moves of
// Sessions Completed, and the platform and menu entry the program names. Run under
// tests/desktop/run.sh, the stacking is also checked in the window manager's own list.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/qmain.h"
#include "app/sescomp.h"
#include "app/startup.h"
#include "forms/app.h"
#include "manufacturing/fappctl.h"
#include "manufacturing/fqpass.h"
#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/program.h"
#include "qt/view.h"
#include "support.h"
#include "windows.h"

using guitest::whenModalShows;
using namespace forms;
using kormist::view::MainWindow;
using kormist::view::View;

namespace {

constexpr const char* kPlaceKey = "sessionsCompletedFromMain";

Qt::WindowType typeOf(const QWidget* window) { return window->windowType(); }

QWindow* transientParentOf(const QWidget* window) {
  return window->windowHandle() != nullptr ? window->windowHandle()->transientParent() : nullptr;
}

// Answers the message box that comes up next with `button`.
void answerNextBox(QMessageBox::StandardButton button) {
  whenModalShows([button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QTest::mouseClick(box->button(button), Qt::LeftButton);
  });
}

// What one window was like each time it was shown, for a window that does not exist
// yet when the watch begins.
class ShowWatch : public QObject {
 public:
  explicit ShowWatch(QString title) : title_(std::move(title)) { qApp->installEventFilter(this); }
  ~ShowWatch() override { qApp->removeEventFilter(this); }
  struct Shown {
    Qt::WindowFlags flags;
    QWindow* transientParent = nullptr;
    WId id = 0;
  };
  QList<Shown> shows;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && w->windowTitle() == title_)
        shows.append({w->windowFlags(), transientParentOf(w), w->internalWinId()});
    }
    return false;
  }

 private:
  QString title_;
};

// The X server's tools, for the checks that only a window manager can answer.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool windowManagerRunning() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return false;
  return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
      .contains(QLatin1String("window id"));
}

// The window manager's stacking order, bottom first, as window ids.
QList<WId> stacking() {
  const QString out =
      run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  QList<WId> ids;
  const qsizetype hash = out.indexOf(QLatin1Char('#'));
  if (hash < 0) return ids;
  for (const QString& part : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
    ids.append(part.trimmed().toULongLong(nullptr, 16));
  return ids;
}

}  // namespace

class StackTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

  // The splash's OK: the main window opens with Process Selection and Sessions Completed.
  MainWindow* openMain() {
    QTest::keyClick(view->window(*app->find("startup"))->focusWidget(), Qt::Key_Return);
    return view->mainWindow();
  }
  QWidget* sessionsWindow() { return view->window(*app->find(kormist::Sescomp::kName)); }
  static void forgetPlace() {
    QSettings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST")).remove(kPlaceKey);
  }

 private slots:
  void initTestCase() { guitest::quietOffscreenNotes(); }

  void init() {
    forgetPlace();
    guitest::openProgram(view, app);
  }

  void cleanup() {
    guitest::closeDesk(view, app);
    forgetPlace();
  }

  // It is a tool window transient for the main window from its first show on, shown
  // once the main window is, and its native window is never made again.
  void sessionsCompletedComesUpAsAToolWindowOverTheMainWindow() {
    ShowWatch watch(QStringLiteral("Sessions Completed"));
    MainWindow* main = openMain();
    QVERIFY(main != nullptr && main->isVisible());
    QWidget* sessions = sessionsWindow();
    QVERIFY(sessions->isVisible());
    QCOMPARE(watch.shows.size(), 1);
    const ShowWatch::Shown& first = watch.shows.first();
    QCOMPARE(Qt::WindowType(int(first.flags & Qt::WindowType_Mask)), Qt::Tool);
    QVERIFY(!first.flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(first.transientParent != nullptr);
    QCOMPARE(first.transientParent, main->windowHandle());
    QCoreApplication::processEvents();
    QCOMPARE(sessions->internalWinId(), first.id);
    QCOMPARE(typeOf(sessions), Qt::Tool);
  }

  // A fixed dialog border: no minimize and no maximize button. A window manager that
  // still offers Minimize (openbox) gets the window back at once: nothing else would
  // bring it back. The main window, which has a minimize button, stays minimized.
  void sessionsCompletedCannotBeMinimized() {
    MainWindow* main = openMain();
    QWidget* sessions = sessionsWindow();
    QVERIFY(sessions->isVisible());
    QVERIFY(!sessions->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!sessions->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    if (windowManagerRunning()) {
      // _MOTIF_WM_HINTS: flags, functions, decorations: neither minimize nor maximize.
      const QString hints =
          run(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(sessions->winId()), QStringLiteral("_MOTIF_WM_HINTS")});
      const QStringList fields = hints.section(QLatin1Char('='), 1).split(QLatin1Char(','));
      QVERIFY2(fields.size() >= 3, qPrintable(hints));
      QCOMPARE(fields[1].trimmed().toUInt(nullptr, 16) & 0x18, 0u);
      QCOMPARE(fields[2].trimmed().toUInt(nullptr, 16) & 0x60, 0u);
    }
    // The minimize asked of the window that has the focus, as its title bar's button does.
    sessions->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sessions));
    sessions->showMinimized();
    QTest::qWait(200);
    QTRY_VERIFY(!sessions->isMinimized());
    QVERIFY(sessions->isVisible());
    QTRY_VERIFY(!main->isMinimized());
    // The main window minimized takes it along, and keeps it.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    main->showMinimized();
    QTest::qWait(300);
    QVERIFY(main->isMinimized());
  }

  // Modeless windows are dialog windows kept above the main window; a modal one is kept
  // above every window of the program, Sessions Completed included.
  void separateWindowsStandOverTheMainWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modal");
    QTest::newRow("About") << "ABOUT2" << false;
    QTest::newRow("adhesive") << "adhsfn" << false;
    QTest::newRow("consumable") << "consfn" << false;
    QTest::newRow("adhesive application modeless") << "fappctl" << false;
    QTest::newRow("adhesive application modal") << "fappctl" << true;
    QTest::newRow("adherend modal") << "MatSfn" << true;
  }
  void separateWindowsStandOverTheMainWindow() {
    QFETCH(QString, name);
    QFETCH(bool, modal);
    MainWindow* main = openMain();
    Form* form = app->form(name.toStdString());
    QVERIFY(form != nullptr);
    const auto check = [&](QWidget* window) {
      QVERIFY(window != nullptr);
      QCOMPARE(window, view->window(*form));
      QVERIFY(window->isVisible());
      QCOMPARE(typeOf(window), Qt::Dialog);
      QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      QCOMPARE(window->windowModality(), modal ? Qt::ApplicationModal : Qt::NonModal);
      QCOMPARE(transientParentOf(window), modal ? nullptr : main->windowHandle());
    };
    if (modal) {
      bool checked = false;
      whenModalShows([&](QWidget* window) {
        check(window);
        checked = true;
        app->destroy(*form);
      });
      app->showModal(*form);
      QVERIFY(checked);
    } else {
      app->show(*form);
      check(view->window(*form));
    }
  }

  // The dialogs have no parent and are no stay-on-top windows: the window manager keeps
  // them above every window of the program and below other programs' windows.
  void dialogsStandAboveTheProgramsWindowsOnly_data() {
    QTest::addColumn<int>("dialog");
    QTest::newRow("message") << 0;
    QTest::newRow("input") << 1;
    QTest::newRow("file") << 2;
    QTest::newRow("print") << 3;
  }
  void dialogsStandAboveTheProgramsWindowsOnly() {
    QFETCH(int, dialog);
    MainWindow* main = openMain();
    QApplication::setActiveWindow(main);
    bool seen = false;
    whenModalShows([&](QWidget* modal) {
      QVERIFY(modal != nullptr);
      seen = true;
      QCOMPARE(typeOf(modal), Qt::Dialog);
      QVERIFY(!modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      QVERIFY(modal->parentWidget() == nullptr);
      QVERIFY(transientParentOf(modal) == nullptr);
      QCOMPARE(modal->windowModality(), Qt::ApplicationModal);
    });
    switch (dialog) {
      case 0: view->message({.text = "Saved."}); break;
      case 1: view->input({.prompt = "Control method:"}); break;
      case 2: view->fileDialog({.filter = "Text Files (*.prj)| *.prj"}); break;
      case 3: view->printDocument({.title = "Quality Plan", .text = "plan"}); break;
    }
    QVERIFY(seen);
  }

  // A move that the window system reports is the user's: the window's model keeps it. The
  // view's own placing, here into the smaller screen, is not.
  void aMoveByTheUserIsKeptAndTheViewsPlacingIsNot() {
    openMain();
    QWidget* sessions = sessionsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sessions));
    QCoreApplication::processEvents();
    QVERIFY(View().settingList(kPlaceKey).empty());
    const Rect before = app->find(kormist::Sescomp::kName)->geometry();
    QCOMPARE(before.left, 12405);
    // Where the window manager puts the window for the user's drag.
    const QPoint corner = sessions->pos() - QPoint(100, 60);
    sessions->windowHandle()->setFramePosition(corner);
    // Kept from the corner of the main window's frame.
    const QPoint fromMain = corner - view->mainWindow()->frameGeometry().topLeft();
    const std::vector<std::string> kept = {std::to_string(fromMain.x() * 15),
                                           std::to_string(fromMain.y() * 15)};
    QTRY_COMPARE(View().settingList(kPlaceKey), kept);
    const Rect after = app->find(kormist::Sescomp::kName)->geometry();
    QCOMPARE(after.left, corner.x() * 15);
    QCOMPARE(after.top, corner.y() * 15);
  }

  // A kept place that lies off the screen from the main window opens on the screen, and
  // stays kept as it was.
  void aKeptPlaceOffTheScreenOpensOnIt() {
    view->setSettingList(kPlaceKey, {"150000", "-30000"});
    cleanupAndStartAgain();
    openMain();
    QWidget* sessions = sessionsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(sessions));
    const QRect free = sessions->screen()->availableGeometry();
    // Under a window manager, once the frame has come.
    QTRY_VERIFY2(free.contains(sessions->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(sessions->frameGeometry().x())
                                .arg(sessions->frameGeometry().y())
                                .arg(sessions->frameGeometry().width())
                                .arg(sessions->frameGeometry().height())
                                .arg(free.width())
                                .arg(free.height())));
    QCOMPARE(sessions->frameGeometry().right(), free.right());
    QCOMPARE(sessions->frameGeometry().top(), free.top());
    QCOMPARE(View().settingList(kPlaceKey), std::vector<std::string>({"150000", "-30000"}));
  }

  // On the real X server: a click on the main window leaves the modeless Adhesive
  // Application window above it, transient for it; a click on Adhesive Application
  // leaves Sessions Completed above that.
  void modelessWindowStaysAboveTheMainWindowOnAClick() {
    if (!windowManagerRunning()) QSKIP("needs an X server with a window manager, xprop and xdotool");
    MainWindow* main = openMain();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    app->userChoose(app->form<kormist::MdiMain>().qpass);
    auto& page = app->form<kormist::Fqpass>();
    answerNextBox(QMessageBox::Ok);
    app->userClick(page.Check2);
    answerNextBox(QMessageBox::Ok);
    app->userClick(page.opthilo);
    answerNextBox(QMessageBox::Yes);
    app->userClick(page.Check6);
    Form* control = app->find(kormist::Fappctl::kName);
    QVERIFY(control != nullptr && control->shown() && !control->modal());
    QWidget* tool = view->window(*control);
    QWidget* sessions = sessionsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    const WId mainId = main->winId(), toolId = tool->winId(), sessionsId = sessions->winId();
    QTRY_VERIFY(stacking().contains(toolId) && stacking().contains(mainId));

    // A point of a window's title bar that no other window covers: a click there only
    // activates and raises the window.
    const auto bare = [&](QWidget* window, const QList<QWidget*>& others) {
      const int y = (window->frameGeometry().top() + window->geometry().top()) / 2;
      for (int x = window->geometry().left() + 40; x < window->geometry().right() - 60; x += 10) {
        bool covered = false;
        for (QWidget* other : others) covered = covered || other->frameGeometry().contains(x, y);
        if (!covered) return QPoint(x, y);
      }
      return QPoint(-1, -1);
    };
    const auto click = [](QPoint at) {
      run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                      QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    };
    const auto above = [](WId upper, WId lower) {
      const QList<WId> order = stacking();
      return order.indexOf(upper) > order.indexOf(lower) && order.indexOf(lower) >= 0;
    };
    const QPoint onMain = bare(main, {tool, sessions});
    QVERIFY(onMain.x() >= 0);
    click(onMain);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(main));
    QTRY_VERIFY(above(toolId, mainId));
    QVERIFY(above(sessionsId, mainId));
    QTest::qWait(200);  // anything the click still sets off
    QVERIFY(above(toolId, mainId));
    QVERIFY(run(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(toolId), QStringLiteral("WM_TRANSIENT_FOR")})
                .contains(QStringLiteral("0x%1").arg(mainId, 0, 16)));

    const QPoint onTool = bare(tool, {sessions});
    QVERIFY(onTool.x() >= 0);
    click(onTool);
    QTRY_COMPARE(QApplication::activeWindow(), tool);
    QTRY_VERIFY(above(sessionsId, toolId));
    QTest::qWait(200);
    QVERIFY(above(sessionsId, toolId));
    QVERIFY(above(toolId, mainId));
  }

  // With no platform chosen on an X display, X11 first (XWayland on a Wayland desktop),
  // then Wayland.
  void platformIsX11FirstUnlessChosen_data() {
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("none chosen") << false << QByteArray() << QStringList() << QByteArray("xcb;wayland");
    QTest::newRow("empty variable") << true << QByteArray() << QStringList() << QByteArray("xcb;wayland");
    QTest::newRow("variable") << true << QByteArray("wayland") << QStringList() << QByteArray("wayland");
    QTest::newRow("argument") << false << QByteArray() << QStringList({"-platform", "wayland"})
                              << QByteArray();
    QTest::newRow("long argument") << false << QByteArray() << QStringList({"--platform", "offscreen"})
                                   << QByteArray();
    QTest::newRow("other arguments") << false << QByteArray() << QStringList({"-style", "fusion"})
                                     << QByteArray("xcb;wayland");
  }
  void platformIsX11FirstUnlessChosen() {
    QFETCH(bool, set);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    const QByteArray before = qgetenv("QT_QPA_PLATFORM");
    const bool wasSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (set)
      qputenv("QT_QPA_PLATFORM", platform);
    else
      qunsetenv("QT_QPA_PLATFORM");
    // On an X display (which the offscreen runs may not have).
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":0");
    kormist::view::CommandLine line = kormist::view::readCommandLine(QStringList{"kormist"} + arguments);
    kormist::view::choosePlatform(line);
    QVERIFY(!line.ends());
    if (display.isEmpty())
      qunsetenv("DISPLAY");
    else
      qputenv("DISPLAY", display);
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (wasSet)
      qputenv("QT_QPA_PLATFORM", before);
    else
      qunsetenv("QT_QPA_PLATFORM");
    QCOMPARE(chosen, expected);
  }

  // The desktop matches the program's windows to its menu entry: the desktop file name
  // is the entry's (the Wayland app id), and the entry names the X11 window class. This
  // runs the program itself, with its look, so it comes last.
  void theProgramNamesItsMenuEntry() {
    cleanup();
    QString desktopFile;
    QString windowClass;
    kormist::view::runProgram(kormist::view::readCommandLine(QStringList{"kormist"}),
                              [&](App& program, View&) {
                                desktopFile = QGuiApplication::desktopFileName();
                                windowClass = QCoreApplication::applicationName();
                                QTimer::singleShot(0, [&program] { program.end(); });
                              });
    QFile entry(QStringLiteral(KORMIST_SOURCE_DIR "/resources/%1.desktop").arg(desktopFile));
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    const QList<QByteArray> lines = entry.readAll().split('\n');
    QVERIFY(lines.contains("StartupWMClass=" + windowClass.toUtf8()));
    init();
  }

 private:
  void cleanupAndStartAgain() {
    guitest::closeDesk(view, app);
    guitest::openProgram(view, app);
  }
};

KORMIST_GUI_TEST_MAIN(StackTest)

#include "stack_test.moc"
