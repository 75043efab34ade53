// The keys the way every desktop has them: Enter presses the focused push button or the
// window's default button and never ticks or selects, Space presses, ticks and selects,
// Esc is the cancel button's, Tab and Shift+Tab move on from multi-line boxes (unless a box
// takes tabs as text), Ctrl+Tab goes to the next window, and Alt+letter is only ever an
// access key. Offscreen, and through tests/desktop/run.sh on a real X server with and
// without the GNOME platform theme, whose own key handling the view must overrule.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "forms/app.h"
#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/view.h"
#include "support.h"
#include "windows.h"

using guitest::whenModalShows;
using namespace forms;
using kormist::view::View;

namespace {

// --- Small windows that show each rule -----------------------------------------------------

// A window that notes which of its command buttons were pressed, in order.
class Noting : public Form {
 public:
  using Form::Form;
  std::vector<std::string> pressed;

 protected:
  void notes(CommandButton& button) {
    button.onClick = [this, &button] { pressed.push_back(button.name()); };
  }
};

class KeyMain : public Form {
 public:
  static constexpr const char* kName = "kmain";
  explicit KeyMain(App& application) : Form(application, kName, FormKind::Main) {
    declare({.caption = "Keys", .at = {0, 0, 9000, 7500}});
  }
  MenuItem file{*this, "file", "&File"};
  MenuItem open{file, "open", "&Open"};
};

// A session page with a default and a cancel button and one control of each kind that
// takes the focus. Tab order: notes, line, check, option, other, ok, cancel, tabbed.
class KeyPage : public Noting {
 public:
  static constexpr const char* kName = "kpage";
  explicit KeyPage(App& application) : Noting(application, kName, FormKind::Session) {
    declare({.caption = "Key Page", .at = {0, 0, 7000, 5000}});
    notesBox.declare({.at = {300, 300, 3000, 900}, .multiLine = true, .tab = 0});
    line.declare({.at = {300, 1300, 3000, 300}, .tab = 1});
    check.declare({.at = {300, 1700, 1500, 300}, .caption = "Check", .tab = 2});
    option.declare({.at = {300, 2100, 1500, 300}, .caption = "Option", .tab = 3});
    other.declare({.at = {300, 2600, 1000, 375}, .caption = "Other", .tab = 4});
    ok.declare({.at = {1400, 2600, 1000, 375}, .caption = "&OK", .isDefault = true, .tab = 5});
    cancel.declare({.at = {2500, 2600, 1000, 375}, .caption = "Cancel", .isCancel = true, .tab = 6});
    tabbed.declare({.at = {300, 3100, 3000, 900}, .multiLine = true, .tab = 7, .typesTab = true});
    notes(other);
    notes(ok);
    notes(cancel);
  }
  TextBox notesBox{*this, "notes"};
  TextBox line{*this, "line"};
  CheckBox check{*this, "check"};
  OptionButton option{*this, "option"};
  CommandButton other{*this, "other"};
  CommandButton ok{*this, "ok"};
  CommandButton cancel{*this, "cancel"};
  TextBox tabbed{*this, "tabbed"};
};

// A second session page, for going from window to window.
class KeyOther : public Form {
 public:
  static constexpr const char* kName = "kother";
  explicit KeyOther(App& application) : Form(application, kName, FormKind::Session) {
    declare({.caption = "Key Other", .at = {0, 0, 7000, 5000}});
    notesBox.declare({.at = {300, 300, 3000, 900}, .multiLine = true});
  }
  TextBox notesBox{*this, "notes"};
};

// A separate window with neither a default nor a cancel button.
class KeyBare : public Noting {
 public:
  static constexpr const char* kName = "kbare";
  explicit KeyBare(App& application) : Noting(application, kName, FormKind::TopLevel) {
    declare({.caption = "Key Bare", .at = {1500, 1500, 4000, 1500}});
    go.declare({.at = {300, 300, 1000, 375}, .caption = "Go", .tab = 0});
    check.declare({.at = {1500, 300, 1500, 300}, .caption = "Check", .tab = 1});
    notes(go);
  }
  CommandButton go{*this, "go"};
  CheckBox check{*this, "check"};
};

// A window that sends every Enter to its default button; the focus starts on Cancel.
class KeySplash : public Noting {
 public:
  static constexpr const char* kName = "ksplash";
  explicit KeySplash(App& application) : Noting(application, kName, FormKind::TopLevel) {
    declare({.caption = "Key Splash", .at = {1500, 1500, 4000, 1500}, .enterAlwaysPressesDefault = true});
    ok.declare({.at = {300, 300, 1000, 375}, .caption = "&OK", .isDefault = true, .tab = 1});
    cancel.declare({.at = {1500, 300, 1000, 375}, .caption = "&Cancel", .isCancel = true, .tab = 0});
    notes(ok);
    notes(cancel);
  }
  CommandButton ok{*this, "ok"};
  CommandButton cancel{*this, "cancel"};
};

QStringList toQt(const std::vector<std::string>& names) {
  QStringList out;
  for (const std::string& name : names) out << QString::fromStdString(name);
  return out;
}

// The window that holds the control made the active one (on a real X server the window
// manager has its say first) and the focus put on the control; the control's widget once
// it has the focus, or nullptr when it does not get it.
QWidget* focusOn(View& view, App& app, Control& control) {
  QWidget* top = view.window(control.form())->window();
  // On a real X server the window manager maps the window and hands it the focus in its
  // own time, and may let a request pass while it is busy: ask again until it is active.
  if (!QTest::qWaitForWindowExposed(top)) return nullptr;
  bool active = false;
  for (int attempt = 0; attempt < 5 && !active; ++attempt) {
    top->raise();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    active = QTest::qWaitForWindowActive(top, 2000);
  }
  if (!active) return nullptr;
  app.setFocus(control);
  QWidget* wanted = view.widget(control);
  if (!QTest::qWaitFor([wanted] { return QApplication::focusWidget() == wanted; })) return nullptr;
  return wanted;
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

  KeyPage& showPage() {
    app->show("kmain");
    app->show("kpage");
    QCoreApplication::processEvents();
    return static_cast<KeyPage&>(*app->find("kpage"));
  }
  // The window by its name, shown (the test page inside the main window).
  Noting& showWindow(const QString& name) {
    if (name == QLatin1String("kpage")) return showPage();
    app->show(name.toStdString());
    QCoreApplication::processEvents();
    return static_cast<Noting&>(*app->find(name.toStdString()));
  }

 private slots:
  void initTestCase() { guitest::quietOffscreenNotes(); }

  void init() {
    guitest::openDesk(view, app);
    app->registerForm<KeyMain>();
    app->registerForm<KeyPage>();
    app->registerForm<KeyOther>();
    app->registerForm<KeyBare>();
    app->registerForm<KeySplash>();
  }

  void cleanup() { guitest::closeDesk(view, app); }

  // --- Enter and Space on buttons ------------------------------------------------------------

  void keyOnAButton_data() {
    QTest::addColumn<QString>("control");  // window.control
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<int>("value");  // of a check box or option button afterwards; -1: none
    const int enter = Qt::Key_Return;
    const int space = Qt::Key_Space;
    QTest::newRow("Enter on another button presses that one")
        << "kpage.other" << enter << QStringList{"other"} << -1;
    QTest::newRow("Enter on the cancel button presses it")
        << "kpage.cancel" << enter << QStringList{"cancel"} << -1;
    QTest::newRow("Enter on the default button presses it") << "kpage.ok" << enter << QStringList{"ok"} << -1;
    QTest::newRow("Enter on a check box presses the default, never ticks")
        << "kpage.check" << enter << QStringList{"ok"} << 0;
    QTest::newRow("keypad Enter on a check box presses the default, never ticks")
        << "kpage.check" << int(Qt::Key_Enter) << QStringList{"ok"} << 0;
    QTest::newRow("Enter on an option button presses the default, never selects")
        << "kpage.option" << enter << QStringList{"ok"} << 0;
    QTest::newRow("Enter in a single-line box presses the default")
        << "kpage.line" << enter << QStringList{"ok"} << -1;
    QTest::newRow("Enter on a button of a window without a default presses it")
        << "kbare.go" << enter << QStringList{"go"} << -1;
    QTest::newRow("Enter on a check box of a window without a default does nothing")
        << "kbare.check" << enter << QStringList{} << 0;
    QTest::newRow("Enter on Cancel where Enter always goes to the default presses the default")
        << "ksplash.cancel" << enter << QStringList{"ok"} << -1;
    QTest::newRow("Space presses the focused button") << "kpage.other" << space << QStringList{"other"} << -1;
    QTest::newRow("Space ticks a check box") << "kpage.check" << space << QStringList{} << 1;
    QTest::newRow("Space selects an option button") << "kpage.option" << space << QStringList{} << 1;
    QTest::newRow("Space on Cancel where Enter always goes to the default presses Cancel")
        << "ksplash.cancel" << space << QStringList{"cancel"} << -1;
  }

  void keyOnAButton() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QStringList, pressed);
    QFETCH(int, value);
    Noting& form = showWindow(control.section(QLatin1Char('.'), 0, 0));
    Control* c = form.control(control.section(QLatin1Char('.'), 1).toStdString());
    QVERIFY(c != nullptr);
    QWidget* w = focusOn(*view, *app, *c);
    QVERIFY(w != nullptr);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(w, Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
    QCOMPARE(toQt(form.pressed), pressed);
    if (value >= 0) {
      QCOMPARE(c->value(), value);
      QCOMPARE(qobject_cast<QAbstractButton*>(w)->isChecked(), value != 0);
    }
  }

  // The window hides its focused button: Qt moves the focus on to the next button, and
  // Enter presses that one, the button the user sees focused.
  void enterPressesTheButtonTheFocusMovedTo() {
    KeyPage& page = showPage();
    QVERIFY(focusOn(*view, *app, page.ok) != nullptr);
    page.ok.setVisible(false);
    QWidget* cancel = view->widget(page.cancel);
    QTRY_COMPARE(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Return);
    QCOMPARE(toQt(page.pressed), QStringList{"cancel"});
  }

  // --- Tab, Shift+Tab and Ctrl+Tab -------------------------------------------------------------

  void tabMovesOnFromAMultiLineBox() {
    KeyPage& page = showPage();
    page.notesBox.setText("typed");
    QWidget* notes = focusOn(*view, *app, page.notesBox);
    QVERIFY(notes != nullptr);
    QTest::keyClick(notes, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view->widget(page.line));
    QCOMPARE(page.notesBox.text(), std::string("typed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), notes);
    QCOMPARE(page.notesBox.text(), std::string("typed"));
    // A tab still comes in with pasted text.
    QApplication::clipboard()->setText(QStringLiteral("one\ttwo"));
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(page.notesBox.text().find("one\ttwo") != std::string::npos);
  }

  void aBoxThatTakesTabsTypesThem() {
    KeyPage& page = showPage();
    QWidget* tabbed = focusOn(*view, *app, page.tabbed);
    QVERIFY(tabbed != nullptr);
    QTest::keyClicks(tabbed, "a");
    QTest::keyClick(tabbed, Qt::Key_Tab);
    QTest::keyClicks(tabbed, "b");
    QCOMPARE(page.tabbed.text(), std::string("a\tb"));
    QCOMPARE(QApplication::focusWidget(), tabbed);
  }

  void ctrlTabGoesToTheNextWindow() {
    KeyPage& page = showPage();
    app->show("kother");
    app->show(page);
    QCOMPARE(app->activeChild(), &page);
    QWidget* notes = focusOn(*view, *app, page.notesBox);
    QVERIFY(notes != nullptr);
    QTest::keyClick(notes, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(app->activeChild(), app->find("kother"));
    QCOMPARE(page.notesBox.text(), std::string());
  }

  // --- Alt+letter ---------------------------------------------------------------------------

  void altLetterTypesNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // J and 5 are nobody's access key; F is the menu's, O the default button's.
    QTest::newRow("single-line box, Alt+J") << "line" << int(Qt::Key_J);
    QTest::newRow("multi-line box, Alt+J") << "notes" << int(Qt::Key_J);
    QTest::newRow("box that takes tabs, Alt+J") << "tabbed" << int(Qt::Key_J);
    QTest::newRow("multi-line box, Alt+5") << "notes" << int(Qt::Key_5);
  }

  void altLetterTypesNothing() {
    QFETCH(QString, control);
    QFETCH(int, key);
    KeyPage& page = showPage();
    Control& box = *page.control(control.toStdString());
    box.setText("kept");
    QWidget* w = focusOn(*view, *app, box);
    QVERIFY(w != nullptr);
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key(key), Qt::AltModifier);
    QTest::keyClick(w, Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(box.text(), std::string("kept"));
    QCOMPARE(QApplication::focusWidget(), w);
    QVERIFY(page.pressed.empty());
    // The letters themselves are typed, and an access key still presses its button.
    QTest::keyClick(w, Qt::Key_J);
    QCOMPARE(box.text(), std::string("keptj"));
    QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(toQt(page.pressed), QStringList{"ok"});
    QCOMPARE(box.text(), std::string("keptj"));
  }

  void altLetterTypesNothingInTheInputBox() {
    app->show("kmain");
    QString typed;
    whenModalShows([&typed](QWidget* modal) {
      auto* edit = modal == nullptr ? nullptr : modal->findChild<QLineEdit*>();
      QVERIFY(edit != nullptr);
      edit->setFocus();
      edit->end(false);
      QTest::keyClick(edit, Qt::Key_J, Qt::AltModifier);
      QTest::keyClicks(edit, "n");
      typed = edit->text();
      qobject_cast<QDialog*>(modal)->accept();
    });
    QCOMPARE(QString::fromStdString(app->input("Name?", "An")), QStringLiteral("Ann"));
    QCOMPARE(typed, QStringLiteral("Ann"));
  }
};

// --- The program's own windows --------------------------------------------------------------

class RealKeysTest : public QObject {
  Q_OBJECT

 private:
  QString startFolder;
  QTemporaryDir folder;
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

  // Past the splash: the main window with Process Selection.
  void openMainWindow() {
    app->userClick(static_cast<kormist::Startup&>(*app->find("startup")).Command2);
    QCoreApplication::processEvents();
  }
  Form& showWindow(const QString& name) {
    openMainWindow();
    Form* form = app->form(name.toStdString());
    app->show(*form);
    QCoreApplication::processEvents();
    return *form;
  }

 private slots:
  void initTestCase() {
    guitest::quietOffscreenNotes();
    startFolder = QDir::currentPath();
  }
  void cleanupTestCase() { QDir::setCurrent(startFolder); }

  void init() {
    QVERIFY(folder.isValid());
    QDir::setCurrent(folder.path());  // the plan window writes quality.dat here
    guitest::openProgram(view, app);
  }

  void cleanup() { guitest::closeDesk(view, app); }

  // The material windows' Cancel throws away what was typed: Esc must not be a way to it.
  void materialWindowsKeepWhatWasTypedOnEsc_data() {
    QTest::addColumn<QString>("box");  // window.control
    QTest::newRow("adherends, names") << "MatSfn.namtxt";
    QTest::newRow("adherends, control") << "MatSfn.ctltxt";
    QTest::newRow("consumables, names") << "consfn.namtxt";
    QTest::newRow("consumables, control") << "consfn.ctltxt";
    QTest::newRow("adhesive, mixing") << "adhsfn.Text2";
    QTest::newRow("adhesive, control") << "adhsfn.ctltxt";
  }

  void materialWindowsKeepWhatWasTypedOnEsc() {
    QFETCH(QString, box);
    const QString window = box.section(QLatin1Char('.'), 0, 0);
    Form& form = showWindow(window);
    Control& text = *form.control(box.section(QLatin1Char('.'), 1).toStdString());
    const std::string before = text.text();
    QWidget* w = focusOn(*view, *app, text);
    QVERIFY(w != nullptr);
    QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
    // Enter types a line break here, whatever the desktop.
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClicks(w, "typed");
    QCOMPARE(text.text(), before + "\r\ntyped");
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(app->find(window.toStdString()), &form);
    QVERIFY(form.shown());
    QCOMPARE(text.text(), before + "\r\ntyped");
    // Nor from the buttons.
    QWidget* cancel = focusOn(*view, *app, *form.control("Command2"));
    QVERIFY(cancel != nullptr);
    QTest::keyClick(cancel, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(app->find(window.toStdString()), &form);
  }

  // Tab moves on from the program's multi-line boxes; in the plan it types a tab.
  void tabInTheProgramsMultiLineBoxes_data() {
    QTest::addColumn<QString>("box");   // window.control
    QTest::addColumn<QString>("next");  // the control Tab goes to; empty: the box types a tab
    QTest::newRow("adherends' names") << "MatSfn.namtxt" << QStringLiteral("ctltxt");
    QTest::newRow("consumables' control") << "consfn.ctltxt" << QStringLiteral("Command1");
    QTest::newRow("adhesive's mixing conditions") << "adhsfn.Text2" << QStringLiteral("Text3");
    QTest::newRow("the quality plan") << "fquplan.Text1" << QString();
  }

  void tabInTheProgramsMultiLineBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, next);
    Form& form = showWindow(box.section(QLatin1Char('.'), 0, 0));
    Control& text = *form.control(box.section(QLatin1Char('.'), 1).toStdString());
    const std::string before = text.text();
    QWidget* w = focusOn(*view, *app, text);
    QVERIFY(w != nullptr);
    QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Tab);
    if (next.isEmpty()) {
      QCOMPARE(text.text(), "\t" + before);
      QCOMPARE(QApplication::focusWidget(), w);
    } else {
      QCOMPARE(text.text(), before);
      QCOMPARE(QApplication::focusWidget(), view->widget(*form.control(next.toStdString())));
    }
  }

  // The plan's menu has access keys; other letters type nothing into the plan.
  void altLettersInThePlan() {
    Form& plan = showWindow(QStringLiteral("fquplan"));
    Control& text = *plan.control("Text1");
    const std::string before = text.text();
    QWidget* w = focusOn(*view, *app, text);
    QVERIFY(w != nullptr);
    // J is nobody's; D is an item's inside the closed menu.
    QTest::keyClick(w, Qt::Key_J, Qt::AltModifier);
    QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
    QCOMPARE(text.text(), before);
    QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    QCOMPARE(items, QStringList({"&Save AS", "Export P&DF...", "Export &ODT...", "Export &HTML...",
                                 "Export Operations &Table (CSV)...", "&Print...", "&Find...", "H&ide", "",
                                 "E&xit"}));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(text.text(), before);
  }

  // Verification of Design's menu bar stands in the main menus' place while the window is
  // in front: Alt+H opens its "&Help", and each item's own letter runs it.
  void verificationMenuByKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");  // the modal window the item opens; empty: Hide
    QTest::newRow("Design Output") << int(Qt::Key_D) << "vdoput";
    QTest::newRow("Method of Control") << int(Qt::Key_M) << "fvdmc";
    QTest::newRow("Corrective Action") << int(Qt::Key_C) << "fcorract";
    QTest::newRow("Hide") << int(Qt::Key_I) << QString();
  }
  void verificationMenuByKeyboard() {
    QFETCH(int, key);
    QFETCH(QString, opens);
    Form& session = showWindow(QStringLiteral("fqdvd"));
    QWidget* w = focusOn(*view, *app, *session.control("Check2"));
    QVERIFY(w != nullptr);
    QStringList menus;
    for (QAction* a : view->mainWindow()->menuBar()->actions())
      if (a->isVisible()) menus << a->text();
    QCOMPARE(menus, QStringList{"&Help"});
    QTest::keyClick(w, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList items;
    QSet<QKeySequence> keys;
    for (QAction* a : menu->actions()) {
      items << a->text();
      if (!a->isSeparator()) keys.insert(QKeySequence::mnemonic(a->text()));
    }
    QCOMPARE(items, QStringList({"&Design Output", "&Method of Control", "&Corrective Action", "", "H&ide"}));
    // A key of its own for every item.
    QCOMPARE(keys.size(), 4);
    QVERIFY(!keys.contains(QKeySequence()));

    QString opened;
    if (!opens.isEmpty())
      whenModalShows([&](QWidget* modal) {
        QVERIFY(modal != nullptr);
        if (const Form* form = app->modalForm()) opened = QString::fromStdString(form->name());
        QTest::keyClick(modal, Qt::Key_Escape);  // Close
      });
    QTest::keyClick(menu, Qt::Key(key));
    QCoreApplication::processEvents();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    if (opens.isEmpty()) {
      // Hidden behind the other sessions, still open.
      QVERIFY(session.shown());
      QVERIFY(app->activeChild() != &session);
    } else {
      QCOMPARE(opened.toLower(), opens);
      QCOMPARE(app->modalForm(), nullptr);
      QCOMPARE(app->activeChild(), &session);
    }
  }
};

KORMIST_GUI_TEST_MAIN(KeysTest, RealKeysTest)

#include "keys_test.moc"
