// The window rules every window relies on, shown on small test windows.
#include "forms/app.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace forms {
namespace {

// Stands in for the user and the screen. A box is recorded and answered at once with the preset
// answer, and a modal run lasts as long as its hook, so a test does its checks from inside these
// calls while the window or box is still up.
struct FakePlatform : Platform {
  std::vector<MessageBox> shown;
  Answer answer = Answer::Ok;
  // Both hooks may stay empty: a modal run then returns at once without closing the window, and a
  // box is just recorded and answered.
  std::function<void(Form&)> whileModal;
  std::function<void()> whileBox;
  Answer message(const MessageBox& box) override {
    shown.push_back(box);
    if (whileBox) whileBox();
    return answer;
  }
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const FileDialog&) override { return std::nullopt; }
  void runModal(Form& form) override {
    if (whileModal) whileModal(form);
  }
  void processEvents(int) override {}
  // The same units as the window geometry; the centring test below counts on the width of 19200.
  Size screenSize() const override { return {19200, 15360}; }
};

class Main : public Form {
 public:
  static constexpr const char* kName = "main";
  explicit Main(App& a) : Form(a, kName, FormKind::Main) {}
  MenuItem file{*this, "file", "&File"};
};

class Session : public Form {
 public:
  static constexpr const char* kName = "session";
  explicit Session(App& a) : Form(a, kName, FormKind::Session) {
    // Counts changes of value, whether they come from a user's click or from setValue.
    yes.onClick = [this] { ++yesClicks; };
    // The options are constructed on the window like the other controls; this declaration is what
    // moves them into the frame and so into a group apart from `outside`.
    a1.declare({.in = &frame});
    a2.declare({.in = &frame});
    a1.onClick = [this] { ++optionClicks; };
    a2.onClick = [this] { ++optionClicks; };
  }
  CheckBox yes{*this, "Check1"};
  Frame frame{*this, "Frame1"};
  OptionButton a1{*this, "a1"};
  OptionButton a2{*this, "a2"};
  OptionButton outside{*this, "outside"};
  TextBox intro{*this, "Text1"};
  int loads = 0, yesClicks = 0, optionClicks = 0, activations = 0;
  // The counter belongs to the object, so a window that is closed and created again starts from 0
  // and reads 1 after its own load.
  void load() override {
    ++loads;
    intro.setText("loaded");
  }
  void activated() override { ++activations; }
};

class WithMenu : public Form {
 public:
  static constexpr const char* kName = "withmenu";
  explicit WithMenu(App& a) : Form(a, kName, FormKind::Session) {}
  MenuItem help{*this, "help", "Help"};
};

class Dialog : public Form {
 public:
  static constexpr const char* kName = "dialog";
  explicit Dialog(App& a) : Form(a, kName, FormKind::TopLevel) {
    // The size has to be declared in the constructor, because load() centres the window by it.
    declare({.at = {0, 0, 3000, 1500}});
    // The click handler destroys the window it belongs to, so the object has to outlive the
    // handler; the line after destroy() exercises exactly that.
    ok.onClick = [this] {
      app().destroy(*this);
      text.setText("after destroy");  // the window's own members stay usable to the end
    };
  }
  CommandButton ok{*this, "OK"};
  TextBox text{*this, "Text1"};
  void load() override { centreOnScreen(); }
};

struct AppTest : ::testing::Test {
  FakePlatform platform;
  // Holds a reference to the platform, which is therefore declared first: it is built before the
  // app and outlives it.
  App app{platform};
  AppTest() {
    app.registerForm<Main>();
    app.registerForm<Session>();
    app.registerForm<WithMenu>();
    app.registerForm<Dialog>();
  }
};

// Registering creates nothing, and find() only looks. The first form<Session>() creates and loads
// the window without showing it; later accesses and shows reuse the same object, so loads stays at
// 1.
TEST_F(AppTest, AWindowIsCreatedOnceOnFirstAccessAndStaysHidden) {
  EXPECT_EQ(app.find("session"), nullptr);
  Session& s = app.form<Session>();
  EXPECT_EQ(s.loads, 1);
  EXPECT_FALSE(s.shown());
  EXPECT_EQ(&app.form<Session>(), &s);
  app.show(s);
  app.show(s);
  EXPECT_EQ(s.loads, 1);
  EXPECT_TRUE(s.shown());
  // Lookup by name ignores case: the window is registered as "session".
  EXPECT_EQ(app.find("SESSION"), &s);
  EXPECT_EQ(app.form("no such window"), nullptr);
  EXPECT_FALSE(app.show("no such window"));
}

// After userClose the reference `first` must not be used any more, which is why the test fetches
// the window anew. The new one has an unticked box and has loaded once itself.
TEST_F(AppTest, ClosingAWindowDiscardsItsAnswers) {
  Session& first = app.show<Session>();
  app.userClick(first.yes);
  ASSERT_EQ(first.yes.value(), 1);
  app.userClose(first);
  EXPECT_EQ(app.find("session"), nullptr);
  Session& again = app.show<Session>();
  EXPECT_EQ(again.yes.value(), 0);
  EXPECT_EQ(again.loads, 1);
}

// From 0, setting 1 runs the handler, setting 1 again does not, and setting 0 does: two runs for
// three calls.
TEST_F(AppTest, ACheckBoxHandlerRunsOnEveryChangeOfValueOnly) {
  Session& s = app.form<Session>();
  s.yes.setValue(1);
  s.yes.setValue(1);
  s.yes.setValue(0);
  EXPECT_EQ(s.yesClicks, 2);
}

// The count of 2 comes from the first click on a1 and the first click on a2. `outside` has no
// handler and adds nothing, and a2 losing its value, like a1 before it, is not counted.
TEST_F(AppTest, OptionButtonsFormOneGroupPerContainer) {
  Session& s = app.show<Session>();
  app.userClick(s.outside);
  app.userClick(s.a1);
  EXPECT_EQ(s.a1.value(), 1);
  EXPECT_EQ(s.outside.value(), 1);  // another container, another group
  app.userClick(s.a2);
  EXPECT_EQ(s.a1.value(), 0);
  EXPECT_EQ(s.a2.value(), 1);
  app.userClick(s.a2);  // already selected: nothing runs
  s.a2.setValue(0);     // clearing runs nothing
  EXPECT_EQ(s.optionClicks, 2);
}

// The hook plays the user pressing OK, whose handler destroys the dialog. The reference `d` is
// dead once showModal returns, so the end is checked through find() and modalForm().
TEST_F(AppTest, AModalShowReturnsOnlyWhenTheWindowIsGone) {
  bool ranInside = false;
  platform.whileModal = [&](Form& form) {
    ranInside = true;
    EXPECT_EQ(app.modalForm(), &form);
    app.userClick(*form.control("OK"));
  };
  Dialog& d = app.form<Dialog>();
  // The first access has already run load(), so the window is centred before it is shown: (19200 -
  // 3000) / 2 = 8100.
  EXPECT_EQ(d.geometry().left, (19200 - 3000) / 2);
  app.dispatch([&] { app.showModal(d); });
  EXPECT_TRUE(ranInside);
  EXPECT_EQ(app.find("dialog"), nullptr);
  EXPECT_EQ(app.modalForm(), nullptr);
}

// Main is shown in between so that the dialog is not the active window beforehand. showModal then
// only activates it: the platform's modal run is not entered and the window stays modeless.
TEST_F(AppTest, AModalShowOfAWindowOpenModelessBringsItForward) {
  int modalRuns = 0;
  platform.whileModal = [&](Form&) { ++modalRuns; };
  Dialog& d = app.show<Dialog>();
  app.show<Main>();
  app.dispatch([&] { app.showModal(d); });
  EXPECT_EQ(modalRuns, 0);
  EXPECT_EQ(app.activeWindow(), &d);
  EXPECT_FALSE(d.modal());
}

// A child without menu items, such as Session, leaves the main window's bar in force. Sending
// Session to the back makes WithMenu the active child again, and its bar returns with it.
TEST_F(AppTest, AChildsOwnMenuBarIsInForceWhileItIsActive) {
  app.show<Main>();
  EXPECT_EQ(app.menuBarOwner()->name(), "main");
  WithMenu& w = app.show<WithMenu>();
  EXPECT_EQ(app.menuBarOwner(), &w);
  app.show<Session>();
  EXPECT_EQ(app.menuBarOwner()->name(), "main");
  app.sendToBack(app.form<Session>());
  EXPECT_EQ(app.activeChild(), &w);
  EXPECT_EQ(app.menuBarOwner(), &w);
}

// Showing the session counts 1, and bringing it back from behind WithMenu counts 2. Showing it
// while it is already in front is no change of active child and counts nothing.
TEST_F(AppTest, ActivationRunsWhenAChildComesToTheFront) {
  app.show<Main>();
  Session& s = app.show<Session>();
  EXPECT_EQ(s.activations, 1);
  app.show<WithMenu>();
  app.userActivate(s);
  EXPECT_EQ(s.activations, 2);
  app.show(s);  // already in front
  EXPECT_EQ(s.activations, 2);
}

// ask() puts a Yes/No question under the given title and is true for Yes; info() uses the
// program's own title and a lone OK button. The size is asserted, not just expected, because the
// lines after it index into the list.
TEST_F(AppTest, MessageHelpersUseTheProgramsBoxes) {
  platform.answer = Answer::Yes;
  EXPECT_TRUE(app.ask("Procedural Instruction", "Sure?"));
  app.info("Done.");
  ASSERT_EQ(platform.shown.size(), 2u);
  EXPECT_EQ(platform.shown[0].title, "Procedural Instruction");
  EXPECT_EQ(platform.shown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(platform.shown[0].icon, Icon::Question);
  EXPECT_EQ(platform.shown[0].defaultButton, Answer::Yes);
  EXPECT_EQ(platform.shown[1].title, "KORMIST");
  EXPECT_EQ(platform.shown[1].buttons, Buttons::Ok);
  EXPECT_EQ(platform.shown[1].icon, Icon::None);
}

// No main window is open here, so closing the only window is enough to end the program.
TEST_F(AppTest, TheProgramEndsWithItsLastWindowOrItsMainWindow) {
  Dialog& d = app.show<Dialog>();
  app.userClose(d);
  EXPECT_TRUE(app.ended());
}

// The dialog is still open when the main window closes; the program ends all the same.
TEST_F(AppTest, ClosingTheMainWindowEndsTheProgram) {
  app.show<Main>();
  app.show<Dialog>();
  app.userClose(app.form<Main>());
  EXPECT_TRUE(app.ended());
}

// --- Keys --------------------------------------------------------------------------------

// A window with one control of each kind that takes the focus; it notes the command
// buttons pressed. Tab order: line, check, other, ok, cancel. The default button lies in
// a frame.
class KeyPage : public Form {
 public:
  static constexpr const char* kName = "keypage";
  // The name and the Enter rule are parameters so that KeySplash can reuse these controls under
  // its own name with only that rule changed.
  explicit KeyPage(App& a, const char* name = kName, bool enterAlwaysPressesDefault = false)
      : Form(a, name, FormKind::TopLevel) {
    declare({.enterAlwaysPressesDefault = enterAlwaysPressesDefault});
    ok.declare({.in = &frame, .isDefault = true});
    cancel.declare({.isCancel = true});
    // Each handler captures its button's pointer by value, as the loop variable is gone when it
    // runs. Names are appended, so a button pressed twice would leave "okok" and fail the
    // comparison instead of passing unnoticed.
    for (CommandButton* b : {&other, &ok, &cancel}) b->onClick = [this, b] { pressed += b->name(); };
  }
  TextBox line{*this, "line"};
  CheckBox check{*this, "check"};
  CommandButton other{*this, "other"};
  Frame frame{*this, "frame"};
  CommandButton ok{*this, "ok"};
  CommandButton cancel{*this, "cancel"};
  std::string pressed;
};

// The same window, sending every Enter to its default button.
class KeySplash : public KeyPage {
 public:
  static constexpr const char* kName = "keysplash";
  // Passes its own name on, since the base would otherwise call itself "keypage".
  explicit KeySplash(App& a) : KeyPage(a, kName, true) {}
};

// A window with neither a default nor a cancel button.
class KeyBare : public Form {
 public:
  static constexpr const char* kName = "keybare";
  explicit KeyBare(App& a) : Form(a, kName, FormKind::TopLevel) {
    go.onClick = [this] { pressed += "go"; };
  }
  CheckBox check{*this, "check"};
  CommandButton go{*this, "go"};
  std::string pressed;
};

// One row of the key table: the window, where the focus is, the key, and the button expected to
// react.
struct KeyCase {
  const char* what;
  const char* window;
  const char* focus;  // the control that has the focus
  Key key;
  const char* pressed;  // the button pressed; "" for none
  // Runs after the focus is set, so a row can hide or disable the very control that holds it.
  std::function<void(Form&)> before = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's description instead of
// its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

struct KeyRule : ::testing::TestWithParam<KeyCase> {};

// Checks the rule twice: keyButton() tells which button the key would press, and userPress()
// presses it. The two must agree with each other and with what the window's handlers noted.
TEST_P(KeyRule, PressesTheButtonOfTheKeyOrNone) {
  const KeyCase& c = GetParam();
  FakePlatform platform;
  App app{platform};
  app.registerForm<KeyPage>();
  app.registerForm<KeySplash>();
  app.registerForm<KeyBare>();
  Form& form = *app.form(c.window);
  app.show(form);
  // The focus comes before the row's change. With "other" focused and then hidden, Enter has to
  // fall through to "ok"; in the reverse order the focus would be asked of a hidden control.
  app.setFocus(*form.control(c.focus));
  if (c.before) c.before(form);
  const Control* button = app.keyButton(form, c.key);
  EXPECT_EQ(button == nullptr ? std::string() : button->name(), c.pressed);
  // userPress reports whether a button was pressed, so it must be false exactly for the rows that
  // expect "".
  EXPECT_EQ(app.userPress(form, c.key), *c.pressed != '\0');
  // Comparing with a std::string compares the text, not the pointers. KeyBare keeps its own
  // `pressed`, while KeySplash inherits KeyPage's, so the two casts cover all three windows; a new
  // window type in the table needs its own case here.
  const std::string pressed = c.window == std::string(KeyBare::kName) ? static_cast<KeyBare&>(form).pressed
                                                                      : static_cast<KeyPage&>(form).pressed;
  EXPECT_EQ(pressed, c.pressed);
  // The lookup by name relies on each window of the table having a control named "check".
  EXPECT_EQ(form.control("check")->value(), 0);  // no key ticks a check box
}

// Builds the row's change for a named control. Only the pointer is captured, so the name must
// outlive the table, as a string literal does.
const auto hide = [](const char* control) {
  return [control](Form& f) { f.control(control)->setVisible(false); };
};
const auto disable = [](const char* control) {
  return [control](Form& f) { f.control(control)->setEnabled(false); };
};

// The rows pair up to show the precedence: with the focus on "cancel", Enter presses "cancel" on
// keypage but "ok" on keysplash. Disabling "frame" blocks "ok" without touching the button itself,
// because the button lies inside it.
const KeyCase kKeyCases[] = {
    {"Enter presses the focused command button", "keypage", "other", Key::Enter, "other"},
    {"Enter presses the focused cancel button", "keypage", "cancel", Key::Enter, "cancel"},
    {"Enter presses the focused default button", "keypage", "ok", Key::Enter, "ok"},
    {"Enter on a check box presses the default button", "keypage", "check", Key::Enter, "ok"},
    {"Enter in a text box presses the default button", "keypage", "line", Key::Enter, "ok"},
    {"Enter with the default button hidden does nothing", "keypage", "line", Key::Enter, "", hide("ok")},
    {"Enter with the default button disabled does nothing", "keypage", "check", Key::Enter, "",
     disable("ok")},
    {"Enter with the default button in a disabled frame does nothing", "keypage", "line", Key::Enter, "",
     disable("frame")},
    {"Enter where the focus left a hidden button presses the default", "keypage", "other", Key::Enter, "ok",
     hide("other")},
    {"Enter on a window without a default button does nothing", "keybare", "check", Key::Enter, ""},
    {"Enter on a button of a window without a default presses it", "keybare", "go", Key::Enter, "go"},
    {"Enter where every Enter goes to the default presses it from another button", "keysplash", "cancel",
     Key::Enter, "ok"},
    {"Enter where every Enter goes to the default presses it from a text box", "keysplash", "line",
     Key::Enter, "ok"},
    {"Esc presses the cancel button from any control", "keypage", "other", Key::Esc, "cancel"},
    {"Esc presses the cancel button from a text box", "keypage", "line", Key::Esc, "cancel"},
    {"Esc with the cancel button hidden does nothing", "keypage", "line", Key::Esc, "", hide("cancel")},
    {"Esc with the cancel button disabled does nothing", "keypage", "ok", Key::Esc, "", disable("cancel")},
    {"Esc on a window without a cancel button does nothing", "keybare", "go", Key::Esc, ""},
};
INSTANTIATE_TEST_SUITE_P(Keys, KeyRule, ::testing::ValuesIn(kKeyCases));

// --- What the user can reach --------------------------------------------------------------

// The main window: a menu item and file drops, each counted.
class Desk : public Form {
 public:
  static constexpr const char* kName = "desk";
  explicit Desk(App& a) : Form(a, kName, FormKind::Main) {
    item.onClick = [this] { ++chosen; };
  }
  MenuItem file{*this, "file", "&File"};
  // Built on `file`, which must be declared before it; this makes it an entry of that menu, so
  // hiding the menu puts it out of reach.
  MenuItem item{file, "item", "&Item"};
  int chosen = 0, drops = 0;
  // Takes any path, so when a drop is refused in these tests the refusal comes from the app and
  // not from this window.
  bool acceptsDroppedFile(const std::string&) const override { return true; }
  void fileDropped(const std::string&) override { ++drops; }
};

// A session with a control for each input, and what the input did to it.
class Page : public Form {
 public:
  static constexpr const char* kName = "page";
  explicit Page(App& a) : Form(a, kName, FormKind::Session) {
    check.onClick = [this] { ++clicks; };
    text.onDblClick = [this] { ++dblClicks; };
    ok.declare({.isDefault = true});
    cancel.declare({.isCancel = true});
    ok.onClick = [this] { ++oks; };
    cancel.onClick = [this] { ++cancels; };
    // Gives the reach test a control that can be blocked through its container while it is itself
    // enabled and visible.
    inner.declare({.in = &frame});
  }
  CheckBox check{*this, "check"};
  TextBox text{*this, "text"};
  CommandButton ok{*this, "ok"};
  CommandButton cancel{*this, "cancel"};
  Frame frame{*this, "frame"};
  CheckBox inner{*this, "inner"};
  int clicks = 0, dblClicks = 0, oks = 0, cancels = 0;
};

// Another session, in front of the page.
class Front : public Form {
 public:
  static constexpr const char* kName = "front";
  explicit Front(App& a) : Form(a, kName, FormKind::Session) {}
};

// A modal window, which can show another one.
class Modal : public Form {
 public:
  static constexpr const char* kName = "modal";
  // The button is neither default nor cancel, so Enter presses it only because it holds the focus
  // as the window's one control.
  explicit Modal(App& a, const char* name = kName) : Form(a, name, FormKind::TopLevel) {
    ok.onClick = [this] { ++oks; };
  }
  CommandButton ok{*this, "ok"};
  int oks = 0;
};

// A second name for the same window, so that two modal windows can be open at once, one over the
// other.
class Inner : public Modal {
 public:
  static constexpr const char* kName = "inner";
  explicit Inner(App& a) : Modal(a, kName) {}
};

// The order of the shows matters: Front comes last, so the page starts out shown but not active,
// and the activation input has something to change.
struct Reach : ::testing::Test {
  FakePlatform platform;
  App app{platform};
  Desk* desk = nullptr;
  Page* page = nullptr;
  Reach() {
    app.registerForm<Desk>();
    app.registerForm<Page>();
    app.registerForm<Front>();
    app.registerForm<Modal>();
    app.registerForm<Inner>();
    desk = &app.show<Desk>();
    page = &app.show<Page>();
    app.show<Front>();
  }
};

// Every input the user has, and whether it reached the window.
struct Input {
  const char* what;
  std::function<void(App&, Desk&, Page&)> act;
  // Must be false before the input acts and true after it, since the tests expect both outcomes
  // from the same check.
  std::function<bool(App&, const Desk&, const Page&)> reached;
};

// Each row pairs one input with the trace it leaves. The close row looks the page up by name and
// does not read it, because a page that was closed is no longer there to ask.
const Input kInputs[] = {
    {"click", [](App& a, Desk&, Page& p) { a.userClick(p.check); },
     [](App&, const Desk&, const Page& p) { return p.clicks == 1 && p.check.value() == 1; }},
    {"double click", [](App& a, Desk&, Page& p) { a.userDblClick(p.text); },
     [](App&, const Desk&, const Page& p) { return p.dblClicks == 1; }},
    {"typing", [](App& a, Desk&, Page& p) { a.userType(p.text, "typed", true); },
     [](App&, const Desk&, const Page& p) { return p.text.text() == "typed"; }},
    {"an edit", [](App& a, Desk&, Page& p) { a.userEdited(p.text, "edited"); },
     [](App&, const Desk&, const Page& p) { return p.text.text() == "edited"; }},
    {"Enter", [](App& a, Desk&, Page& p) { a.userPress(p, Key::Enter); },
     [](App&, const Desk&, const Page& p) { return p.oks == 1; }},
    {"Esc", [](App& a, Desk&, Page& p) { a.userPress(p, Key::Esc); },
     [](App&, const Desk&, const Page& p) { return p.cancels == 1; }},
    {"activation", [](App& a, Desk&, Page& p) { a.userActivate(p); },
     [](App& a, const Desk&, const Page& p) { return a.activeChild() == &p; }},
    {"close", [](App& a, Desk&, Page& p) { a.userClose(p); },
     [](App& a, const Desk&, const Page&) { return a.find("page") == nullptr; }},
    {"menu choice", [](App& a, Desk& d, Page&) { a.userChoose(d.item); },
     [](App&, const Desk& d, const Page&) { return d.chosen == 1; }},
    {"file drop", [](App& a, Desk&, Page&) { a.userDropFile("plan.prj"); },
     [](App&, const Desk& d, const Page&) { return d.drops == 1; }},
};

void PrintTo(const Input& input, std::ostream* os) { *os << input.what; }

// Reach is already a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct EveryInput : Reach, ::testing::WithParamInterface<Input> {};

// The counterpart of the two tests below: it shows that every input does work when nothing holds
// it, so a refusal there means something.
TEST_P(EveryInput, ReachesAShownWindow) {
  const Input& input = GetParam();
  app.dispatch([&] { input.act(app, *desk, *page); });
  EXPECT_TRUE(input.reached(app, *desk, *page));
}

// The input is tried from inside the modal run, where it must leave no trace, and again after the
// modal window is gone, where it must work. This shows that it was held off only for that time and
// that a refused input is not carried out later.
TEST_P(EveryInput, NeverReachesAWindowBehindAModalOne) {
  const Input& input = GetParam();
  int ran = 0;
  platform.whileModal = [&](Form& modal) {
    ++ran;
    EXPECT_EQ(app.refusal(*page), "the modal window modal is open");
    EXPECT_EQ(app.refusal(*desk), "the modal window modal is open");
    input.act(app, *desk, *page);
    EXPECT_FALSE(input.reached(app, *desk, *page));
    // The desk itself accepts every file, so this false comes from the open modal window.
    EXPECT_FALSE(app.acceptsDroppedFile("plan.prj"));
    // The modal window itself takes the user's input.
    EXPECT_EQ(app.refusal(modal), "");
    app.userPress(modal, Key::Enter);
    EXPECT_EQ(static_cast<Modal&>(modal).oks, 1);
    // Hiding the window is what gives the input back to the others; the hook's return merely ends
    // the platform's modal run.
    app.hide(modal);
  };
  app.dispatch([&] { app.showModal(app.form<Modal>()); });
  // The checks above sit in the hook, so without this count a modal run that never started would
  // pass the test.
  EXPECT_EQ(ran, 1);
  // Once the modal window is gone the input reaches the window again.
  EXPECT_EQ(app.refusal(*page), "");
  app.dispatch([&] { input.act(app, *desk, *page); });
  EXPECT_TRUE(input.reached(app, *desk, *page));
}

// info() reaches the platform's message(), which runs the hook before it returns, so the input is
// tried while the box is open.
TEST_P(EveryInput, NeverReachesAnyWindowWhileABoxIsUp) {
  const Input& input = GetParam();
  int ran = 0;
  platform.whileBox = [&] {
    ++ran;
    EXPECT_EQ(app.refusal(*page), "a box is open");
    input.act(app, *desk, *page);
    EXPECT_FALSE(input.reached(app, *desk, *page));
  };
  app.info("Careful");
  EXPECT_EQ(ran, 1);
}

// GoogleTest takes only letters, digits and underscores in parameter names, so "double click"
// becomes "doubleclick". Descriptions must stay distinct after this, as duplicate names are
// rejected.
INSTANTIATE_TEST_SUITE_P(Inputs, EveryInput, ::testing::ValuesIn(kInputs), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

// One hook serves both windows and is entered again while its first run waits: the outer window
// shows the inner one, whose run records the outer and itself, raises a box and hides itself. Only
// then does the outer run go on, so "outer again" is recorded last.
TEST_F(Reach, TheInnermostModalWindowOrBoxHoldsTheInput) {
  std::vector<std::string> seen;
  platform.whileModal = [&](Form& modal) {
    if (modal.name() == "modal") {
      app.showModal(app.form<Inner>());
      seen.push_back("outer again: " + app.refusal(modal));
      app.hide(modal);
      // Keeps the outer run from falling into the steps meant for the inner window.
      return;
    }
    seen.push_back("outer: " + app.refusal(app.form<Modal>()));
    seen.push_back("inner: " + app.refusal(modal));
    app.info("Careful");
    // A modal window hidden, though its handler still waits, holds nothing.
    app.hide(modal);
    // The inner window's run has not returned yet, but the hold has already passed back to the
    // outer window, which the message names.
    seen.push_back("page, inner hidden: " + app.refusal(*page));
  };
  // A box outranks even the innermost modal window, which took input a moment earlier.
  platform.whileBox = [&] { seen.push_back("inner under a box: " + app.refusal(app.form<Inner>())); };
  app.dispatch([&] { app.showModal(app.form<Modal>()); });
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "outer: the modal window inner is open", "inner: ", "inner under a box: a box is open",
                      "page, inner hidden: the modal window modal is open", "outer again: "}));
  EXPECT_FALSE(app.inputHeld());
}

// Goes from the narrowest reason to the widest. Earlier blocks are mostly left in place, which
// shows which reason wins when several apply.
TEST_F(Reach, SaysWhyAControlOrAnItemIsOutOfReach) {
  EXPECT_EQ(app.refusal(page->check), "");
  page->check.setEnabled(false);
  EXPECT_EQ(app.refusal(page->check), "page.check is disabled");
  page->text.setVisible(false);
  EXPECT_EQ(app.refusal(page->text), "page.text is hidden");
  page->frame.setEnabled(false);
  EXPECT_EQ(app.refusal(page->inner), "page.inner is inside frame, which is disabled");
  // The frame is still disabled from the step before; being hidden is the reason given first.
  page->frame.setVisible(false);
  EXPECT_EQ(app.refusal(page->inner), "page.inner is inside frame, which is hidden");
  desk->item.setEnabled(false);
  EXPECT_EQ(app.refusal(desk->item), "menu item item is disabled");
  // Enabled again so that the hidden menu is the only thing in the item's way.
  desk->item.setEnabled(true);
  desk->file.setVisible(false);
  EXPECT_EQ(app.refusal(desk->item), "item's menu file is hidden");
  app.hide(*page);
  EXPECT_EQ(app.refusal(*page), "page is hidden");
  // The check box is still disabled, yet the window's own state is reported before the control's.
  EXPECT_EQ(app.refusal(page->check), "page is hidden");
  app.end();
  // The desk is neither hidden nor behind a modal window; the end of the program alone puts it out
  // of reach.
  EXPECT_EQ(app.refusal(*desk), "the program has ended");
}

}  // namespace
}  // namespace forms
