// The window rules every window relies on, shown on small test windows.
#include "forms/app.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace forms {
namespace {

// Stands in for the desktop so that a test can play the user. Message boxes are recorded in shown
// and get the preset answer, while input boxes and file dialogs come back cancelled. A modal run
// is handed to whileModal, which acts on the window from inside the modal call.
struct FakePlatform : Platform {
  std::vector<MessageBox> shown;
  Answer answer = Answer::Ok;
  std::function<void(Form&)> whileModal;
  Answer message(const MessageBox& box) override {
    shown.push_back(box);
    return answer;
  }
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const FileDialog&) override { return std::nullopt; }
  void runModal(Form& form) override {
    // With no whileModal set, the modal run returns at once and the window is left as it was.
    if (whileModal) whileModal(form);
  }
  void processEvents(int) override {}
  Size screenSize() const override { return {19200, 15360}; }
};

class Main : public Form {
 public:
  static constexpr const char* kName = "main";
  explicit Main(App& a) : Form(a, kName, FormKind::Main) {}
  MenuItem file{*this, "file", "&File"};
};

// Counts its own loads, clicks and activations, so a test can tell whether a handler ran, not just
// what state resulted.
class Session : public Form {
 public:
  static constexpr const char* kName = "session";
  explicit Session(App& a) : Form(a, kName, FormKind::Session) {
    yes.onClick = [this] { ++yesClicks; };
    // Only a1 and a2 go into the frame; outside stays directly on the window, which gives the
    // grouping test two containers.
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
    declare({.at = {0, 0, 3000, 1500}});
    ok.onClick = [this] {
      // The window is destroyed from inside its own button's handler, so the object has to outlive
      // this call for the next line to work.
      app().destroy(*this);
      text.setText("after destroy");  // the window's own members stay usable to the end
    };
  }
  CommandButton ok{*this, "OK"};
  TextBox text{*this, "Text1"};
  void load() override { centreOnScreen(); }
};

// platform is declared before app because app is built on it and must be destroyed first.
struct AppTest : ::testing::Test {
  FakePlatform platform;
  App app{platform};
  AppTest() {
    app.registerForm<Main>();
    app.registerForm<Session>();
    app.registerForm<WithMenu>();
    app.registerForm<Dialog>();
  }
};

TEST_F(AppTest, AWindowIsCreatedOnceOnFirstAccessAndStaysHidden) {
  // find only looks a window up, whereas form creates it; this has to run before the first form
  // call.
  EXPECT_EQ(app.find("session"), nullptr);
  Session& s = app.form<Session>();
  EXPECT_EQ(s.loads, 1);
  EXPECT_FALSE(s.shown());
  EXPECT_EQ(&app.form<Session>(), &s);
  app.show(s);
  app.show(s);
  EXPECT_EQ(s.loads, 1);
  EXPECT_TRUE(s.shown());
  EXPECT_EQ(app.find("SESSION"), &s);
  EXPECT_EQ(app.form("no such window"), nullptr);
  EXPECT_FALSE(app.show("no such window"));
}

TEST_F(AppTest, ClosingAWindowDiscardsItsAnswers) {
  Session& first = app.show<Session>();
  app.userClick(first.yes);
  ASSERT_EQ(first.yes.value(), 1);
  // first must not be used after this, since the window is gone; again is a new object, so its own
  // load count is 1.
  app.userClose(first);
  EXPECT_EQ(app.find("session"), nullptr);
  Session& again = app.show<Session>();
  EXPECT_EQ(again.yes.value(), 0);
  EXPECT_EQ(again.loads, 1);
}

// 0 to 1 runs the handler, 1 to 1 does not, and 1 to 0 does: two runs from three calls.
TEST_F(AppTest, ACheckBoxHandlerRunsOnEveryChangeOfValueOnly) {
  Session& s = app.form<Session>();
  s.yes.setValue(1);
  s.yes.setValue(1);
  s.yes.setValue(0);
  EXPECT_EQ(s.yesClicks, 2);
}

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
  // One run for selecting a1 and one for a2; a1 being cleared by its neighbour adds none.
  EXPECT_EQ(s.optionClicks, 2);
}

// The click on OK inside the modal run destroys the dialog, and only then does showModal return.
// Afterwards d is dead, so the checks go through app.
TEST_F(AppTest, AModalShowReturnsOnlyWhenTheWindowIsGone) {
  bool ranInside = false;
  platform.whileModal = [&](Form& form) {
    ranInside = true;
    EXPECT_EQ(app.modalForm(), &form);
    app.userClick(*form.control("OK"));
  };
  Dialog& d = app.form<Dialog>();
  // load has already centred the window: (19200 - 3000) / 2 = 8100.
  EXPECT_EQ(d.geometry().left, (19200 - 3000) / 2);
  app.dispatch([&] { app.showModal(d); });
  EXPECT_TRUE(ranInside);
  EXPECT_EQ(app.find("dialog"), nullptr);
  EXPECT_EQ(app.modalForm(), nullptr);
}

TEST_F(AppTest, AModalShowOfAWindowOpenModelessBringsItForward) {
  int modalRuns = 0;
  platform.whileModal = [&](Form&) { ++modalRuns; };
  Dialog& d = app.show<Dialog>();
  // Puts another window in front, so that d has to be brought forward for the check on the active
  // window to pass.
  app.show<Main>();
  app.dispatch([&] { app.showModal(d); });
  EXPECT_EQ(modalRuns, 0);
  EXPECT_EQ(app.activeWindow(), &d);
  EXPECT_FALSE(d.modal());
}

TEST_F(AppTest, AChildsOwnMenuBarIsInForceWhileItIsActive) {
  app.show<Main>();
  EXPECT_EQ(app.menuBarOwner()->name(), "main");
  WithMenu& w = app.show<WithMenu>();
  EXPECT_EQ(app.menuBarOwner(), &w);
  // Session has no menu items of its own, so the main window's bar returns although WithMenu is
  // still open behind it.
  app.show<Session>();
  EXPECT_EQ(app.menuBarOwner()->name(), "main");
  app.sendToBack(app.form<Session>());
  EXPECT_EQ(app.activeChild(), &w);
  EXPECT_EQ(app.menuBarOwner(), &w);
}

TEST_F(AppTest, ActivationRunsWhenAChildComesToTheFront) {
  app.show<Main>();
  Session& s = app.show<Session>();
  EXPECT_EQ(s.activations, 1);
  // Takes the front away from s, so that activating s again is a real change and counts.
  app.show<WithMenu>();
  app.userActivate(s);
  EXPECT_EQ(s.activations, 2);
  app.show(s);  // already in front
  EXPECT_EQ(s.activations, 2);
}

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

// The main window is never shown here, so the dialog is the last window and closing it is enough.
TEST_F(AppTest, TheProgramEndsWithItsLastWindowOrItsMainWindow) {
  Dialog& d = app.show<Dialog>();
  app.userClose(d);
  EXPECT_TRUE(app.ended());
}

TEST_F(AppTest, ClosingTheMainWindowEndsTheProgram) {
  app.show<Main>();
  // The dialog is still open when the main window closes, which shows that the end does not wait
  // for other windows.
  app.show<Dialog>();
  app.userClose(app.form<Main>());
  EXPECT_TRUE(app.ended());
}

}  // namespace
}  // namespace forms
