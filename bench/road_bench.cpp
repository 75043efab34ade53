// Open Project and Save Project of the project the whole road saves: the road of
// tests/scenarios/road.scn (its first scenario, from the splash to the saved plan) is run
// by the scenario runner, which then saves the project with every window of the road in
// it. That file is then opened and saved
//   - in the window model alone, as the scenario runner drives it (`model`), and
//   - in the real program, offscreen or on an X server (`view`): Open Project runs until
//     the windows it shows are drawn and the event loop is idle.
// Each prints Markdown table rows (median of the runs) and exits 3 when the real
// program's Open Project misses its 150 ms.
// Usage: kormist-bench-road model|view ROAD.scn RUNS [LABEL]
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/quiet_desk.h"
#include "app/qmain.h"
#include "desk.h"
#include "forms/app.h"
#include "io/project_file.h"
#include "qt/view.h"
#include "scenario/runner.h"
#include "windows.h"

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Runs the road's first scenario and saves its project as `path` at its end.
bool saveTheRoad(const std::string& roadFile, const std::string& path) {
  std::vector<scenario::Scenario> road = scenario::parseFile(roadFile);
  const std::vector<scenario::Scenario> save = scenario::parseText(
      "scenario \"save\"\n"
      "  activate PROCSELN\n"
      "  menu mnusave\n"
      "  save-dialog -> " +
          scenario::quote(path) +
          "\n"
          "  box ok none \"File Saved\" *\n",
      "save.scn");
  scenario::Scenario whole = road.at(0);
  whole.body.insert(whole.body.end(), save[0].body.begin(), save[0].body.end());
  const scenario::Result result = scenario::Runner(kormist::installWindows, kormist::kFirstWindow).run(whole);
  if (!result.passed) std::fprintf(stderr, "the road did not run: %s\n", result.failure.c_str());
  return result.passed;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A desktop whose file dialogs answer with the path and whose question whether to save
// changes first is answered No, every other box OK; it keeps the last warning.
template <class Desk>
struct Answering : Desk {
  std::string path;
  std::string warning;
  forms::Answer message(const forms::MessageBox& box) override {
    if (box.icon == forms::Icon::Warning && box.buttons == forms::Buttons::Ok) warning = box.text;
    return box.buttons == forms::Buttons::YesNoCancel ? forms::Answer::No : forms::Answer::Ok;
  }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return path; }
};
using AnsweringDesk = Answering<QuietDesk>;
using AnsweringView = Answering<kormist::view::View>;

void row(const std::string& measure, double ms, const std::string& target, const std::string& result) {
  std::printf("| %s | %.2f ms | | | %s | %s |\n", measure.c_str(), ms, target.c_str(), result.c_str());
}

int model(const std::string& file, int runs) {
  std::vector<double> opens, saves;
  const std::string copy = (fs::path(file).parent_path() / "road-saved.prj").string();
  for (int i = 0; i < runs; ++i) {
    AnsweringDesk desk;
    forms::App app(desk);
    bench::startPastTheSplash(app);
    auto& main = app.form<kormist::MdiMain>();
    desk.path = file;
    opens.push_back(millisecondsOf([&] { app.dispatch([&] { main.mnuopen_Click(); }); }));
    desk.path = copy;
    saves.push_back(millisecondsOf([&] { app.dispatch([&] { main.mnusave_Click(); }); }));
    if (!desk.warning.empty()) {
      std::fprintf(stderr, "%s\n", desk.warning.c_str());
      return 1;
    }
  }
  if (bytesOf(copy) != bytesOf(file)) {
    std::fprintf(stderr,
                 "the road's project saved again differs from the file it was opened from:\n%s\n---\n%s\n",
                 bytesOf(file).c_str(), bytesOf(copy).c_str());
    return 1;
  }
  fs::remove(copy);
  const std::string of =
      " of the whole road's project, scenario runner (median of " + std::to_string(runs) + ")";
  row("Open Project" + of, median(opens), "", "measured");
  row("Save Project" + of, median(saves), "", "measured");
  return 0;
}

int view(int argc, char** argv, const std::string& file, int runs, const std::string& label) {
  QApplication application(argc, argv);
  AnsweringView desk;
  desk.setQuitOnEnd(false);
  forms::App app(desk);
  desk.attach(app);
  bench::startPastTheSplash(app);
  QApplication::processEvents();
  auto& main = app.form<kormist::MdiMain>();
  const std::string copy = (fs::path(file).parent_path() / "road-view.prj").string();
  std::vector<double> opens, saves;
  for (int i = 0; i < runs; ++i) {
    desk.path = file;
    opens.push_back(millisecondsOf([&] {
      app.userChoose(main.mnuopen);
      // Until every window the project shows is drawn and nothing is left to do.
      for (forms::Form* form : app.forms())
        if (form->shown())
          if (QWidget* w = desk.window(*form); w != nullptr && !QTest::qWaitForWindowExposed(w, 5000))
            std::fprintf(stderr, "a window of the project was not drawn\n");
      QApplication::processEvents();
    }));
    desk.path = copy;
    saves.push_back(millisecondsOf([&] {
      app.userChoose(main.mnusave);
      QApplication::processEvents();
    }));
    if (!desk.warning.empty()) {
      std::fprintf(stderr, "%s\n", desk.warning.c_str());
      return 1;
    }
  }
  fs::remove(copy);
  const double open = median(opens);
  const std::string of =
      " of the whole road's project, real program, " + label + " (median of " + std::to_string(runs) + ")";
  const bool met = open < 150;
  row("Open Project" + of, open, "< 150 ms", met ? "met" : "missed");
  row("Save Project" + of, median(saves), "", "measured");
  return met ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s model|view ROAD.scn RUNS [LABEL]\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const fs::path road = fs::absolute(argv[2]);
  const int runs = std::max(1, std::atoi(argv[3]));
  const std::string label = argc > 4 ? argv[4] : "offscreen";
  const fs::path folder = fs::temp_directory_path() / ("kormist-road-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string file = (folder / "road.prj").string();
  int status = 1;
  if (saveTheRoad(road.string(), file)) {
    fs::current_path(folder);
    if (mode == "model") {
      status = model(file, runs);
      const std::string bytes = bytesOf(file);
      const kormist::ProjectCheck check = kormist::readProjectFile(bytes);
      std::vector<std::string_view> values;
      if (check.values)
        for (const std::string& v : *check.values) values.push_back(v);
      const size_t classic = check.values ? kormist::projectFileBytes(values).size() : 0;
      std::printf(
          "| The whole road's project file: %zu bytes, of which the 30 records %zu and the rest %zu | | | | "
          "| measured |\n",
          bytes.size(), classic, bytes.size() - classic);
    } else {
      status = view(argc, argv, file, runs, label);
    }
  }
  std::error_code ignored;
  fs::current_path(fs::temp_directory_path(), ignored);
  fs::remove_all(folder, ignored);
  return status;
}
