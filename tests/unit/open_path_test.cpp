// A project file handed to the program rather than chosen in the Open dialog: the file the
// program was started with, opened once the splash's OK has opened the main window, and
// a file dropped on the main window. Both take the steps of Open Project. Beside them,
// the rule that a menu item is chosen only from a menu bar the user can reach, which is
// what keeps a shortcut key from firing an item out of sight, and the keys themselves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "app/qmain.h"
#include "app/startup.h"
#include "design/fqdsr.h"
#include "design/matsfn.h"
#include "forms/app.h"
#include "io/project_file.h"
#include "plan/fquplan.h"
#include "scenario/runner.h"
#include "windows.h"

namespace kormist {
namespace {

namespace fs = std::filesystem;

// A project file whose stage records are `stages` ("11111": all selected) and whose texts
// are "text 6" to "text 30", record by record.
std::string projectBytes(const std::string& stages = "11111") {
  std::vector<std::string> values;
  for (const char stage : stages) values.emplace_back(1, stage);
  for (int record = 6; record <= kProjectRecords; ++record)
    values.push_back("text " + std::to_string(record));
  return projectFileBytes(std::vector<std::string_view>(values.begin(), values.end()));
}

// The bytes as a scenario string.
std::string quoted(const std::string& bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    if (c == '\r')
      text += "\\r";
    else if (c == '\n')
      text += "\\n";
    else if (c == '"' || c == '\\')
      text += std::string("\\") + c;
    else
      text += c;
  }
  return text + "\"";
}

// --- The start file: the road after the splash ----------------------------------------------

struct StartCase {
  const char* what;
  const char* startFile;  // as named on the command line, in the scenario's folder
  std::string steps;      // the scenario's statements
};

class StartFile : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFile, OpensAfterTheSplashAsOpenProjectWould) {
  const StartCase& c = GetParam();
  const std::string text = "scenario \"" + std::string(c.what) + "\"\n" + c.steps;
  const std::vector<scenario::Scenario> scenarios = scenario::parseText(text, "start.scn");
  ASSERT_EQ(scenarios.size(), 1u);
  const std::string startFile = c.startFile;
  const scenario::Runner runner(
      [startFile](forms::App& app) {
        installWindows(app);
        app.setStartFile(startFile);
      },
      kFirstWindow);
  const scenario::Result result = runner.run(scenarios.front());
  EXPECT_TRUE(result.passed) << result.failure;
}

// What a fresh program shows: nothing has been changed.
const std::string kUnchanged =
    "  expect mdiMain.Caption == \"KORMIST\"\n"
    "  expect PROCSELN.Check1.Value == 1\n"
    "  expect PROCSELN.Check5.Value == 1\n"
    "  expect menu mnuRecent1 disabled\n"
    "  expect fqdsr absent\n"
    "  expect PROCSELN active\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFile,
    ::testing::Values(
        StartCase{"a project file fills the windows once the splash's OK has opened the main window",
                  "plan.prj",
                  "  write file \"plan.prj\" " + quoted(projectBytes()) +
                      "\n"
                      "  expect mdiMain absent\n"
                      "  click startup.Command2\n"
                      "  expect fqdsr.performtxt.Text == \"text 6\"\n"
                      "  expect fqpfinsp.finctl.Text == \"text 30\"\n"
                      "  expect mdiMain.Caption == \"plan.prj - KORMIST\"\n"
                      "  expect menu mnuRecent1 enabled\n"
                      "  expect PROCSELN active\n"},
        StartCase{"a stage saved as removed asks its question", "removed.prj",
                  "  write file \"removed.prj\" " + quoted(projectBytes("01111")) +
                      "\n"
                      "  click startup.Command2\n"
                      "  question \" Prefit Recommendation\" * -> Yes\n"
                      "  expect PROCSELN.Check1.Value == 0\n"
                      "  expect menu mnupfit disabled\n"
                      "  expect mdiMain.Caption == \"removed.prj - KORMIST\"\n"
                      "  expect PROCSELN active\n"},
        StartCase{
            "a stage saved as removed and kept by answering No differs from the file", "removed.prj",
            "  write file \"removed.prj\" " + quoted(projectBytes("11110")) +
                "\n"
                "  click startup.Command2\n"
                "  question \" Storage and Service Recommendation\" * -> No\n"
                "  expect PROCSELN.Check5.Value == 1\n"
                "  expect mdiMain.Caption == \"removed.prj* - KORMIST\"\n"
                "  menu mnuext\n"
                "  box yesnocancel warning \"Warning\" \"Data has changed. Do you wish to save it?\" -> "
                "No\n"
                "  expect ended\n"},
        StartCase{
            "a file that is no project is reported and changes nothing", "bad.prj",
            "  write file \"bad.prj\" \"yes\\r\\n\"\n"
            "  click startup.Command2\n"
            "  box ok warning \"KORMIST\" \"The file bad.prj is not a KORMIST project file: record 1 is "
            "not 0 or 1. Nothing has been changed.\"\n" +
                kUnchanged},
        StartCase{
            "a file that is not there is reported and changes nothing", "gone.prj",
            "  click startup.Command2\n"
            "  box ok warning \"KORMIST\" \"The project file gone.prj could not be opened: No such file "
            "or directory.\"\n" +
                kUnchanged},
        StartCase{"the splash's Cancel ends the program with the file unopened", "plan.prj",
                  "  write file \"plan.prj\" " + quoted(projectBytes()) +
                      "\n"
                      "  click startup.Command1\n"
                      "  expect ended\n"}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return "case" + std::to_string(info.index); });

// --- The same program on a desktop the tests answer for -------------------------------------

// Message boxes are answered by `answer` (the default button when unset) and recorded;
// the file dialog hands over `chosen`, and records what it was shown with. `during`, when
// set, runs while a box or modal window is up, as the user's other clicks would.
struct Desk : QuietDesk {
  std::vector<std::string> messages;
  std::vector<forms::FileDialog> dialogs;
  std::optional<std::string> chosen;
  std::function<forms::Answer(const forms::MessageBox&)> answer;
  std::function<void()> during;

  forms::Answer message(const forms::MessageBox& box) override {
    messages.push_back(box.text);
    if (during) during();
    return answer ? answer(box) : box.defaultButton;
  }
  std::optional<std::string> fileDialog(const forms::FileDialog& dialog) override {
    dialogs.push_back(dialog);
    return chosen;
  }
  void runModal(forms::Form& form) override {
    if (during) during();
    form.app().hide(form);  // the user closes it
  }
};

struct Program : ::testing::Test {
  Desk desk;
  forms::App app{desk};
  fs::path folder = fs::temp_directory_path() / ("kormist-open-" + std::to_string(::getpid()));
  std::string plan = (folder / "plan.prj").string();

  fs::path before = fs::current_path();

  Program() {
    fs::create_directories(folder);
    fs::current_path(folder);  // the plan window writes quality.dat here
    std::ofstream(plan, std::ios::binary) << projectBytes();
    installWindows(app);
  }
  ~Program() override {
    fs::current_path(before);
    fs::remove_all(folder);
  }

  MdiMain& main() { return app.form<MdiMain>(); }
  void pastTheSplash() {
    app.start(kFirstWindow);
    app.userClick(app.form<Startup>().Command2);
  }
  bool opened() { return app.find("fqdsr") != nullptr && app.form<Fqdsr>().performtxt.text() == "text 6"; }
};

TEST_F(Program, TheStartFileIsTheOpenDialogsNameAndTheFirstRecentProject) {
  app.setStartFile(plan);
  pastTheSplash();
  ASSERT_TRUE(opened());
  EXPECT_TRUE(desk.messages.empty());
  EXPECT_EQ(main().project.recent(), std::vector<std::string>{plan});
  EXPECT_EQ(main().mnuRecent1.caption(), "&1 plan.prj");
  EXPECT_EQ(main().mnuRecent1.toolTip(), plan);
  app.userChoose(main().mnuopen);
  ASSERT_EQ(desk.dialogs.size(), 1u);
  EXPECT_EQ(desk.dialogs.front().fileName, plan);
  EXPECT_EQ(desk.dialogs.front().filter, "Text Files (*.prj)| *.prj");
  // Given out once: a second main window would not open it again.
  EXPECT_EQ(app.takeStartFile(), "");
}

TEST_F(Program, AStartFileRefusedStillBecomesTheOpenDialogsName) {
  const std::string gone = (folder / "gone.prj").string();
  app.setStartFile(gone);
  pastTheSplash();
  ASSERT_EQ(desk.messages.size(), 1u);
  EXPECT_TRUE(main().project.recent().empty());
  app.userChoose(main().mnuopen);
  ASSERT_EQ(desk.dialogs.size(), 1u);
  EXPECT_EQ(desk.dialogs.front().fileName, gone);
}

// --- A dropped file -------------------------------------------------------------------------

TEST(DroppedFileName, OnlyAProjectFileIsTaken) {
  const std::map<std::string, bool> names = {
      {"/data/plan.prj", true}, {"/data/PLAN.PRJ", true},   {"/data/plan.Prj", true},
      {"plan.prj", true},       {"/data/plan.txt", false},  {"/data/plan.prj.txt", false},
      {"/data/plan", false},    {"/data/plan.prj/", false}, {"/data/.prj", false},
      {"/data/prj", false},     {"/data/x.prj.bak", false}, {"", false},
  };
  for (const auto& [path, taken] : names) EXPECT_EQ(Project::isProjectFileName(path), taken) << path;
}

TEST_F(Program, ADroppedProjectOpensAsOpenProjectOpensTheChosenFile) {
  pastTheSplash();
  ASSERT_TRUE(app.acceptsDroppedFile(plan));
  EXPECT_FALSE(app.acceptsDroppedFile((folder / "notes.txt").string()));
  app.userDropFile(plan);
  EXPECT_TRUE(opened());
  EXPECT_TRUE(desk.messages.empty());
  EXPECT_EQ(main().caption(), "plan.prj - KORMIST");
  EXPECT_EQ(app.activeChild()->name(), "PROCSELN");
  EXPECT_EQ(main().project.recent(), std::vector<std::string>{plan});
}

TEST_F(Program, ADropOverUnsavedChangesAsksFirst) {
  pastTheSplash();
  app.form<Fqdsr>().performtxt.setText("5 kN");
  desk.answer = [](const forms::MessageBox&) { return forms::Answer::Cancel; };
  app.userDropFile(plan);
  EXPECT_EQ(desk.messages, std::vector<std::string>{"Data has changed. Do you wish to save it?"});
  EXPECT_EQ(app.form<Fqdsr>().performtxt.text(), "5 kN");
  desk.answer = [](const forms::MessageBox&) { return forms::Answer::No; };
  app.userDropFile(plan);
  EXPECT_TRUE(opened());
}

TEST_F(Program, NoDropIsTakenWhileABoxOrAModalWindowHoldsTheInput) {
  // At the splash there is no main window to drop on.
  app.start(kFirstWindow);
  EXPECT_FALSE(app.acceptsDroppedFile(plan));
  app.userClick(app.form<Startup>().Command2);
  int tried = 0;
  desk.during = [&] {
    ++tried;
    EXPECT_TRUE(app.inputHeld());
    EXPECT_FALSE(app.acceptsDroppedFile(plan));
    app.userDropFile(plan);
  };
  app.info("a box");
  app.showModal(app.form<MatSfn>());
  EXPECT_EQ(tried, 2);
  EXPECT_FALSE(opened());
  EXPECT_FALSE(app.inputHeld());
  desk.during = nullptr;
  EXPECT_TRUE(app.acceptsDroppedFile(plan));
}

// --- Menu items, clicked or by their keys ---------------------------------------------------

TEST_F(Program, AnItemIsChosenOnlyFromTheMenuBarShownAndOnlyWhenItCanBe) {
  pastTheSplash();
  MdiMain& frame = main();
  // The plan window's menu bar stands in for the main window's.
  app.userChoose(frame.plnfrmt);
  ASSERT_EQ(app.menuBarOwner()->name(), Fquplan::kName);
  app.userChoose(frame.mnuopen);
  EXPECT_TRUE(desk.dialogs.empty());
  app.userChoose(app.form<Fquplan>().mnuexit);  // Hide: the main window's bar again
  ASSERT_EQ(app.menuBarOwner(), &frame);
  // Greyed, hidden, or under a box that is up: nothing.
  frame.mnuopen.setEnabled(false);
  app.userChoose(frame.mnuopen);
  frame.mnuopen.setEnabled(true);
  frame.mnuopen.setVisible(false);
  app.userChoose(frame.mnuopen);
  frame.mnuopen.setVisible(true);
  desk.during = [&] { app.userChoose(frame.mnuopen); };
  app.info("a box");
  desk.during = nullptr;
  EXPECT_TRUE(desk.dialogs.empty());
  app.userChoose(frame.mnuopen);
  EXPECT_EQ(desk.dialogs.size(), 1u);
}

// Every window's menu items with a key: the keys of one menu bar differ, and a separate
// window's keys (it keeps its menu bar while the main window's is shown) differ from all.
TEST_F(Program, NoTwoItemsTheUserCanReachAtOnceShareAKey) {
  std::map<std::string, std::vector<std::string>> keysOf;  // window -> its items' keys
  std::map<std::string, std::string> owner;                // key -> item, in one menu bar
  int keyed = 0;
  for (const std::string& name : app.windowNames()) {
    forms::Form* form = app.form(name);
    ASSERT_NE(form, nullptr) << name;
    std::vector<const forms::MenuItem*> items;
    for (const forms::MenuItem* top : form->menus()) items.push_back(top);
    for (size_t i = 0; i < items.size(); ++i)
      for (const forms::MenuItem* inner : items[i]->items()) items.push_back(inner);
    std::map<std::string, std::string> seen;
    for (const forms::MenuItem* item : items) {
      if (item->shortcut().empty()) continue;
      ++keyed;
      const auto [it, fresh] = seen.emplace(item->shortcut(), item->name());
      EXPECT_TRUE(fresh) << name << ": " << item->name() << " and " << it->second << " share "
                         << item->shortcut();
      keysOf[name].push_back(item->shortcut());
    }
    if (form->kind() == forms::FormKind::TopLevel)
      for (const auto& [key, item] : seen) owner.emplace(key, name);
  }
  for (const auto& [key, window] : owner) {
    for (const auto& [other, keys] : keysOf) {
      if (other == window) continue;
      EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0)
          << window << " and " << other << " share " << key;
    }
  }
  // Open Project, Save Project, Exit, and the plan's Save AS, Print and Exit.
  EXPECT_GE(keyed, 6);
}

}  // namespace
}  // namespace kormist
