// Opening projects the usual ways, on real widgets: the command line (read in the test and
// by the built program with no display), a file dropped on the main window, the shortcut
// keys of the menu bar shown, and the program started with a file.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/qmain.h"
#include "app/startup.h"
#include "design/fqdsr.h"
#include "forms/app.h"
#include "io/project_file.h"
#include "qt/command_line.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/program.h"
#include "qt/view.h"
#include "support.h"

using namespace forms;
using kormist::view::CommandLine;
using kormist::view::View;

namespace {

// The file dialog is cancelled and the printer's dialog too, each noted; message boxes
// are the real ones.
class NotingView : public View {
 public:
  // In the order asked for; the shortcut test reads the front one to learn its mode and filter.
  std::vector<FileDialog> dialogs;
  int printed = 0;
  int finds = 0;
  // An empty answer stands for a cancelled dialog, so a test learns which dialog was asked for
  // without choosing a file.
  std::optional<std::string> fileDialog(const FileDialog& dialog) override {
    dialogs.push_back(dialog);
    return std::nullopt;
  }
  PrintResult printDocument(const TextDocument&) override {
    ++printed;
    return {PrintResult::Status::Cancelled, {}};
  }
  // Counts the call and passes it on, so the view's own find bar still comes up; the file and
  // print dialogs above are answered here instead.
  void showFindBar(forms::Control& box) override {
    ++finds;
    View::showFindBar(box);
  }
};

// A project file whose texts are "text 6" to "text 30", record by record.
QByteArray projectBytes() {
  // Records 1 to 5 hold "1", so the value at index 5 is record 6 and the numbers in the texts
  // match their records. opened() relies on this when it looks for "text 6".
  std::vector<std::string> values(5, "1");
  for (int record = 6; record <= kormist::kProjectRecords; ++record)
    values.push_back("text " + std::to_string(record));
  // The string views point into `values`, which therefore has to live until projectFileBytes() has
  // returned its own string.
  const std::string bytes =
      kormist::projectFileBytes(std::vector<std::string_view>(values.begin(), values.end()));
  return QByteArray::fromStdString(bytes);
}

// The built program, run with no display at all (or only those `set` names).
struct Run {
  // Stays -1 when the program did not end by itself in time, and is also -1 when it crashed;
  // otherwise it is the exit code.
  int status = -1;
  QString out;
  QString err;
};
Run runBuilt(const QStringList& arguments, const std::vector<std::pair<QString, QString>>& set = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Taken out so that the result does not depend on the desktop the tests run on. The caller's own
  // settings go in afterwards, or this loop would remove them again.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  for (const auto& [name, value] : set) environment.insert(name, value);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(KORMIST_PROGRAM), arguments);
  // A program that hangs is killed after 10 seconds and waited for, so that no running process is
  // left when `process` is destroyed. The empty Run returned then has status -1 and no output.
  if (!process.waitForFinished(10000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  // A crash has no meaningful exit code and becomes -1. The "-display" row expects that value; its
  // pattern for the standard error tells a crash from a timeout, which leaves the text empty.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around each test (each data row
// too), so a test starts with the main window just opened. The folder, the good project file and
// the user's settings are shared by the whole run. The two tests that run the whole program close
// the fixture's program first and open it again at their end, so that cleanup() finds what it
// expects.
class OpenTest : public QObject {
  Q_OBJECT

 private:
  // Declared before `app`, so that the app is destroyed first.
  std::unique_ptr<NotingView> view;
  std::unique_ptr<App> app;
  // Also the current folder during the tests, so relative names such as "plan.prj" are found here,
  // by the built program too, which inherits it.
  QTemporaryDir folder;
  QString previousFolder;
  QString plan;  // a good project file

  kormist::MdiMain& frame() { return app->form<kormist::MdiMain>(); }
  QMainWindow* main() { return view->mainWindow(); }
  // Several rounds, so that work which a handler queues for later gets its turn as well; the fixed
  // count means it never waits for something that does not come.
  void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  bool opened() {
    // find() comes first: the window may not exist yet, and then its text is not asked for. The
    // text is that of record 6 in projectBytes().
    return app->find("fqdsr") != nullptr && app->form<kormist::Fqdsr>().performtxt.text() == "text 6";
  }
  // A text box of a session window, shown in the main window; drags go to the area
  // that shows its text.
  QWidget* textBox() {
    auto& review = app->form<kormist::Fqdsr>();
    app->show(review);
    app->userClick(review.perfreq);
    settle();
    QWidget* box = view->widget(review.performtxt);
    // Null tells the caller that there is no box on screen to drag to; events sent straight to a
    // hidden widget would prove nothing.
    if (box == nullptr || !box->isVisible()) return nullptr;
    auto* scrolled = qobject_cast<QAbstractScrollArea*>(box);
    return scrolled != nullptr ? scrolled->viewport() : box;
  }

  // A drag over `target` that enters and drops: whether the widget under it took the
  // drag, and whether it took the drop.
  static std::pair<bool, bool> dragAndDrop(QWidget* target, QMimeData& data) {
    // In the target's own coordinates, and the same for both events, so the drop lands where the
    // drag entered.
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Qt drops nothing on a widget that refused the drag. Events sent by hand skip that rule, so
    // it is kept here: a refused drag gives {false, false} without a drop being sent.
    if (!enter.isAccepted()) return {false, false};
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return {true, drop.isAccepted()};
  }
  static void dropFiles(QMimeData& data, const QStringList& paths) {
    QList<QUrl> urls;
    // Makes file: URLs, the form in which a file manager hands over files. The files need not
    // exist for this.
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
  }

  // Presses the key combination on the focused widget of the main window.
  void press(const QKeySequence& keys) {
    QWidget* top = main();
    // Shortcuts work in the active window, so the keys are sent after it has become active. A
    // failed QVERIFY returns from press() itself, not from the test that called it.
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
    QWidget* focus = QApplication::focusWidget();
    // Without a focused widget the window itself gets the keys; a null target would have nowhere
    // to send them.
    QTest::keySequence(focus != nullptr ? focus : top, keys);
    settle();
  }

 private slots:
  void initTestCase() {
    guitest::quietOffscreenNotes();
    QVERIFY(folder.isValid());
    // Has to be read before the next line changes it; cleanupTestCase() goes back to it.
    previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());  // quality.dat lands here
    // An absolute path, so it can be compared with the recent list and handed to another process
    // as it is.
    plan = QDir(folder.path()).filePath(QStringLiteral("plan.prj"));
    QFile file(plan);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when `file` goes out of scope at the end of this function,
    // before the first test reads it.
    file.write(projectBytes());
  }
  void cleanupTestCase() {
    // Qt cannot see a name that is not UTF-8, so it would not remove it with the folder.
    std::remove(latinPlan().c_str());
    // Leaves the folder before `folder` is destroyed and removes it, since some systems do not
    // delete a process's current folder.
    QDir::setCurrent(previousFolder);
  }

  void init() {
    guitest::openProgram(view, app);
    // The click on the startup window's button leads to the main window, which the check below
    // requires. The two tests of the whole program do the same click themselves.
    app->userClick(static_cast<kormist::Startup&>(*app->find("startup")).Command2);
    settle();
    QVERIFY(main() != nullptr && main()->isVisible());
  }
  void cleanup() { guitest::closeDesk(view, app); }

  // --- The command line ------------------------------------------------------------------

  void commandLineIsRead_data() {
    // Relative names are expected to come back as whole paths, built on the current folder.
    const QString here = QDir::currentPath();
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");  // the project file found, whole
    QTest::addColumn<bool>("style");
    QTest::addColumn<bool>("platform");
    // In rows where this is not -1 the test stops after comparing the status, so their file, style
    // and platform values are not compared.
    QTest::addColumn<int>("status");  // -1: the program goes on
    QTest::newRow("nothing") << QStringList() << QString() << false << false << -1;
    QTest::newRow("a file here") << QStringList{"plan.prj"} << here + "/plan.prj" << false << false << -1;
    // The "." goes but "a/.." stays: if `a` were a link to another folder, "a/.." would not be
    // this folder, and shortening it would name another file.
    QTest::newRow("a path with . and ..")
        << QStringList{"./a/../plan.prj"} << here + "/a/../plan.prj" << false << false << -1;
    QTest::newRow("a whole path") << QStringList{"/data//x.prj"} << QStringLiteral("/data/x.prj") << false
                                  << false << -1;
    // "Fusion" belongs to -style. Were it taken as a file, two would be named and the status would
    // be 2.
    QTest::newRow("-style and a file")
        << QStringList{"-style", "Fusion", "plan.prj"} << here + "/plan.prj" << true << false << -1;
    QTest::newRow("-style=") << QStringList{"-style=Fusion", "plan.prj"} << here + "/plan.prj" << true
                             << false << -1;
    QTest::newRow("--style") << QStringList{"--style", "Fusion"} << QString() << true << false << -1;
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen", "plan.prj"} << here + "/plan.prj"
                               << false << true << -1;
    QTest::newRow("a flag of Qt's") << QStringList{"-reverse", "plan.prj"} << here + "/plan.prj" << false
                                    << false << -1;
    // After "--" a leading dash no longer marks an option, so "-x.prj" is a file name.
    QTest::newRow("a name like an option")
        << QStringList{"--", "-x.prj"} << here + "/-x.prj" << false << false << -1;
    QTest::newRow("two files") << QStringList{"a.prj", "b.prj"} << QString() << false << false << 2;
    QTest::newRow("-style's value is no file")
        << QStringList{"-style", "Fusion", "a.prj", "b.prj"} << QString() << true << false << 2;
    // An empty argument is a mistake, not the same as naming no file, which goes on with -1.
    QTest::newRow("an empty name") << QStringList{""} << QString() << false << false << 2;
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << QString() << false << false << 2;
    QTest::newRow("help") << QStringList{"--help"} << QString() << false << false << 0;
    // Help wins over the unknown option even when it comes after it; in the row below, the version
    // likewise wins over two files.
    QTest::newRow("help before a mistake")
        << QStringList{"--bogus", "-h"} << QString() << false << false << 0;
    QTest::newRow("version") << QStringList{"-v", "a.prj", "b.prj"} << QString() << false << false << 0;
  }
  void commandLineIsRead() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, style);
    QFETCH(bool, platform);
    QFETCH(int, status);
    // The list has the shape of argv, with the program's name first, so it is put before the row's
    // arguments.
    const CommandLine line = kormist::view::readCommandLine(QStringList{"kormist"} + arguments);
    QCOMPARE(line.exitStatus.value_or(-1), status);
    if (status != -1) return;
    QCOMPARE(QString::fromStdString(line.projectFile), file);
    QCOMPARE(line.styleAsked, style);
    QCOMPARE(line.platformAsked, platform);
    // What Qt leaves once it has taken its own options names the same file.
    CommandLine after = line;
    // The second reading gets the file as a whole path and must leave it unchanged; with no file
    // just the program's name is left, and the result must stay empty.
    kormist::view::readProjectFile(after,
                                   file.isEmpty() ? QStringList{"kormist"} : QStringList{"kormist", file});
    QVERIFY(!after.ends());
    QCOMPARE(QString::fromStdString(after.projectFile), file);
  }

  // Help, the version and mistakes are answered before Qt looks for a display.
  void theProgramAnswersWithNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // a pattern the standard output matches
    QTest::addColumn<QString>("err");  // a pattern the standard error matches
    // In these patterns ^ and $ stand for the start and end of the whole output, so "^$" asks for
    // none. A dot does not match a line break, hence (.|\n) to go from one line to a later one.
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << R"(^Usage: kormist \[options\] \[FILE\.prj\]\n(.|\n)*-style(.|\n)*--version)"
                            << "^$";
    // Matches version numbers of two or more parts, so a new version does not break the test.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << R"(^kormist \d+(\.\d+)+\n$)"
                               << "^$";
    // The message must count 2 files, not 3: the value of -style is not among them.
    QTest::newRow("two files") << QStringList{"-style", "Fusion", "a.prj", "b.prj"} << 2 << "^$"
                               << "^kormist: only one project file can be opened at a time, but 2 are named: "
                                  R"(a\.prj, b\.prj\nTry 'kormist --help' for more information\.\n$)";
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                       << "^kormist: Unknown option 'bogus'";
    // With no display and no platform chosen it says what it needs, and does not abort.
    const QString noDesktop = QStringLiteral(
        R"(^KORMIST needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set\.\n$)");
    // A missing desktop ends with 1, apart from the 2 for mistakes in the arguments.
    QTest::newRow("no arguments") << QStringList() << 1 << "^$" << noDesktop;
    QTest::newRow("a file") << QStringList{"plan.prj"} << 1 << "^$" << noDesktop;
    QTest::newRow("-style") << QStringList{"-style", "Fusion"} << 1 << "^$" << noDesktop;
    // -display names an X display: Qt is asked to open it, and says it cannot.
    QTest::newRow("-display") << QStringList{"-display", ":kormist-none"} << -1 << "^$"
                              << R"(could not connect to display :kormist-none)";
  }
  void theProgramAnswersWithNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = runBuilt(arguments);
    QCOMPARE(run.status, status);
    // On a mismatch the test prints what the program really wrote.
    QVERIFY2(QRegularExpression(out).match(run.out).hasMatch(), qPrintable(run.out));
    QVERIFY2(QRegularExpression(err).match(run.err).hasMatch(), qPrintable(run.err));
  }

  // With no platform chosen: X11 first only where there is an X display; on a Wayland
  // session without one, Qt tries Wayland first and says nothing about X11 before.
  void platformFollowsTheDisplays() {
    QCOMPARE(kormist::view::platformsFor(true, true), QByteArray("xcb;wayland"));
    QCOMPARE(kormist::view::platformsFor(true, false), QByteArray("xcb;wayland"));
    QCOMPARE(kormist::view::platformsFor(false, true), QByteArray("wayland;xcb"));
    // With neither display there is no platform to propose, so the list is empty.
    QCOMPARE(kormist::view::platformsFor(false, false), QByteArray());
    // Names a Wayland display that no compositor serves, so the start fails and Qt's messages show
    // what it tried.
    const Run run = runBuilt({}, {{"WAYLAND_DISPLAY", "kormist-no-compositor"}});
    // Any failure will do: an error exit gives its code and a crash gives -1.
    QVERIFY2(run.status != 0, qPrintable(run.err));
    // Just the first line is looked at, because it belongs to the platform tried first; xcb may
    // well be named further down.
    const QString first = run.err.section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(first.contains(QLatin1String("wayland")) && !first.contains(QLatin1String("xcb")),
             qPrintable(run.err));
  }

  // Qt takes its own options out before the project file is read again: the program
  // goes on to its splash rather than ending with a mistake about its arguments.
  void qtsOwnOptionsLeaveTheFile_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion"};
    QTest::newRow("-style=Fusion") << QStringList{"-style=Fusion"};
  }
  void qtsOwnOptionsLeaveTheFile() {
    QFETCH(QStringList, options);
    QProcess process;
    // The file stands last, after the options and their values, so an option left in or a value
    // mistaken for a file would end the program with an error.
    process.start(QStringLiteral(KORMIST_PROGRAM),
                  QStringList{"-platform", "offscreen"} + options + QStringList{plan});
    QVERIFY(process.waitForStarted());
    // Here running out of time is the good result: a program still running after 1.5 seconds has
    // accepted its arguments. It is then killed, and `ended` stays false.
    const bool ended = process.waitForFinished(1500);
    if (!ended) {
      process.kill();
      process.waitForFinished();
    }
    QVERIFY2(!ended, process.readAllStandardError().constData());
  }

  // --- A file dropped on the main window ---------------------------------------------------

  void aDroppedFileIsTakenOnlyWhenItIsOneProject_data() {
    QTest::addColumn<QString>("where");  // "text box" or "frame"
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a project on a text box") << "text box" << QStringList{"plan.prj"} << true;
    QTest::newRow("a project on the frame") << "frame" << QStringList{"plan.prj"} << true;
    // No "notes.txt" is ever written to the folder; the drag has to be refused by the name alone.
    QTest::newRow("another file") << "text box" << QStringList{"notes.txt"} << false;
    // The same path twice still makes two files, which are refused like two different ones.
    QTest::newRow("two projects") << "text box" << QStringList{"plan.prj", "plan.prj"} << false;
  }
  void aDroppedFileIsTakenOnlyWhenItIsOneProject() {
    QFETCH(QString, where);
    QFETCH(QStringList, files);
    QFETCH(bool, opens);
    // Needed for the frame rows too: it brings up the window whose text is checked below.
    QWidget* box = textBox();
    QVERIFY(box != nullptr);
    // The viewport is the widget that lies under the pointer inside the area, so it gets the drag.
    QWidget* target = where == QLatin1String("frame") ? main()->findChild<QMdiArea*>()->viewport() : box;
    QMimeData data;
    QStringList paths;
    for (const QString& file : files) paths << QDir(folder.path()).filePath(file);
    dropFiles(data, paths);
    const auto [entered, dropped] = dragAndDrop(target, data);
    // An unsuitable file has to be refused as soon as it enters, not just when it is dropped.
    QCOMPARE(entered, opens);
    QCOMPARE(dropped, opens);
    settle();
    QCOMPARE(opened(), opens);
    // The text box never takes the file's path as text.
    QVERIFY(!QString::fromStdString(app->form<kormist::Fqdsr>().performtxt.text()).contains(folder.path()));
    if (opens) {
      QCOMPARE(main()->windowTitle(), QStringLiteral("plan.prj - KORMIST"));
      // The project opened last stands first in the recent list.
      QCOMPARE(frame().project.recent().front(), plan.toStdString());
    }
  }

  void textIsStillDraggedBetweenTextBoxes() {
    QWidget* box = textBox();
    QVERIFY(box != nullptr);
    QMimeData data;
    data.setText(QStringLiteral("dragged words"));
    // The data has text but no URLs. Taking over file drops must not keep such a drag from the
    // text box.
    const auto [entered, dropped] = dragAndDrop(box, data);
    QVERIFY(entered && dropped);
    settle();
    QCOMPARE(app->form<kormist::Fqdsr>().performtxt.text(), std::string("dragged words"));
  }

  void aDropOverUnsavedChangesAsksFirst() {
    QWidget* box = textBox();
    // An edit the project file does not have yet, which is what makes the program ask.
    app->form<kormist::Fqdsr>().performtxt.setText("5 kN");
    QString asked;
    // Set up before the drop, since a modal box holds up the code that shows it; the answer has to
    // be ready by then.
    guitest::whenModalShows([&asked](QWidget* modal) {
      auto* question = qobject_cast<QMessageBox*>(modal);
      QVERIFY(question != nullptr);
      asked = question->text();
      question->button(QMessageBox::Cancel)->click();
    });
    QMimeData data;
    dropFiles(data, {plan});
    // The drop counts as taken even though the user then cancels: the question concerns the
    // opening, not the drag.
    QVERIFY(dragAndDrop(box, data).second);
    // Waits for the text, as the question may come up after the drop event has returned.
    QTRY_COMPARE(asked, QStringLiteral("Data has changed. Do you wish to save it?"));
    settle();
    // After Cancel the edit is still there and the dropped project's "text 6" has not replaced it.
    QCOMPARE(app->form<kormist::Fqdsr>().performtxt.text(), std::string("5 kN"));
  }

  void noDropIsTakenWhileABoxIsUp() {
    QWidget* box = textBox();
    // Empty until the handler has run, which tells a refused drag from one that was never tried.
    std::optional<std::pair<bool, bool>> result;
    guitest::whenModalShows([&](QWidget*) {
      QMimeData data;
      dropFiles(data, {plan});
      result = dragAndDrop(box, data);
    });
    // The handler tries its drag while this box is up, so `result` is expected to be filled when
    // the call returns.
    app->info("a box");
    QVERIFY(result.has_value());
    QCOMPARE(*result, std::make_pair(false, false));
    settle();
    QVERIFY(!opened());
  }

  // --- Shortcut keys --------------------------------------------------------------------------

  void theMenusShowTheirKeys() {
    QMenu* file = main()->menuBar()->actions().first()->menu();
    QStringList keys;
    for (QAction* a : file->actions())
      if (!a->shortcut().isEmpty())
        keys << a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
    // The whole list is compared, so an added, missing or reordered shortcut fails. Items without
    // a key are left out, and the & marks the letter underlined in the menu.
    QCOMPARE(keys, QStringList({"&Open Project Ctrl+O", "&Save Project Ctrl+S", "E&xit Ctrl+Q"}));
  }

  void aKeyChoosesTheItemOfTheMenuBarShown_data() {
    QTest::addColumn<QString>("window");  // shown in front first; empty: Process Selection
    // A sign and then the item's name: "-mnusave" greys mnusave, "!mnuopen" hides mnuopen.
    QTest::addColumn<QString>("item");    // of the main window, greyed or hidden first
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("outcome");  // "open", "save FILTER", "print", "ended", "nothing"
    QTest::newRow("Open Project") << ""
                                  << ""
                                  << "Ctrl+O"
                                  << "open";
    QTest::newRow("Save Project") << ""
                                  << ""
                                  << "Ctrl+S"
                                  << "save Text Files (*.prj)| *.prj";
    QTest::newRow("Exit") << ""
                          << ""
                          << "Ctrl+Q"
                          << "ended";
    QTest::newRow("Save Project greyed") << ""
                                         << "-mnusave"
                                         << "Ctrl+S"
                                         << "nothing";
    QTest::newRow("Open Project hidden") << ""
                                         << "!mnuopen"
                                         << "Ctrl+O"
                                         << "nothing";
    // Ctrl+S is on the main window's menu as well; the *.txt filter instead of *.prj shows that
    // the plan's own item answered.
    QTest::newRow("the plan's Save AS") << "fquplan"
                                        << ""
                                        << "Ctrl+S"
                                        << "save Text Files (*.txt)| *.txt";
    QTest::newRow("the plan's Print") << "fquplan"
                                      << ""
                                      << "Ctrl+P"
                                      << "print";
    QTest::newRow("the plan's Find") << "fquplan"
                                     << ""
                                     << "Ctrl+F"
                                     << "find";
    QTest::newRow("no Find without the plan") << ""
                                              << ""
                                              << "Ctrl+F"
                                              << "nothing";
    QTest::newRow("the plan's Exit") << "fquplan"
                                     << ""
                                     << "Ctrl+Q"
                                     << "ended";
    QTest::newRow("no Open Project over the plan") << "fquplan"
                                                   << ""
                                                   << "Ctrl+O"
                                                   << "nothing";
    QTest::newRow("no Print without the plan") << ""
                                               << ""
                                               << "Ctrl+P"
                                               << "nothing";
  }
  void aKeyChoosesTheItemOfTheMenuBarShown() {
    QFETCH(QString, window);
    QFETCH(QString, item);
    QFETCH(QString, keys);
    QFETCH(QString, outcome);
    // The name in the row is not looked up: any text that is not empty opens the plan through this
    // menu item.
    if (!window.isEmpty()) app->userChoose(*frame().menuItem("plnfrmt"));
    settle();
    if (!item.isEmpty()) {
      MenuItem* changed = frame().menuItem(item.mid(1).toStdString());
      QVERIFY(changed != nullptr);
      if (item.startsWith(QLatin1Char('-')))
        changed->setEnabled(false);
      else
        changed->setVisible(false);
    }
    press(QKeySequence::fromString(keys, QKeySequence::PortableText));
    QString happened = QStringLiteral("nothing");
    // Names a single outcome, the first that fits; the sum checked at the end catches a key that
    // led to two dialogs, printouts or find bars.
    if (app->ended())
      happened = QStringLiteral("ended");
    else if (view->printed > 0)
      happened = QStringLiteral("print");
    else if (view->finds > 0)
      happened = QStringLiteral("find");
    else if (!view->dialogs.empty())
      happened = view->dialogs.front().mode == FileDialog::Mode::Open
                     ? QStringLiteral("open")
                     : QStringLiteral("save ") + QString::fromStdString(view->dialogs.front().filter);
    QCOMPARE(happened, outcome);
    // One key press may lead to at most one of these, even when the outcome above is the expected
    // one.
    QVERIFY(view->dialogs.size() + static_cast<size_t>(view->printed + view->finds) <= 1);
  }

  // --- A file name that is not UTF-8 ----------------------------------------------------------

  // "plan-été.prj" named in Latin-1 (é is the byte E9) on a UTF-8 system: the program
  // keeps the name's bytes, and shows it in Latin-1's letters.
  std::string latinPlan() const {
    // Built as a byte string throughout, because a QString cannot hold the lone byte E9 of a UTF-8
    // name. Both escapes end after two digits, as neither "t" nor "." is a hexadecimal digit.
    return QFile::encodeName(folder.path()).toStdString() + "/plan-\xE9t\xE9.prj";
  }
  bool writeLatinPlan() const {
    // The stream takes the name's bytes as they are, where QFile would encode a QString. A file
    // system that refuses such names makes the result false.
    std::ofstream out(latinPlan(), std::ios::binary);
    const QByteArray bytes = projectBytes();
    out.write(bytes.constData(), bytes.size());
    return static_cast<bool>(out);
  }

  void textsThatAreNotUtf8ShowTheirBytesAsWindows1252() {
    // Both kinds in one text: C3 A9 is valid UTF-8 for é, while the lone E9, 80, 93 and 94 are
    // read as é, € and the curly quotes. The CR LF becomes a single line break.
    QCOMPARE(kormist::view::toQt("caf\xC3\xA9 \xE9t\xE9 \x80\r\n\x93ok\x94"),
             QStringLiteral("café été €\n“ok”"));
    QCOMPARE(kormist::view::toQt("plain\r\nlines\r\n"), QStringLiteral("plain\nlines\n"));
  }

  void aDroppedLatin1NamedProjectOpens() {
    QVERIFY(writeLatinPlan());
    QMimeData data;
    const QByteArray path = QByteArray::fromStdString(latinPlan());
    // QUrl::fromLocalFile() takes a QString and would lose the bytes, so they are percent-encoded
    // instead: E9 becomes %E9, and the slashes are left as they are.
    data.setUrls({QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))});
    const auto [entered, dropped] = dragAndDrop(main()->findChild<QMdiArea*>()->viewport(), data);
    QVERIFY(entered && dropped);
    settle();
    QVERIFY(opened());
    QCOMPARE(main()->windowTitle(), QStringLiteral("plan-été.prj - KORMIST"));
    // Compared byte for byte; a path turned into text and back would differ here even if it looked
    // right.
    QVERIFY(frame().project.recent().front() == latinPlan());
    // The recent list shows it readably, and keeps its bytes in the user's settings.
    bool shown = false;
    for (QAction* action : main()->menuBar()->actions())
      if (action->menu() != nullptr)
        for (QAction* item : action->menu()->actions())
          shown = shown || item->text().contains(QStringLiteral("plan-été.prj"));
    QVERIFY(shown);
    // A new View, so the list has to come from the stored settings and not from anything the shown
    // view remembers.
    QVERIFY(View().settingList("recentProjects").front() == latinPlan());
  }

  // The recent list keeps any bytes across runs, and still reads the form that earlier
  // versions wrote (each path as text).
  void theRecentListKeepsTheBytesOfItsPaths() {
    // A name that is not UTF-8, one with a percent sign, which must not be taken for the start of
    // an escape, and one in valid UTF-8.
    const std::vector<std::string> paths = {latinPlan(), "/data/plan 100%.prj", "/data/caf\xC3\xA9.prj"};
    view->setSettingList("kormistTestList", paths);
    QVERIFY(View().settingList("kormistTestList") == paths);
    {
      // The block ends the life of `settings`, and with it the writing, before the list is read
      // again below.
      QSettings settings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST"));
      settings.remove(QStringLiteral("kormistTestList"));
      settings.beginWriteArray(QStringLiteral("kormistTestList"), 1);
      settings.setArrayIndex(0);
      settings.setValue(QStringLiteral("value"), QStringLiteral("/data/café.prj"));
      settings.endArray();
    }
    // The é stored as text comes back as its UTF-8 bytes, C3 A9, the form file names have on such
    // a system.
    QVERIFY(View().settingList("kormistTestList") == std::vector<std::string>{"/data/caf\xC3\xA9.prj"});
    // Takes the test's own list out of the user's settings again.
    QSettings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST")).remove(QStringLiteral("kormistTestList"));
  }

  // The whole program as main() runs it, started with the Latin-1 name in argv.
  void aLatin1NamedProjectOpensFromTheCommandLine() {
    QVERIFY(writeLatinPlan());
    // runProgram() brings its own App and View, so the fixture's are closed first; init() at the
    // end opens them again for cleanup().
    cleanup();
    // A copy that can be written to, since argv holds pointers to char that is not const. It has
    // to outlive the reading below.
    std::string name = latinPlan();
    char program[] = "kormist";
    char* argv[] = {program, name.data(), nullptr};
    CommandLine line = kormist::view::readCommandLine(2, argv);
    QVERIFY(!line.ends());
    QVERIFY(line.projectFile == name);
    // What Qt leaves of the arguments names it too.
    kormist::view::readProjectFile(line, {QStringLiteral("kormist"), QString::fromLocal8Bit(name.c_str())});
    // The lone E9 does not survive fromLocal8Bit() on a UTF-8 system, so the name given just above
    // is damaged. The bytes read from argv have to win over it.
    QVERIFY(line.projectFile == name);
    // False until the callback has run, so a program that never calls it fails the test.
    bool after = false;
    QString title;
    kormist::view::runProgram(line, [&](App& program, View& shown) {
      program.userClick(program.form<kormist::Startup>().Command2);
      after = program.form<kormist::Fqdsr>().performtxt.text() == "text 6";
      title = shown.mainWindow()->windowTitle();
      // Ends the program from its event loop, after the callback has returned, rather than in the
      // middle of it.
      QTimer::singleShot(0, [&program] { program.end(); });
    });
    QVERIFY(after);
    QCOMPARE(title, QStringLiteral("plan-été.prj - KORMIST"));
    init();
  }

  // --- The program started with a file -------------------------------------------------------

  // The whole program, as main() runs it, with its look: it comes last.
  void theProgramOpensTheFileItWasStartedWithAfterOk() {
    cleanup();
    // Starts as true so that the check for false fails if the callback never runs.
    bool before = true;
    bool after = false;
    QString title;
    kormist::view::runProgram(kormist::view::readCommandLine(QStringList{"kormist", plan}),
                              [&](App& program, View& shown) {
                                // Asked before the click: the file named at the start may be
                                // opened only once the startup window has been answered.
                                before = program.find("fqdsr") != nullptr;
                                program.userClick(program.form<kormist::Startup>().Command2);
                                after = program.form<kormist::Fqdsr>().performtxt.text() == "text 6";
                                title = shown.mainWindow()->windowTitle();
                                QTimer::singleShot(0, [&program] { program.end(); });
                              });
    QVERIFY(!before);
    QVERIFY(after);
    QCOMPARE(title, QStringLiteral("plan.prj - KORMIST"));
    init();
  }
};

KORMIST_GUI_TEST_MAIN(OpenTest)

#include "open_test.moc"
