// File work against the floor: Save Project, Open Project, composing the quality plan
// (quality.dat written and read back) and Save AS of that plan, each beside a plain
// write and read of the same number of bytes, at 1, 4 and 16 MiB per text. Prints one
// Markdown table; Google Benchmark's own report goes to standard error.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/project_file.h"
#include "app/qmain.h"
#include "app/startup.h"
#include "forms/app.h"
#include "plan/fquplan.h"
#include "windows.h"

namespace {

using namespace kormist;

constexpr long long kMiB = 1024 * 1024;
const std::vector<int> kSizes = {1, 4, 16};

// A desktop whose file dialog always picks the same file and whose boxes answer OK; a
// warning box is remembered, so a failed save or open stops the benchmark.
struct BenchPlatform : forms::Platform {
  std::string path;
  std::string warning;
  forms::Answer message(const forms::MessageBox& box) override {
    if (box.icon == forms::Icon::Warning) warning = box.text;
    return forms::Answer::Ok;
  }
  std::optional<std::string> input(const forms::InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return path; }
  void runModal(forms::Form&) override {}
  void processEvents(int) override {}
  forms::Size screenSize() const override { return {19200, 15360}; }
};

// Text the way users write it: lines of words with quotes and a non-ASCII letter.
std::string textOf(long long bytes, char tag) {
  const std::string line = std::string("Bond line ") + tag +
                           ": wipe with \"solvent A\", dry 10 min at 23 \xC2\xB0" "C, then check.\r\n";
  std::string text;
  text.reserve(static_cast<size_t>(bytes) + line.size());
  while (static_cast<long long>(text.size()) < bytes) text += line;
  text.resize(static_cast<size_t>(bytes));
  return text;
}

std::string plainRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return {};
  struct stat st {};
  ::fstat(fd, &st);
  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

// The floor a save is held against: the same bytes written and flushed to the disk.
bool plainWrite(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  const bool ok = done == bytes.size() && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

struct Bench {
  BenchPlatform platform;
  forms::App app{platform};
  std::string folder;
  int filledMiB = 0;

  Bench() {
    installWindows(app);
    app.start(kFirstWindow);
    app.userClick(app.form<Startup>().Command2);
  }

  std::string file(const char* name) const { return folder + "/" + name; }

  // Every project text and every quality field holds `mib` MiB.
  void fill(int mib) {
    if (filledMiB == mib) return;
    char tag = 'a';
    for (const ProjectRecord& record : projectRecords()) {
      if (record.number <= kStageRecords) continue;
      if (forms::Form* form = app.form(record.window))
        if (forms::Control* control = form->control(record.control))
          control->setText(textOf(mib * kMiB, tag++));
    }
    for (const QualityField& field : qualityFields()) {
      if (field.window == nullptr) continue;
      if (forms::Form* form = app.form(field.window))
        if (forms::Control* control = form->control(field.control))
          control->setText(textOf(mib * kMiB, tag++));
    }
    filledMiB = mib;
  }
};

Bench* bench = nullptr;

long long fileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

bool failed(benchmark::State& state) {
  if (bench->platform.warning.empty()) return false;
  state.SkipWithError(bench->platform.warning.c_str());
  return true;
}

void saveProject(benchmark::State& state, int mib) {
  bench->fill(mib);
  auto& frame = bench->app.form<MdiMain>();
  bench->platform.path = bench->file("project.prj");
  bench->platform.warning.clear();
  for (auto _ : state) {
    bench->app.userChoose(frame.mnusave);
    if (failed(state)) return;
  }
  state.SetBytesProcessed(state.iterations() * fileSize(bench->platform.path));
}

// Open Project refuses files over its size limit, so this runs its steps after the read
// (decoding, checking every record, writing the texts into their windows) on the bytes
// of a saved project.
void openProject(benchmark::State& state, int mib) {
  bench->fill(mib);
  bench->platform.path = bench->file("project.prj");
  bench->platform.warning.clear();
  bench->app.userChoose(bench->app.form<MdiMain>().mnusave);
  if (failed(state)) return;
  for (auto _ : state) {
    const std::string bytes = plainRead(bench->platform.path);
    ProjectCheck check = readProjectFile(bytes);
    if (!check.project) {
      state.SkipWithError(check.problem.c_str());
      return;
    }
    applyProject(bench->app, std::move(*check.project));
  }
  state.SetBytesProcessed(state.iterations() * fileSize(bench->platform.path));
}

void composePlan(benchmark::State& state, int mib) {
  bench->fill(mib);
  bench->platform.warning.clear();
  auto& plan = bench->app.form<Fquplan>();
  for (auto _ : state) {
    plan.load();
    if (failed(state)) return;
  }
  state.SetBytesProcessed(state.iterations() * fileSize(kQualityDataFile));
}

void saveAs(benchmark::State& state, int mib) {
  bench->fill(mib);
  bench->platform.warning.clear();
  auto& plan = bench->app.form<Fquplan>();
  plan.load();
  bench->platform.path = bench->file("plan.txt");
  for (auto _ : state) {
    bench->app.userChoose(plan.mnusaveas);
    if (failed(state)) return;
  }
  state.SetBytesProcessed(state.iterations() * fileSize(bench->platform.path));
}

// The floors: the same number of bytes as the file the work above leaves behind.
void plainIo(benchmark::State& state, std::string source, bool read, bool write) {
  const std::string bytes = plainRead(source);
  const std::string target = bench->file("plain.bin");
  plainWrite(target, bytes);
  for (auto _ : state) {
    if (write && !plainWrite(target, bytes)) {
      state.SkipWithError("the plain write failed");
      return;
    }
    if (read) benchmark::DoNotOptimize(plainRead(target));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}

// Collects each benchmark's time per iteration, in milliseconds.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  std::map<std::string, std::string> errors;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      std::string name = run.benchmark_name();
      if (const size_t suffix = name.find("/real_time"); suffix != std::string::npos) name.erase(suffix);
      if (run.error_occurred) errors[name] = run.error_message;
      else ms[name] = run.GetAdjustedRealTime();
    }
  }
};

struct Work {
  const char* title;
  const char* name;
  void (*run)(benchmark::State&, int);
  const char* file;  // what the floor writes and reads
  bool read, write;
};

}  // namespace

int main(int argc, char** argv) {
  char pattern[] = "/tmp/kormist-bench-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  if (made == nullptr) {
    std::perror("kormist-bench-files: no temporary folder");
    return 1;
  }
  const std::string folder = made;
  if (::chdir(folder.c_str()) != 0) return 1;  // quality.dat goes to the current folder
  Bench state;
  state.folder = folder;
  bench = &state;

  const std::vector<Work> works = {
      {"Save Project (25 texts)", "SaveProject", saveProject, "project.prj", false, true},
      {"Open Project (25 texts)", "OpenProject", openProject, "project.prj", true, false},
      {"Plan composed (23 fields, quality.dat written)", "ComposePlan", composePlan, kQualityDataFile, false,
       true},
      {"Save AS of the plan", "SaveAs", saveAs, "plan.txt", false, true},
  };
  // Each size runs the work, then its floor on the file the work left behind.
  for (const Work& work : works)
    for (const int mib : kSizes) {
      const std::string suffix = "/" + std::to_string(mib);
      benchmark::RegisterBenchmark((std::string(work.name) + suffix).c_str(),
                                   [run = work.run, mib](benchmark::State& s) { run(s, mib); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark((std::string(work.name) + "Floor" + suffix).c_str(),
                                   [&work](benchmark::State& s) {
                                     plainIo(s, bench->file(work.file), work.read, work.write);
                                   })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }

  benchmark::Initialize(&argc, argv);
  Collector collector;
  collector.SetOutputStream(&std::cerr);
  collector.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  std::printf("| File work | MiB per text | KORMIST ms | plain I/O ms | ratio | ms per MiB | target | result |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---|---|\n");
  bool allMet = true;
  for (const Work& work : works) {
    std::vector<double> ratios;
    for (const int mib : kSizes) {
      const std::string name = std::string(work.name) + "/" + std::to_string(mib);
      const std::string floor = std::string(work.name) + "Floor/" + std::to_string(mib);
      if (collector.errors.count(name) || !collector.ms.count(name) || !collector.ms.count(floor)) {
        const std::string why = collector.errors.count(name) ? collector.errors[name] : "no result";
        std::printf("| %s | %d | failed: %s | | | | ≤ 3× | missed |\n", work.title, mib, why.c_str());
        allMet = false;
        continue;
      }
      const double ms = collector.ms[name];
      const double ratio = ms / collector.ms[floor];
      ratios.push_back(ratio);
      const bool met = ratio <= 3.0;
      allMet = allMet && met;
      std::printf("| %s | %d | %.1f | %.1f | %.2f× | %.2f | ≤ 3× | %s |\n", work.title, mib, ms,
                  collector.ms[floor], ratio, ms / mib, met ? "met" : "missed");
    }
    // Linear: the ratio to the plain I/O stays flat as the texts grow, that is, the work
    // grows no faster than reading or writing the same bytes does on this machine. The
    // largest ratio at 4 or 16 MiB is held against the ratio at 1 MiB.
    if (ratios.size() == kSizes.size()) {
      const double growth = std::max(ratios[1], ratios[2]) / ratios[0];
      const bool linear = growth <= 1.5;
      allMet = allMet && linear;
      std::printf("| %s: linearity | ratio at 4 and 16 vs 1 | | | %.2f× | | ≤ 1.5× | %s |\n", work.title, growth,
                  linear ? "met" : "missed");
    }
  }
  std::filesystem::remove_all(folder);
  return allMet ? 0 : 3;
}
