// The scenario runner, driven on a few small windows: a splash with default and cancel
// buttons, a main window with menus that ask, open and save, a session window with a
// check box whose handler asks a question, a text box that discards typing, a hidden
// frame, a disabled box and an option button array, and two modal windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "forms/app.h"
#include "forms/common_dialog.h"
#include "scenario/runner.h"

namespace {

namespace fs = std::filesystem;
using namespace forms;

// Where the last program started, to show that each scenario gets its own folder.
fs::path lastStartFolder;
// Filled in by Start::load together with the path, because only then is the folder still as the
// runner made it: the script's own statements can write files later, and after the run the folder
// is gone, so the test could no longer look for itself.
bool lastStartFolderWasEmpty = false;

// The first window of most scripts here. It offers the two ways on from a splash: ok opens the
// main window, and cancel destroys the only window there is, which ends the program. The scripts
// reach both by click and by the Enter and Esc keys, which find their buttons through isDefault
// and isCancel.
class Start : public Form {
 public:
  static constexpr const char* kName = "start";
  explicit Start(App& a) : Form(a, kName, FormKind::TopLevel) {
    declare({.caption = "Start", .at = {0, 0, 3000, 2000}});
    ok.declare({.caption = "&OK", .isDefault = true});
    cancel.declare({.caption = "&Cancel", .isCancel = true});
    // The main window is shown before this one is destroyed, so the program is not left without a
    // window in between. With cancel, where nothing else is shown, destroying this window is what
    // ends the program.
    ok.onClick = [this] {
      app().show("main");
      app().destroy(*this);
    };
    cancel.onClick = [this] { app().destroy(*this); };
    // Puts the platform's clock into a message box, the one way a script can see it. The clock
    // case reads 2000-01-01 00:00 this way before a clock statement, and the set time afterwards,
    // also after a restart.
    tell.onClick = [this] { app().info(toString(app().platform().now())); };
  }
  CommandButton ok{*this, "ok"};
  CommandButton cancel{*this, "cancel"};
  Label where{*this, "where"};
  // Says what the program's clock reads.
  CommandButton tell{*this, "tell"};
  void load() override {
    // Must come before the caption is written, since the caption records the position that
    // centring gives. The passing case expects "8100,6680": at 15 units to a pixel the 1280 x 1024
    // screen measures 19200 x 15360, and (19200 - 3000) / 2 = 8100, (15360 - 2000) / 2 = 6680.
    centreOnScreen();
    where.setCaption(std::to_string(geometry().left) + "," + std::to_string(geometry().top));
    // The working folder is read while the first window loads, before the script's first
    // statement, so it shows where the runner had gone before it started the program. A restart
    // loads this window again and overwrites both values.
    lastStartFolder = fs::current_path();
    lastStartFolderWasEmpty = fs::is_empty(lastStartFolder);
  }
};

// The main window, whose handlers each need an answer from outside: a reply, a path to save to, a
// path to open. What comes back is put in Text2 of the session window, where a script can check it
// with a plain expect.
class Main : public Form {
 public:
  static constexpr const char* kName = "main";
  explicit Main(App& a) : Form(a, kName, FormKind::Main) {
    // Disabled from the start, so that a script can check its state and the runner can be seen to
    // refuse it. No handler here enables it again.
    off.setEnabled(false);
    // Part of what a script can match: an open-dialog or save-dialog statement that names a filter
    // must give this text exactly. The failing case with one extra blank before *.txt shows that
    // the comparison forgives nothing, while a statement without a filter accepts whatever is
    // there.
    dialog.filter = "Text (*.txt)|*.txt";
    // The handler waits inside input until the script answers, then writes the reply over the old
    // text. A cancelled box gives an empty text, so Text2 goes from "Ann" to "" in the passing
    // case instead of keeping its value.
    name.onClick = [this] { sessionText().setText(app().input("Name?", "none")); };
    // A cancelled dialog gives no path and nothing is written. The path is used as the script
    // wrote it, so "out.txt" lands in the scenario's own folder. Binary mode keeps the line end as
    // the two bytes \r\n, which the script then compares exactly.
    save.onClick = [this] {
      if (auto path = dialog.showSave()) std::ofstream(*path, std::ios::binary) << "saved\r\n";
    };
    open.onClick = [this] {
      if (auto path = dialog.showOpen()) {
        // Binary again, so that "one\r\ntwo" written by the script arrives in Text2 byte for byte,
        // with no line end converted on the way.
        std::ifstream in(*path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        sessionText().setText(bytes.str());
      }
    };
    exit.onClick = [this] { app().destroy(*this); };
    other.onClick = [this] { app().show("menued"); };
  }
  CommonDialog dialog{app()};
  // Members are built in the order they are declared, and each item is given its parent as it is
  // built. A menu must therefore stand above its items: file before name to exit, view before
  // other.
  MenuItem file{*this, "mnuFile", "&File"};
  MenuItem name{file, "mnuname", "&Name"};
  MenuItem save{file, "mnusave", "&Save"};
  MenuItem open{file, "mnuopen", "&Open"};
  MenuItem off{file, "mnuoff", "O&ff"};
  // The caption "-" makes this a separator. It has a name like the other items, so a script can
  // try to choose it, and the runner must refuse with "sep1 is a separator".
  MenuItem line{file, "sep1", "-"};
  MenuItem exit{file, "mnuexit", "E&xit"};
  MenuItem view{*this, "mnuView", "&View"};
  MenuItem other{view, "mnuother", "&Other"};
  // Looks the window up at each call instead of keeping a reference, because a script can close
  // the session window and a kept reference would then point at a destroyed control.
  Control& sessionText() { return *app().form("sess")->control("Text2"); }
  // Shows the first child as part of loading, so one click on start.ok leaves both main and sess
  // active. Nearly all the scripts count on this and speak to sess straight after that click.
  void load() override { app().show("sess"); }
};

// The session window carries one control for each thing the runner has to handle: a handler that
// asks, one that opens a modal window, one that throws, and controls that a user cannot reach
// because they are hidden or disabled. Text2 serves as the notebook where handlers leave their
// outcome for the script.
class Sess : public Form {
 public:
  static constexpr const char* kName = "sess";
  explicit Sess(App& a) : Form(a, kName, FormKind::Session) {
    // Typing leaves this text as it is, yet the box still takes the focus. The typing case checks
    // both: after type and key the text is still "intro", and the focus is in sess.Text1.
    Text1.declare({.text = "intro", .discardsTyping = true});
    // Starts checked, so that the first click already turns it to 0 and brings up the question.
    // Many scripts use that click as the shortest way to a dialog.
    Check1.declare({.caption = "Used", .value = 1});
    Frame1.declare({.visible = false});
    // Check2 is itself visible and enabled; only the hidden frame around it keeps a user away.
    // That separates the check of the surrounding frames from the check of the control. Once a
    // script sets Frame1.Visible to 1, the same click works and Check2 becomes 1.
    Check2.declare({.in = &Frame1});
    Check3.declare({.enabled = false});
    // The handler runs after the box has changed, so 0 means the user has just cleared it, and the
    // answer No has to put the 1 back. The test for 0 also keeps the handler quiet when it runs
    // with the box at 1, so restoring the value cannot ask a second time.
    Check1.onClick = [this] {
      if (Check1.value() == 0 && !app().ask("Remove", "Sure?")) Check1.setValue(1);
    };
    // showModal returns only once dlg has been destroyed or hidden, so the last line runs after
    // the script's modal block. With "typed" entered in dlg, its OK writes "typed" to Text2 and
    // this line then makes it "typed (back)"; inside the block a script still sees "typed".
    // Nothing here uses dlg after the call, as it may be gone.
    Command1.onClick = [this] {
      app().showModal(*app().form("dlg"));
      Text2.setText(Text2.text() + " (back)");
    };
    // A box with two answers and an icon, unlike those from ask and info, so that the general box
    // statement has its buttons and its icon to match. The text left in Text2 tells which answer
    // reached the program: "went on" for OK, "stopped" for Cancel.
    warn.onClick = [this] {
      const Answer a = app().message(
          {.text = "Careful", .title = "Warning", .buttons = Buttons::OkCancel, .icon = Icon::Warning});
      Text2.setText(a == Answer::Ok ? "went on" : "stopped");
    };
    // The exception leaves the handler and must end as a failed scenario, "the program failed:
    // boom", with the line of the click, and not end the test program.
    boom.onClick = [] { throw std::runtime_error("boom"); };
    // Long on purpose: with a long text the report also tells where the two differ. Counted from
    // 0, "dog" starts at byte 40, and the report quotes both texts from ten bytes earlier, at "
    // the lazy".
    notice.onClick = [this] { app().info("The quick brown fox jumps over the lazy dog again and again"); };
    // One handler serves all members of the array and learns from the index which one was clicked:
    // a click on Option1(2) leaves "option 2" in Text2.
    Option1.onClick([this](int index) { Text2.setText("option " + std::to_string(index)); });
    Text2.onDblClick = [this] { Text2.setText("double"); };
  }
  TextBox Text1{*this, "Text1"};
  CheckBox Check1{*this, "Check1"};
  Frame Frame1{*this, "Frame1"};
  CheckBox Check2{*this, "Check2"};
  CheckBox Check3{*this, "Check3"};
  TextBox Text2{*this, "Text2"};
  CommandButton Command1{*this, "Command1"};
  CommandButton warn{*this, "warn"};
  CommandButton boom{*this, "boom"};
  CommandButton notice{*this, "notice"};
  // Three members, with indexes 0 to 2. Option1(3) is thus the first name outside the array, which
  // the failing case uses.
  ControlArray<OptionButton> Option1{*this, "Option1", 3};
};

// The modal window. It can leave the modal state in two ways, destroyed by OK or merely hidden by
// hideIt, and it can bring up a message or a second modal window while it is itself open. It has
// no cancel button, so Esc does nothing here and a modal block that relies on Esc fails at its
// end.
class Dlg : public Form {
 public:
  static constexpr const char* kName = "dlg";
  explicit Dlg(App& a) : Form(a, kName, FormKind::TopLevel) {
    // As the default button, OK is pressed by Enter only when no command button has the focus.
    // After a click on ask, Enter presses ask again; after typing into Text1, Enter reaches OK.
    OK.declare({.isDefault = true});
    // Text1 belongs to this window, so its text is handed to sess before the window is destroyed.
    // The wait in Command1 of sess ends after that, which is why the text is already there when "
    // (back)" is added.
    OK.onClick = [this] {
      app().form("sess")->control("Text2")->setText(Text1.text());
      app().destroy(*this);
    };
    ask.onClick = [this] { app().info("Inside"); };
    // Opens a second modal window from a handler of the first, so two calls of showModal wait
    // inside each other. The script mirrors this with nested modal blocks, and the inner one must
    // end before dlg can be used again.
    more.onClick = [this] { app().showModal(*app().form("dlg2")); };
    // Hiding is enough to end the modal state: other windows can be used again, although dlg still
    // exists. A later click on dlg.OK is then refused because dlg is hidden, not because it does
    // not exist.
    hideIt.onClick = [this] { app().hide(*this); };
  }
  TextBox Text1{*this, "Text1"};
  CommandButton OK{*this, "OK"};
  CommandButton ask{*this, "ask"};
  CommandButton more{*this, "more"};
  CommandButton hideIt{*this, "hideIt"};
};

class Dlg2 : public Form {
 public:
  static constexpr const char* kName = "dlg2";
  explicit Dlg2(App& a) : Form(a, kName, FormKind::TopLevel) {
    OK.onClick = [this] { app().destroy(*this); };
  }
  CommandButton OK{*this, "OK"};
};

// A session window with menus of its own. While it is the active child its menu bar stands in
// place of main's, so mnuname is refused there with a message naming both bars; activating sess
// brings main's bar back.
class Menued : public Form {
 public:
  static constexpr const char* kName = "menued";
  explicit Menued(App& a) : Form(a, kName, FormKind::Session) {
    // Reads the mark and writes its opposite, so the script can see the item go from unchecked to
    // checked by one choice.
    mark.onClick = [this] { mark.setChecked(!mark.checked()); };
  }
  MenuItem tools{*this, "mnuTools", "&Tools"};
  MenuItem mark{tools, "mnumark", "&Mark"};
};

// No handler shows or makes this window. It exists only if a set statement writes to it, which
// creates it hidden, so scripts use it to tell absent from hidden and to prove that an expect
// creates nothing.
class Other : public Form {
 public:
  static constexpr const char* kName = "other";
  explicit Other(App& a) : Form(a, kName, FormKind::TopLevel) {}
  TextBox Text1{*this, "Text1"};
};

// Greets the user as it loads: a dialog before the first statement.
class Greeter : public Form {
 public:
  static constexpr const char* kName = "greeter";
  explicit Greeter(App& a) : Form(a, kName, FormKind::TopLevel) {}
  // The message waits for its answer while the window is still loading, so the runner must be
  // ready to match dialogs before it has carried out a statement of the script.
  void load() override { app().info("Hello"); }
};

// Handed to the runner, which applies it to the programs it starts. All windows are registered
// whichever comes first, so the same function serves scripts that begin with start and those that
// begin with greeter. A new window class has to be added here before a script can name it.
void install(App& app) {
  app.registerForm<Start>();
  app.registerForm<Main>();
  app.registerForm<Sess>();
  app.registerForm<Dlg>();
  app.registerForm<Dlg2>();
  app.registerForm<Menued>();
  app.registerForm<Other>();
  app.registerForm<Greeter>();
}

// Parses and runs one scenario under the file name t.scn, which is why the expected messages begin
// with that name. A text with no scenario or several is a mistake in the test itself and throws,
// so that no scenario is silently left out. A syntax error also leaves as an exception and does
// not become a failed result.
scenario::Result runScript(const std::string& text, const std::string& first = "start") {
  const std::vector<scenario::Scenario> scenarios = scenario::parseText(text, "t.scn");
  if (scenarios.size() != 1) throw std::logic_error("one scenario expected");
  return scenario::Runner(install, first).run(scenarios[0]);
}

// --- One scenario each: what passes, and what fails with which message ----------------------

struct Case {
  // Tells the case apart in the test output; the scenario itself is always called "case".
  const char* what;
  const char* script;   // after the line `scenario "case"`, so its first line is line 2
  const char* failure;  // nullptr: the scenario passes
};

// GoogleTest finds this function by the type of the parameter and uses it to name the case in its
// output. Without it the struct would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Adds nothing of its own. It gives the four tables below a common test body, and each table joins
// with its own prefix: Passing, Dialogs, Actions and Checks.
class ScenarioRun : public ::testing::TestWithParam<Case> {};

TEST_P(ScenarioRun, RunsAsWritten) {
  const Case& c = GetParam();
  const scenario::Result r = runScript(std::string("scenario \"case\"\n") + c.script);
  EXPECT_EQ(r.name, "case");
  if (c.failure == nullptr) {
    EXPECT_TRUE(r.passed) << r.failure;
  } else {
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.failure, c.failure);
  }
}

// These scripts check themselves through their expect statements, so a broken rule shows up as a
// failure message printed with the case. Some hold only by contrast: "press dlg Enter" with OK
// hidden or disabled must do nothing, and the following "expect dlg shown" would fail if the key
// had worked. In the case of split strings, "Re" "move" "Sure?" must still count as two fields,
// since only strings next to each other whose join is needed are put together.
const Case kPassing[] = {
    {"the first window starts alone, centred on a 1280 x 1024 screen",
     "expect start shown\n"
     "expect start active\n"
     "expect main absent\n"
     "expect focus start.ok\n"
     "expect start.where.Caption == \"8100,6680\"\n"
     "expect start.Caption == \"Start\"\n",
     nullptr},
    {"a click opens the main window and its first child",
     "click start.ok\n"
     "expect start absent\n"
     "expect main active\n"
     "expect sess active\n"
     "expect menubar main\n"
     "expect sess.Check1.Value == 1\n",
     nullptr},
    {"a question answered No keeps the box checked, answered Yes clears it",
     "click start.ok\n"
     "click sess.Check1\n"
     "question \"Remove\" \"Sure?\" -> No\n"
     "expect sess.Check1.Value == 1\n"
     "click sess.Check1\n"
     "question \"Remove\" \"Sure?\" -> Yes\n"
     "expect sess.Check1.Value == 0\n",
     nullptr},
    {"adjacent strings make one field wherever they are split",
     "click start.ok\n"
     "click sess.Check1\n"
     "question \"Re\" \"move\" \"Sure?\" -> No\n"
     "click sess.Check1\n"
     "question \"Remove\" \"Su\" \"re?\" -> No\n"
     "click sess.Check1\n"
     "box yesno question \"Remove\" \"Su\" \"re?\" -> No\n",
     nullptr},
    {"wildcards match any title, text and icon",
     "click start.ok\n"
     "click sess.Check1\n"
     "question * * -> No\n"
     "click sess.Check1\n"
     "box yesno * \"Remove\" * -> No\n"
     "click sess.warn\n"
     "box okcancel warning * \"Careful\" -> Cancel\n"
     "expect sess.Text2.Text == \"stopped\"\n"
     "click sess.warn\n"
     "box okcancel * \"Warning\" \"Careful\" -> OK\n"
     "expect sess.Text2.Text == \"went on\"\n",
     nullptr},
    {"typing replaces, append and key add, a discarding box keeps its text",
     "click start.ok\n"
     "type sess.Text2 \"abc\"\n"
     "append sess.Text2 \"de\"\n"
     "key sess.Text2 \"f\"\n"
     "expect sess.Text2.Text == \"abcdef\"\n"
     "type sess.Text2 \"new\"\n"
     "expect sess.Text2.Text == \"new\"\n"
     "type sess.Text1 \"typed\"\n"
     "key sess.Text1 \"x\"\n"
     "expect sess.Text1.Text == \"intro\"\n"
     "expect focus sess.Text1\n",
     nullptr},
    {"a double click runs its own handler",
     "click start.ok\n"
     "dblclick sess.Text2\n"
     "expect sess.Text2.Text == \"double\"\n"
     "click sess.notice\n"
     "info * -> OK\n",
     nullptr},
    {"escapes stand for the bytes they name",
     "click start.ok\n"
     "type sess.Text2 \"a\\tb\\r\\n\\\"q\\\" \\\\ \\x41\\xe9\"\n"
     "expect sess.Text2.Text == \"a\\tb\\r\\n\" \"\\\"q\\\" \\\\ A\\xE9\"\n",
     nullptr},
    {"members of a control array are named with their index",
     "click start.ok\n"
     "click sess.Option1(2)\n"
     "expect sess.Option1(2).Value == true\n"
     "expect sess.Text2.Text == \"option 2\"\n"
     "click sess.option1(0)\n"
     "expect sess.Option1(2).Value == false\n"
     "expect SESS.OPTION1(0).value == TRUE\n",
     nullptr},
    {"a modal block runs while the handler waits, which goes on after end",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  expect dlg active\n"
     "  type dlg.Text1 \"typed\"\n"
     "  click dlg.ask\n"
     "  info \"Inside\"\n"
     "  click dlg.OK\n"
     "  expect sess.Text2.Text == \"typed\"\n"
     "end\n"
     "expect sess.Text2.Text == \"typed (back)\"\n"
     "expect dlg absent\n",
     nullptr},
    {"modal blocks nest",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  click dlg.more\n"
     "  modal dlg2\n"
     "    click dlg2.OK\n"
     "  end\n"
     "  click dlg.OK\n"
     "end\n"
     "expect sess.Text2.Text == \" (back)\"\n",
     nullptr},
    {"an input box is answered with a reply or cancelled",
     "click start.ok\n"
     "menu mnuname\n"
     "input \"Name?\" \"none\" -> \"Ann\"\n"
     "expect sess.Text2.Text == \"Ann\"\n"
     "menu mnuname\n"
     "input * * -> cancel\n"
     "expect sess.Text2.Text == \"\"\n",
     nullptr},
    {"file dialogs hand over the path as written; files are read and written in the working folder",
     "click start.ok\n"
     "menu mnusave\n"
     "save-dialog \"Text (*.txt)|*.txt\" -> \"out.txt\"\n"
     "expect file \"out.txt\" == \"saved\\r\\n\"\n"
     "expect file \"out.txt\" exists\n"
     "menu mnusave\n"
     "save-dialog -> cancel\n"
     "write file \"in/put.txt\" \"one\\r\\n\" \"two\"\n"
     "menu mnuopen\n"
     "open-dialog * -> \"in/put.txt\"\n"
     "expect sess.Text2.Text == \"one\\r\\ntwo\"\n"
     "expect file \"none.txt\" absent\n",
     nullptr},
    {"set writes as another window would: the handler runs and the window is created hidden",
     "click start.ok\n"
     "set sess.Check1.Value 0\n"
     "question \"Remove\" \"Sure?\" -> Yes\n"
     "expect sess.Check1.Value == 0\n"
     "set other.Text1.Text \"x\"\n"
     "expect other exists\n"
     "expect other hidden\n"
     "expect other.Text1.Text == \"x\"\n"
     "set sess.Check3.Enabled true\n"
     "click sess.Check3\n"
     "set sess.Frame1.Visible 1\n"
     "click sess.Check2\n"
     "expect sess.Check2.Value == 1\n",
     nullptr},
    {"menu items are chosen from the menu bar shown now and report their state",
     "click start.ok\n"
     "expect menu mnuoff disabled\n"
     "expect menu mnuname enabled\n"
     "menu mnuother\n"
     "expect menubar menued\n"
     "expect menu mnumark unchecked\n"
     "menu mnumark\n"
     "expect menu mnumark checked\n"
     "activate sess\n"
     "expect menubar main\n"
     "expect sess active\n",
     nullptr},
    {"Enter and Esc press the default and cancel buttons",
     "press start \"Enter\"\n"
     "expect main shown\n"
     "restart\n"
     "press start \"esc\"\n"
     "expect ended\n"
     "expect start absent\n",
     nullptr},
    {"Enter presses the command button that has the focus, else the default button",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  click dlg.ask\n"
     "  info \"Inside\"\n"
     "  press dlg \"Enter\"\n"
     "  info \"Inside\"\n"
     "  type dlg.Text1 \"typed\"\n"
     "  press dlg \"Enter\"\n"
     "end\n"
     "expect sess.Text2.Text == \"typed (back)\"\n",
     nullptr},
    {"a key whose button is missing, hidden or disabled does nothing",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  press dlg \"Esc\"\n"
     "  type dlg.Text1 \"typed\"\n"
     "  set dlg.OK.Visible false\n"
     "  press dlg \"Enter\"\n"
     "  set dlg.OK.Visible true\n"
     "  set dlg.OK.Enabled false\n"
     "  press dlg \"Enter\"\n"
     "  expect dlg shown\n"
     "  expect sess.Text2.Text == \"\"\n"
     "  set dlg.OK.Enabled true\n"
     "  press dlg \"Enter\"\n"
     "end\n"
     "expect sess.Text2.Text == \"typed (back)\"\n",
     nullptr},
    {"closing windows: a child loses its answers, the main window ends the program",
     "click start.ok\n"
     "type sess.Text2 \"kept?\"\n"
     "close sess\n"
     "expect sess absent\n"
     "close main\n"
     "expect ended\n"
     "expect main absent\n",
     nullptr},
    {"a restart starts afresh in the same folder",
     "click start.ok\n"
     "type sess.Text2 \"gone\"\n"
     "write file \"kept.txt\" \"kept\"\n"
     "restart\n"
     "expect start shown\n"
     "expect sess absent\n"
     "expect file \"kept.txt\" == \"kept\"\n"
     "click start.ok\n"
     "expect sess.Text2.Text == \"\"\n",
     nullptr},
    {"the clock reads 2000-01-01 00:00 until a clock statement sets it, across a restart too",
     "click start.tell\n"
     "info \"2000-01-01 00:00\"\n"
     "clock \"2027-02-28 23:59\"\n"
     "click start.tell\n"
     "info \"2027-02-28 23:59\"\n"
     "restart\n"
     "click start.tell\n"
     "info \"2027-02-28 23:59\"\n"
     "clock \"2028-02-29 07:05\"\n"
     "click start.tell\n"
     "info \"2028-02-29 07:05\"\n",
     nullptr},
    {"a file's first bytes, with anything after them",
     "write file \"a.txt\" \"1\\r\\n0\\r\\nannex\"\n"
     "expect file \"a.txt\" starts \"1\\r\\n0\\r\\n\"\n"
     "expect file \"a.txt\" starts \"\"\n"
     "expect file \"a.txt\" starts \"1\\r\\n0\\r\\nannex\"\n",
     nullptr},
};
INSTANTIATE_TEST_SUITE_P(Passing, ScenarioRun, ::testing::ValuesIn(kPassing));

const Case kDialogFailures[] = {
    {"a dialog where the script goes on with an action",
     "click start.ok\n"
     "click sess.Check1\n"
     "expect sess.Check1.Value == 0\n",
     "t.scn:4: expected to go on with expect sess.Check1.Value == 0, but this came up: question \"Remove\" "
     "\"Sure?\""},
    {"a dialog with nothing left in the scenario",
     "click start.ok\n"
     "click sess.Check1\n",
     "t.scn:3: this came up with no statement left in the scenario to answer it: question \"Remove\" "
     "\"Sure?\""},
    {"a dialog statement when nothing came up",
     "click start.ok\n"
     "info \"Hello\"\n",
     "t.scn:3: expected info \"Hello\", but nothing came up"},
    {"another text",
     "click start.ok\n"
     "click sess.Check1\n"
     "question \"Remove\" \"Sure!\" -> No\n",
     "t.scn:4: expected question \"Remove\" \"Sure!\" -> No, but this came up: question \"Remove\" \"Sure?\" "
     "(the "
     "text differs)"},
    {"another title",
     "click start.ok\n"
     "click sess.Check1\n"
     "question \"Delete\" * -> No\n",
     "t.scn:4: expected question \"Delete\" * -> No, but this came up: question \"Remove\" \"Sure?\" (the "
     "title "
     "differs)"},
    {"a long text, with the place where it differs",
     "click start.ok\n"
     "click sess.notice\n"
     "info \"The quick brown fox jumps over the lazy cat again and again\"\n",
     "t.scn:4: expected info \"The quick brown fox jumps over the lazy cat again and again\", but this came "
     "up: "
     "info \"The quick brown fox jumps over the lazy dog again and again\" (the text differs from byte 40: "
     "expected \" the lazy cat again and again\", found \" the lazy dog again and again\")"},
    {"another kind of box",
     "click start.ok\n"
     "click sess.Check1\n"
     "info \"Sure?\"\n",
     "t.scn:4: expected info \"Sure?\", but this came up: question \"Remove\" \"Sure?\""},
    {"another icon",
     "click start.ok\n"
     "click sess.warn\n"
     "box okcancel critical \"Warning\" \"Careful\" -> OK\n",
     "t.scn:4: expected box okcancel critical \"Warning\" \"Careful\" -> OK, but this came up: box okcancel "
     "warning \"Warning\" \"Careful\""},
    {"another default entry",
     "click start.ok\n"
     "menu mnuname\n"
     "input \"Name?\" \"nobody\" -> \"Ann\"\n",
     "t.scn:4: expected input \"Name?\" \"nobody\" -> \"Ann\", but this came up: input \"Name?\" \"none\" "
     "(the "
     "default entry differs)"},
    {"an Open dialog where Save As came up",
     "click start.ok\n"
     "menu mnusave\n"
     "open-dialog -> \"a.txt\"\n",
     "t.scn:4: expected open-dialog -> \"a.txt\", but this came up: save-dialog \"Text (*.txt)|*.txt\""},
    {"another filter",
     "click start.ok\n"
     "menu mnuopen\n"
     "open-dialog \"Text (*.txt)| *.txt\" -> \"a.txt\"\n",
     "t.scn:4: expected open-dialog \"Text (*.txt)| *.txt\" -> \"a.txt\", but this came up: open-dialog "
     "\"Text (*.txt)|*.txt\""},
    {"another modal window",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg2\n"
     "end\n",
     "t.scn:4: expected modal dlg2, but this came up: modal dlg"},
    {"a modal window still open at end",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  type dlg.Text1 \"x\"\n"
     "end\n",
     "t.scn:6: expected dlg to be closed at end, but it is still shown"},
    {"a dialog in a modal block with nothing left before end",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  click dlg.ask\n"
     "end\n",
     "t.scn:5: this came up with no statement left before the end of modal dlg (line 6) to answer it: info "
     "\"Inside\""},
    {"a modal window with no statement for it",
     "click start.ok\n"
     "click sess.Command1\n",
     "t.scn:3: this came up with no statement left in the scenario to answer it: modal dlg"},
    {"a modal block when nothing came up",
     "click start.ok\n"
     "modal dlg\n"
     "end\n",
     "t.scn:3: expected modal dlg, but nothing came up"},
};
INSTANTIATE_TEST_SUITE_P(Dialogs, ScenarioRun, ::testing::ValuesIn(kDialogFailures));

// An action stands for what a user does, so it is refused where a user could not do it: window
// absent or hidden, control disabled or inside a hidden frame, another window modal. The message
// repeats the statement and then gives the reason. The statement set is the exception, as it
// writes like program code: it even creates the window, and fails only where the program has no
// such window.
const Case kActionFailures[] = {
    {"a window that does not exist", "click sess.Check1\n",
     "t.scn:2: click sess.Check1: sess does not exist"},
    {"a hidden window",
     "click start.ok\n"
     "set other.Text1.Text \"x\"\n"
     "type other.Text1 \"y\"\n",
     "t.scn:4: type other.Text1 \"y\": other is hidden"},
    {"a control the window lacks",
     "click start.ok\n"
     "click sess.Check9\n",
     "t.scn:3: click sess.Check9: sess has no control Check9"},
    {"a member outside the array",
     "click start.ok\n"
     "click sess.Option1(3)\n",
     "t.scn:3: click sess.Option1(3): sess has no control Option1(3)"},
    {"a disabled control",
     "click start.ok\n"
     "click sess.Check3\n",
     "t.scn:3: click sess.Check3: sess.Check3 is disabled"},
    {"a control inside a hidden frame",
     "click start.ok\n"
     "click sess.Check2\n",
     "t.scn:3: click sess.Check2: sess.Check2 is inside Frame1, which is hidden"},
    {"typing into a check box",
     "click start.ok\n"
     "type sess.Check1 \"x\"\n",
     "t.scn:3: type sess.Check1 \"x\": sess.Check1 is a check box, not a text box"},
    {"another window while a modal one is open",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  click sess.Check1\n"
     "end\n",
     "t.scn:5: click sess.Check1: the modal window dlg is open"},
    {"a menu while a modal window is open",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  menu mnuname\n"
     "end\n",
     "t.scn:5: menu mnuname: the modal window dlg is open"},
    {"other windows again once a modal window is hidden",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  click dlg.hideIt\n"
     "  type sess.Text2 \"free\"\n"
     "end\n"
     "expect sess.Text2.Text == \"free (back)\"\n"
     "expect dlg hidden\n"
     "click dlg.OK\n",
     "t.scn:10: click dlg.OK: dlg is hidden"},
    {"a menu with no menu bar shown", "menu mnuname\n", "t.scn:2: menu mnuname: no menu bar is shown"},
    {"a disabled menu item",
     "click start.ok\n"
     "menu mnuoff\n",
     "t.scn:3: menu mnuoff: menu item mnuoff is disabled"},
    {"a menu item of another menu bar",
     "click start.ok\n"
     "menu mnuother\n"
     "menu mnuname\n",
     "t.scn:4: menu mnuname: mnuname is on the menu bar of main, but the menu bar shown is menued's"},
    {"a menu item nowhere",
     "click start.ok\n"
     "menu mnunone\n",
     "t.scn:3: menu mnunone: the menu bar of main has no item mnunone"},
    {"a separator", "click start.ok\nmenu sep1\n", "t.scn:3: menu sep1: sep1 is a separator"},
    {"a key on a window behind a modal one",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  press sess \"Esc\"\n"
     "end\n",
     "t.scn:5: press sess \"Esc\": the modal window dlg is open"},
    {"Esc on a window without a cancel button leaves it open",
     "click start.ok\n"
     "click sess.Command1\n"
     "modal dlg\n"
     "  press dlg \"Esc\"\n"
     "end\n",
     "t.scn:6: expected dlg to be closed at end, but it is still shown"},
    {"anything after the program has ended",
     "click start.cancel\n"
     "click start.ok\n",
     "t.scn:3: click start.ok: the program has ended"},
    {"a set on a window the program lacks", "set nowhere.Text1.Text \"x\"\n",
     "t.scn:2: set nowhere.Text1.Text \"x\": the program has no window nowhere"},
    {"a program that fails inside a handler",
     "click start.ok\n"
     "click sess.boom\n",
     "t.scn:3: the program failed: boom"},
};
INSTANTIATE_TEST_SUITE_P(Actions, ScenarioRun, ::testing::ValuesIn(kActionFailures));

// An expect reads and never acts, so a window that does not exist is a failure and is not created
// for the check. Messages give the value found in the notation a script would use, so \r\n against
// \n can be seen. For files, "starts" with an empty string still needs the file to be there, and a
// folder does not count as a file.
const Case kCheckFailures[] = {
    {"a check box value", "click start.ok\nexpect sess.Check1.Value == 0\n",
     "t.scn:3: expected sess.Check1.Value == 0, but it is 1"},
    {"an option button value", "click start.ok\nexpect sess.Option1(1).Value == true\n",
     "t.scn:3: expected sess.Option1(1).Value == true, but it is false"},
    {"a text, shown with its line breaks",
     "click start.ok\n"
     "type sess.Text2 \"a\\r\\nb\"\n"
     "expect sess.Text2.Text == \"a\\nb\"\n",
     "t.scn:4: expected sess.Text2.Text == \"a\\nb\", but it is \"a\\r\\nb\""},
    {"a long text, with the place where it differs",
     "click start.ok\n"
     "type sess.Text2 \"The quick brown fox jumps over the lazy dog again and again\"\n"
     "expect sess.Text2.Text == \"The quick brown fox jumps over the lazy cat again and again\"\n",
     "t.scn:4: expected sess.Text2.Text == \"The quick brown fox jumps over the lazy cat again and again\", "
     "but "
     "it is \"The quick brown fox jumps over the lazy dog again and again\" (they differ from byte 40: "
     "expected "
     "\" the lazy cat again and again\", found \" the lazy dog again and again\")"},
    {"a caption", "expect start.ok.Caption == \"OK\"\n",
     "t.scn:2: expected start.ok.Caption == \"OK\", but it is \"&OK\""},
    {"visibility", "click start.ok\nexpect sess.Frame1.Visible == true\n",
     "t.scn:3: expected sess.Frame1.Visible == true, but it is false"},
    {"a control of a window never opened: the check creates nothing",
     "click start.ok\n"
     "expect other.Text1.Text == \"\"\n"
     "expect other absent\n",
     "t.scn:3: expected other.Text1.Text == \"\", but other does not exist"},
    {"a control the window lacks", "expect start.nothing.Visible == true\n",
     "t.scn:2: expected start.nothing.Visible == true, but start has no control nothing"},
    {"a window that should exist", "expect main exists\n",
     "t.scn:2: expected main to exist, but main does not exist"},
    {"a window that should be absent", "click start.ok\nclose sess\nexpect main absent\n",
     "t.scn:4: expected main absent, but it exists (shown)"},
    {"a window that should be shown", "click start.ok\nset other.Text1.Text \"x\"\nexpect other shown\n",
     "t.scn:4: expected other shown, but it is hidden"},
    {"a window that should be hidden", "expect start hidden\n",
     "t.scn:2: expected start hidden, but it is shown"},
    {"the active child", "click start.ok\nmenu mnuother\nexpect sess active\n",
     "t.scn:4: expected sess active, but the active child window is menued"},
    {"the active window", "click start.ok\nclick sess.Command1\nmodal dlg\n  expect main active\nend\n",
     "t.scn:5: expected main active, but the active window is dlg"},
    {"the menu bar", "click start.ok\nexpect menubar menued\n",
     "t.scn:3: expected the menu bar of menued, but the menu bar shown is main's"},
    {"no menu bar", "expect menubar main\n",
     "t.scn:2: expected the menu bar of main, but no menu bar is shown"},
    {"a menu item's check mark", "click start.ok\nexpect menu mnuname checked\n",
     "t.scn:3: expected menu item mnuname checked, but it is unchecked"},
    {"a menu item's state", "click start.ok\nexpect menu mnuoff enabled\n",
     "t.scn:3: expected menu item mnuoff enabled, but it is disabled"},
    {"a menu item the program lacks", "click start.ok\nexpect menu mnunone disabled\n",
     "t.scn:3: expected menu item mnunone disabled, but there is no menu item mnunone"},
    {"the focus", "click start.ok\nclick sess.Check1\nquestion * * -> No\nexpect focus sess.Text2\n",
     "t.scn:5: expected the focus in sess.Text2, but it is in sess.Check1"},
    {"a file's bytes", "write file \"a.txt\" \"x\\r\\n\\x00\"\nexpect file \"a.txt\" == \"x\\n\"\n",
     "t.scn:3: expected file \"a.txt\" == \"x\\n\", but it holds \"x\\r\\n\\x00\""},
    {"a file that starts otherwise", "write file \"a.txt\" \"abc\"\nexpect file \"a.txt\" starts \"ab\\r\"\n",
     "t.scn:3: expected file \"a.txt\" starts \"ab\\r\", but it holds \"abc\""},
    {"a file shorter than its expected start",
     "write file \"a.txt\" \"ab\"\nexpect file \"a.txt\" starts \"abc\"\n",
     "t.scn:3: expected file \"a.txt\" starts \"abc\", but it holds \"ab\""},
    {"a file that is not there to start", "expect file \"a.txt\" starts \"\"\n",
     "t.scn:2: expected file \"a.txt\" starts \"\", but there is no such file"},
    {"a file that is not there", "expect file \"a.txt\" == \"\"\n",
     "t.scn:2: expected file \"a.txt\" == \"\", but there is no such file"},
    {"a file that should be absent", "write file \"a.txt\" \"\"\nexpect file \"a.txt\" absent\n",
     "t.scn:3: expected file \"a.txt\" absent, but it exists"},
    {"a file that should exist", "expect file \"a.txt\" exists\n",
     "t.scn:2: expected file \"a.txt\" to exist, but there is no such file"},
    {"a folder is no file", "write file \"d/a.txt\" \"\"\nexpect file \"d\" exists\n",
     "t.scn:3: expected file \"d\" to exist, but it is a folder"},
    {"the end of the program", "click start.ok\nexpect ended\n",
     "t.scn:3: expected the program to have ended, but it is running (shown: main, sess)"},
    {"after the end no window is left",
     "click start.cancel\nexpect ended\nexpect start.ok.Caption == \"&OK\"\n",
     "t.scn:4: expected start.ok.Caption == \"&OK\", but start does not exist (the program has ended)"},
};
INSTANTIATE_TEST_SUITE_P(Checks, ScenarioRun, ::testing::ValuesIn(kCheckFailures));

// --- The first window is the runner's to choose ---------------------------------------------

TEST(ScenarioRunner, ADialogOfTheFirstWindowIsMatchedByTheFirstStatement) {
  EXPECT_TRUE(
      runScript("scenario \"greeted\"\n  info \"Hello\"\n  expect greeter shown\n", "greeter").passed);
  const scenario::Result unanswered = runScript("\nscenario \"ignored\"\n", "greeter");
  EXPECT_EQ(unanswered.failure,
            "t.scn:2: this came up with no statement left in the scenario to answer it: info \"Hello\"");
}

TEST(ScenarioRunner, AFirstWindowThatTheProgramLacksIsReported) {
  // A wrong first window is reported as a failed scenario at its own line. It must not escape as
  // an exception, or runScript would not return here.
  const scenario::Result r = runScript("scenario \"x\"\n", "nowhere");
  EXPECT_EQ(r.failure, "t.scn:1: the program has no window nowhere to start with");
}

// --- Each scenario in a fresh empty folder -------------------------------------------------

TEST(ScenarioRunner, EachScenarioRunsInItsOwnEmptyFolderWhichIsRemovedAfterwards) {
  // Kept for the last check: the runner changes the working folder of the whole process and has to
  // restore it, or later tests with relative paths would look in a folder that no longer exists.
  const fs::path before = fs::current_path();
  // Both scenarios use the same file name, so the second can pass only if nothing of the first
  // one's folder reaches it.
  const auto scenarios = scenario::parseText(
      "scenario \"writes\"\n  write file \"a.txt\" \"x\"\n"
      "scenario \"sees nothing\"\n  expect file \"a.txt\" absent\n",
      "t.scn");
  // One runner for both runs, which shows that the fresh folder belongs to the run and not to the
  // runner.
  const scenario::Runner runner(install, "start");
  EXPECT_TRUE(runner.run(scenarios[0]).passed);
  // Copied before the second run, which overwrites lastStartFolder when its first window loads.
  const fs::path first = lastStartFolder;
  EXPECT_TRUE(lastStartFolderWasEmpty);
  EXPECT_TRUE(runner.run(scenarios[1]).passed);
  EXPECT_NE(lastStartFolder, first);
  EXPECT_TRUE(lastStartFolderWasEmpty);
  EXPECT_EQ(first.parent_path(), fs::temp_directory_path());
  // Looked up only after both runs, from outside: the folders are removed even though the first
  // one still held a.txt when its scenario ended.
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(lastStartFolder));
  EXPECT_EQ(fs::current_path(), before);
}

// --- Reading files: every mistake is found before anything runs ----------------------------

struct SyntaxCase {
  const char* text;
  const char* error;
};

// Shows the refused text itself as the name of the case, since the table has no separate
// description.
void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << c.text; }

class ScenarioSyntax : public ::testing::TestWithParam<SyntaxCase> {};

// Only parseText is called and no runner exists, so what is caught here is found without a program
// being started. If the text is accepted, the line after the call records the failure; an
// exception of another type is not caught and fails the test as well.
TEST_P(ScenarioSyntax, IsRefusedWithTheLineAndTheReason) {
  try {
    scenario::parseText(GetParam().text, "bad.scn");
    ADD_FAILURE() << "accepted";
  } catch (const scenario::SyntaxError& e) {
    // Compares the characters. Both sides are plain character pointers, and EXPECT_EQ would
    // compare the addresses.
    EXPECT_STREQ(e.what(), GetParam().error);
  }
}

const SyntaxCase kSyntax[] = {
    {"click start.ok\n", "bad.scn:1: \"click\" comes before the first scenario \"...\" line"},
    {"scenario \"x\"\n  clack start.ok\n", "bad.scn:2: unknown statement \"clack\""},
    {"scenario \"x\"\n\n  type a.b \"open\n", "bad.scn:3: the string is not closed with \""},
    {"scenario \"x\"\n  type a.b \"\\q\"\n",
     "bad.scn:2: unknown escape \\q (use \\r, \\n, \\t, \\\", \\\\ or \\xNN)"},
    {"scenario \"x\"\n  type a.b \"\\x4\"\n", "bad.scn:2: \\x must be followed by two hexadecimal digits"},
    {"scenario \"x\"\n  end\n", "bad.scn:2: end without modal"},
    {"scenario \"x\"\n  modal dlg\n  click a.b\nscenario \"y\"\n", "bad.scn:2: modal dlg has no end"},
    {"scenario \"x\"\n  modal dlg\n", "bad.scn:2: modal dlg has no end"},
    {"scenario \"x\"\n  modal dlg\n    restart\n  end\n",
     "bad.scn:3: restart cannot stand inside a modal block"},
    {"scenario \"x\"\n  click start\n", "bad.scn:2: expected WINDOW.CONTROL, found \"start\""},
    {"scenario \"x\"\n  click start.Option1(x)\n",
     "bad.scn:2: \"Option1(x)\" is not a control name; a member of a control array is written Name(3)"},
    {"scenario \"x\"\n  expect a.b.Colour == 1\n",
     "bad.scn:2: unknown property \"Colour\" (use Value, Text, Caption, Visible or Enabled)"},
    {"scenario \"x\"\n  expect a.b.Text == 1\n",
     "bad.scn:2: Text is a text: write it as a string in double quotes"},
    {"scenario \"x\"\n  expect a.b.Enabled == \"yes\"\n", "bad.scn:2: Enabled is true or false"},
    {"scenario \"x\"\n  set a.b.Value maybe\n",
     "bad.scn:2: \"maybe\" is not a value (use 0, 1, true, false or a string)"},
    {"scenario \"x\"\n  box ok none \"T\" \"X\" -> Yes\n", "bad.scn:2: an ok box has no Yes button"},
    {"scenario \"x\"\n  box yesno question \"T\" \"X\"\n",
     "bad.scn:2: a yesno box needs its answer: -> Yes or -> No"},
    {"scenario \"x\"\n  box ok sad \"T\" \"X\"\n",
     "bad.scn:2: \"sad\" is not an icon (use none, question, information, warning, critical or *)"},
    {"scenario \"x\"\n  question \"only a title\" -> No\n",
     "bad.scn:2: expected the title and the text (each a string or *), found \"->\""},
    {"scenario \"x\"\n  question * * * -> No\n",
     "bad.scn:2: expected the title and the text (each a string or *), found \"->\""},
    {"scenario \"x\"\n  question \"T\" \"X\"\n",
     "bad.scn:2: expected -> and the answer Yes or No, found the end of the line"},
    {"scenario \"x\"\n  input \"P\" \"D\" -> maybe\n",
     "bad.scn:2: expected the reply or cancel (a string in double quotes), found \"maybe\""},
    {"scenario \"x\"\n  press start \"Space\"\n", "bad.scn:2: press takes \"Enter\" or \"Esc\""},
    {"scenario \"x\"\n  clock \"2027-02-29 10:00\"\n",
     "bad.scn:2: clock takes a real local time written \"YYYY-MM-DD HH:MM\", not \"2027-02-29 10:00\""},
    {"scenario \"x\"\n  clock \"2027-1-3 10:00\"\n",
     "bad.scn:2: clock takes a real local time written \"YYYY-MM-DD HH:MM\", not \"2027-1-3 10:00\""},
    {"scenario \"x\"\n  clock \"2027-01-03 24:00\"\n",
     "bad.scn:2: clock takes a real local time written \"YYYY-MM-DD HH:MM\", not \"2027-01-03 24:00\""},
    {"scenario \"x\"\n  expect file \"a\" starts\n",
     "bad.scn:2: expected the file's first bytes (a string in double quotes), found the end of the line"},
    {"scenario \"x\"\n  write file \"../up.txt\" \"\"\n",
     "bad.scn:2: write file takes a relative path inside the working directory, not \"../up.txt\""},
    {"scenario \"x\"\n  click a.b now\n", "bad.scn:2: unexpected \"now\" after the statement"},
    {"scenario \"x\"\n  expect start gone\n",
     "bad.scn:2: \"gone\" is not a window state (use exists, absent, shown, hidden or active)"},
    {"scenario \"x\"\n  expect menu qdsr greyed\n",
     "bad.scn:2: \"greyed\" is not a menu item state (use checked, unchecked, enabled or disabled)"},
};
INSTANTIATE_TEST_SUITE_P(Mistakes, ScenarioSyntax, ::testing::ValuesIn(kSyntax));

// The text mixes what editors leave behind: a byte order mark, \r\n line ends, tabs and uneven
// indentation. Blocks are formed by modal and end alone; the indentation has no meaning.
TEST(ScenarioParser, ReadsCommentsIndentationLineEndsAndNestedBlocks) {
  const auto scenarios = scenario::parseText(
      "\xEF\xBB\xBF# a file of two scenarios\r\n"
      "scenario \"first\" \" name\"\r\n"
      "\r\n"
      "    click a.b  # the user clicks\r\n"
      "\tmodal dlg\r\n"
      "  # inside\r\n"
      "      modal dlg2\r\n"
      "      end\r\n"
      "  end\r\n"
      "scenario \"second\"\n",
      "f.scn");
  ASSERT_EQ(scenarios.size(), 2u);
  EXPECT_EQ(scenarios[0].name, "first name");
  EXPECT_EQ(scenarios[0].line, 2);
  ASSERT_EQ(scenarios[0].body.size(), 2u);
  // The source text is what failure messages repeat, so it is kept without the indentation, the
  // comment and the carriage return.
  EXPECT_EQ(scenarios[0].body[0].source, "click a.b");
  const scenario::Statement& outer = scenarios[0].body[1];
  EXPECT_EQ(outer.op, scenario::Op::Modal);
  EXPECT_EQ(outer.endLine, 9);
  // The comment inside the block leaves no statement behind; the inner modal is the only entry,
  // and it carries its own end line.
  ASSERT_EQ(outer.body.size(), 1u);
  EXPECT_EQ(outer.body[0].ref.window, "dlg2");
  EXPECT_EQ(outer.body[0].endLine, 8);
  // A scenario without statements is allowed, and when run it checks that the program starts
  // without a dialog coming up.
  EXPECT_TRUE(scenarios[1].body.empty());
}

TEST(ScenarioParser, WriteFileTakesTheFirstStringAsTheNameAndJoinsTheRest) {
  // Elsewhere adjacent strings make one field. Here the first must stay apart as the name, or the
  // file would be called "a.prj1..." and have no contents, so only the strings after it are
  // joined.
  const auto s = scenario::parseText("scenario \"x\"\n  write file \"a.prj\" \"1\\r\\n\" \"2\"\n", "f.scn");
  EXPECT_EQ(s[0].body[0].name, "a.prj");
  EXPECT_EQ(s[0].body[0].text, "1\r\n2");
}

TEST(ScenarioQuote, ShowsLineBreaksControlBytesAndBrokenUtf8) {
  EXPECT_EQ(scenario::quote("a\r\n\t\"\\"), "\"a\\r\\n\\t\\\"\\\\\"");
  EXPECT_EQ(scenario::quote("\x01\x7f"), "\"\\x01\\x7F\"");
  // The bytes C3 A9 are a complete UTF-8 character and stay readable. The lone E9 is not valid
  // UTF-8 and is written as an escape, which keeps the report itself valid text and shows the byte
  // that is really there.
  EXPECT_EQ(scenario::quote("caf\xC3\xA9 \xE9"), "\"caf\xC3\xA9 \\xE9\"");
}

// --- The whole run: report lines, closing line, exit status ---------------------------------

class ScenarioFiles : public ::testing::Test {
 protected:
  // The process number in the name keeps test processes that run at the same time out of each
  // other's folder. Within one process the tests follow each other, and each fixture object
  // creates the folder and removes it again.
  fs::path folder = fs::temp_directory_path() / ("kormist-runner-test-" + std::to_string(::getpid()));
  ScenarioFiles() { fs::create_directories(folder); }
  ~ScenarioFiles() override { fs::remove_all(folder); }
  // The stream is a temporary, so it is flushed and closed at the end of that statement and the
  // bytes are on disk before the path is returned. The path is absolute in the usual temporary
  // folder, so it does not depend on the working folder, which the runner changes.
  std::string file(const std::string& name, const std::string& text) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // Empties both streams first, so they hold the output of this run alone. The number returned is
  // the exit status: 0 when all scenarios passed, 1 when one failed, 2 when the files could not be
  // read or parsed and nothing ran.
  int run(const std::vector<std::string>& files) {
    out.str("");
    err.str("");
    return scenario::Runner(install, "start").runFiles(files, out, err);
  }
  // Kept apart because the two carry different things: results and the closing line go to out,
  // reasons for not running at all go to err.
  std::ostringstream out, err;
};

// The counts run over both files together, and "two", which has no statements, counts as passed.
TEST_F(ScenarioFiles, AllPassing) {
  const std::string a = file("a.scn", "scenario \"one\"\n  expect start shown\nscenario \"two\"\n");
  const std::string b = file("b.scn", "scenario \"three\"\n  click start.ok\n");
  EXPECT_EQ(run({a, b}), 0);
  EXPECT_EQ(out.str(), "ok one\nok two\nok three\n3 passed, 0 failed\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(ScenarioFiles, AFailureIsReportedAndTheOthersStillRun) {
  const std::string a = file("a.scn",
                             "scenario \"fails\"\n  expect main shown\n"
                             "scenario \"passes\"\n  expect start shown\n");
  EXPECT_EQ(run({a}), 1);
  EXPECT_EQ(out.str(), "FAIL fails: " + a + ":2: expected main shown, but main does not exist\nok passes\n" +
                           "1 passed, 1 failed\n");
}

TEST_F(ScenarioFiles, AMistakeInAnyFileStopsEverythingBeforeItRuns) {
  const std::string good = file("good.scn", "scenario \"would write\"\n  write file \"x\" \"\"\n");
  const std::string bad = file("bad.scn", "scenario \"x\"\n  clack\n");
  // The good file comes first in the list, so this would print "ok would write" if files were run
  // one by one as they are read. The empty out shows that all are parsed before the first scenario
  // starts, and that not even a closing line is printed.
  EXPECT_EQ(run({good, bad}), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), bad + ":2: unknown statement \"clack\"\n");
}

TEST_F(ScenarioFiles, AFileThatCannotBeReadStopsEverything) {
  const std::string good = file("good.scn", "scenario \"x\"\n");
  const std::string missing = (folder / "missing.scn").string();
  // A good file stands first here too and still does not run. Reading goes on after the first
  // unreadable path, so one run reports both problems, in the order in which the files were given.
  EXPECT_EQ(run({good, missing, folder.string()}), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), missing + ": cannot be read: No such file or directory\n" + folder.string() +
                           ": cannot be read: it is a folder\n");
}

}  // namespace
