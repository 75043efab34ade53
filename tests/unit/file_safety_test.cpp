// What the program does with its files when texts are unusual, files are bad and writes
// fail: every text comes back as it was typed, a bad file changes no window, and a failed
// save leaves the old file and no temporary file behind.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "app/qmain.h"
#include "forms/app.h"
#include "io/codepage.h"
#include "io/files.h"
#include "io/plan_file.h"
#include "io/project_file.h"
#include "io/quality_data.h"
#include "io/records.h"
#include "plan/fquplan.h"
#include "temp_folder.h"
#include "windows.h"

namespace kormist {
namespace {

namespace fs = std::filesystem;

// A program with its main window, in a working folder of its own.
struct Program {
  QueuedPathsDesk platform;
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
      forms::Control& c = *r.control.get(app);
      state.push_back(r.number <= kStageRecords ? std::to_string(c.value()) : c.text());
    }
    return state;
  }
};

struct InFolder : InTempFolder {
  static void put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(saveFile(name, bytes).empty()) << name;
  }
  static std::string get(const std::string& name) {
    return readFile(name, 1LL << 30).bytes.value_or("<unreadable>");
  }
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(e.path().string());
    return names;
  }
};

// --- Every text survives ------------------------------------------------------------------

// The text a file's bytes hold as its first quoted field.
std::string textOf(const std::string& bytes) { return readQualityData(bytes)[0]; }

// The characters of Windows-1252's bytes 0x80 to 0xFF, as the program holds them.
std::string windows1252High() {
  // The field carries no byte-order mark, so the reader takes its bytes as Windows-1252 and
  // returns UTF-8. Byte 0x80, for example, comes back as the three bytes E2 82 AC.
  std::string bytes = "\"";
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return textOf(bytes + "\"");
}

// A text that fits Windows-1252 in that code page, worked out from what each byte reads as.
std::string windows1252Of(const std::string& text) {
  // The inverse table is made by asking the reader what each of the 128 high bytes means, so the
  // tests carry no code table of their own.
  std::map<std::string, char> byteOf;
  for (int b = 0x80; b <= 0xFF; ++b)
    byteOf[textOf("\"" + std::string(1, static_cast<char>(b)) + "\"")] = static_cast<char>(b);
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    // Tries two bytes first and takes one more until the piece is in the table: "é" is found at
    // two bytes, "€" at three. The loop ends only on a hit, so a text given here must fit
    // Windows-1252.
    size_t length = 2;
    while (!byteOf.contains(text.substr(i, length))) ++length;
    out += byteOf[text.substr(i, length)];
    i += length;
  }
  return out;
}

// The same as a quoted record: between quotes, each quote inside doubled, then CR LF.
std::string windows1252Record(const std::string& text) {
  std::string out = "\"";
  // The text `say "yes"` becomes `"say ""yes"""` followed by CR LF: two quotes doubled inside and
  // one added at each end.
  for (const char c : windows1252Of(text)) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"\r\n";
}

struct TextCase {
  const char* name;
  std::string text;
  bool needsUtf8;  // the file must be written as UTF-8 with a byte-order mark
};

const std::vector<TextCase>& textCases() {
  // Built once, on the first call, since `windows1252High()` has to run the reader. The vector
  // never changes afterwards, so callers may keep references into it and work out an index by
  // subtracting addresses.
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

using TextsSurvive = InFolder;

TEST_F(TextsSurvive, SaveProjectAndOpenProjectGiveBackEveryText) {
  for (const TextCase& c : textCases()) {
    SCOPED_TRACE(c.name);
    // The case's position in the list gives the file name, so the cases write `t0.prj`, `t1.prj`
    // and so on and none reads another's file.
    const std::string path = std::string("t") + std::to_string(&c - textCases().data()) + ".prj";
    {
      // The saving program is gone before the opening one is made, so the texts found later can
      // only have come from the file.
      Program saving;
      saving.control("fqdsr", "performtxt").setText(c.text);
      // A plain text in a second record shows that quotes, commas or line breaks in the first did
      // not shift the fields.
      saving.control("fqpfinsp", "finctl").setText(std::string("last ") + c.name);
      saving.platform.paths.push_back(path);
      saving.main().mnusave_Click();
      ASSERT_TRUE(saving.platform.warnings().empty()) << saving.platform.warnings()[0].text;
    }
    const std::string bytes = get(path);
    // `rfind(mark, 0) == 0` asks whether the bytes start with the mark; it looks at position 0
    // only and does not search the rest of a large file.
    EXPECT_EQ(bytes.rfind(kUtf8Bom, 0) == 0, c.needsUtf8);
    if (!c.needsUtf8) {
      // The classic format: the text's own Windows-1252 bytes between quotes.
      EXPECT_NE(bytes.find(windows1252Record(c.text)), std::string::npos);
    }
    Program opening;
    opening.platform.paths.push_back(path);
    opening.main().mnuopen_Click();
    ASSERT_TRUE(opening.platform.warnings().empty()) << opening.platform.warnings()[0].text;
    // Compared inside `EXPECT_TRUE` because `EXPECT_EQ` would print both texts on failure, and one
    // case is over 1 MiB long.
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
    // Showing this window is what writes the quality data file, so both texts must be set before
    // this call.
    program.app.show("fquplan");
    const std::string bytes = get(kQualityDataFile);
    EXPECT_EQ(bytes.rfind(kUtf8Bom, 0) == 0, c.needsUtf8);
    const QualityValues back = readQualityData(bytes);
    EXPECT_TRUE(back[0] == c.text);
    EXPECT_EQ(back[22], std::string("last ") + c.name);
  }
}

// Large texts in both codings come back whole through Save Project and Open Project, the
// quality data file and Save AS.
TEST_F(TextsSurvive, LargeTextsComeBackWhole) {
  // Each added line is 14 bytes in UTF-8 and holds "é", "€", two quotes and a line break. Every
  // character in it fits Windows-1252, so this text alone keeps a file in the classic format.
  std::string large;
  while (large.size() < (300u << 10)) large += "caf\xC3\xA9 \"\xE2\x82\xAC\" \r\n";
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "UTF-8" : "Windows-1252");
    // A single Ω at the end of one text is enough to switch the whole file to UTF-8, including the
    // texts that would have fitted Windows-1252.
    const std::string last = foreign ? large + "\xCE\xA9" : large;
    {
      Program saving;
      saving.control("fqdsr", "performtxt").setText(large);
      // The first seven bytes are `café "`, with two for the "é", so the cut falls between
      // characters and the rest begins with a whole "€". A cut inside a character would leave
      // invalid UTF-8.
      saving.control("consfn", "ctltxt").setText(large.substr(7));
      saving.control("fqpfinsp", "finctl").setText(last);
      saving.platform.paths.push_back("large.prj");
      saving.main().mnusave_Click();
      ASSERT_TRUE(saving.platform.warnings().empty()) << saving.platform.warnings()[0].text;
      EXPECT_EQ(get("large.prj").rfind(kUtf8Bom, 0) == 0, foreign);

      saving.control("PROCSELN", "Text1").setText(large);
      saving.control("fqppuss", "servctl").setText(last);
      saving.app.show("fquplan");
      const QualityValues back = readQualityData(get(kQualityDataFile));
      EXPECT_TRUE(back[0] == large);
      EXPECT_TRUE(back[22] == last);

      auto& plan = saving.app.form<Fquplan>();
      saving.platform.paths.push_back("plan");
      plan.mnusaveas_Click();
      // Save AS writes the window's text with one more CR LF at the end, so the expected bytes
      // need it in both codings.
      const std::string planText = plan.Text1.text() + "\r\n";
      EXPECT_TRUE(get("plan.txt") == (foreign ? std::string(kUtf8Bom) + planText : windows1252Of(planText)));
    }
    Program opening;
    opening.platform.paths.push_back("large.prj");
    opening.main().mnuopen_Click();
    ASSERT_TRUE(opening.platform.warnings().empty()) << opening.platform.warnings()[0].text;
    EXPECT_TRUE(opening.control("fqdsr", "performtxt").text() == large);
    EXPECT_TRUE(opening.control("consfn", "ctltxt").text() == large.substr(7));
    EXPECT_TRUE(opening.control("fqpfinsp", "finctl").text() == last);
  }
}

TEST(Codepage, EveryByteSurvivesAndOnlyForeignTextGetsTheMark) {
  // Holds 254 byte values, control characters and line breaks among them. The quote is left out
  // because a single one would close the field that carries them.
  std::string all;
  for (int b = 1; b <= 0xFF; ++b)
    if (b != '"') all += static_cast<char>(b);
  const std::string text = textOf("\"" + all + "\"");
  // Reading turned the high bytes into UTF-8; writing must turn them back into the very same bytes
  // and add only the closing CR LF.
  EXPECT_EQ(planFileBytes(text), all + "\r\n");
  EXPECT_EQ(planFileBytes("caf\xC3\xA9"), "caf\xE9\r\n");
  // The "€" alone would be written as byte 0x80, but Ω has no place in Windows-1252. The coding is
  // chosen for the whole text, so here "€" keeps its three bytes.
  EXPECT_EQ(planFileBytes("\xE2\x82\xAC and \xCE\xA9"),
            std::string(kUtf8Bom) + "\xE2\x82\xAC and \xCE\xA9\r\n");
  EXPECT_EQ(textOf(std::string(kUtf8Bom) + "\"\xCE\xA9\""), "\xCE\xA9");
  EXPECT_EQ(textOf("\"\x80\""), "\xE2\x82\xAC");
}

// Found by fuzzing: a UTF-8 file with bytes that form no character was held as it stood,
// and saving it then wrote those bytes as Windows-1252 letters, so the text changed.
TEST(Codepage, AUtf8FileWithStrayBytesIsReadAsTextThatSavesUnchanged) {
  const std::string bom(kUtf8Bom);
  const struct {
    // These bytes follow a byte-order mark yet form no valid UTF-8. Each is then read as its
    // Windows-1252 character: B1 CE becomes "±Î", which is C2 B1 C3 8E in UTF-8.
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xB1\xCE", "\xC2\xB1\xC3\x8E"},                                  // a lead byte without its tail
      {"and\xAElines", "and\xC2\xAElines"},                              // a lone tail byte
      {"\xC0\x80", "\xC3\x80\xE2\x82\xAC"},                              // an overlong NUL
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    const std::string text = textOf(bom + "\"" + c.bytes + "\"");
    EXPECT_EQ(text, c.text);
    const std::string saved = planFileBytes(text);
    // The last two bytes are the CR LF that `planFileBytes` adds. They are cut off so that the
    // saved text can be put between quotes and read as a field again.
    EXPECT_EQ(textOf("\"" + saved.substr(0, saved.size() - 2) + "\""), text);
  }
  const QualityValues values = readQualityData(bom + "\"\xB1\xCE\",1\r\n");
  QualityTexts texts;
  for (size_t i = 0; i < values.size(); ++i) texts[i] = values[i];
  QualityValues expected = values;
  // Fields 5, 7 and 8, counted from one, are expected to come back empty whatever they held, so
  // they are cleared at indexes 4, 6 and 7 before the comparison.
  for (const int k : {5, 7, 8}) expected[static_cast<size_t>(k - 1)].clear();
  EXPECT_EQ(readQualityData(qualityDataBytes(texts)), expected);
}

// --- Bad files get a clear message and change nothing -------------------------------------

std::string projectText(int stages, int texts, const std::string& first = "1") {
  // Stage records are bare numbers and texts are quoted lines numbered from 6, to match their
  // record numbers. `projectText(5, 25)` gives the 30 records of a well-formed project; `first`
  // replaces record 1 only.
  std::string out;
  for (int i = 0; i < stages; ++i) out += (i == 0 ? first : std::string("1")) + "\r\n";
  for (int i = 0; i < texts; ++i) out += "\"text " + std::to_string(i + 6) + "\"\r\n";
  return out;
}

std::string randomBytes() {
  // The seed is fixed and the standard defines this generator's output, so every run gets the same
  // bytes. The expected message depends on that, since it names record 1.
  std::mt19937 random(7);
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random() & 0xFF);
  return bytes;
}

void makeSocket(const std::string& name) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, name.c_str());
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

using BadFiles = InFolder;

constexpr const char* kMarker = "\"KORMIST project annex\",2\r\n";

// A project file of 30 records, then an annex of these records and its end.
std::string annexed(const std::string& records) {
  return projectText(5, 25) + kMarker + records + "\"end\"\r\n";
}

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
      {"cut after record 30's closing quote", file("cut.prj", projectText(5, 24) + "\"text 30\""),
       "is not a KORMIST project file: record 30 has no line end: the file may be cut short. Nothing has "
       "been changed."},
      {"random bytes", file("noise.prj", randomBytes()), "is not a KORMIST project file: record 1"},
      {"100 MiB",
       [] {
         const int fd = ::open("huge.prj", O_CREAT | O_WRONLY, 0644);
         EXPECT_EQ(::ftruncate(fd, 100LL << 20), 0);
         ::close(fd);
         return std::string("huge.prj");
       },
       "could not be opened: it is larger than 64 MiB"},
      {"a device", [] { return std::string("/dev/zero"); }, "could not be opened: it is not a regular file."},
      {"a FIFO",
       [] {
         EXPECT_EQ(::mkfifo("pipe.prj", 0644), 0);
         return std::string("pipe.prj");
       },
       "could not be opened: it is not a regular file."},
      {"a socket",
       [] {
         makeSocket("socket.prj");
         return std::string("socket.prj");
       },
       "could not be opened: it is not a regular file."},
      {"16 MiB of line breaks", file("breaks.prj", std::string(16 << 20, '\n')), "record 1 is not 0 or 1"},
      {"16 MiB of commas", file("commas.prj", std::string(16 << 20, ',')),
       "record 1 holds more than one field"},
      {"a folder",
       [] {
         fs::create_directory("folder.prj");
         return std::string("folder.prj");
       },
       "could not be opened: Is a directory"},
      {"no read permission", file("locked.prj", projectText(5, 25)), "could not be opened: Permission denied",
       FileFault::NoReadPermission},
      {"missing", [] { return std::string("gone.prj"); }, "could not be opened: No such file or directory"},
      // An annex is restored whole or not at all: a window, control or menu item the program
      // does not have, or a value of the wrong kind, refuses the whole file.
      {"an annex naming an unknown window",
       file("window.prj", annexed("\"window\",\"fqdsr\",1\r\n\"window\",\"nosuch\",1\r\n")),
       "is not a KORMIST project file: record 33 names a window that the program does not have"},
      {"an annex naming an unknown control",
       file("control.prj", annexed("\"window\",\"fqdsr\",1\r\n\"text\",\"Text99\",\"x\"\r\n")),
       "record 33 names a control that the window fqdsr does not have"},
      {"an annex naming an unknown menu item",
       file("item.prj", annexed("\"window\",\"mdiMain\",1\r\n\"menu\",\"mnuNone\",1,1\r\n")),
       "record 33 names a menu item that the window mdiMain does not have"},
      {"an annex with a check box value of 2",
       file("value.prj", annexed("\"window\",\"fqdsr\",1\r\n\"value\",\"yes\",2\r\n")),
       "record 33: the value of fqdsr.yes is not 0 or 1"},
      {"an annex with a quoted value", file("quoted.prj", annexed("\"window\",\"fqdsr\",\"1\"\r\n")),
       "record 32: field 3 is not 0 or 1"},
      {"an annex naming a window twice",
       file("twice.prj", annexed("\"window\",\"fqdsr\",1\r\n\"window\",\"FQDSR\",0\r\n")),
       "record 33 names the window FQDSR a second time"},
      {"an annex whose plan has no stages",
       file("plan.prj", annexed("\"window\",\"fquplan\",1\r\n\"own\",\"edited plan\",\"x\"\r\n")),
       "record 32: the plan's stages are missing"},
      {"an annex cut before its end",
       file("cut-annex.prj", projectText(5, 25) + kMarker + "\"window\",\"fqdsr\",1\r\n"),
       "the annex has no end record: the file may be cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program program;
    program.control("fqdsr", "performtxt").setText("kept");
    program.control("PROCSELN", "Check3").setValue(0);
    program.app.show("fqdsr");
    const std::vector<std::string> before = program.projectState();
    const size_t windows = program.app.forms().size();
    program.platform.shown.clear();
    const std::string path = c.make();
    program.platform.paths.push_back(path);
    {
      const FileFaultGuard guard(c.fault);
      ::alarm(20);  // a file whose opening waits would stop the test here
      program.main().mnuopen_Click();
      ::alarm(0);
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(program.platform.shown.size(), 1u);
    EXPECT_NE(warnings[0].text.find(c.problem), std::string::npos) << warnings[0].text;
    EXPECT_NE(warnings[0].text.find(" " + path + " "), std::string::npos) << warnings[0].text;
    EXPECT_EQ(program.projectState(), before);
    EXPECT_EQ(program.app.forms().size(), windows);
    EXPECT_TRUE(program.app.find("fqdsr")->shown());
  }
}

// A project saved by a newer KORMIST is refused as a whole, so that no save of this one
// drops what it cannot read.
TEST_F(BadFiles, AProjectOfANewerFormatIsRefused) {
  Program program;
  program.control("fqdsr", "performtxt").setText("kept");
  const std::vector<std::string> before = program.projectState();
  program.platform.shown.clear();
  put("newer.prj", projectText(5, 25) + "\"KORMIST project annex\",4\r\n\"what 4 keeps\",1\r\n");
  program.platform.paths.push_back("newer.prj");
  program.main().mnuopen_Click();
  const auto warnings = program.platform.warnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].text,
            "This project was saved by a newer KORMIST (project format 4); this KORMIST reads format 3. "
            "Nothing has been changed.");
  EXPECT_EQ(program.projectState(), before);
  EXPECT_TRUE(program.main().project.path().empty());
}

// --- Failed writes lose nothing -----------------------------------------------------------

using FailedWrites = InFolder;

// What stands where the save goes. A FIFO, a socket and a device node are never replaced,
// nor opened: opening a FIFO for writing would wait for a reader.
enum class Target { File, Folder, ReadOnlyFile, Fifo, Socket, LinkToDevice };

struct WriteFailure {
  const char* name;
  FileFault fault;
  Target target;
  std::string reason;
  rlim_t sizeLimit = RLIM_INFINITY;  // the largest file the process may write (ulimit -f)
};

const std::vector<WriteFailure> writeFailures = {
    {"read-only folder", FileFault::ReadOnlyFolder, Target::File, "Read-only file system"},
    {"full disk", FileFault::DiskFull, Target::File, "No space left on device"},
    {"target is a folder", FileFault::None, Target::Folder, "Is a directory"},
    {"target is read-only", FileFault::None, Target::ReadOnlyFile, "the file is read-only"},
    {"file-size limit", FileFault::None, Target::File, "File too large", 16},
    {"target is a FIFO", FileFault::None, Target::Fifo, "it is not a regular file"},
    {"target is a socket", FileFault::None, Target::Socket, "it is not a regular file"},
    {"target links to a device node", FileFault::None, Target::LinkToDevice, "it is not a regular file"},
};

// The conditions of a failure, in force while it lives.
class Acting {
 public:
  explicit Acting(const WriteFailure& f) : fault_(f.fault) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Starting from the old limits keeps the hard limit as it is. Only the soft one is lowered,
    // because a process without privileges could not raise a lowered hard limit again.
    rlimit limit = old_;
    // A write past this limit also raises SIGXFSZ, which ends the process by default. The "File
    // too large" reason can come back only while that signal is ignored or handled.
    limit.rlim_cur = f.sizeLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~Acting() { ::setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  FileFaultGuard fault_;
  rlimit old_{};
};

// The device node a target of Target::LinkToDevice links to: a node of its own in the
// test's folder, never one of the machine's.
constexpr const char* kDeviceNode = "device-node";

// The old file (or folder) must stand as it was, and nothing else may have appeared.
void expectNothingLost(const InFolder& folder, const std::set<std::string>& entries,
                       const std::string& target, Target kind) {
  EXPECT_EQ(folder.entries(), entries);
  switch (kind) {
    case Target::Folder: EXPECT_TRUE(fs::is_directory(target)); return;
    case Target::Fifo: EXPECT_TRUE(fs::is_fifo(fs::symlink_status(target))); return;
    case Target::Socket: EXPECT_TRUE(fs::is_socket(fs::symlink_status(target))); return;
    case Target::LinkToDevice:
      EXPECT_TRUE(fs::is_symlink(target));
      EXPECT_TRUE(fs::is_character_file(fs::symlink_status(kDeviceNode)));
      return;
    default: break;
  }
  EXPECT_EQ(InFolder::get(target), "old contents");
  if (kind == Target::ReadOnlyFile) {
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
}

// Puts the target in place, after taking away what an earlier case left there; false
// when this machine cannot make it (a device node needs root).
bool prepareTarget(const std::string& target, Target kind) {
  fs::remove_all(target);
  fs::remove(kDeviceNode);
  switch (kind) {
    case Target::Folder:
      fs::create_directory(target);
      InFolder::put(target + "/inside", "x");
      return true;
    case Target::Fifo: EXPECT_EQ(::mkfifo(target.c_str(), 0666), 0); return true;
    case Target::Socket: makeSocket(target); return true;
    case Target::LinkToDevice:
      // The same device as /dev/null.
      if (::mknod(kDeviceNode, S_IFCHR | 0666, ::makedev(1, 3)) != 0) return false;
      fs::create_symlink(kDeviceNode, target);
      return true;
    default: break;
  }
  InFolder::put(target, "old contents");
  if (kind == Target::ReadOnlyFile) ::chmod(target.c_str(), 0444);
  return true;
}

TEST_F(FailedWrites, SaveProjectWarnsAndKeepsTheOldFile) {
  for (const WriteFailure& f : writeFailures) {
    SCOPED_TRACE(f.name);
    if (!prepareTarget("plan.prj", f.target)) continue;
    Program program;
    program.control("fqdsr", "performtxt").setText(std::string(10000, 'p'));
    const std::set<std::string> entries = this->entries();
    program.platform.paths.push_back("plan");
    {
      const Acting acting(f);
      program.main().mnusave_Click();
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "The project could not be saved as plan.prj: " + f.reason + ". No file has been changed.");
    for (const auto& box : program.platform.shown) EXPECT_NE(box.title, "File Saved");
    expectNothingLost(*this, entries, "plan.prj", f.target);
  }
}

TEST_F(FailedWrites, TheQualityDataFileWarnsAndKeepsTheOldFileWhileThePlanStillShows) {
  for (const WriteFailure& f : writeFailures) {
    SCOPED_TRACE(f.name);
    if (!prepareTarget(kQualityDataFile, f.target)) continue;
    Program program;
    program.control("PROCSELN", "Text1").setText("Bracket");
    const std::set<std::string> entries = this->entries();
    {
      const Acting acting(f);
      program.app.show("fquplan");
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text.rfind("The quality data file quality.dat could not be written in ", 0), 0u);
    EXPECT_NE(warnings[0].text.find(folder.string() + ": " + f.reason + "."), std::string::npos)
        << warnings[0].text;
    expectNothingLost(*this, entries, kQualityDataFile, f.target);
    EXPECT_NE(program.control("fquplan", "Text1").text().find("Bracket"), std::string::npos);
  }
}

TEST_F(FailedWrites, SaveAsWarnsAndKeepsTheOldFile) {
  for (const WriteFailure& f : writeFailures) {
    SCOPED_TRACE(f.name);
    if (!prepareTarget("plan.txt", f.target)) continue;
    Program program;
    program.app.show("fquplan");
    const std::set<std::string> entries = this->entries();
    program.platform.paths.push_back("plan");
    {
      const Acting acting(f);
      program.app.form<Fquplan>().mnusaveas_Click();
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "The quality plan could not be saved as plan.txt: " + f.reason + ". No file has been changed.");
    for (const auto& box : program.platform.shown) EXPECT_NE(box.title, "File saved");
    expectNothingLost(*this, entries, "plan.txt", f.target);
  }
}

TEST_F(FailedWrites, ExportWarnsAndKeepsTheOldFile) {
  for (const WriteFailure& f : writeFailures) {
    SCOPED_TRACE(f.name);
    if (!prepareTarget("plan.csv", f.target)) continue;
    Program program;
    program.app.show("fquplan");
    const std::set<std::string> entries = this->entries();
    program.platform.paths.push_back("plan");
    {
      const Acting acting(f);
      program.app.form<Fquplan>().mnuexportcsv_Click();
    }
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, "The table of operations could not be exported as plan.csv: " + f.reason +
                                    ". No file has been changed.");
    for (const auto& box : program.platform.shown) EXPECT_NE(box.title, "File saved");
    expectNothingLost(*this, entries, "plan.csv", f.target);
  }
}

TEST_F(FailedWrites, AWriteThatSucceedsAfterAFailureLeavesOnlyTheNewFile) {
  put("a.txt", "old contents");
  {
    const FileFaultGuard guard(FileFault::DiskFull);
    EXPECT_EQ(saveFile("a.txt", "new contents"), "No space left on device");
  }
  EXPECT_EQ(get("a.txt"), "old contents");
  // The same save without the fault must go through, so the failed attempt may leave nothing
  // behind that blocks the next one.
  EXPECT_EQ(saveFile("a.txt", "new contents"), "");
  EXPECT_EQ(get("a.txt"), "new contents");
  EXPECT_EQ(entries(), std::set<std::string>{(folder / "a.txt").string()});
}

// --- Saves keep what the folder holds ------------------------------------------------------

// Each of the program's saves, by the file it writes in the working folder; it gives the
// texts of the warnings it brought up.
struct Save {
  const char* name;
  const char* file;
  std::function<void(Program&)> run;
};

const std::vector<Save>& saves() {
  static const std::vector<Save> all = {
      {"Save Project", "plan.prj",
       [](Program& p) {
         p.platform.paths.push_back("plan");
         p.main().mnusave_Click();
       }},
      {"the quality data file", "quality.dat", [](Program& p) { p.app.show("fquplan"); }},
      {"Save AS", "plan.txt",
       [](Program& p) {
         p.app.show("fquplan");
         p.platform.paths.push_back("plan");
         p.app.form<Fquplan>().mnusaveas_Click();
       }},
      {"Export Table of Operations", "plan.csv",
       [](Program& p) {
         p.app.show("fquplan");
         p.platform.paths.push_back("plan");
         p.app.form<Fquplan>().mnuexportcsv_Click();
       }},
  };
  return all;
}

using SavesKeep = InFolder;

// A save onto a symbolic link writes the file the link points to and keeps the link.
TEST_F(SavesKeep, SymbolicLinks) {
  for (const Save& save : saves()) {
    SCOPED_TRACE(save.name);
    fs::remove_all(folder / "real");
    // Removes only the link or file of that name, never what a link points to. The target went
    // with the `real` folder just before.
    fs::remove(save.file);
    fs::create_directory("real");
    put("real/target", "old contents");
    fs::create_symlink("real/target", save.file);
    const std::set<std::string> before = entries();
    Program program;
    save.run(program);
    EXPECT_TRUE(program.platform.warnings().empty()) << program.platform.warnings()[0].text;
    // Renaming a temporary file onto the link's own name would replace the link with a regular
    // file. This check and the next would catch that.
    EXPECT_TRUE(fs::is_symlink(save.file));
    EXPECT_EQ(fs::read_symlink(save.file), "real/target");
    EXPECT_NE(get("real/target"), "old contents");
    EXPECT_EQ(get("real/target"), get(save.file));
    EXPECT_EQ(entries(), before);
  }
}

TEST_F(SavesKeep, PermissionBits) {
  // With this umask a newly created file gets at most 0600, which differs from all three modes
  // tried below. A save that failed to carry over the old mode would therefore be noticed.
  const mode_t mask = ::umask(077);
  for (const Save& save : saves()) {
    for (const mode_t mode : {0644, 0640, 0604}) {
      // `std::to_string` prints the mode in decimal, so 0644 appears as 420 in a failure message.
      SCOPED_TRACE(std::string(save.name) + " " + std::to_string(mode));
      put(save.file, "old contents");
      ::chmod(save.file, mode);
      Program program;
      save.run(program);
      EXPECT_TRUE(program.platform.warnings().empty());
      struct stat st {};
      ASSERT_EQ(::stat(save.file, &st), 0);
      // The mask drops the file type and keeps the permission bits together with set-user,
      // set-group and sticky.
      EXPECT_EQ(st.st_mode & 07777, mode);
      EXPECT_NE(get(save.file), "old contents");
    }
    // A new file gets the usual permissions of the user's umask.
    fs::remove(save.file);
    ::umask(022);
    Program program;
    save.run(program);
    struct stat st {};
    ASSERT_EQ(::stat(save.file, &st), 0);
    // A new file asks for 0666, and the umask of 022 set above takes away the write bits of group
    // and others: 0644.
    EXPECT_EQ(st.st_mode & 07777, 0644u) << save.name;
    ::umask(077);
  }
  ::umask(mask);
}

// A name of up to 255 bytes is a name the system takes, though the temporary file's
// name would pass that limit.
TEST_F(SavesKeep, LongFileNames) {
  // The length counts the whole file name: `length - 6` letters, two bytes for "é" and four for
  // the `.prj` the save adds. For 255 that is 249 + 2 + 4.
  for (const size_t length : {248u, 252u, 255u}) {
    SCOPED_TRACE(length);
    // At 252 bytes the two bytes of "é" lie where the temporary name must be cut.
    const std::string name = std::string(length - 6, 'n') + "\xC3\xA9";
    Program program;
    program.platform.paths.push_back(name);
    program.main().mnusave_Click();
    ASSERT_TRUE(program.platform.warnings().empty()) << program.platform.warnings()[0].text;
    EXPECT_EQ(entries(), std::set<std::string>{(folder / (name + ".prj")).string()});
    fs::remove(name + ".prj");
  }
}

// A save that was killed half-way left its temporary file; the next save of the same
// file takes it away, and nobody else's: not one that another save is writing now, which
// holds a lock on it.
TEST_F(SavesKeep, NoLeftoverTemporaryFiles) {
  for (const Save& save : saves()) {
    SCOPED_TRACE(save.name);
    const std::string leftover = std::string(".") + save.file + ".Ab12Cd";
    const std::string others[] = {
        std::string(".") + save.file + ".tmp", std::string(".") + save.file + ".Ab12Cde",
        std::string(".other") + save.file + ".Ab12Cd", std::string(save.file) + ".Ab12Cd"};
    const std::string live = std::string(".") + save.file + ".Ef34Gh";
    put(leftover, "half");
    for (const std::string& other : others) put(other, "someone else's");
    put(live, "being written");
    // Locks belong to an open file description, so one opened here is another save's.
    const int writer = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    Program program;
    save.run(program);
    EXPECT_TRUE(program.platform.warnings().empty());
    EXPECT_FALSE(fs::exists(leftover));
    for (const std::string& other : others) EXPECT_EQ(get(other), "someone else's") << other;
    EXPECT_EQ(get(live), "being written");
    ::close(writer);
  }
}

// Two programs that save the same file at once both succeed, and the file is whole: one
// save's clean-up leaves the other's temporary file alone while it is written.
TEST_F(SavesKeep, TwoProgramsSavingTheSameFile) {
  const std::string large(32 << 20, 'L');
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    int failed = 0;
    for (int i = 0; i < 4; ++i) failed += saveFile("plan.prj", large).empty() ? 0 : 1;
    ::_exit(failed);
  }
  int failed = 0;
  int status = 0;
  while (::waitpid(other, &status, WNOHANG) == 0) failed += saveFile("plan.prj", "small").empty() ? 0 : 1;
  EXPECT_EQ(failed, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "saves of the other program failed";
  const std::string saved = get("plan.prj");
  EXPECT_TRUE(saved == large || saved == "small");
  EXPECT_EQ(entries(), std::set<std::string>{(folder / "plan.prj").string()});
}

// A file saved by someone who is not its owner keeps its owner and group. Only root may
// give a file away; anyone else's save keeps the group when the user is in it, and the
// save succeeds either way.
TEST_F(SavesKeep, OwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make files of other users";
  const uid_t alice = 4101;
  const gid_t qa = 4102;
  for (const Save& save : saves()) {
    // A change of owner clears the set-id bits of an executable file.
    for (const mode_t mode : {0664, 02775, 04755}) {
      SCOPED_TRACE(::testing::Message() << save.name << " " << std::oct << mode);
      put(save.file, "old contents");
      ASSERT_EQ(::chown(save.file, alice, qa), 0);
      ASSERT_EQ(::chmod(save.file, mode), 0);
      Program program;
      save.run(program);
      EXPECT_TRUE(program.platform.warnings().empty());
      struct stat st {};
      ASSERT_EQ(::stat(save.file, &st), 0);
      EXPECT_NE(get(save.file), "old contents");
      EXPECT_EQ(st.st_uid, alice);
      EXPECT_EQ(st.st_gid, qa);
      EXPECT_EQ(st.st_mode & 07777, mode);
    }
  }

  // Bob, whose own group is bob, saves alice's file in another process.
  const uid_t bob = 4103;
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  const struct {
    const char* name;
    bool inQa;
    gid_t group;  // the group the file has after bob's save
  } savers[] = {{"bob in group qa", true, qa}, {"bob not in group qa", false, bob}};
  for (const auto& saver : savers) {
    SCOPED_TRACE(saver.name);
    put("plan.prj", "alice's");
    ASSERT_EQ(::chown("plan.prj", alice, qa), 0);
    ASSERT_EQ(::chmod("plan.prj", 0666), 0);
    const pid_t saving = ::fork();
    ASSERT_GE(saving, 0);
    if (saving == 0) {
      const gid_t groups[] = {qa};
      const bool became =
          ::setgroups(saver.inQa ? 1 : 0, groups) == 0 && ::setgid(bob) == 0 && ::setuid(bob) == 0;
      ::_exit(!became ? 2 : saveFile("plan.prj", "bob's").empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(saving, &status, 0), saving);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat st {};
    ASSERT_EQ(::stat("plan.prj", &st), 0);
    EXPECT_EQ(get("plan.prj"), "bob's");
    EXPECT_EQ(st.st_uid, bob);
    EXPECT_EQ(st.st_gid, saver.group);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
  }
}

// --- Every project saved opens again ---------------------------------------------------------

using SizeLimit = InFolder;

// The literal is split after the degree sign because C is a hexadecimal digit: written together,
// `\xB0C` would be read as one escape.
const std::string kUsersLine =
    "Wipe with \"solvent A\", dry 10 min at 23 \xC2\xB0"
    "C, caf\xC3\xA9.\r\n";

// A project whose 25 texts hold about `mib` MiB as the program holds them (UTF-8).
void fillProject(Program& program, size_t mib, const std::string& extra = "",
                 const std::string& line = kUsersLine) {
  std::string text;
  while (text.size() < (mib << 20) / 25) text += line;
  for (const ProjectRecord& r : projectRecords())
    if (r.number > kStageRecords) r.control.get(program.app)->setText(text);
  if (!extra.empty()) program.control("fqdsr", "performtxt").setText(text + extra);
}

TEST_F(SizeLimit, AProjectNearTheLimitSavesAndOpensAgain) {
  std::vector<std::string> saved;
  {
    Program program;
    fillProject(program, 60);
    program.platform.paths.push_back("big");
    program.main().mnusave_Click();
    ASSERT_TRUE(program.platform.warnings().empty()) << program.platform.warnings()[0].text;
    saved = program.projectState();
  }
  // Makes sure the test really works near the 64 MiB limit. In each line two characters shrink to
  // one byte and two quotes are doubled, so the file is about as large as the 60 MiB held in
  // memory.
  EXPECT_GT(fs::file_size("big.prj"), 55u << 20);
  Program opening;
  opening.platform.paths.push_back("big.prj");
  opening.main().mnuopen_Click();
  ASSERT_TRUE(opening.platform.warnings().empty()) << opening.platform.warnings()[0].text;
  EXPECT_TRUE(opening.projectState() == saved);
}

// A project that would not open again is not written: one "≤" turns a 57 MiB project of
// French text into UTF-8, where each of its "°" and "é" takes two bytes: 80 MiB.
TEST_F(SizeLimit, SaveProjectRefusesAProjectOverTheLimit) {
  struct Case {
    const char* name;
    // The size in UTF-8, as the program holds the texts. The French line takes 20 bytes there and
    // 14 in Windows-1252, so without the "≤" its 80 MiB would fit under the limit on disk.
    size_t mib;
    std::string extra;
    std::string line;
  } cases[] = {{"70 MiB", 70, "", kUsersLine},
               {"57 MiB turned UTF-8", 80, "\xE2\x89\xA4",
                "\xC3\xA9t\xC3\xA9 \xC3\xA0 23 \xC2\xB0\xC3\xA9\xC3\xA9\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("big.prj", "old contents");
    const std::set<std::string> before = entries();
    Program program;
    fillProject(program, c.mib, c.extra, c.line);
    program.platform.paths.push_back("big");
    program.main().mnusave_Click();
    const auto warnings = program.platform.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(
        warnings[0].text,
        "The project could not be saved as big.prj: it is larger than 64 MiB. No file has been changed.");
    EXPECT_EQ(get("big.prj"), "old contents");
    EXPECT_EQ(entries(), before);
  }
}

}  // namespace
}  // namespace kormist
