// What assistive technology is told of the windows, through Qt's accessibility
// interfaces (what the AT-SPI bridge hands on to screen readers): option buttons are
// radio buttons in the groups the model keeps, toggling a box from assistive technology
// is a click the window hears, an answer is described by its question, boxes no label
// names are named by what they are, and Process Selection's child window has a name
// although its caption is empty.
#include <QAccessible>
#include <QApplication>
#include <QMdiSubWindow>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/procseln.h"
#include "app/qmain.h"
#include "app/startup.h"
#include "design/fqdsr.h"
#include "design/fqdvd.h"
#include "forms/app.h"
#include "manufacturing/fqpass.h"
#include "manufacturing/fqpfinsp.h"
#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/view.h"
#include "support.h"
#include "windows.h"

using namespace forms;
using kormist::view::View;

namespace {

// A main form with no controls of its own; start(false) shows it before AnswersPage, which is a
// session form.
class AnswersMain : public Form {
 public:
  static constexpr const char* kName = "amain";
  explicit AnswersMain(App& application) : Form(application, kName, FormKind::Main) {
    declare({.caption = "Answers Main", .at = {0, 0, 9000, 7500}});
  }
};

// A question with its Yes and No, and two option groups: one in a frame, one on the
// window itself.
class AnswersPage : public Form {
 public:
  // The name start() shows the page by and page() finds it by, so all three have to agree.
  static constexpr const char* kName = "apage";
  explicit AnswersPage(App& application) : Form(application, kName, FormKind::Session) {
    declare({.caption = "Answers", .at = {0, 0, 6000, 4500}});
    // The text starts with a space on purpose: the tests expect the description "1- Is it so?"
    // without it.
    question.declare({.at = {300, 300, 3000, 600},
                      .text = " 1- Is it so?",
                      .multiLine = true,
                      .enabled = false,
                      .question = true});
    // answers ties the box to the question it belongs to, and the description tests rest on that
    // link. The "&" marks the mnemonic and is not part of the accessible name, which is expected
    // to be "Yes".
    yes.declare({.at = {450, 600, 700, 255}, .caption = "&Yes", .answers = &question});
    no.declare({.at = {2100, 600, 700, 255}, .caption = "No", .answers = &question});
    frame.declare({.at = {300, 1200, 3000, 1200}, .caption = "Kind"});
    // Positions inside the frame count from the frame, not from the window: 300 down is within the
    // frame's height of 1200, while the frame itself starts at 1200.
    first.declare({.in = &frame, .at = {150, 300, 1200, 255}, .caption = "First"});
    second.declare({.in = &frame, .at = {150, 700, 1200, 255}, .caption = "Second"});
    // These two have no .in, so they lie on the window itself and form the second group.
    left.declare({.at = {3600, 300, 1200, 255}, .caption = "Left"});
    right.declare({.at = {3600, 700, 1200, 255}, .caption = "Right"});
    yes.onClick = [this] { ++yesClicks; };
    first.onClick = [this] { ++firstClicks; };
  }
  // The controls are members, constructed before the constructor's body runs, so the pointers to
  // question and frame passed to declare() there refer to finished objects that live as long as
  // the page.
  TextBox question{*this, "question"};
  CheckBox yes{*this, "yes"};
  CheckBox no{*this, "no"};
  Frame frame{*this, "frame"};
  OptionButton first{*this, "first"};
  OptionButton second{*this, "second"};
  OptionButton left{*this, "left"};
  OptionButton right{*this, "right"};
  // Counted in the click handlers, so that a test can tell a click the window heard from a box
  // whose value merely changed.
  int yesClicks = 0, firstClicks = 0;
};

// Goes from a control to its widget and from there to Qt's interface for it. Qt owns and caches
// that interface: callers must not delete it, and may keep it while the widget lives, as the
// toggle test does.
QAccessibleInterface* describedAs(const View& view, const Control& control) {
  return QAccessible::queryAccessibleInterface(view.widget(control));
}

}  // namespace

// Each test opens its own desk through start() and reaches the controls through describedAs();
// nothing carries over from one test to the next.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  // Declared before app, so that it is destroyed after it should cleanup() not have emptied both.
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

  // With realWindows the program itself runs, up to its main window; without, just the two small
  // forms above are registered and shown. A test has to call this first, as view and app are empty
  // until then.
  void start(bool realWindows) {
    guitest::openDesk(view, app);
    if (realWindows) {
      guitest::startProgram(*app);
      app->userClick(app->form<kormist::Startup>().Command2);  // "&OK": the main window
    } else {
      // Both forms are registered first, because show() is given no more than their names.
      app->registerForm<AnswersMain>();
      app->registerForm<AnswersPage>();
      app->show("amain");
      app->show("apage");
    }
    // Handles the events that showing the windows has queued, before a test looks at the widgets.
    QCoreApplication::processEvents();
  }
  // Valid after start(false) only: start(true) does not register this page, and the cast does not
  // check what find() returned.
  AnswersPage& page() { return static_cast<AnswersPage&>(*app->find("apage")); }

 private slots:
  void initTestCase() { guitest::quietOffscreenNotes(); }
  // QtTest runs this after every test and every data row, failed ones too, so the next start()
  // finds no desk left open.
  void cleanup() { guitest::closeDesk(view, app); }

  // --- Option buttons ----------------------------------------------------------------

  void optionButtonsAreRadioButtonsInTheirGroups() {
    start(false);
    AnswersPage& p = page();
    // Takes in both groups, framed and unframed, before anything is chosen: all four have to be
    // checkable and none checked.
    for (const Control* option : {&p.first, &p.second, &p.left, &p.right}) {
      QAccessibleInterface* described = describedAs(*view, *option);
      QVERIFY(described != nullptr);
      QCOMPARE(described->role(), QAccessible::RadioButton);
      QVERIFY(described->state().checkable);
      QVERIFY(!described->state().checked);
    }
    // Set from code rather than by a click: the interface has to report the value however it came
    // about.
    p.second.setValue(1);
    QVERIFY(describedAs(*view, p.second)->state().checked);
    QVERIFY(!describedAs(*view, p.first)->state().checked);
    // A group is the options of one container: the frame, a group named by its
    // caption, or the window.
    QAccessibleInterface* kind = describedAs(*view, p.first)->parent();
    // Compared by the object behind the interface: the parent has to be the frame's own widget,
    // not just some group that happens to have the same name.
    QCOMPARE(kind->object(), view->widget(p.frame));
    QCOMPARE(kind->role(), QAccessible::Grouping);
    QCOMPARE(kind->text(QAccessible::Name), QStringLiteral("Kind"));
    QCOMPARE(describedAs(*view, p.second)->parent()->object(), kind->object());
    QAccessibleInterface* window = describedAs(*view, p.left)->parent();
    // Options without a frame have the form's view as parent, so left and right share a group that
    // first and second are not in.
    QCOMPARE(window->object(), view->formView(p));
    QCOMPARE(describedAs(*view, p.right)->parent()->object(), window->object());
    // Check boxes stay check boxes.
    QCOMPARE(describedAs(*view, p.yes)->role(), QAccessible::CheckBox);
    QCOMPARE(describedAs(*view, p.yes)->text(QAccessible::Name), QStringLiteral("Yes"));
  }

  void theProgramsOptionButtonsAreRadioButtons() {
    start(true);
    auto& assembly = app->form<kormist::Fqpass>();
    auto& inspection = app->form<kormist::Fqpfinsp>();
    app->show(assembly);
    app->show(inspection);
    app->show<kormist::Fqdsr>();
    QCoreApplication::processEvents();
    // Options from three different windows, held as pointers to their common base so that one loop
    // can check them all.
    const std::vector<const Control*> options = {&assembly.optlolo, &assembly.opthihi, &inspection.opt100,
                                                 &inspection.optman, &app->form<kormist::Fqdsr>().yes};
    for (const Control* option : options)
      QCOMPARE(describedAs(*view, *option)->role(), QAccessible::RadioButton);
    // Final Inspection's three groups are its three frames.
    QCOMPARE(describedAs(*view, inspection.optsampl)->parent()->object(), view->widget(inspection.Frame3));
    QCOMPARE(describedAs(*view, inspection.optvis)->parent()->object(), view->widget(inspection.Frame2));
    QCOMPARE(describedAs(*view, inspection.optvis)->parent()->text(QAccessible::Name),
             QStringLiteral("Type"));
  }

  // Assistive technology toggles a box by its action; the window must hear it as the
  // user's click, or the box and the window's answers part.
  void toggleFromAssistiveTechnologyIsAClick() {
    // Goes through the interface alone, as a screen reader would, and then looks at three things:
    // the click handler ran, the control's value changed, and the interface reports the new state.
    start(false);
    AnswersPage& p = page();
    QAccessibleInterface* yes = describedAs(*view, p.yes);
    // QVERIFY leaves the test when it fails, so the lines below never use a null action interface.
    QVERIFY(yes->actionInterface() != nullptr);
    QVERIFY(yes->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    yes->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The click need not have arrived when doAction() returns, so this runs the event loop until
    // the count is 1 or the wait times out. A second click would show as 2 and fail. The value and
    // state are compared after it, when the click has been handled.
    QTRY_COMPARE(p.yesClicks, 1);
    QCOMPARE(p.yes.value(), 1);
    QVERIFY(yes->state().checked);
    QAccessibleInterface* first = describedAs(*view, p.first);
    first->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(p.firstClicks, 1);
    QCOMPARE(p.first.value(), 1);
    // A control the window has disabled offers nothing to do.
    p.no.setEnabled(false);
    // The action must vanish from the list, so that assistive technology does not offer a toggle
    // the window would refuse.
    QVERIFY(!describedAs(*view, p.no)
                 ->actionInterface()
                 ->actionNames()
                 .contains(QAccessibleActionInterface::toggleAction()));
  }

  // --- Answers and their questions ---------------------------------------------------

  void answersAreDescribedByTheirQuestion() {
    start(false);
    AnswersPage& p = page();
    QCOMPARE(describedAs(*view, p.yes)->text(QAccessible::Description), QStringLiteral("1- Is it so?"));
    QCOMPARE(describedAs(*view, p.no)->text(QAccessible::Description), QStringLiteral("1- Is it so?"));
    // An option that declares no question gets an empty description, not that of a question
    // nearby.
    QCOMPARE(describedAs(*view, p.left)->text(QAccessible::Description), QString());
    // A new question, a new description.
    p.question.setText(" 2- Or\r\n  not?");
    // Shows two things: the description follows setText() without the window being shown again,
    // and white space is tidied. The leading space goes, and the line break with the two spaces
    // after it becomes one space, giving "2- Or not?".
    QCOMPARE(describedAs(*view, p.yes)->text(QAccessible::Description), QStringLiteral("2- Or not?"));
  }

  // Each row names a window and a control as the program registers them, then the whole question
  // expected, on one line.
  void theProgramsAnswersAreDescribedByTheirQuestion_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    // The numbers in the control names do not follow the answers' order: here Check2 is Yes and
    // Check1, in the next row, is No.
    QTest::newRow("Assembly, Yes") << "fqpass"
                                   << "Check2"
                                   << "1- Have all the quality requirements been defined?";
    QTest::newRow("Assembly, No") << "fqpass"
                                  << "Check1"
                                  << "1- Have all the quality requirements been defined?";
    // Same window as the rows above but its second question, so a description taken from the
    // window's first question would fail here.
    QTest::newRow("Assembly, an option")
        << "fqpass"
        << "opthilo"
        << "2- What are the production rate and level of mechanisation?(click on \"i\" for further details)";
    QTest::newRow("Specification Review, beside its question")
        << "fqdsr"
        << "no"
        << "Do the specifications conform to; A- Customer's requirements B- Production line requirements C- "
           "Health & safety requirements D- Design change specifications E- Service and maintenance team "
           "requirements.";
    QTest::newRow("Verification of Design, a sub-section")
        << "fqdvd"
        << "Check5"
        << "2- What is innovative about this design? ( Use the mentioned sub-section in the introductory "
           "text.)";
    QTest::newRow("Final Inspection, an option in a frame")
        << "fqpfinsp"
        << "optauto"
        << "2- Which one of the following definitions fits best with your inspection method?";
    // This window is reached by its name alone; its class is not needed here.
    QTest::newRow("Pre-use Storage and Service, in a frame")
        << "fqppuss"
        << "Check10"
        << "2- Has any quality control been applied to this process?";
  }
  void theProgramsAnswersAreDescribedByTheirQuestion() {
    QFETCH(QString, window);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    // Every row starts the program afresh, so no row depends on windows an earlier one opened.
    start(true);
    Form* form = app->form(window.toStdString());
    app->show(*form);
    QCoreApplication::processEvents();
    Control* control = form->control(answer.toStdString());
    // A control name misspelt in a row fails here instead of being dereferenced below.
    QVERIFY(control != nullptr);
    QCOMPARE(describedAs(*view, *control)->text(QAccessible::Description), question);
  }

  // --- Names -------------------------------------------------------------------------

  void boxesAreNamedByWhatTheyAre_data() {
    // Text1 occurs in several rows with different names expected, such as "Introduction" in fqdsr
    // and "Design Output" in vdoput: a control's own name does not settle what the box is called.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("Process Selection's introduction") << "PROCSELN"
                                                      << "Text4"
                                                      << "Introduction";
    QTest::newRow("Specification Review's introduction") << "fqdsr"
                                                         << "Text1"
                                                         << "Introduction";
    QTest::newRow("a display-only introduction") << "fqpass"
                                                 << "Text1"
                                                 << "Introduction";
    QTest::newRow("the assessment line") << "fqdvd"
                                         << "Text5"
                                         << "Assessment and verification";
    QTest::newRow("a reference window's text") << "vdoput"
                                               << "Text1"
                                               << "Design Output";
    QTest::newRow("a stage's control text") << "fqpfit"
                                            << "pfitctl"
                                            << "Control method and instruction";
    QTest::newRow("a stage's record text") << "fqpass"
                                           << "disprcd"
                                           << "Recorded parameters and recording instruction";
    QTest::newRow("a group's specifications") << "fqdsr"
                                              << "safetytxt"
                                              << "Safety Requirements";
    // The one row whose name comes from a label in the window.
    QTest::newRow("named by the label before it") << "fqpass"
                                                  << "Text3"
                                                  << "Information Box";
  }
  void boxesAreNamedByWhatTheyAre() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, name);
    start(true);
    Form* form = app->form(window.toStdString());
    app->show(*form);
    QCoreApplication::processEvents();
    QCOMPARE(describedAs(*view, *form->control(box.toStdString()))->text(QAccessible::Name), name);
  }

  // Its caption stays empty, so the main window's caption stays "KORMIST".
  void processSelectionsWindowIsNamedForAssistiveTechnologyOnly() {
    start(true);
    auto& selection = app->form<kormist::Procseln>();
    // The cast gives null for anything but an MDI child window, which the next line rules out.
    auto* window = qobject_cast<QMdiSubWindow*>(view->window(selection));
    QVERIFY(window != nullptr);
    // The accessible name and the window title are separate: the first has to be set while the
    // second, compared below, stays empty.
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name),
             QStringLiteral("Process Selection"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    QCOMPARE(window->windowTitle(), QString());
    QCOMPARE(view->mainWindow()->windowTitle(), QStringLiteral("KORMIST"));
    // Its one child is its client area, as for every child window.
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->childCount(), 1);
    // The child has to be the form's view, so that a reader going down from the window gets to the
    // controls.
    QCOMPARE(QAccessible::queryAccessibleInterface(window)->child(0)->object(), view->formView(selection));
    // A child window with a caption is named by it.
    app->show<kormist::Fqdsr>();
    QCoreApplication::processEvents();
    // The counterpart: here the name is the caption, so the special name above does not spread to
    // other windows.
    QCOMPARE(QAccessible::queryAccessibleInterface(view->window(app->form<kormist::Fqdsr>()))
                 ->text(QAccessible::Name),
             QStringLiteral("Specification Review"));
  }
};

// The test class is defined in a .cpp file, so its moc output has to be included below; without it
// the functions Q_OBJECT declares would have no definition.
KORMIST_GUI_TEST_MAIN(AccessibilityTest)

#include "accessibility_test.moc"
