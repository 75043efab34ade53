// File work as the user meets it, each against a plain floor, for three projects: a
// realistic one (30 records, 25 texts of 2 KiB), a large one (25 texts of 64 KiB) and
// one near the size limit (60 MiB in all). The texts read like users write them (lines,
// quotes, a few letters such as "°" and "é"), so every file is Windows-1252.
//
// Every command runs through the window that the user works in, as one event, with a
// desktop whose file dialog answers with the file's path and whose boxes answer OK:
//   Save Project   MdiMain::mnusave_Click over the project's file;
//   Open Project   MdiMain::mnuopen_Click in a program just started (its OK on the splash
//                  taken), the whole command: the dialog's answer, reading, decoding,
//                  checking and filling the windows;
//   Plan shown     showing "fquplan", whose loading writes quality.dat and composes the plan;
//   Save AS        Fquplan::mnusaveas_Click over the plan's file.
// A warning box during a command fails the run, except Open Project's refusal of a file
// over its size limit, which is a result ("refused").
//
// The floors: a save against writing the same bytes with write(2) and fsync(2); Open
// Project against reading the file with read(2) and decoding it from Windows-1252 to
// UTF-8 with one iconv(3) call. Each figure is the median of repeated runs, the command
// and its floor taking turns. Prints one Markdown table; exits 3 when a target is missed
// or refused, 1 when a command could not run.
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/qmain.h"
#include "desk.h"
#include "forms/app.h"
#include "io/project_file.h"
#include "plan/fquplan.h"
#include "windows.h"

namespace {

using namespace kormist;

constexpr long long kKiB = 1024, kMiB = 1024 * 1024;
constexpr const char* kQualityData = "quality.dat";  // written where the program runs

// --- The desktop ------------------------------------------------------------------------

// The file dialog picks `path`; every box is answered OK. Warnings are kept: a command
// that shows one has failed (or refused).
struct BenchPlatform : forms::Platform {
  std::string path;
  std::string warning;
  int said = 0;  // boxes other than questions and warnings: the success messages
  forms::Answer message(const forms::MessageBox& box) override {
    if (box.icon == forms::Icon::Warning) {
      if (warning.empty()) warning = box.text;
      return box.buttons == forms::Buttons::Ok ? forms::Answer::Ok : forms::Answer::Cancel;
    }
    if (box.icon != forms::Icon::Question) ++said;
    return forms::Answer::Ok;
  }
  std::optional<std::string> input(const forms::InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return path; }
  void runModal(forms::Form&) override {}
  void processEvents(int) override {}
  forms::Size screenSize() const override { return {19200, 15360}; }
};

// A program just started, its splash's OK taken: the main window with Process Selection.
struct Program {
  BenchPlatform platform;
  forms::App app{platform};
  Program() { bench::startPastTheSplash(app); }
  MdiMain& frame() { return app.form<MdiMain>(); }
  // Runs a window's handler as one event, as a menu choice does; the warning it showed, if any.
  std::string run(const std::function<void()>& handler) {
    platform.warning.clear();
    platform.said = 0;
    app.dispatch(handler);
    return platform.warning;
  }
};

// --- The projects ---------------------------------------------------------------------------

struct ProjectSize {
  const char* name;
  long long textBytes;  // each text's bytes in the file
  int runs;
  bool withinFiveMs;  // opens and saves in under 5 ms
};

// The file holds 30 records: the five stage digits and the 25 texts. Near the limit,
// 4 KiB are left for the digits, the quotes around the texts and the line ends.
const ProjectSize kProjects[] = {
    {"realistic (25 texts of 2 KiB)", 2 * kKiB, 1001, true},
    {"large (25 texts of 64 KiB)", 64 * kKiB, 51, false},
    {"near the limit (60 MiB in all)", (60 * kMiB - 4 * kKiB) / 25, 15, false},
};

// A text's bytes in a Windows-1252 file: each character one byte, a quote written twice.
long long fileBytes(const std::string& utf8) {
  long long n = 0;
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if ((b & 0xC0) != 0x80) n += b == '"' ? 2 : 1;
  }
  return n;
}

// A text the way users write it, `bytes` long in the file: lines of instructions with
// quotes and a few Western European letters, starting at line `first`.
std::string userText(long long bytes, size_t first) {
  static const char* const kLines[] = {
      "Wipe the bond area with \"solvent A\" and let it dry for 10 min at 23 \xC2\xB0"
      "C.\r\n",
      "Check the gap with a feeler gauge; note the reading on the job card.\r\n",
      "Primer \"P-12\" is applied by brush, one coat, within 2 h of the abrasion.\r\n",
      "Mix 100:45 by weight; pot life 40 min at 20 \xC2\xB0"
      "C, then discard the rest.\r\n",
      "The r\xC3\xA9"
      "f\xC3\xA9"
      "rent inspects: no voids, fillet complete, squeeze-out removed.\r\n",
      "Cure 60 min at 80 \xC2\xB0"
      "C in the oven; log the oven's chart with the batch number.\r\n",
  };
  constexpr size_t kCount = std::size(kLines);
  std::string text;
  long long size = 0;
  for (size_t i = first;; ++i) {
    const std::string line = kLines[i % kCount];
    const long long more = fileBytes(line);
    if (size + more > bytes) break;
    text += line;
    size += more;
  }
  // The rest in plain words, to the byte.
  const std::string words = "Keep the parts clean and dry until they are bonded. ";
  for (size_t i = 0; size < bytes; ++i, ++size) text += words[i % words.size()];
  return text;
}

// Fills every text the project file holds and every field the quality plan reads.
void fill(Program& program, long long bytes) {
  size_t line = 0;
  for (const ProjectRecord& record : projectRecords())
    if (forms::Control* c = record.control.get(program.app))
      if (c->kind() != forms::Kind::CheckBox) c->setText(userText(bytes, line++));
  // The plan's header fields are single lines; its other fields are stage texts.
  const char* const header[] = {"QP/IC-0042", "Bonded aluminium door panel", "Works quality department"};
  for (const QualityField& field : qualityFields()) {
    forms::Control* c = field.source ? field.source->get(program.app) : nullptr;
    if (c == nullptr) continue;
    std::string text = field.number <= 3 ? header[field.number - 1] : userText(bytes, line++);
    c->setText(std::move(text));
  }
}

// --- The floors -----------------------------------------------------------------------------

long long now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::string readAll(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
    bytes.append(buffer, static_cast<size_t>(got));
  ::close(fd);
  return bytes;
}

long long fileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// The floor of a save: the bytes written with write(2) and put on the disk with fsync(2).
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

// The floor of Open Project: the whole file read with read(2) into one buffer and decoded
// from Windows-1252 to UTF-8 by one iconv(3) call into another (three bytes per byte at
// most). Returns the UTF-8 size, or -1.
long long plainDecode(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  struct stat st {};
  ::fstat(fd, &st);
  const size_t size = static_cast<size_t>(st.st_size);
  std::unique_ptr<char[]> in(new char[size + 1]);
  size_t got = 0;
  for (ssize_t n; got < size && (n = ::read(fd, in.get() + got, size - got)) > 0;)
    got += static_cast<size_t>(n);
  ::close(fd);
  std::unique_ptr<char[]> out(new char[3 * size + 1]);
  iconv_t codec = ::iconv_open("UTF-8", "WINDOWS-1252");
  if (codec == reinterpret_cast<iconv_t>(-1)) return -1;
  char* from = in.get();
  char* to = out.get();
  size_t left = got, room = 3 * size + 1;
  const size_t done = ::iconv(codec, &from, &left, &to, &room);
  ::iconv_close(codec);
  if (done == static_cast<size_t>(-1) || left != 0) return -1;
  return to - out.get();
}

// --- Timing ---------------------------------------------------------------------------------

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Outcome {
  double ms = 0;        // median of the command
  double floorMs = 0;   // median of its floor
  long long bytes = 0;  // the file's size
  std::string refused;  // the program's reason for refusing the file
  std::string failure;  // why the command could not be measured
};

// Times `runs` turns of a command and its floor, alternating which goes first. `before`
// and `after` run untimed around each command (setting up, checking what it did); either
// returns a failure, or empty.
Outcome measure(int runs, const std::function<std::string()>& before,
                const std::function<std::string()>& command, const std::function<std::string()>& after,
                const std::function<bool()>& floor) {
  Outcome outcome;
  std::vector<double> ms, floorMs;
  const auto timeCommand = [&]() -> bool {
    if (std::string why = before(); !why.empty()) return outcome.failure = why, false;
    ::sync();
    const long long start = now();
    const std::string warning = command();
    const long long end = now();
    if (!warning.empty()) {
      // A file over the program's size limit is refused: a result, not a failure.
      const size_t limit = warning.find("it is larger than ");
      if (limit != std::string::npos)
        outcome.refused = warning.substr(limit, warning.find('.', limit) - limit);
      else
        outcome.failure = "a warning: " + warning;
      return false;
    }
    if (std::string why = after(); !why.empty()) return outcome.failure = why, false;
    ms.push_back(static_cast<double>(end - start) / 1e6);
    return true;
  };
  const auto timeFloor = [&]() -> bool {
    ::sync();
    const long long start = now();
    const bool ok = floor();
    const long long end = now();
    if (!ok) outcome.failure = std::string("the floor failed: ") + std::strerror(errno);
    floorMs.push_back(static_cast<double>(end - start) / 1e6);
    return ok;
  };
  // One turn of each first, untimed, so that both find the files and memory as they
  // stand for the rest.
  bool commandOk = timeCommand();
  if (!commandOk && outcome.refused.empty()) return outcome;
  if (!timeFloor()) return outcome;
  ms.clear();
  floorMs.clear();
  for (int i = 0; i < runs; ++i) {
    const bool floorFirst = i % 2 == 1;
    if (floorFirst && !timeFloor()) return outcome;
    if (commandOk && !timeCommand() && outcome.refused.empty()) return outcome;
    if (!floorFirst && !timeFloor()) return outcome;
  }
  if (!ms.empty()) outcome.ms = median(ms);
  outcome.floorMs = median(floorMs);
  return outcome;
}

// --- The table ------------------------------------------------------------------------------

struct Table {
  bool missed = false;
  bool failed = false;

  static std::string size(long long bytes) {
    char text[32];
    if (bytes >= kMiB)
      std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / kMiB);
    else
      std::snprintf(text, sizeof text, "%.1f KiB", static_cast<double>(bytes) / kKiB);
    return text;
  }
  static std::string ms(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value < 10 ? "%.3f ms" : "%.1f ms", value);
    return text;
  }

  void row(const char* work, const ProjectSize& project, const Outcome& o, double target) {
    const std::string file = o.bytes > 0 ? size(o.bytes) : "";
    char bound[32];
    std::snprintf(bound, sizeof bound, "≤ %g×", target);
    if (!o.failure.empty()) {
      std::printf("| %s | %s | %s | failed: %s | | | %s | failed |\n", work, project.name, file.c_str(),
                  o.failure.c_str(), bound);
      failed = true;
      return;
    }
    if (!o.refused.empty()) {
      std::printf("| %s | %s | %s | refused: %s | %s | | %s | refused |\n", work, project.name, file.c_str(),
                  o.refused.c_str(), ms(o.floorMs).c_str(), bound);
      missed = true;
      return;
    }
    const double ratio = o.ms / o.floorMs;
    const bool met = ratio <= target;
    missed = missed || !met;
    std::printf("| %s | %s | %s | %s | %s | %.2f× | %s | %s |\n", work, project.name, file.c_str(),
                ms(o.ms).c_str(), ms(o.floorMs).c_str(), ratio, bound, met ? "met" : "missed");
  }

  // The absolute target of the realistic project.
  void within(const char* work, const ProjectSize& project, const Outcome& o, double limitMs) {
    if (!o.failure.empty() || !o.refused.empty()) return;
    const bool met = o.ms < limitMs;
    missed = missed || !met;
    std::printf("| %s, absolute | %s | %s | %s | | | < %g ms | %s |\n", work, project.name,
                size(o.bytes).c_str(), ms(o.ms).c_str(), limitMs, met ? "met" : "missed");
  }
};

// Whether the file is written in Windows-1252 (no UTF-8 mark, the letters one byte each).
std::string checkCodePage(const std::string& path) {
  const std::string bytes = readAll(path);
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return path + " is written in UTF-8, not in Windows-1252";
  if (bytes.find('\xB0') == std::string::npos) return path + " holds no Windows-1252 degree sign";
  return {};
}

}  // namespace

int main() {
  // The files go to a folder on the disk the program is built on, not to a /tmp that
  // may live in memory; quality.dat is written in the current folder.
  const std::filesystem::path folder = std::filesystem::absolute("bench-files");
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  if (!std::filesystem::create_directories(folder, error) || ::chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "kormist-bench-files: cannot work in %s\n", folder.c_str());
    return 1;
  }
  const std::string projectFile = folder / "project.prj", planFile = folder / "plan.txt",
                    floorFile = folder / "floor.bin", qualityFile = folder / kQualityData;

  Table table;
  std::printf("| File work | project | file | KORMIST | floor | ratio | target | result |\n");
  std::printf("|---|---|---:|---:|---:|---:|---|---|\n");
  for (const ProjectSize& project : kProjects) {
    std::fprintf(stderr, "kormist-bench-files: %s\n", project.name);
    auto user = std::make_unique<Program>();
    fill(*user, project.textBytes);
    MdiMain& frame = user->frame();
    const auto none = [] { return std::string(); };
    const auto saved = [&user, &projectFile]() -> std::string {
      if (user->platform.said == 0) return "no message said the file was saved";
      return fileSize(projectFile) > 0 ? std::string() : "no file was written";
    };

    // Save Project over the project's file, against writing its bytes.
    user->platform.path = projectFile;
    std::string bytes;
    Outcome save = measure(
        project.runs, none, [&] { return user->run([&] { frame.mnusave_Click(); }); }, saved,
        [&] {
          if (bytes.empty()) bytes = readAll(projectFile);
          return plainWrite(floorFile, bytes);
        });
    save.bytes = fileSize(projectFile);
    if (save.failure.empty()) save.failure = checkCodePage(projectFile);
    table.row("Save Project", project, save, 1.5);
    if (project.withinFiveMs) table.within("Save Project", project, save, 5);

    // Open Project in a program just started, against reading and decoding the file.
    const std::string expected = projectRecords().back().control.get(frame.app())->text();
    std::unique_ptr<Program> fresh;
    Outcome open = measure(
        project.runs,
        [&] {
          fresh.reset();
          fresh = std::make_unique<Program>();
          fresh->platform.path = projectFile;
          return std::string();
        },
        [&] { return fresh->run([&] { fresh->frame().mnuopen_Click(); }); },
        [&]() -> std::string {
          const ProjectRecord& last = projectRecords().back();
          const forms::Control* c = last.control.find(fresh->app);
          return c != nullptr && c->text() == expected ? std::string()
                                                       : "the project's texts did not reach the windows";
        },
        [&] { return plainDecode(projectFile) > 0; });
    fresh.reset();
    open.bytes = fileSize(projectFile);
    table.row("Open Project", project, open, 2);
    if (project.withinFiveMs) table.within("Open Project", project, open, 5);

    // The plan window shown: quality.dat written and the plan composed.
    bytes.clear();
    Outcome plan = measure(
        project.runs,
        [&] {
          if (forms::Form* shown = user->app.find("fquplan"))
            user->app.dispatch([&] { user->app.destroy(*shown); });
          return std::string();
        },
        [&] { return user->run([&] { user->app.show("fquplan"); }); },
        [&] { return fileSize(qualityFile) > 0 ? std::string() : "no quality.dat was written"; },
        [&] {
          if (bytes.empty()) bytes = readAll(qualityFile);
          return plainWrite(floorFile, bytes);
        });
    plan.bytes = fileSize(qualityFile);
    if (plan.failure.empty()) plan.failure = checkCodePage(qualityFile);
    table.row("Plan shown (quality.dat written)", project, plan, 1.5);

    // Save AS of the plan over its file.
    bytes.clear();
    user->platform.path = planFile;
    auto& planWindow = user->app.form<Fquplan>();
    Outcome saveAs = measure(
        project.runs, none, [&] { return user->run([&] { planWindow.mnusaveas_Click(); }); },
        [&]() -> std::string {
          if (user->platform.said == 0) return "no message said the plan was saved";
          return fileSize(planFile) > 0 ? std::string() : "no plan file was written";
        },
        [&] {
          if (bytes.empty()) bytes = readAll(planFile);
          return plainWrite(floorFile, bytes);
        });
    saveAs.bytes = fileSize(planFile);
    if (saveAs.failure.empty()) saveAs.failure = checkCodePage(planFile);
    table.row("Save AS of the plan", project, saveAs, 1.5);
  }
  std::printf("\nEach figure is the median of");
  for (const ProjectSize& project : kProjects)
    std::printf("%s %d",
                &project == kProjects                 ? ""
                : &project == std::end(kProjects) - 1 ? " and"
                                                      : ",",
                project.runs);
  std::printf(" runs for the three projects.\n");
  std::filesystem::remove_all(folder, error);
  return table.failed ? 1 : table.missed ? 3 : 0;
}
