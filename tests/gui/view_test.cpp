// The Qt view's own duties, offscreen: user actions on real widgets reach the model,
// model changes reach the widgets, menus swap with the active child, modal windows block,
// and the standard dialogs carry what the program asks for.
#include "qt/view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/procseln.h"
#include "app/qmain.h"
#include "app/sescomp.h"
#include "app/startup.h"
#include "forms/app.h"
#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/widgets.h"
#include "support.h"
#include "windows.h"

using guitest::whenModalShows;
using namespace forms;
using kormist::view::FormView;
using kormist::view::MainWindow;
using kormist::view::View;

namespace {

// --- Small windows that exercise the view --------------------------------------------------

class TestMain : public Form {
 public:
  // The forms here go by their names: the tests show, find and destroy them through the app with
  // this text, so it must be unique among the registered forms.
  static constexpr const char* kName = "tmain";
  explicit TestMain(App& application) : Form(application, kName, FormKind::Main) {
    // Places and sizes are in twips, 15 to a pixel at 96 pixels to the inch, so this window asks
    // for 600 by 500 pixels.
    declare({.caption = "Test Main", .at = {0, 0, 9000, 7500}});
    open.onClick = [this] { ++opened; };
  }
  // mnuFile has to stand before the items that take it as their parent, because members are built
  // in the order they are declared. That order is also the order in the menu, where the tests find
  // open at 0, the separator at 1 and flag at 2.
  MenuItem mnuFile{*this, "mnuFile", "&File"};
  MenuItem open{mnuFile, "open", "&Open"};
  // A caption of a single hyphen makes the item a separator.
  MenuItem spacer{mnuFile, "spacer", "-"};
  MenuItem flag{mnuFile, "flag", "&Flag"};
  int opened = 0;
};

// A session page with one control of each kind.
class TestPage : public Form {
 public:
  static constexpr const char* kName = "tpage";
  explicit TestPage(App& application) : Form(application, kName, FormKind::Session) {
    declare({.caption = "Test Page", .at = {0, 0, 6000, 4500}, .back = colour::grey});
    // With one control of each kind, the numbers here are what the building tests compare against:
    // 300, 300, 3000, 1500 twips must come out as 20, 20, 200, 100 pixels.
    frame.declare({.at = {300, 300, 3000, 1500}, .caption = "Choices", .font = timesNewRoman(12)});
    // The place of a control with an .in counts from its container, not from the page. The caption
    // has no ampersand, so the box has no access key until a test gives it one.
    yes.declare({.in = &frame,
                 .at = {150, 450, 900, 300},
                 .caption = "Yes",
                 .back = colour::answerBlue,
                 .font = timesNewRoman(12),
                 .tab = 1});
    caption.declare({.in = &frame,
                     .at = {150, 900, 2500, 300},
                     .caption = "Pick one",
                     .fore = colour::navy,
                     .font = msSansSerif(9.75),
                     .border = true});
    option1.declare({.at = {3600, 300, 1200, 300}, .caption = "One", .tab = 2});
    option2.declare({.at = {3600, 600, 1200, 300}, .caption = "Two", .tab = 3});
    // Tab index 0 although it is declared after other controls: the tab order test starts its walk
    // here and would fail if the view followed the order of declaration.
    notes.declare({.at = {300, 1950, 3000, 900}, .multiLine = true, .tab = 0});
    intro.declare({.at = {3600, 1950, 2100, 900},
                   .text = "Read me",
                   .back = colour::paleGrey,
                   .multiLine = true,
                   .vScroll = true,
                   .discardsTyping = true,
                   .tab = 4});
    // The leading space is there to show that the accessible name is trimmed while the text keeps
    // it. The box is disabled and has no tab index, so it is left out of the tab order the test
    // expects.
    question.declare({.at = {300, 3000, 3000, 600},
                      .text = " 1- Is it so?",
                      .back = colour::questionBlue,
                      .font = timesNewRoman(10.5),
                      .multiLine = true,
                      .discardsTyping = true,
                      .enabled = false,
                      .question = true});
    // In the questions' colour, but not a question.
    person.declare({.at = {3600, 3000, 2100, 375}, .back = colour::questionBlue, .tab = 5});
    ok.declare({.at = {3600, 3600, 900, 375}, .caption = "&OK", .isDefault = true, .tab = 6});
    cancel.declare({.at = {4650, 3600, 900, 375}, .caption = "&Cancel", .isCancel = true, .tab = 7});
    // A line is given by its two end points and not by a place and a size. In pixels it runs from
    // 0, 280 to 400, 280.
    rule.declare({.line = {0, 4200, 6000, 4200}, .lineWidth = 2});

    // Setting the value from code runs this handler as well, so with refuseYes on, the setValue(0)
    // comes back in here. The test for 1 ends that, because the nested run finds 0.
    yes.onClick = [this] {
      ++yesClicks;
      if (refuseYes && yes.value() == 1) yes.setValue(0);
    };
    caption.onClick = [this] { ++captionClicks; };
    caption.onDblClick = [this] { ++captionDblClicks; };
    intro.onDblClick = [this] { ++introDblClicks; };
    ok.onClick = [this] { ++okClicks; };
    cancel.onClick = [this] { ++cancelClicks; };
  }
  Frame frame{*this, "frame"};
  CheckBox yes{*this, "yes"};
  Label caption{*this, "caption"};
  OptionButton option1{*this, "option1"};
  OptionButton option2{*this, "option2"};
  TextBox notes{*this, "notes"};
  TextBox intro{*this, "intro"};
  TextBox question{*this, "question"};
  TextBox person{*this, "person"};
  CommandButton ok{*this, "ok"};
  CommandButton cancel{*this, "cancel"};
  Line rule{*this, "rule"};
  // Set by a test to make the model turn down a tick, so that the widget and the model disagree
  // for a moment after the click.
  bool refuseYes = false;
  int yesClicks = 0, captionClicks = 0, captionDblClicks = 0, introDblClicks = 0, okClicks = 0,
      cancelClicks = 0;
};

// A child window with a menu bar of its own.
class TestPlan : public Form {
 public:
  static constexpr const char* kName = "tplan";
  explicit TestPlan(App& application) : Form(application, kName, FormKind::Plan) {
    declare({.caption = "Test Plan", .at = {300, 300, 4500, 3000}});
    // Counts the runs, so that a test can tell that the menu shown for this window is wired to
    // this form's item.
    saveAs.onClick = [this] { ++saved; };
  }
  MenuItem mnuPlan{*this, "mnuPlan", "&Plan"};
  MenuItem saveAs{mnuPlan, "saveAs", "Save &As"};
  int saved = 0;
};

// A separate window; "Start" shows the modal one and notes when that call returns.
class TestTool : public Form {
 public:
  static constexpr const char* kName = "ttool";
  explicit TestTool(App& application) : Form(application, kName, FormKind::TopLevel) {
    declare({.caption = "Test Tool", .at = {1500, 1500, 3000, 1500}, .fixedBorder = true});
    start.declare({.at = {300, 300, 1200, 375}, .caption = "Start"});
    // showModal does not return until the modal window is gone, so showing is true exactly while
    // this handler waits in it, and returned goes up only afterwards. The modal test reads both
    // from inside the wait.
    start.onClick = [this] {
      showing = true;
      app().showModal(*app().form("tmodal"));
      showing = false;
      ++returned;
    };
  }
  CommandButton start{*this, "start"};
  bool showing = false;
  int returned = 0;
};

// The window TestTool waits for. Its only way out by button is Done, which destroys the form and
// so lets the waiting showModal call return.
class TestModal : public Form {
 public:
  static constexpr const char* kName = "tmodal";
  explicit TestModal(App& application) : Form(application, kName, FormKind::TopLevel) {
    declare({.caption = "Test Modal", .at = {0, 0, 3000, 1500}});
    done.declare({.at = {300, 300, 1200, 375}, .caption = "Done"});
    // Destroying the form, and not merely hiding it, is what the modal test checks: find("tmodal")
    // must give null afterwards.
    done.onClick = [this] { app().destroy(*this); };
  }
  void load() override { centreOnScreen(); }
  CommandButton done{*this, "done"};
};

// Gives the widget the view built for a control, as the Qt class the test expects, or null if it
// is of another class. A TextBox with multiLine is a QTextEdit and one without it a QLineEdit, so
// T depends on how the control was declared.
template <class T>
T* widgetOf(View& view, const Control& control) {
  return qobject_cast<T*>(view.widget(control));
}

}  // namespace

// Qt Test runs each private slot as a test of its own, with init before and cleanup after it, and
// once for each row where a slot of the same name ending in _data supplies rows. A test therefore
// starts with fresh windows and counters at zero and must not rely on what another one left.
class ViewTest : public QObject {
  Q_OBJECT

 private:
  // Declared before app, so that when the fixture itself is destroyed app goes first and view
  // after it.
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

  // Starts a program of the test windows with the main window and the page shown.
  TestPage& startPage() {
    // The main window comes first because the page is a child window that lives in its MDI area.
    // The events are then processed so that geometry and visibility have settled before a test
    // reads them.
    app->show("tmain");
    app->show("tpage");
    QCoreApplication::processEvents();
    return static_cast<TestPage&>(*app->find("tpage"));
  }
  QMenuBar* menuBar() { return view->mainWindow()->menuBar(); }
  // The texts keep their ampersands, so the expected titles are written as "&File" and not "File".
  QStringList menuTitles() {
    QStringList titles;
    for (QAction* a : menuBar()->actions()) titles << a->text();
    return titles;
  }

 private slots:
  void initTestCase() { guitest::quietOffscreenNotes(); }

  void init() {
    guitest::openDesk(view, app);
    // Registering only makes the name known to the app; the form is made when a test first asks
    // for it by that name. It has to happen before any show or form call that uses the name.
    app->registerForm<TestMain>();
    app->registerForm<TestPage>();
    app->registerForm<TestPlan>();
    app->registerForm<TestTool>();
    app->registerForm<TestModal>();
  }

  void cleanup() { guitest::closeDesk(view, app); }

  // --- The edge conversions ---------------------------------------------------------

  void textsChangeLineBreaksAtTheEdge() {
    // The model keeps CR LF and Qt a single LF. Both directions are checked, and then a round trip
    // with outer spaces and an empty line, since any loss there would change a project's text just
    // by showing it.
    QCOMPARE(kormist::view::toQt("one\r\ntwo\r\n"), QStringLiteral("one\ntwo\n"));
    QCOMPARE(kormist::view::fromQt(QStringLiteral("one\ntwo")), std::string("one\r\ntwo"));
    QCOMPARE(kormist::view::fromQt(kormist::view::toQt(" a \r\n\r\n b ")), std::string(" a \r\n\r\n b "));
  }

  // A filter is a run of pairs, description then pattern, split by vertical bars. Each pair
  // becomes one Qt name filter with its patterns in brackets, which is the part Qt matches file
  // names against.
  void fileFiltersBecomeQtNameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    // The pattern has a space before it that must be dropped, and the description already shows
    // it, so nothing is added a second time.
    QTest::newRow("project") << "Text Files (*.prj)| *.prj" << QStringList{"Text Files (*.prj)"};
    QTest::newRow("two pairs") << "Plans (*.txt)|*.txt|All Files (*.*)|*.*"
                               << QStringList{"Plans (*.txt)", "All Files (*.*)"};
    // Semicolons between patterns become spaces, as Qt wants them, and the brackets are added
    // because the description has none.
    QTest::newRow("patterns not shown")
        << "Text Files|*.txt;*.doc" << QStringList{"Text Files (*.txt *.doc)"};
    // The pattern after the bar wins over the one in the description: "Text (*.doc)" with "*.txt"
    // has to list .txt files.
    QTest::newRow("shown patterns differ") << "Text (*.doc)|*.txt" << QStringList{"Text (*.txt)"};
    // With no bar there is a description but no pattern, and the result must match every file
    // instead of none.
    QTest::newRow("no pattern") << "Anything" << QStringList{"Anything (*)"};
    QTest::newRow("empty") << "" << QStringList{};
  }
  void fileFiltersBecomeQtNameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(kormist::view::nameFilters(filter.toStdString()), expected);
  }

  // --- Building ------------------------------------------------------------------------

  void formsAreBuiltOnlyWhenShown() {
    // form makes the form in the model, so find gives it below, but the view builds widgets for it
    // only on a show. That is why formView is null for the plan and not for the page.
    app->form("tplan");  // read, never shown
    TestPage& page = startPage();
    QVERIFY(view->formView(page) != nullptr);
    QVERIFY(view->formView(*app->find("tplan")) == nullptr);
  }

  void controlsSitAtTheirDesignPlaceInTheirContainer() {
    TestPage& page = startPage();
    QWidget* frame = view->widget(page.frame);
    QWidget* yes = view->widget(page.yes);
    QCOMPARE(yes->parentWidget(), frame);
    // The place from the declaration divided by 15: 150, 450, 900, 300 twips give 10, 30, 60, 20
    // pixels, counted from the frame as the parent.
    QCOMPARE(yes->geometry(), QRect(10, 30, 60, 20));
    QCOMPARE(frame->geometry(), QRect(20, 20, 200, 100));
    QCOMPARE(yes->font().pixelSize(), 16);  // 12 pt at 96 pixels to the inch
    QVERIFY(yes->font().bold());
    QCOMPARE(yes->palette().color(QPalette::Window), QColor(151, 173, 232));
    auto* caption = widgetOf<QLabel>(*view, page.caption);
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(caption->frameShape(), QFrame::Box);
    QCOMPARE(caption->font().pixelSize(), 13);  // 9.75 pt
    // A control without a font of its own takes the window's (MS Sans Serif, drawn in its
    // metric twin where it is not installed).
    QVERIFY(QStringList({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")})
                .contains(view->widget(page.option1)->font().family()));
    // Points become pixels by 96/72, so 8.25 points make 11 pixels, as 9.75 made 13 and 12 made 16
    // above.
    QCOMPARE(view->widget(page.option1)->font().pixelSize(), 11);  // the window font, 8.25 pt
    auto* line = qobject_cast<kormist::view::LineWidget*>(view->widget(page.rule));
    QVERIFY(line != nullptr);
    // The end points are compared in the page's own pixels: 4200 twips down is 280 and 6000 across
    // is 400.
    QCOMPARE(line->from(), QPoint(0, 280));
    QCOMPARE(line->to(), QPoint(400, 280));
    QCOMPARE(line->lineWidth(), 2);
  }

  void tabOrderFollowsTheTabIndexes() {
    TestPage& page = startPage();
    QWidget* w = view->widget(page.notes);
    // The controls with tab indexes 1 to 7 in that order; index 0 is where the walk begins. The
    // declaration order differs, with caption, notes and question in between.
    const std::vector<Control*> expected = {&page.yes,    &page.option1, &page.option2, &page.intro,
                                            &page.person, &page.ok,      &page.cancel};
    for (Control* next : expected) {
      // Qt's focus chain is a ring through all widgets of the window, labels and inner parts
      // included, so those that take no focus are stepped over. The inner loop ends because notes,
      // where the walk began, takes focus itself.
      w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
      QCOMPARE(w, view->widget(*next));
    }
  }

  void controlsAreNamedForAssistiveTools() {
    TestPage& page = startPage();
    // What a screen reader would say for each control. Captions lose the access key mark, so "&OK"
    // is read as "OK", and outer spaces are trimmed.
    const std::vector<std::pair<Control*, QString>> names = {
        {&page.yes, "Yes"},
        {&page.option1, "One"},
        {&page.ok, "OK"},
        {&page.cancel, "Cancel"},
        {&page.caption, "Pick one"},
        {&page.frame, "Choices"},
        {&page.question, "1- Is it so?"},  // a question box says its question
        {&page.notes, "notes"},            // no label before it: its own name
        {&page.person, "person"},          // the colour alone makes no question
    };
    for (const auto& [control, name] : names) QCOMPARE(view->widget(*control)->accessibleName(), name);
    // Names follow the model: a new question, a new caption.
    page.question.setText(" 2- And\r\n  that?");
    // The line break and the two spaces after it shrink to one space, because the name is read as
    // a single line.
    QCOMPARE(view->widget(page.question)->accessibleName(), QStringLiteral("2- And that?"));
    // The two uses of the ampersand in one caption: the single one marks the access key and
    // vanishes, the double one stands for a real ampersand and becomes one.
    page.ok.setCaption("&Go && stop");
    QCOMPARE(view->widget(page.ok)->accessibleName(), QStringLiteral("Go & stop"));
  }

  void accessKeysPressButtonsAndCheckBoxes() {
    TestPage& page = startPage();
    // The page declares this caption without an access key, so the test adds one. It also shows
    // that a key given after the widget was built works.
    page.yes.setCaption("&Yes");
    // Shortcuts and keyboard focus only work in the active window, so the test makes the main
    // window active itself and does not wait for the platform to do it.
    QApplication::setActiveWindow(view->mainWindow());
    QWidget* person = view->widget(page.person);
    person->setFocus();
    // A button shows itself pressed for a moment before it is clicked.
    QTest::keyClick(person, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(page.okClicks, 1);
    QTest::keyClick(person, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(page.cancelClicks, 1);
    QTest::keyClick(person, Qt::Key_Y, Qt::AltModifier);
    QTRY_COMPARE(page.yesClicks, 1);
    QCOMPARE(page.yes.value(), 1);
    // Without Alt the letter is typed, not pressed.
    QTest::keyClick(person, Qt::Key_O);
    QCOMPARE(page.okClicks, 1);
    // Exactly one letter: this also shows that the three Alt presses before it left nothing in the
    // box.
    QCOMPARE(page.person.text(), std::string("o"));
  }

  // --- User -> model -------------------------------------------------------------------

  void clickOnCheckBoxRunsItsHandler() {
    TestPage& page = startPage();
    auto* box = widgetOf<QCheckBox>(*view, page.yes);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(page.yes.value(), 1);
    QCOMPARE(page.yesClicks, 1);
    QVERIFY(box->isChecked());
    // The click has to give the control the focus in the model too, not only in Qt.
    QCOMPARE(app->focus(), &page.yes);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(page.yes.value(), 0);
    QVERIFY(!box->isChecked());
  }

  void checkBoxShowsWhatTheModelDecided() {
    TestPage& page = startPage();
    // The click ticks the Qt box by itself, then the handler sets the model back to 0. The box
    // must end unticked, so the view has to bring the widget back to the model's value after the
    // handler has run.
    page.refuseYes = true;
    auto* box = widgetOf<QCheckBox>(*view, page.yes);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(page.yes.value(), 0);
    QVERIFY(!box->isChecked());
  }

  void optionButtonsAreGroupedByTheModel() {
    TestPage& page = startPage();
    QTest::mouseClick(widgetOf<QRadioButton>(*view, page.option1), Qt::LeftButton);
    QTest::mouseClick(widgetOf<QRadioButton>(*view, page.option2), Qt::LeftButton);
    // Selecting option2 must clear option1 in the model as well as on the screen. Both sit
    // directly on the page, which makes them one group.
    QCOMPARE(page.option1.value(), 0);
    QCOMPARE(page.option2.value(), 1);
    QVERIFY(!widgetOf<QRadioButton>(*view, page.option1)->isChecked());
    // A click on the selected one keeps it selected.
    QTest::mouseClick(widgetOf<QRadioButton>(*view, page.option2), Qt::LeftButton);
    QVERIFY(widgetOf<QRadioButton>(*view, page.option2)->isChecked());
  }

  void labelsReportClicksAndDoubleClicks() {
    TestPage& page = startPage();
    QWidget* label = view->widget(page.caption);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(page.captionClicks, 1);
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(page.captionDblClicks, 1);
    // A QTextEdit gets its mouse events through its viewport, so the double click is aimed there;
    // a label takes it directly.
    QTest::mouseDClick(widgetOf<QTextEdit>(*view, page.intro)->viewport(), Qt::LeftButton);
    QCOMPARE(page.introDblClicks, 1);
  }

  void typedTextReachesTheModelWithCrLf() {
    TestPage& page = startPage();
    auto* notes = widgetOf<QTextEdit>(*view, page.notes);
    notes->setFocus();
    QTest::keyClicks(notes, "first");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "second");
    // Return puts one line break in the box, which the model must hold as CR LF.
    QCOMPARE(page.notes.text(), std::string("first\r\nsecond"));
    auto* name = widgetOf<QLineEdit>(*view, page.person);
    // In a text, unlike in a caption, an ampersand has no special meaning and passes through
    // unchanged.
    QTest::keyClicks(name, "Smith & Co");
    QCOMPARE(page.person.text(), std::string("Smith & Co"));
  }

  // A text box holds a text of any length: one read from a project stays whole through
  // the next edit, and so does the default of an input box.
  void longTextsAreNeverCut() {
    TestPage& page = startPage();
    // 40000 is more than the 32767 characters a QLineEdit holds by default, so the test fails if
    // either the text box or the input box keeps Qt's own limit.
    const std::string text(40000, 'x');
    page.person.setText(text);
    auto* name = widgetOf<QLineEdit>(*view, page.person);
    QCOMPARE(name->text().size(), 40000);
    name->setFocus();
    // Puts the cursor behind the last character without selecting anything, so that the typed
    // letter is added and replaces nothing.
    name->end(false);
    QTest::keyClicks(name, "y");
    QCOMPARE(page.person.text(), text + "y");
    // The handler has to be set up before the call that opens the dialog, because that call does
    // not return until the dialog closes. The other tests with modal windows follow the same
    // order.
    whenModalShows([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->findChild<QLineEdit*>()->text().size(), 40000);
      dialog->accept();
    });
    const std::optional<std::string> answer = view->input({.prompt = "Control method:", .defaultText = text});
    QCOMPARE(answer, std::optional<std::string>(text));
  }

  // Typing hands the model only the part that changed: every kind of edit must leave
  // the model holding exactly what the box shows.
  void editsAnywhereInAMultiLineTextReachTheModel() {
    TestPage& page = startPage();
    // Holds every case in which a place in the box differs from a place in the model: a two-byte
    // letter, line breaks of two bytes, and an emoji of four bytes that counts as two units in Qt.
    page.notes.setText("caf\xC3\xA9 one\r\ntwo \xF0\x9F\x98\x80\r\nthree");
    auto* notes = widgetOf<QTextEdit>(*view, page.notes);
    notes->setFocus();
    QTextCursor cursor = notes->textCursor();
    // The box counts 8 units for the first line, 1 for the break, 4 for "two " and 2 for the
    // emoji, which makes 15. In the model's UTF-8 the same place is byte 19: 9 + 2 + 4 + 4.
    cursor.setPosition(15);  // after the emoji, which takes two units
    notes->setTextCursor(cursor);
    QTest::keyClicks(notes, "!");
    QTest::keyClick(notes, Qt::Key_Return);
    QCOMPARE(page.notes.text(), std::string("caf\xC3\xA9 one\r\ntwo \xF0\x9F\x98\x80!\r\n\r\nthree"));
    // The first Backspace takes away the new line break, one unit in the box but two bytes in the
    // model, and the second the exclamation mark. The text is then the one the test began with.
    QTest::keyClick(notes, Qt::Key_Backspace);
    QTest::keyClick(notes, Qt::Key_Backspace);
    QCOMPARE(page.notes.text(), std::string("caf\xC3\xA9 one\r\ntwo \xF0\x9F\x98\x80\r\nthree"));
    // An insertion of several characters with a line break arrives as one change, not as single
    // keys.
    notes->insertPlainText(QStringLiteral("pasted\nlines "));
    QCOMPARE(page.notes.text(), kormist::view::fromQt(notes->toPlainText()));
    // The largest edit there is: everything is removed and the model must end up empty.
    notes->selectAll();
    QTest::keyClick(notes, Qt::Key_Delete);
    QCOMPARE(page.notes.text(), std::string());
    // A text the program set with a lone line feed still ends up as the box shows it.
    page.notes.setText("a\nb");
    // The lone line feed means that the model's text is not what fromQt makes of the box, so
    // places counted in the box do not fit it. The expected text has CR LF even at the break the
    // user never touched.
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, "c");
    QCOMPARE(page.notes.text(), std::string("a\r\nbc"));
  }

  // The model's text is walked eight plain bytes at a time to find where an edit goes:
  // an edit at every place of a text with long plain runs, line breaks and characters
  // of several bytes gives what the box then holds.
  void anEditAtEveryPlaceGivesWhatTheBoxHolds() {
    const std::string model =
        "Wipe the surface with solvent.\r\nDry it caf\xC3\xA9 for ten minutes \xF0\x9F\x98\x80"
        " at room temperature.\r\n\r\nThen check it.";
    // Shorter than the model's text: each CR LF and the accented letter count one unit instead of
    // two bytes, and the emoji two instead of four. Position and removed below count in these
    // units.
    const QString shown = kormist::view::toQt(model);
    // Runs up to and including the size, so that adding at the very end is tried as well.
    for (int position = 0; position <= shown.size(); ++position)
      for (const int removed : {0, 1, 3, 9}) {
        if (position + removed > shown.size()) continue;
        // Never split the emoji's two units, as the box never does.
        const auto inside = [&](int at) { return at > 0 && at < shown.size() && shown[at].isLowSurrogate(); };
        // Both ends of the removed stretch are looked at, since either could fall between the
        // emoji's two units.
        if (inside(position) || inside(position + removed)) continue;
        // Nothing, a letter, and a text with a line break. With nothing removed and nothing added
        // the edit changes nothing, and the model's text must come back as it was.
        for (const QString& added : {QString(), QStringLiteral("x"), QStringLiteral("two\nlines")}) {
          QString after = shown;
          after.replace(position, removed, added);
          // The last argument is the length of the box's text after the edit, in Qt's units. The
          // expected result is built separately, by editing Qt's text and converting the whole of
          // it.
          const std::optional<std::string> edited =
              kormist::view::applyEdit(model, position, removed, added, static_cast<int>(after.size()));
          // The message names the place and the length removed, because a failure inside these
          // loops would otherwise not say which of the many edits it was.
          QVERIFY2(edited.has_value(),
                   qPrintable(QStringLiteral("at %1, %2 removed").arg(position).arg(removed)));
          QCOMPARE(*edited, kormist::view::fromQt(after));
        }
      }
  }

  void boxThatDiscardsTypingKeepsItsText() {
    TestPage& page = startPage();
    auto* intro = widgetOf<QTextEdit>(*view, page.intro);
    intro->setFocus();
    // The box is enabled and takes the focus, so the keys do reach it; neither the widget nor the
    // model may change.
    QTest::keyClicks(intro, "typed over");
    QTest::keyClick(intro, Qt::Key_Backspace);
    QCOMPARE(intro->toPlainText(), QStringLiteral("Read me"));
    QCOMPARE(page.intro.text(), std::string("Read me"));
    // It still selects and scrolls.
    QVERIFY(intro->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QCOMPARE(intro->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void enterAndEscPressTheWindowsButtons() {
    TestPage& page = startPage();
    QWidget* person = view->widget(page.person);
    person->setFocus();
    // Return in a single-line box goes on to the window's default button, and Escape to the button
    // declared with isCancel, although neither has the focus.
    QTest::keyClick(person, Qt::Key_Return);
    QCOMPARE(page.okClicks, 1);
    QTest::keyClick(person, Qt::Key_Escape);
    QCOMPARE(page.cancelClicks, 1);
    QTest::mouseClick(view->widget(page.cancel), Qt::LeftButton);
    QCOMPARE(page.cancelClicks, 2);
    // A click presses the default button once, and so does Enter while it has the focus;
    // it stays the default after.
    auto* ok = widgetOf<QPushButton>(*view, page.ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(page.okClicks, 2);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(page.okClicks, 3);
    // Qt can move the default to whichever button has the focus. Once the focus has left the
    // button and the events are handled, it must still be the default.
    person->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(ok->isDefault());
  }

  void focusFollowsTheModelAndTheUser() {
    TestPage& page = startPage();
    QApplication::setActiveWindow(view->mainWindow());
    page.person.setFocus();
    // Asks the window for its own focus widget, the one it remembers whether or not it is the
    // active window.
    QCOMPARE(view->widget(page.person)->window()->focusWidget(), view->widget(page.person));
    view->widget(page.notes)->setFocus();
    QCOMPARE(app->focus(), &page.notes);
  }

  void userActivationOfAWindowReachesTheModel() {
    app->show("tmain");
    app->show("ttool");
    // The model knows its active window at once, while Qt's activation comes later through events.
    // That is why the checks that wait on Qt use QTRY_COMPARE and this one does not.
    QCOMPARE(app->activeWindow(), app->find("ttool"));
    // The view brings the model's front window forward once the show is done.
    QTRY_COMPARE(QApplication::activeWindow(), view->window(*app->find("ttool")));
    // From here on it goes the other way: Qt activates a window, as a user's click would, and the
    // model has to follow.
    view->mainWindow()->activateWindow();
    QTRY_COMPARE(app->activeWindow(), app->find("tmain"));
    view->window(*app->find("ttool"))->activateWindow();
    QTRY_COMPARE(app->activeWindow(), app->find("ttool"));
  }

  void titleBarCloseGoesThroughTheModel() {
    app->show("tmain");
    TestTool& tool = static_cast<TestTool&>(*app->form("ttool"));
    app->show(tool);
    // Kept because the model can no longer lead to it after the close. The widget must still exist
    // then, as its visibility is read once more at the end.
    QWidget* window = view->window(tool);
    QVERIFY(window->isVisible());
    QVERIFY(!window->close());  // Qt's close is refused; the model destroyed the window
    QVERIFY(app->find("ttool") == nullptr);
    QVERIFY(!window->isVisible());
  }

  // --- Model -> widgets ------------------------------------------------------------------

  void modelChangesReachTheWidgets_data() {
    // The number picks the case in the switch of the test below, so a new row needs a case with
    // the same number.
    QTest::addColumn<int>("change");
    QTest::newRow("text") << 0;
    QTest::newRow("caption") << 1;
    QTest::newRow("value") << 2;
    QTest::newRow("visible") << 3;
    QTest::newRow("enabled") << 4;
    QTest::newRow("option cleared") << 5;
  }
  void modelChangesReachTheWidgets() {
    QFETCH(int, change);
    TestPage& page = startPage();
    const int clicksBefore = page.yesClicks;
    switch (change) {
      case 0:
        page.notes.setText("line one\r\nline two");
        QCOMPARE(widgetOf<QTextEdit>(*view, page.notes)->toPlainText(), QStringLiteral("line one\nline two"));
        QCOMPARE(page.notes.text(), std::string("line one\r\nline two"));  // no echo
        page.person.setText("Inspector");
        QCOMPARE(widgetOf<QLineEdit>(*view, page.person)->text(), QStringLiteral("Inspector"));
        break;
      case 1:
        page.ok.setCaption("&Go on");
        // A button keeps the access key mark, which Qt reads itself. A QLabel with no buddy shows
        // ampersands as they are, so for the label the view has to turn the double one into one.
        QCOMPARE(widgetOf<QPushButton>(*view, page.ok)->text(), QStringLiteral("&Go on"));
        page.caption.setCaption("Fish && Chips");
        QCOMPARE(widgetOf<QLabel>(*view, page.caption)->text(), QStringLiteral("Fish & Chips"));
        page.frame.setCaption("Other");
        QCOMPARE(qobject_cast<kormist::view::FrameBox*>(view->widget(page.frame))->title(),
                 QStringLiteral("Other"));
        break;
      case 2:
        page.yes.setValue(1);
        QVERIFY(widgetOf<QCheckBox>(*view, page.yes)->isChecked());
        // The handler runs because the model's value changed. A second run would mean that ticking
        // the widget had been reported back to the model as if the user had clicked.
        QCOMPARE(page.yesClicks, clicksBefore + 1);  // the model ran the handler once
        break;
      case 3:
        page.frame.setVisible(false);
        QVERIFY(!view->widget(page.frame)->isVisible());
        // The tick box is a child of the frame, so it goes and comes back with it without being
        // changed itself.
        QVERIFY(!view->widget(page.yes)->isVisible());
        page.frame.setVisible(true);
        QVERIFY(view->widget(page.yes)->isVisible());
        break;
      case 4:
        page.ok.setEnabled(false);
        QVERIFY(!view->widget(page.ok)->isEnabled());
        // The click is still sent to the disabled button, and the count of 0 shows that it ran
        // nothing.
        QTest::mouseClick(view->widget(page.ok), Qt::LeftButton);
        QCOMPARE(page.okClicks, 0);
        break;
      case 5: {
        // The model may leave a group with no button selected; the radio button follows.
        auto* one = widgetOf<QRadioButton>(*view, page.option1);
        page.option1.setValue(1);
        QVERIFY(one->isChecked());
        // A Qt radio button in an exclusive group does not let itself be unchecked, so the view
        // has to get round that for a group with no choice. option2 must not be selected in its
        // place either.
        page.option1.setValue(0);
        QCOMPARE(page.option1.value(), 0);
        QVERIFY(!one->isChecked());
        QVERIFY(!widgetOf<QRadioButton>(*view, page.option2)->isChecked());
        break;
      }
    }
  }

  void disabledQuestionBoxKeepsBlackTextOnItsColour() {
    TestPage& page = startPage();
    auto* question = widgetOf<QTextEdit>(*view, page.question);
    QVERIFY(!question->isEnabled());
    // Qt draws disabled text from the palette's Disabled group, grey by default, so the view has
    // to set the black and the question colour there.
    const QPalette pal = question->palette();
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Base), QColor(217, 219, 253));
    // And so it is drawn: the text pixels are black, not greyed.
    const QImage image = question->viewport()->grab().toImage();
    // One pure black pixel is enough, and the loops stop at the first. It may not be there if the
    // text is greyed.
    bool black = false;
    for (int y = 0; y < image.height() && !black; ++y)
      for (int x = 0; x < image.width() && !black; ++x) black = image.pixelColor(x, y) == QColor(0, 0, 0);
    QVERIFY(black);
    // A point three pixels in from the lower right corner, away from the short text, shows the
    // plain background.
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), QColor(217, 219, 253));
  }

  // --- Menus ----------------------------------------------------------------------------

  void menuItemsFollowTheModel() {
    // Fetched before the window is shown; startPage then shows this same form, so the changes made
    // through main below reach the menu on the screen.
    TestMain& main = static_cast<TestMain&>(*app->form("tmain"));
    startPage();
    QCOMPARE(menuTitles(), QStringList{"&File"});
    QMenu* file = menuBar()->actions().first()->menu();
    QCOMPARE(file->actions().size(), 3);
    QVERIFY(file->actions()[1]->isSeparator());
    QAction* flag = file->actions()[2];
    QVERIFY(!flag->isChecked());
    main.flag.setChecked(true);
    QVERIFY(flag->isChecked());
    main.open.setEnabled(false);
    QVERIFY(!file->actions()[0]->isEnabled());
    main.open.setEnabled(true);
    file->actions()[0]->trigger();
    QCOMPARE(main.opened, 1);
    // A click on a menu item checks nothing unless the model says so.
    main.flag.setChecked(false);
    // A checkable Qt action ticks itself when it is triggered, so the view has to set it back to
    // what the model says.
    flag->trigger();
    QVERIFY(!flag->isChecked());
  }

  void childMenuBarReplacesTheMainOneWhileActive() {
    startPage();
    TestPlan& plan = static_cast<TestPlan&>(*app->form("tplan"));
    app->show(plan);
    QCOMPARE(menuTitles(), QStringList{"&Plan"});
    menuBar()->actions().first()->menu()->actions().first()->trigger();
    QCOMPARE(plan.saved, 1);
    // The user activates the page: the main window's bar comes back.
    auto* area = view->mainWindow()->mdiArea();
    // Goes through Qt's MDI area, as a click on the child window would, and not through the app.
    // The model learns of it from the view, and the menu bar follows the model.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->window(*app->find("tpage"))));
    QCOMPARE(app->activeChild(), app->find("tpage"));
    QCOMPARE(menuTitles(), QStringList{"&File"});
    // And the plan's returns with the plan.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->window(plan)));
    QCOMPARE(menuTitles(), QStringList{"&Plan"});
    // With the plan gone the page is the active child again. It has no menus of its own, so the
    // main window's bar is shown.
    app->destroy(plan);
    QCOMPARE(menuTitles(), QStringList{"&File"});
  }

  void childWindowsSitInTheMdiArea() {
    startPage();
    auto* page = qobject_cast<QMdiSubWindow*>(view->window(*app->find("tpage")));
    QVERIFY(page != nullptr);
    QVERIFY(page->isMaximized());
    app->show("tplan");
    auto* plan = qobject_cast<QMdiSubWindow*>(view->window(*app->find("tplan")));
    // Qt's MDI area by default maximizes the next window when the active one is maximized, so the
    // view has to keep the plan at its own size beside a maximized page.
    QVERIFY(!plan->isMaximized());
    // The size is that of the widget inside the frame: 4500 by 3000 twips make 300 by 200 pixels,
    // title bar and border not counted.
    QCOMPARE(plan->widget()->size(), QSize(300, 200));
    QCOMPARE(view->mainWindow()->mdiArea()->activeSubWindow(), plan);
    app->bringToFront(*app->find("tpage"));
    QCOMPARE(view->mainWindow()->mdiArea()->activeSubWindow(), page);
  }

  // --- Modal windows and dialogs -----------------------------------------------------------

  void modalWindowBlocksUntilItCloses() {
    app->show("tmain");
    TestTool& tool = static_cast<TestTool&>(*app->form("ttool"));
    app->show(tool);
    // Set from inside the handler, so the test fails if the handler never got as far as the end of
    // its checks.
    bool checked = false;
    whenModalShows([&](QWidget* modal) {
      QVERIFY(modal != nullptr);
      QCOMPARE(modal, view->window(*app->find("tmodal")));
      QCOMPARE(modal->windowModality(), Qt::ApplicationModal);
      QVERIFY(tool.showing);
      QCOMPARE(tool.returned, 0);
      // The tool window behind it takes no clicks meanwhile.
      QTest::mouseClick(view->widget(tool.start), Qt::LeftButton);
      QCOMPARE(tool.returned, 0);
      auto& dialog = static_cast<TestModal&>(*app->find("tmodal"));
      checked = true;
      // Ends the wait: the form is destroyed, showModal returns in the tool's handler, and only
      // then does the click that opened the window return to the test.
      QTest::mouseClick(view->widget(dialog.done), Qt::LeftButton);
    });
    QTest::mouseClick(view->widget(tool.start), Qt::LeftButton);
    QVERIFY(checked);
    QCOMPARE(tool.returned, 1);
    QVERIFY(app->find("tmodal") == nullptr);
  }

  void messageBoxCarriesWhatTheProgramAsks_data() {
    // The enums travel as int, so that the columns need no type registered with Qt, and are cast
    // back in the test.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("defaultAnswer");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("expectedIcon");
    QTest::addColumn<int>("expectedButtons");
    QTest::addColumn<int>("expectedDefault");
    QTest::newRow("information") << int(Buttons::Ok) << int(Icon::None) << int(Answer::Ok)
                                 << int(QMessageBox::Ok) << int(QMessageBox::NoIcon) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok);
    // The button pressed is not the default one here, nor in the row with three buttons, so an
    // answer simply taken from the default would be noticed.
    QTest::newRow("question") << int(Buttons::YesNo) << int(Icon::Question) << int(Answer::Yes)
                              << int(QMessageBox::No) << int(QMessageBox::Question)
                              << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes);
    QTest::newRow("save file") << int(Buttons::OkCancel) << int(Icon::Question) << int(Answer::Ok)
                               << int(QMessageBox::Cancel) << int(QMessageBox::Question)
                               << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Ok);
    QTest::newRow("warning") << int(Buttons::Ok) << int(Icon::Warning) << int(Answer::Ok)
                             << int(QMessageBox::Ok) << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                             << int(QMessageBox::Ok);
    QTest::newRow("three buttons") << int(Buttons::YesNoCancel) << int(Icon::Critical) << int(Answer::No)
                                   << int(QMessageBox::Yes) << int(QMessageBox::Critical)
                                   << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                   << int(QMessageBox::No);
    QTest::newRow("information icon")
        << int(Buttons::Ok) << int(Icon::Information) << int(Answer::Ok) << int(QMessageBox::Ok)
        << int(QMessageBox::Information) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
  }
  void messageBoxCarriesWhatTheProgramAsks() {
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, defaultAnswer);
    QFETCH(int, press);
    QFETCH(int, expectedIcon);
    QFETCH(int, expectedButtons);
    QFETCH(int, expectedDefault);
    // The outer spaces must survive in text and title, the line break must become Qt's, and the
    // tags must show as plain characters; with Qt's automatic text format they could be taken for
    // markup.
    const MessageBox box{.text = " First line\r\nsecond line <b>not bold</b> ",
                         .title = " A Title",
                         .buttons = Buttons(buttons),
                         .icon = Icon(icon),
                         .defaultButton = Answer(defaultAnswer)};
    bool seen = false;
    whenModalShows([&](QWidget* modal) {
      auto* mb = qobject_cast<QMessageBox*>(modal);
      QVERIFY(mb != nullptr);
      seen = true;
      QCOMPARE(mb->windowTitle(), QStringLiteral(" A Title"));
      QCOMPARE(mb->text(), QStringLiteral(" First line\nsecond line <b>not bold</b> "));
      QCOMPARE(mb->textFormat(), Qt::PlainText);
      QCOMPARE(int(mb->icon()), expectedIcon);
      QCOMPARE(int(mb->standardButtons()), expectedButtons);
      QCOMPARE(mb->defaultButton(), mb->button(QMessageBox::StandardButton(expectedDefault)));
      QTest::mouseClick(mb->button(QMessageBox::StandardButton(press)), Qt::LeftButton);
    });
    const Answer answer = view->message(box);
    QVERIFY(seen);
    // Turns the Qt button that was pressed into the answer the program should get.
    const std::map<int, Answer> answers = {{QMessageBox::Ok, Answer::Ok},
                                           {QMessageBox::Cancel, Answer::Cancel},
                                           {QMessageBox::Yes, Answer::Yes},
                                           {QMessageBox::No, Answer::No}};
    QCOMPARE(int(answer), int(answers.at(press)));
  }

  // Esc and the title bar's close give the box's Cancel, or its OK where OK is all it
  // has. A Yes/No box takes neither: it waits for the user's Yes or No, and offers no
  // close button.
  void messageBoxTakesEscAndCloseOnlyAsCancelOrOk_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("byClose");
    QTest::addColumn<int>("expected");  // the answer, or -1: the box stays for a button
    const struct {
      const char* name;
      Buttons buttons;
      int expected;
    } kinds[] = {{"yes no", Buttons::YesNo, -1},
                 {"ok", Buttons::Ok, int(Answer::Ok)},
                 {"ok cancel", Buttons::OkCancel, int(Answer::Cancel)},
                 {"yes no cancel", Buttons::YesNoCancel, int(Answer::Cancel)}};
    // Four kinds of box, each tried by Esc and by close, make eight rows with names such as "yes
    // no, esc".
    for (const auto& kind : kinds)
      for (const bool byClose : {false, true})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
            QLatin1String(kind.name), byClose ? QStringLiteral("close") : QStringLiteral("esc"))))
            << int(kind.buttons) << byClose << kind.expected;
  }
  void messageBoxTakesEscAndCloseOnlyAsCancelOrOk() {
    QFETCH(int, buttons);
    QFETCH(bool, byClose);
    QFETCH(int, expected);
    // The starting values are the wrong ones for a Yes/No box, so its checks pass only if the
    // handler has set both.
    bool stayed = false;
    bool closeButton = true;
    whenModalShows([&](QWidget* modal) {
      auto* mb = qobject_cast<QMessageBox*>(modal);
      QVERIFY(mb != nullptr);
      closeButton = mb->windowFlags().testFlag(Qt::WindowCloseButtonHint);
      // Tries a second time if the box is still open, so that a Yes/No box must hold out twice.
      // The other kinds close at the first try and end the loop.
      for (int i = 0; i < 2 && mb->isVisible(); ++i) {
        if (byClose)
          mb->close();
        else
          QTest::keyClick(mb->focusWidget() != nullptr ? mb->focusWidget() : mb, Qt::Key_Escape);
        QCoreApplication::processEvents();
      }
      stayed = mb->isVisible();
      // A box that stayed would keep the message call waiting for good, so the test answers it
      // with Yes, the answer expected below for that case.
      if (stayed) QTest::mouseClick(mb->button(QMessageBox::Yes), Qt::LeftButton);
    });
    const Answer answer =
        view->message({.text = "Continue?", .buttons = Buttons(buttons), .defaultButton = Answer::Yes});
    if (expected < 0) {
      QVERIFY2(stayed, "Esc or the close answered a Yes/No box");
      QVERIFY(!closeButton);
      QCOMPARE(int(answer), int(Answer::Yes));
    } else {
      QVERIFY(!stayed);
      QVERIFY(closeButton);
      QCOMPARE(int(answer), expected);
    }
  }

  void inputBoxOffersTheDefaultSelected_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void inputBoxOffersTheDefaultSelected() {
    QFETCH(bool, accept);
    whenModalShows([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("KORMIST"));
      QCOMPARE(dialog->labelText(), QStringLiteral("Control method:\nand instruction"));
      auto* edit = dialog->findChild<QLineEdit*>();
      // The default is selected as a whole, which may happen only once the dialog is up, so the
      // check waits for it. Typing then replaces the text: the answer is "Gauge", not the two
      // joined.
      QTRY_COMPARE(edit->selectedText(), QStringLiteral("Visual check"));
      QTest::keyClicks(edit, "Gauge");
      if (accept)
        dialog->accept();
      else
        dialog->reject();
    });
    // Cancel must give no value at all, which the program can tell apart from an empty text that
    // was accepted.
    const std::optional<std::string> answer =
        view->input({.prompt = "Control method:\r\nand instruction", .defaultText = "Visual check"});
    if (accept)
      QCOMPARE(answer, std::optional<std::string>("Gauge"));
    else
      QVERIFY(!answer.has_value());
  }

  void fileDialogIsQtsOwnWithTheFilter() {
    const QString path = QDir::temp().filePath(QStringLiteral("kormist-view-test.prj"));
    whenModalShows([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
      // The file dialog asks nothing about a file that already exists, so choosing one returns its
      // path straight away.
      QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      QCOMPARE(dialog->nameFilters(), QStringList({"Text Files (*.prj)", "All Files (*.*)"}));
      // The filter index counts from 1, so 2 is the second pair.
      QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("All Files (*.*)"));
      dialog->selectFile(path);
      // accept is protected in QFileDialog, so it is called by name through Qt's meta-object
      // system.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<std::string> chosen =
        view->fileDialog({.mode = FileDialog::Mode::Save,
                          .filter = "Text Files (*.prj)| *.prj|All Files (*.*)|*.*",
                          .filterIndex = 2,
                          .fileName = "old.prj"});
    QCOMPARE(chosen, std::optional<std::string>(path.toStdString()));
    whenModalShows([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
      dialog->reject();
    });
    // No mode is given here, and the handler above expects a dialog for opening, so that has to be
    // the default. Rejecting it gives no value.
    QVERIFY(!view->fileDialog({.filter = "Text Files (*.prj)| *.prj"}).has_value());
  }

  void screenSizeIsInTwips() {
    // The expected size is worked out from Qt's pixels at 15 twips each: a screen 800 pixels wide
    // counts as 12000.
    const QSize pixels = QGuiApplication::primaryScreen()->size();
    const Size size = view->screenSize();
    QCOMPARE(size.width, pixels.width() * 15);
    QCOMPARE(size.height, pixels.height() * 15);
  }

  void endClosesEveryWindowAndLeavesModalLoops() {
    app->show("tmain");
    app->show("ttool");
    whenModalShows([&](QWidget* modal) {
      QVERIFY(modal != nullptr);
      // Ends the program from inside the modal loop. If that did not also end the loop, the
      // showModal call below would never return.
      app->end();
    });
    app->showModal(*app->form("tmodal"));  // returns because the program ended
    QVERIFY(app->ended());
    QVERIFY(!view->mainWindow()->isVisible());
    // The tool form can still be found after the end: its window is closed, but the form has not
    // been destroyed.
    QVERIFY(!view->window(*app->find("ttool"))->isVisible());
  }
};

// --- The program's own windows ------------------------------------------------------------

class RealWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

 private slots:
  void initTestCase() { guitest::quietOffscreenNotes(); }

  // Unlike in the other class, the program's own forms are used here, and a test starts with the
  // "startup" window up and has to get past it with Return to reach the main window.
  void init() { guitest::openProgram(view, app); }

  void cleanup() { guitest::closeDesk(view, app); }

  void splashShowsItsPictureAndGivesCancelTheFocus() {
    auto& splash = static_cast<kormist::Startup&>(*app->find("startup"));
    QWidget* window = view->window(splash);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("KORMIST"));
    QCOMPARE(view->formView(splash)->size(), QSize(356, 319));
    auto* picture = qobject_cast<QLabel*>(view->widget(splash.Picture1));
    QCOMPARE(picture->pixmap().size(), QSize(338, 192));
    // The focus and the default are on different buttons. The tests below send Return to the
    // focused one and count on the window's default button being pressed.
    QCOMPARE(window->focusWidget(), view->widget(splash.Command1));
    QVERIFY(qobject_cast<QPushButton*>(view->widget(splash.Command2))->isDefault());
  }

  void recentProjectsComeFromTheUsersSettings() {
    // Kept as a list: a path with a comma or a line break in it stays one path.
    const std::vector<std::string> odd = {"/data/a, b.prj", "/data/two\nlines.prj", "/data/\xC3\xA9.prj"};
    view->setSettingList("recentProjects", odd);
    // A new View reads the list, so it has to come from the stored settings and not from anything
    // the first view remembers.
    QCOMPARE(View().settingList("recentProjects"), odd);
    // The list as earlier versions kept it: one text, a line break between paths.
    {
      // The inner block matters: QSettings writes its changes out when it is destroyed, which must
      // happen before the next View reads them. remove also clears any keys stored below this one,
      // so nothing of the list form is left.
      QSettings settings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST"));
      settings.remove(QStringLiteral("recentProjects"));
      settings.setValue(QStringLiteral("recentProjects"), QStringLiteral("/data/a&b.prj\n/data/old.prj"));
    }
    QCOMPARE(View().settingList("recentProjects"),
             std::vector<std::string>({"/data/a&b.prj", "/data/old.prj"}));
    // The settings had to be in place before this key, because it is what opens the main window
    // whose File menu is read next.
    QTest::keyClick(view->window(*app->find("startup"))->focusWidget(), Qt::Key_Return);
    MainWindow* main = view->mainWindow();
    QVERIFY(main != nullptr);
    QMenu* file = main->menuBar()->actions().first()->menu();
    // Below a separator of their own, each file by its name, its whole path as the tooltip
    // (there is no status bar to show it in).
    QStringList shown;
    QStringList tips;
    for (QAction* a : file->actions())
      if (a->isVisible()) {
        shown << a->text();
        tips << a->toolTip();
      }
    QCOMPARE(shown, QStringList({"&New Project", "&Open Project", "&Save Project", "",
                                 "Export Decision &Record (HTML)...", "Export Decision Record (&CSV)...", "",
                                 "&Document Control...", "&Issue Revision...", "Compare with Re&vision...",
                                 "Compare with Project &File...", "Chec&k Plan...", "", "&1 a&&b.prj",
                                 "&2 old.prj", "", "E&xit"}));
    // Entries 13 and 14, counted from 0, are the two recent files. The tooltip has the path as it
    // is, while the menu text doubles the ampersand so that it is not taken for an access key.
    QCOMPARE(tips.mid(13, 2), QStringList({"/data/a&b.prj", "/data/old.prj"}));
    QVERIFY(file->toolTipsVisible());
    // Settings outlive the test, so the list is emptied for the tests after it.
    view->setSettingList("recentProjects", {});
  }

  void enterOnTheSplashOpensTheMainWindow() {
    // The key goes to the focused "&Cancel", which leaves Enter to the window.
    QWidget* splash = view->window(*app->find("startup"));
    QTest::keyClick(splash->focusWidget(), Qt::Key_Return);
    QVERIFY(app->find("startup") == nullptr);
    MainWindow* main = view->mainWindow();
    QVERIFY(main != nullptr && main->isVisible());
    auto* selection = qobject_cast<QMdiSubWindow*>(view->window(*app->find("PROCSELN")));
    QVERIFY(selection->isMaximized());
    QCOMPARE(main->mdiArea()->activeSubWindow(), selection);
    QWidget* sessions = view->window(*app->find("SESCOMP"));
    QVERIFY(sessions->isVisible());
    // In front of the program's other windows only: a tool window over the main window.
    QCOMPARE(sessions->windowType(), Qt::Tool);
    QVERIFY(!sessions->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Beside the main window where the screen has room for it, and whole on the screen.
    const QRect free = sessions->screen()->availableGeometry();
    const QRect mainFrame = main->frameGeometry();
    // right() is the last column inside the frame, so adding 9 leaves 8 free columns between the
    // windows. With a width w the last column used is right + 9 + w - 1, which must not pass the
    // last one of the screen; that gives the + 1 on the other side.
    if (mainFrame.right() + 9 + sessions->frameGeometry().width() <= free.right() + 1)
      QTRY_COMPARE(sessions->pos(), QPoint(main->frameGeometry().right() + 9, main->frameGeometry().top()));
    QVERIFY(free.contains(sessions->frameGeometry()));
    QStringList menus;
    for (QAction* a : main->menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, QStringList({"&File", "Quality for &Design", "Quality for &Manufacturing",
                                 "Quality &Plan", "&Help"}));
  }

  // The first steps of a session by keyboard alone: the project's header, removing a
  // stage (Esc keeps it, Enter on the question removes it) and "OK" to the first session.
  void processSelectionByKeyboardAlone() {
    QWidget* splash = view->window(*app->find("startup"));
    QApplication::setActiveWindow(splash);
    QTest::keyClick(splash->focusWidget(), Qt::Key_Return);
    QVERIFY(app->find("PROCSELN") != nullptr);
    auto& selection = static_cast<kormist::Procseln&>(*app->find("PROCSELN"));
    MainWindow* main = view->mainWindow();
    // QApplication::focusWidget gives null while no window of the program is active, and the keys
    // below are sent to whatever it returns.
    QApplication::setActiveWindow(main);
    // QVERIFY returns without a value and cannot be used in a function that gives one back, so a
    // missing focus stops the run with qFatal instead of handing on a null.
    const auto focused = [&] {
      QWidget* w = QApplication::focusWidget();
      if (w == nullptr) qFatal("no widget has the keyboard focus");
      return w;
    };
    // Tab goes round the window until it reaches `control`.
    const auto tabTo = [&](const Control& control) {
      // The limit of 30 steps makes a control that Tab never reaches a failed check and not an
      // endless loop.
      for (int i = 0; i < 30 && focused() != view->widget(control); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
      return focused() == view->widget(control);
    };
    QVERIFY(focused() != nullptr);
    QVERIFY(tabTo(selection.Text1));
    // A text box is named by the label before it; a check box by its caption, trimmed.
    QCOMPARE(focused()->accessibleName(), QStringLiteral("Quality Plan/Inspection Checklist No."));
    QCOMPARE(view->widget(selection.Check1)->accessibleName(), QStringLiteral("Prefitting"));
    QTest::keyClicks(focused(), "QP-7");
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), view->widget(selection.Text2));
    QTest::keyClicks(focused(), "Door panel");
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClicks(focused(), "QA office");
    QCOMPARE(selection.Text1.text(), std::string("QP-7"));
    QCOMPARE(selection.Text2.text(), std::string("Door panel"));
    QCOMPARE(selection.Text3.text(), std::string("QA office"));

    QVERIFY(tabTo(selection.Check1));
    // The keys go where the box sends them, to its focused button first.
    const auto answer = [&](std::vector<Qt::Key> keys) {
      bool asked = false;
      whenModalShows([&asked, keys](QWidget* modal) {
        auto* mb = qobject_cast<QMessageBox*>(modal);
        QVERIFY(mb != nullptr);
        asked = mb->windowTitle() == QStringLiteral(" Prefit Recommendation");
        // A key may close the box, so each one is sent only while it is still open, to the button
        // that has the focus at that moment.
        for (const Qt::Key key : keys)
          if (mb->isVisible()) QTest::keyClick(mb->focusWidget() != nullptr ? mb->focusWidget() : mb, key);
      });
      QTest::keyClick(focused(), Qt::Key_Space);
      // The box gives the activation back to the main window.
      QApplication::setActiveWindow(main);
      return asked;
    };
    // Esc answers no question: Tab goes from Yes to No, Space presses it.
    QVERIFY(answer({Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space}));
    QCOMPARE(selection.Check1.value(), 1);
    QVERIFY(app->form<kormist::MdiMain>().mnupfit.enabled());
    // Return takes the box's default, which is Yes, so the stage is cleared and its menu item is
    // disabled with it.
    QVERIFY(answer({Qt::Key_Return}));
    QCOMPARE(selection.Check1.value(), 0);
    QVERIFY(!app->form<kormist::MdiMain>().mnupfit.enabled());

    QVERIFY(tabTo(selection.Command1));
    bool told = false;
    // The message opens from the Space key below and blocks it until Return is pressed here, so
    // the next form can be looked for as soon as that key call is back.
    whenModalShows([&told](QWidget* modal) {
      auto* mb = qobject_cast<QMessageBox*>(modal);
      QVERIFY(mb != nullptr);
      told = mb->text().startsWith(QStringLiteral("Now starting with"));
      QTest::keyClick(mb, Qt::Key_Return);
    });
    QTest::keyClick(focused(), Qt::Key_Space);
    QVERIFY(told);
    // find makes no form, so a null here would mean that "OK" had not opened the session.
    const Form* review = app->find("fqdsr");
    QVERIFY(review != nullptr && review->shown());
    QCOMPARE(app->activeChild(), review);
  }

  void clearingAStageAsksAndNoKeepsItChecked() {
    QTest::keyClick(view->window(*app->find("startup"))->focusWidget(), Qt::Key_Return);
    auto& selection = static_cast<kormist::Procseln&>(*app->find("PROCSELN"));
    auto* box = qobject_cast<QCheckBox*>(view->widget(selection.Check1));
    QVERIFY(box->isChecked());
    bool asked = false;
    whenModalShows([&](QWidget* modal) {
      auto* mb = qobject_cast<QMessageBox*>(modal);
      QVERIFY(mb != nullptr);
      asked = true;
      QCOMPARE(mb->windowTitle(), QStringLiteral(" Prefit Recommendation"));
      QCOMPARE(mb->icon(), QMessageBox::Question);
      QVERIFY(!box->isChecked());  // the box shows the click while the question is open
      // No puts the model's value back to 1, and the tick box, which Qt had already cleared, has
      // to follow it.
      QTest::mouseClick(mb->button(QMessageBox::No), Qt::LeftButton);
    });
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(selection.Check1.value(), 1);
    QVERIFY(box->isChecked());
  }
};

// Both test classes have Q_OBJECT and are defined in a .cpp file, so the code moc makes for them
// has to be included here, after their definitions.
KORMIST_GUI_TEST_MAIN(ViewTest, RealWindowsTest)

#include "view_test.moc"
