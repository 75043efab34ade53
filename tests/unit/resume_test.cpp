// A project reopens where the engineer left it: the whole road (tests/scenarios/road.scn)
// is saved at every point where the user could choose Save Project, the program is
// started again and the file opened, and Save Project then writes the very same bytes.
// The annex holds every property of every control that differs from its window as
// declared, the menus, Sessions Completed and the plan, so equal bytes mean the same
// windows, values, menus and plan.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "forms/app.h"
#include "scenario/runner.h"
#include "windows.h"

namespace {

using namespace forms;

std::string cutBytes;
std::string againBytes;

std::string contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A window the test adds: made (by `set`), it takes the two files of the program's folder.
class Probe : public Form {
 public:
  static constexpr const char* kName = "probe";
  explicit Probe(App& a) : Form(a, kName, FormKind::TopLevel) { declare({.caption = "Probe"}); }
  TextBox Text1{*this, "Text1"};
  void load() override {
    cutBytes = contents("cut.prj");
    againBytes = contents("again.prj");
  }
};

std::vector<std::string> firstRoad() {
  std::ifstream in(std::string(KORMIST_FIXTURES) + "/../../scenarios/road.scn");
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    const size_t start = line.find_first_not_of(' ');
    const std::string word =
        start == std::string::npos ? "" : line.substr(start, line.find(' ', start) - start);
    if (word == "scenario") {
      if (inside) break;
      inside = true;
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

std::string wordOf(const std::string& line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos || line[start] == '#') return {};
  return line.substr(start, line.find(' ', start) - start);
}

TEST(Resume, TheRoadSavedAtAnyPointReopensAsItWas) {
  const std::vector<std::string> road = firstRoad();
  ASSERT_GT(road.size(), 100u);
  const std::vector<std::string> answers = {"info",        "question",     "box",   "input", "open-dialog",
                                            "save-dialog", "print-dialog", "modal", "end"};
  const scenario::Runner runner(
      [](App& app) {
        kormist::installWindows(app);
        app.registerForm<Probe>();
      },
      kormist::kFirstWindow);
  int depth = 0;
  int points = 0;
  for (size_t i = 0; i < road.size(); ++i) {
    const std::string word = wordOf(road[i]);
    if (word == "modal") ++depth;
    if (word == "end") --depth;
    if (road[i].find("mnuext") != std::string::npos) break;
    if (word.empty() || depth != 0) continue;
    // The user can save here only if nothing the program brought up waits for an answer.
    std::string next;
    for (size_t j = i + 1; j < road.size() && next.empty(); ++j) next = wordOf(road[j]);
    if (std::find(answers.begin(), answers.end(), next) != answers.end()) continue;
    std::string text = "scenario \"saved after line " + std::to_string(i + 1) + "\"\n";
    for (size_t j = 0; j <= i; ++j) text += road[j] + "\n";
    text +=
        "  activate PROCSELN\n  menu mnusave\n  save-dialog -> \"cut\"\n  box ok none \"File Saved\" *\n"
        "  restart\n  click startup.Command2\n  menu mnuopen\n  open-dialog -> \"cut.prj\"\n"
        "  expect PROCSELN active\n  expect mdiMain.Caption == \"cut.prj - KORMIST\"\n"
        "  menu mnusave\n  save-dialog -> \"again\"\n  box ok none \"File Saved\" *\n"
        "  set probe.Text1.Text \"done\"\n";
    cutBytes.clear();
    againBytes.clear();
    const std::vector<scenario::Scenario> scenarios = scenario::parseText(text, "resume.scn");
    ASSERT_EQ(scenarios.size(), 1u);
    const scenario::Result result = runner.run(scenarios[0]);
    ++points;
    SCOPED_TRACE("saved after road.scn line " + std::to_string(i + 1) + ": " + road[i]);
    ASSERT_TRUE(result.passed) << result.failure;
    ASSERT_FALSE(cutBytes.empty());
    ASSERT_NE(cutBytes.find("\"KORMIST project annex\",2\r\n"), std::string::npos);
    EXPECT_TRUE(cutBytes == againBytes) << "the reopened project saves other bytes";
  }
  EXPECT_GT(points, 40);
}

}  // namespace
