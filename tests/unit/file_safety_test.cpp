// What the program does with its files when texts are unusual, files are bad and writes
// fail: every text comes back as it was typed, a bad file changes no window, and a failed
// save leaves the old file and no temporary file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/codepage.h"
#include "app/files.h"
#include "app/project_file.h"
#include "app/qmain.h"
#include "app/records.h"
#include "forms/app.h"
#include "plan/fquplan.h"
#include "windows.h"

namespace kormist {
namespace {

namespace fs = std::filesystem;

// A desktop whose file dialogs hand out the paths queued for them and whose message
// boxes are answered OK (so an "already exists" question is answered overwrite); the
// question whether to save changes first is answered No and not kept.
struct DeskPlatform : forms::Platform {
  std::deque<std::string> paths;
  std::vector<forms::MessageBox> shown;
  forms::Answer message(const forms::MessageBox& box) override {
    if (box.buttons == forms::Buttons::YesNoCancel) return forms::Answer::No;
    shown.push_back(box);
    return forms::Answer::Ok;
  }
  std::optional<std::string> input(const forms::InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override {
    if (paths.empty()) return std::nullopt;
    std::string path = paths.front();
    paths.pop_front();
    return path;
  }
  void runModal(forms::Form&) override {}
  void processEvents(int) override {}
  forms::Size screenSize() const override { return {19200, 15360}; }

  std::vector<forms::MessageBox> warnings() const {
    std::vector<forms::MessageBox> found;
    for (const auto& box : shown)
      if (box.icon == forms::Icon::Warning) found.push_back(box);
    return found;
  }
};

// A program with its main window, in a working folder of its own.
struct Program {
  DeskPlatform platform;
  forms::App app{platform};
  Program() {
    installWindows(app);
    app.form<MdiMain>();
  }
  forms::Control& control(const char* window, const char* name) {
    forms::Form* form = app.form(window);
    EXPECT_NE(form, nullptr) << window;
    forms::Control* c = form->control(name);
    EXPECT_NE(c, nullptr) << window << "." << name;
    return *c;
  }
  MdiMain& main() { return app.form<MdiMain>(); }
  // Every value the project file holds, as the windows show it now.
  std::vector<std::string> projectState() {
    std::vector<std::string> state;
    for (const ProjectRecord& r : projectRecords()) {
      forms::Control& c = control(r.window, r.control);
      state.push_back(r.number <= kStageRecords ? std::to_string(c.value()) : c.text());
    }
    return state;
  }
};

struct InTempFolder : ::testing::Test {
  fs::path before = fs::current_path();
  fs::path folder;
  InTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kormist-files-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    fs::current_path(folder);
  }
  ~InTempFolder() override {
    fs::current_path(before);
    fs::remove_all(folder);
  }
  static void put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(writeWholeFile(name, bytes).empty()) << name;
  }
  static std::string get(const std::string& name) {
    return readWholeFile(name).bytes.value_or("<unreadable>");
  }
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(e.path().string());
    return names;
  }
};

// --- Every text survives ------------------------------------------------------------------

std::string windows1252High() {
  std::string bytes;
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return decodeFileText(bytes);  // the same characters as UTF-8
}

struct TextCase {
  const char* name;
  std::string text;
  bool needsUtf8;  // the file must be written as UTF-8 with a byte-order mark
};

const std::vector<TextCase>& textCases() {
  static const std::vector<TextCase> cases = {
      {"double quotes", "say \"yes\" or \"\"no\"\"", false},
      {"a lone quote", "\"", false},
      {"commas", ",a,,b,", false},
      {"CR LF", "one\r\ntwo\r\n", false},
      {"a lone CR", "one\rtwo\r", false},
      {"a lone LF", "one\ntwo\n", false},
      {"tabs", "\tcol\tcol\t", false},
      {"blanks at both ends", "   padded   ", false},
      {"Windows-1252 0x80 to 0xFF", windows1252High(), false},
      {"Greek", "\xCE\xB1\xCE\xB2\xCE\xB3 \xCE\xA9", true},
      {"less or equal", "t \xE2\x89\xA4 5 min", true},
      {"emoji", "\xF0\x9F\x98\x80 bonded", true},
      {"empty", "", false},
      {"1 MiB", std::string(1 << 20, 'x') + "\r\n\"end\"", false},
  };
  return cases;
}

using TextsSurvive = InTempFolder;

TEST_F(TextsSurvive, SaveProjectAndOpenProjectGiveBackEveryText) {
  for (const TextCase& c : textCases()) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("t") + std::to_string(&c - textCases().data()) + ".prj";
    {
      Program saving;
      saving.control("fqdsr", "performtxt").setText(c.text);
      saving.control("fqpfinsp", "finctl").setText(std::string("last ") + c.name);
      saving.platform.paths.push_back(path);
      saving.main().mnusave_Click();
      ASSERT_TRUE(saving.platform.warnings().empty()) << saving.platform.warnings()[0].text;
    }
    const std::string bytes = get(path);
    EXPECT_EQ(bytes.rfind(kUtf8Bom, 0) == 0, c.needsUtf8);
    if (!c.needsUtf8) {
      // The classic format: the text's own Windows-1252 bytes between quotes.
      const std::string record = encodeRecord({Field::text(c.text)});
      EXPECT_NE(bytes.find(encodeFileText(record)), std::string::npos);
    }
    Program opening;
    opening.platform.paths.push_back(path);
    opening.main().mnuopen_Click();
    ASSERT_TRUE(opening.platform.warnings().empty()) << opening.platform.warnings()[0].text;
    EXPECT_TRUE(opening.control("fqdsr", "performtxt").text() == c.text);
    EXPECT_EQ(opening.control("fqpfinsp", "finctl").text(), std::string("last ") + c.name);
  }
}

TEST_F(TextsSurvive, TheQualityDataFileGivesBackEveryText) {
  for (const TextCase& c : textCases()) {
    SCOPED_TRACE(c.name);
    Program program;
    program.control("PROCSELN", "Text1").setText(c.text);
    program.control("fqppuss", "servctl").setText(std::string("last ") + c.name);
    program.app.show("fquplan");
    const std::string bytes = get(kQualityDataFile);
    EXPECT_EQ(bytes.rfind(kUtf8Bom, 0) == 0, c.needsUtf8);
    const QualityValues back = readQualityData(bytes);
    EXPECT_TRUE(back[0] == c.text);
    EXPECT_EQ(back[22], std::string("last ") + c.name);
  }
}

// The saves write their files in blocks as the bytes are made: large texts whose
// characters of two and three bytes fall across every block boundary still give exactly
// the bytes of the whole text, in the code page or, with one foreign letter, in UTF-8.
TEST_F(TextsSurvive, LargeTextsAreWrittenAsTheirWholeTextEncodes) {
  std::string large, plain;  // with quotes, and without: a piece as long as the text
  while (large.size() < (300u << 10)) large += "caf\xC3\xA9 \"\xE2\x82\xAC\" \r\n";
  while (plain.size() < (300u << 10)) plain += "caf\xC3\xA9 \xE2\x82\xAC \r\n";
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "UTF-8" : "Windows-1252");
    Program program;
    program.control("fqdsr", "performtxt").setText(large);
    program.control("adhsfn", "Text2").setText(plain.substr(7));
    program.control("consfn", "ctltxt").setText(plain);
    program.control("fqpfinsp", "finctl").setText(foreign ? large + "\xCE\xA9" : large);
    program.platform.paths.push_back("large.prj");
    program.main().mnusave_Click();
    ASSERT_TRUE(program.platform.warnings().empty()) << program.platform.warnings()[0].text;
    const std::string bytes = get("large.prj");
    EXPECT_TRUE(bytes == encodeFileText(composeProject(program.app)));
    EXPECT_EQ(bytes.rfind(kUtf8Bom, 0) == 0, foreign);

    program.control("PROCSELN", "Text1").setText(plain);
    program.control("fqppuss", "servctl").setText(foreign ? "\xCE\xA9" + large : large);
    program.app.show("fquplan");
    const QualityValues values = collectQualityValues(program.app);
    EXPECT_TRUE(get(kQualityDataFile) == encodeQualityData(values));
    EXPECT_TRUE(readQualityData(get(kQualityDataFile)) == values);

    auto& plan = program.app.form<Fquplan>();
    program.platform.paths.push_back("plan");
    plan.mnusaveas_Click();
    EXPECT_TRUE(get("plan.txt") == encodeFileText(plan.Text1.text() + "\r\n"));
  }
}

TEST(Codepage, EveryByteSurvivesAndOnlyForeignTextGetsTheMark) {
  std::string all;
  for (int b = 1; b <= 0xFF; ++b) all += static_cast<char>(b);
  EXPECT_EQ(encodeFileText(decodeFileText(all)), all);
  EXPECT_EQ(encodeFileText("caf\xC3\xA9"), "caf\xE9");
  EXPECT_EQ(encodeFileText("\xE2\x82\xAC and \xCE\xA9"), std::string(kUtf8Bom) + "\xE2\x82\xAC and \xCE\xA9");
  EXPECT_EQ(decodeFileText(std::string(kUtf8Bom) + "\xCE\xA9"), "\xCE\xA9");
  EXPECT_EQ(decodeFileText("\x80"), "\xE2\x82\xAC");
}

// Found by fuzzing: a UTF-8 file with bytes that form no character was held as it stood,
// and saving it then wrote those bytes as Windows-1252 letters, so the text changed.
TEST(Codepage, AUtf8FileWithStrayBytesIsReadAsTextThatSavesUnchanged) {
  const std::string bom(kUtf8Bom);
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {bom + "\"\xB1\xCE\",1\r\n", "\"\xC2\xB1\xC3\x8E\",1\r\n"},              // a lead byte without its tail
      {bom + "and\xAElines", "and\xC2\xAElines"},                              // a lone tail byte
      {bom + "\xC0\x80", "\xC3\x80\xE2\x82\xAC"},                              // an overlong NUL
      {bom + "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // a surrogate
      {bom + "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    const std::string text = decodeFileText(c.bytes);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(decodeFileText(encodeFileText(text)), text);
  }
  const QualityValues values = readQualityData(bom + "\"\xB1\xCE\",1\r\n");
  EXPECT_EQ(readQualityData(encodeQualityData(values)), values);
}

// --- Bad files get a clear message and change nothing -------------------------------------

std::string projectText(int stages, int texts, const std::string& first = "1") {
  std::string out;
  for (int i = 0; i < stages; ++i) out += (i == 0 ? first : std::string("1")) + "\r\n";
  for (int i = 0; i < texts; ++i) out += "\"text " + std::to_string(i + 6) + "\"\r\n";
  return out;
}

std::string randomBytes() {
  std::mt19937 random(7);
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random() & 0xFF);
  return bytes;
}

using BadFiles = InTempFolder;

TEST_F(BadFiles, OpenProjectNamesTheFileAndWhatIsWrongAndChangesNoWindow) {
  struct Case {
    const char* name;
    std::function<std::string()> make;  // makes the file, gives the path to choose
    std::string problem;
    FileFault fault = FileFault::None;
  };
  const auto file = [](std::string name, std::string bytes) {
    return [name, bytes] {
      put(name, bytes);
      return name;
    };
  };
  const std::vector<Case> cases = {
      {"empty", file("empty.prj", ""), "it holds 0 records instead of 30"},
      {"29 records", file("29.prj", projectText(5, 24)), "it holds 29 records instead of 30"},
      {"31 records", file("31.prj", projectText(5, 26)), "it holds more than 30 records"},
      {"record 1 is 2", file("two.prj", projectText(5, 25, "2")), "record 1 is not 0 or 1"},
      {"record 1 is yes", file("yes.prj", projectText(5, 25, "yes")), "record 1 is not 0 or 1"},
      {"unterminated quote", file("open.prj", projectText(5, 10) + "\"no end\r\n"),
       "record 16: its quoted text has no closing quote"},
      {"random bytes", file("noise.prj", randomBytes()), "is not a KORMIST project file: record 1"},
      {"100 MiB",
       [] {
         const int fd = ::open("huge.prj", O_CREAT | O_WRONLY, 0644);
         EXPECT_EQ(::ftruncate(fd, 100LL << 20), 0);
         ::close(fd);
         return std::string("huge.prj");
       },
       "could not be opened: it is larger than 16 MiB"},
      {"a stream without end", [] { return std::string("/dev/zero"); },
       "could not be opened: it is larger than 16 MiB"},
      {"a folder",
       [] {
         fs::create_directory("folder.prj");
         return std::string("folder.prj");
       },
       "could not be opened: Is a directory"},
      {"no read permission", file("locked.prj", projectText(5, 25)), "could not be opened: Permission denied",
       FileFault::NoReadPermission},
      {"missing", [] { return std::string("gone.prj"); }, "could not be opened: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program program;
    program.control("fqdsr", "performtxt").setText("kept");
    program.control("PROCSELN", "Check3").setValue(0);
    const std::vector<std::string> before = program.projectState();
    program.platform.shown.clear();
    const std::string path = c.make();
    program.platform.paths.push_back(path);
    {
      const FileFaultGuard guard(c.fault);
      program.main().mnuopen_Click();
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(program.platform.shown.size(), 1u);
    EXPECT_NE(warnings[0].text.find(c.problem), std::string::npos) << warnings[0].text;
    EXPECT_NE(warnings[0].text.find(" " + path + " "), std::string::npos) << warnings[0].text;
    EXPECT_EQ(program.projectState(), before);
  }
}

// --- Failed writes lose nothing -----------------------------------------------------------

using FailedWrites = InTempFolder;

struct WriteFailure {
  const char* name;
  FileFault fault;
  bool targetIsFolder;
  std::string reason;
};

const std::vector<WriteFailure> writeFailures = {
    {"read-only folder", FileFault::ReadOnlyFolder, false, "Read-only file system"},
    {"full disk", FileFault::DiskFull, false, "No space left on device"},
    {"target is a folder", FileFault::None, true, "Is a directory"},
};

// The old file (or folder) must stand as it was, and nothing else may have appeared.
void expectNothingLost(const InTempFolder& folder, const std::set<std::string>& entries,
                       const std::string& target, bool isFolder) {
  EXPECT_EQ(folder.entries(), entries);
  if (isFolder)
    EXPECT_TRUE(fs::is_directory(target));
  else
    EXPECT_EQ(InTempFolder::get(target), "old contents");
}

void prepareTarget(const std::string& target, bool isFolder) {
  if (isFolder) {
    fs::create_directory(target);
    InTempFolder::put(target + "/inside", "x");
  } else {
    InTempFolder::put(target, "old contents");
  }
}

TEST_F(FailedWrites, SaveProjectWarnsAndKeepsTheOldFile) {
  for (const WriteFailure& f : writeFailures) {
    SCOPED_TRACE(f.name);
    fs::remove_all("plan.prj");
    prepareTarget("plan.prj", f.targetIsFolder);
    Program program;
    program.control("fqdsr", "performtxt").setText(std::string(10000, 'p'));
    const std::set<std::string> entries = this->entries();
    program.platform.paths.push_back("plan");
    {
      const FileFaultGuard guard(f.fault);
      program.main().mnusave_Click();
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "The project could not be saved as plan.prj: " + f.reason + ". No file has been changed.");
    for (const auto& box : program.platform.shown) EXPECT_NE(box.title, "File Saved");
    expectNothingLost(*this, entries, "plan.prj", f.targetIsFolder);
  }
}

TEST_F(FailedWrites, TheQualityDataFileWarnsAndKeepsTheOldFileWhileThePlanStillShows) {
  for (const WriteFailure& f : writeFailures) {
    SCOPED_TRACE(f.name);
    fs::remove_all(kQualityDataFile);
    prepareTarget(kQualityDataFile, f.targetIsFolder);
    Program program;
    program.control("PROCSELN", "Text1").setText("Bracket");
    const std::set<std::string> entries = this->entries();
    {
      const FileFaultGuard guard(f.fault);
      program.app.show("fquplan");
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text.rfind("The quality data file quality.dat could not be written in ", 0), 0u);
    EXPECT_NE(warnings[0].text.find(folder.string() + ": " + f.reason + "."), std::string::npos)
        << warnings[0].text;
    expectNothingLost(*this, entries, kQualityDataFile, f.targetIsFolder);
    EXPECT_NE(program.control("fquplan", "Text1").text().find("Bracket"), std::string::npos);
  }
}

TEST_F(FailedWrites, SaveAsWarnsAndKeepsTheOldFile) {
  for (const WriteFailure& f : writeFailures) {
    SCOPED_TRACE(f.name);
    fs::remove_all("plan.txt");
    prepareTarget("plan.txt", f.targetIsFolder);
    Program program;
    program.app.show("fquplan");
    const std::set<std::string> entries = this->entries();
    program.platform.paths.push_back("plan");
    {
      const FileFaultGuard guard(f.fault);
      program.app.form<Fquplan>().mnusaveas_Click();
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "The quality plan could not be saved as plan.txt: " + f.reason + ". No file has been changed.");
    for (const auto& box : program.platform.shown) EXPECT_NE(box.title, "File saved");
    expectNothingLost(*this, entries, "plan.txt", f.targetIsFolder);
  }
}

TEST_F(FailedWrites, AWriteThatSucceedsAfterAFailureLeavesOnlyTheNewFile) {
  put("a.txt", "old contents");
  {
    const FileFaultGuard guard(FileFault::DiskFull);
    EXPECT_EQ(writeWholeFile("a.txt", "new contents"), "No space left on device");
  }
  EXPECT_EQ(get("a.txt"), "old contents");
  EXPECT_EQ(writeWholeFile("a.txt", "new contents"), "");
  EXPECT_EQ(get("a.txt"), "new contents");
  EXPECT_EQ(entries(), std::set<std::string>{(folder / "a.txt").string()});
}

}  // namespace
}  // namespace kormist
