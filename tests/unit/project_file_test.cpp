// Checking a project file's text before any window is touched.
#include "io/project_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../quiet_desk.h"
#include "forms/app.h"
#include "io/codepage.h"
#include "windows.h"

namespace kormist {
namespace {

// The text at index i is numbered i + 6, so after five stage records each text carries its own
// record number: project(5, 25) ends with "text 30" in record 30. Only the first stage record
// takes the value of first; the other stages are 1. Every record ends with CR LF, so a damaged
// tail can be appended directly.
std::string project(int stages, int texts, const std::string& first = "1") {
  std::string out;
  for (int i = 0; i < stages; ++i) out += (i == 0 ? first : std::string("1")) + "\r\n";
  for (int i = 0; i < texts; ++i) out += "\"text " + std::to_string(i + 6) + "\"\r\n";
  return out;
}

// Records end with CR LF or a lone LF; blank lines after the last record, as an editor
// may add, are no record.
TEST(ProjectFile, AWholeFileGivesThirtyValues) {
  std::string lf = project(5, 25, "0");
  // Each pass removes the CR of one CR LF pair and leaves its LF, so the search finds one pair
  // fewer each time and ends when none is left.
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  const struct {
    const char* name;
    std::string text;
  } files[] = {{"CR LF", project(5, 25, "0")},
               {"LF", lf},
               {"a blank line after", project(5, 25, "0") + "\r\n"},
               {"blank lines of LF and CR LF after", project(5, 25, "0") + "\n\r\n\n\r\n"}};
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    const ProjectCheck check = readProjectFile(file);
    ASSERT_TRUE(check.values) << check.problem;
    ASSERT_EQ(check.values->size(), 30u);
    // Index 0 is record 1, so index 5 is the first quoted text and index 29 the last record. The
    // quotes of the file are not part of the value.
    EXPECT_EQ((*check.values)[0], "0");
    EXPECT_EQ((*check.values)[5], "text 6");
    EXPECT_EQ((*check.values)[29], "text 30");
  }
}

TEST(ProjectFile, ValuesAreWrittenAsThirtyRecords) {
  std::vector<std::string_view> values = {"1", "0", "1", "1", "0"};
  const std::string texts[] = {"say \"yes\"", "two\r\nlines", "caf\xC3\xA9"};
  // The three texts take turns, so records 6, 7 and 8 hold the quotes, the line break and the
  // accented letter, and record 9 begins with the quotes again.
  for (int i = 0; i < 25; ++i) values.push_back(texts[i % 3]);
  const std::string bytes = projectFileBytes(values);
  // With 0 as its second argument rfind can match only at the very start, which makes this a test
  // of how the file begins. Quotes inside a text are doubled, a line break stays as it is between
  // the quotes, and the two UTF-8 bytes of the accented letter become the single byte E9.
  EXPECT_EQ(
      bytes.rfind("1\r\n0\r\n1\r\n1\r\n0\r\n\"say \"\"yes\"\"\"\r\n\"two\r\nlines\"\r\n\"caf\xE9\"\r\n\"say ",
                  0),
      0u);
  const ProjectCheck check = readProjectFile(bytes);
  ASSERT_TRUE(check.values) << check.problem;
  EXPECT_EQ(std::vector<std::string_view>(check.values->begin(), check.values->end()), values);
}

TEST(ProjectFile, ABadFileIsRefusedWithItsFirstBadRecord) {
  // Reading stops at the first record that fails. In the row with "never closed", record 3 is
  // refused for its second field before the open quote matters. A megabyte of line feeds is
  // refused at record 1, since a blank line in front of the records counts as a record. The PNG
  // row gives its length of 10 because the bytes end in two zeros, at which a plain literal would
  // be cut.
  struct Case {
    std::string text;
    std::string problem;
  } cases[] = {
      {"", "it holds 0 records instead of 30"},
      {project(5, 24), "it holds 29 records instead of 30"},
      {project(5, 26), "it holds more than 30 records"},
      {project(5, 25, "2"), "record 1 is not 0 or 1"},
      {project(5, 25, "yes"), "record 1 is not 0 or 1"},
      {project(5, 25, "\"1\""), "record 1 is not 0 or 1"},
      {project(6, 24), "record 6 is not a quoted text"},
      {project(5, 3) + "\"unterminated\r\n", "record 9: its quoted text has no closing quote"},
      {project(5, 25) + "\"x", "it holds more than 30 records"},
      {project(5, 25) + "\r\n \r\n", "it holds more than 30 records"},
      {project(5, 25) + "\r\n\r\n\"text 31\"\r\n", "it holds more than 30 records"},
      {project(5, 25) + "\r", "it holds more than 30 records"},
      {project(5, 24) + "\"text 30\"", "record 30 has no line end: the file may be cut short"},
      // Cut between the CR and the LF of its line end.
      {project(5, 24) + "\"text 30\"\r", "record 30 has no line end: the file may be cut short"},
      {project(5, 24) + "\"text 3", "record 30: its quoted text has no closing quote"},
      {project(2, 0) + "1,\"never closed", "record 3 holds more than one field"},
      {std::string(1 << 20, '\n'), "record 1 is not 0 or 1"},
      {std::string("\x89PNG\r\n\x1a\n\0\0", 10), "record 1 is not 0 or 1"},
  };
  for (const Case& c : cases) {
    const ProjectCheck check = readProjectFile(c.text);
    EXPECT_FALSE(check.values) << c.problem;
    EXPECT_EQ(check.problem, c.problem);
  }
}

TEST(ProjectFile, TheTableNamesEachRecordOnce) {
  const auto& table = projectRecords();
  ASSERT_EQ(table.size(), 30u);
  // Number i + 1 at index i proves order as well: no record number is missing, doubled or out of
  // place.
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].number, static_cast<int>(i + 1));
}

// The tables of the project file and the quality data file reach a control of the
// program's own windows for every record and field that has one, never the same control
// twice in a table: the stage records Process Selection's stage boxes, the others text boxes.
TEST(FileTables, EveryEntryReachesItsOwnControl) {
  QuietDesk desk;
  forms::App app(desk);
  installWindows(app);
  std::set<const forms::Control*> records;
  // The control is asked for with get first, then recognised with is and looked up with find, and
  // all three must agree on the same one.
  for (const ProjectRecord& record : projectRecords()) {
    const forms::Control* control = record.control.get(app);
    ASSERT_NE(control, nullptr) << "record " << record.number;
    // The insert reports false when the control is in the set already, which means that two
    // records of the table share it.
    EXPECT_TRUE(records.insert(control).second) << "record " << record.number;
    EXPECT_EQ(control->kind(), record.number <= kStageRecords ? forms::Kind::CheckBox : forms::Kind::TextBox)
        << "record " << record.number;
    EXPECT_TRUE(record.control.is(*control));
    EXPECT_EQ(record.control.find(app), control);
  }
  // This set starts empty, so a control may serve both a project record and a quality field; only
  // a repeat inside one table fails.
  std::set<const forms::Control*> fields;
  ASSERT_EQ(qualityFields().size(), static_cast<size_t>(kQualityFields));
  for (const QualityField& field : qualityFields()) {
    // A field has a source exactly when it is not one of those that stay empty, so a field that
    // loses its source by mistake fails here and is not just skipped by the next line.
    EXPECT_EQ(field.source.has_value(), !alwaysEmptyQualityField(field.number)) << "field " << field.number;
    if (!field.source) continue;
    const forms::Control* control = field.source->get(app);
    ASSERT_NE(control, nullptr) << "field " << field.number;
    EXPECT_TRUE(fields.insert(control).second) << "field " << field.number;
  }
}

// A control that is not the record's, though its window and name are alike, is not
// taken for it: a window of another kind registered under the record's window name.
TEST(FileTables, AnotherKindOfWindowUnderTheNameIsNotTheRecords) {
  QuietDesk desk;
  forms::App app(desk);
  // The window has the name PROCSELN and a check box Check1, just like the one that the first
  // record points to, but it is a different C++ type. The program's own windows are not installed
  // in this test, so the name leads to this window alone.
  struct Impostor : forms::Form {
    explicit Impostor(forms::App& a) : forms::Form(a, "PROCSELN", forms::FormKind::Session) {}
    forms::CheckBox Check1{*this, "Check1"};
  };
  app.registerForm("PROCSELN", [](forms::App& a) { return std::make_unique<Impostor>(a); });
  const ProjectRecord& first = projectRecords().front();
  EXPECT_EQ(first.control.get(app), nullptr);
  // The control is fetched by name from the window now registered, so it does exist; is must still
  // refuse it.
  EXPECT_FALSE(first.control.is(*app.form("PROCSELN")->control("Check1")));
}

}  // namespace
}  // namespace kormist

namespace kormist {
namespace {

// An annex of every kind of record, with texts that need quoting, line breaks and a
// character outside Windows-1252.
ProjectAnnex everyKindOfRecord(const std::string& text) {
  // The annex must satisfy the reader's own rules, or the tests that read it back fail: the
  // numbers of kept texts lie from 6 to 30 and rise, as 9 and 30 do here.
  ProjectAnnex annex;
  WindowState window{.name = "fqdsr", .shown = true};
  // One property of each kind: caption and text carry a string, while value, visible and enabled
  // carry a number.
  window.properties = {{.control = "Command1", .kind = ControlProperty::Kind::Caption, .text = "say \"yes\""},
                       {.control = "Text1", .kind = ControlProperty::Kind::Text, .text = text},
                       {.control = "Option1(3)", .kind = ControlProperty::Kind::Value, .number = 1},
                       {.control = "Frame1", .kind = ControlProperty::Kind::Visible, .number = 0},
                       {.control = "Check2", .kind = ControlProperty::Kind::Enabled, .number = 1}};
  window.menu = {{.item = "qdsm", .checked = true, .enabled = false}};
  window.own = {{.name = "stages", .value = "10111"}, {.name = "edited plan", .value = "a,\r\nb"}};
  // The second window has no properties, menu or own values, so a window record with nothing after
  // it is covered as well.
  annex.windows = {window, {.name = "SESCOMP", .shown = false}};
  // The empty text kept for record 30 must come back as an empty entry and not vanish.
  annex.kept = {{9, "kept, \"quoted\""}, {30, ""}};
  // A decision has seven texts, which with the name of the record make the eight fields that the
  // reader demands.
  annex.decisions = {{"fqdsr", "yes", "Specification Review", "Q?", "Yes", "one\r\ntwo", "2027-03-01 09:30"}};
  return annex;
}

TEST(ProjectAnnexFile, EveryRecordReadsBackAsItWasWritten) {
  // The second text holds the sign for less than or equal, which Windows-1252 lacks. That one
  // character in the annex turns the whole file into UTF-8, although the thirty values are plain
  // ASCII.
  for (const std::string& text : {std::string("plain"), std::string("\xE2\x89\xA4 5 mm")}) {
    SCOPED_TRACE(text);
    const ProjectAnnex annex = everyKindOfRecord(text);
    std::vector<std::string_view> values = {"1", "0", "1", "1", "1"};
    for (int i = 0; i < 25; ++i) values.push_back("t");
    const std::string bytes = projectFileBytes(values, &annex);
    // The same state gives the same bytes; the coding is chosen over the annex's texts too.
    EXPECT_EQ(projectFileBytes(values, &annex), bytes);
    EXPECT_EQ(bytes.starts_with(kUtf8Bom), text != "plain");
    const std::string records = projectFileBytes(values);
    // With a byte order mark in front, the annexed file no longer begins with the same bytes as
    // the file of records alone, so this holds for the plain text only.
    if (text == "plain") {
      EXPECT_TRUE(bytes.starts_with(records));
    }
    // Blank lines after the annex's end record are no record, just as they are none after record
    // 30 in a file without an annex.
    for (const std::string& tail : {std::string(), std::string("\r\n\n")}) {
      const ProjectCheck check = readProjectFile(bytes + tail);
      ASSERT_TRUE(check.values) << check.problem;
      ASSERT_TRUE(check.annex);
      EXPECT_EQ(*check.annex, annex);
      EXPECT_EQ(std::vector<std::string_view>(check.values->begin(), check.values->end()), values);
    }
    EXPECT_FALSE(readProjectFile(records).annex);
  }
}

TEST(ProjectAnnexFile, ADamagedAnnexIsRefusedWithItsRecord) {
  const std::string records = project(5, 25);
  // The marker is record 31 and what follows it starts at 32, because the count runs on from the
  // thirty records. In the row that keeps record 9 twice, the first is record 32 and the second,
  // refused one is 33.
  const std::string marker = "\"KORMIST project annex\",2\r\n";
  struct Case {
    std::string annex;
    std::string problem;
  } cases[] = {
      {"\"KORMIST project annex\",x\r\n\"end\"\r\n", "record 31: field 2 is not a number of 1 to 999999999"},
      {"\"KORMIST project annex\",1\r\n\"end\"\r\n", "record 31 names project format 1"},
      {"\"KORMIST project annex\"\r\n\"end\"\r\n", "record 31 holds 1 fields instead of 2"},
      {marker, "the annex has no end record: the file may be cut short"},
      {marker + "\"window\",\"fqdsr\",1\r\n\"text\",\"Text1\",\"cut",
       "record 33: its quoted text has no closing quote"},
      {marker + "\"text\",\"Text1\",\"x\"\r\n\"end\"\r\n", "record 32 does not follow a window record"},
      {marker + "\"window\",\"fqdsr\"\r\n\"end\"\r\n", "record 32 holds 2 fields instead of 3"},
      {marker + "\"window\",fqdsr,1\r\n\"end\"\r\n", "record 32: field 2 is not a quoted text"},
      {marker + "\"window\",\"fqdsr\",2\r\n\"end\"\r\n", "record 32: field 3 is not 0 or 1"},
      {marker + "\"window\",\"fqdsr\",1\r\n\"value\",\"Check1\",\"1\"\r\n\"end\"\r\n",
       "record 33: field 3 is not a number of -999999999 to 999999999"},
      {marker + "\"window\",\"fqdsr\",1\r\n\"visible\",\"Frame1\",yes\r\n\"end\"\r\n",
       "record 33: field 3 is not 0 or 1"},
      {marker + "\"kept\",5,\"x\"\r\n\"end\"\r\n", "record 32: field 2 is not a number of 6 to 30"},
      {marker + "\"kept\",9,\"x\"\r\n\"kept\",9,\"y\"\r\n\"end\"\r\n",
       "record 33 keeps a text of record 9 out of order"},
      {marker + "\"decision\",\"a\",\"b\"\r\n\"end\"\r\n", "record 32 holds 3 fields instead of 8"},
      {marker + "\"unheard of\",1\r\n\"end\"\r\n", "record 32 is not a record of the annex"},
      {marker + "window,1\r\n\"end\"\r\n", "record 32 does not begin with a quoted name"},
      {marker + "\"end\"\r\n\"window\",\"fqdsr\",1\r\n", "record 33 follows the annex's end record"},
      {marker + "\"end\",1\r\n", "record 32 holds 2 fields instead of 1"},
      {"\"not the marker\",2\r\n\"end\"\r\n", "it holds more than 30 records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const ProjectCheck check = readProjectFile(records + c.annex);
    EXPECT_FALSE(check.values);
    EXPECT_EQ(check.problem, c.problem);
    // The number of a newer format is set for a newer file alone. Damage leaves it at 0, and so
    // does format 1, which is refused as a faulty record.
    EXPECT_EQ(check.newerFormat, 0);
  }
  // The format is judged before the rest is read, so the loose words after the marker raise no
  // complaint and the caller learns the number 7.
  const ProjectCheck newer = readProjectFile(records + "\"KORMIST project annex\",7\r\nanything at all");
  EXPECT_FALSE(newer.values);
  EXPECT_EQ(newer.newerFormat, 7);
}

// Two revisions, the second with a plan text and a character outside Windows-1252 in its
// note: each reads back whole, after the live annex's records, and the file says format 3.
TEST(ProjectAnnexFile, RevisionsReadBackAfterTheLiveProject) {
  std::vector<std::string_view> values = {"1", "0", "1", "1", "1"};
  for (int i = 0; i < 25; ++i) values.push_back("t");
  const ProjectAnnex annex = everyKindOfRecord("live");
  // The first two stage values are swapped against those of the live project, and each text
  // carries its index, as "a0" to "a24", so values that land in the wrong revision or record show
  // up.
  const auto contents = [](const std::string& text) {
    ProjectContents c;
    c.values = {"0", "1", "1", "1", "1"};
    for (int i = 0; i < 25; ++i) c.values.push_back(text + std::to_string(i));
    c.annex = everyKindOfRecord(text);
    return c;
  };
  // The degree sign and the C after it stand in two literals because C is a hexadecimal digit and
  // would be taken into the escape. Revision A has no approver, which must read back just as
  // empty.
  std::vector<ProjectRevision> revisions = {{.label = "A",
                                             .date = "2027-01-03",
                                             .note = "First issue",
                                             .prepared = "J. Doe",
                                             .contents = contents("a")},
                                            {.label = "B",
                                             .date = "2027-01-04",
                                             .note = "Cure \xE2\x89\xA4 60 \xC2\xB0"
                                                     "C, \"longer\"",
                                             .prepared = "J. Doe",
                                             .approved = "K. Roe",
                                             .contents = contents("b\r\nc")}};
  // Only the second revision gets a plan text, so the reader must keep the absence of one in the
  // first apart from its presence here.
  revisions[1].contents.plan = "QUALITY PLAN\r\n\r\nline, \"two\"";

  const std::string plain = projectFileBytes(values, &annex);
  // The format written depends on the contents: without revisions the marker says 2, with them 3.
  EXPECT_NE(plain.find("\"KORMIST project annex\",2\r\n"), std::string::npos);
  const std::string bytes = projectFileBytes(values, &annex, revisions);
  EXPECT_NE(bytes.find("\"KORMIST project annex\",3\r\n"), std::string::npos);
  // The live annex is plain here; the note of revision B holds the sign that does not fit, so the
  // coding is chosen over the revisions too.
  EXPECT_TRUE(bytes.starts_with(kUtf8Bom));
  const ProjectCheck check = readProjectFile(bytes);
  ASSERT_TRUE(check.values) << check.problem;
  EXPECT_EQ(std::vector<std::string_view>(check.values->begin(), check.values->end()), values);
  ASSERT_TRUE(check.annex);
  EXPECT_EQ(*check.annex, annex);
  EXPECT_EQ(check.revisions, revisions);
  EXPECT_FALSE(check.revisions[0].contents.plan);
  EXPECT_TRUE(readProjectFile(plain).revisions.empty());
}

TEST(ProjectAnnexFile, ADamagedRevisionIsRefusedWithItsRecord) {
  const std::string records = project(5, 25);
  const std::string marker = "\"KORMIST project annex\",3\r\n";
  // One header of six fields, the thirty records, then the body. After the marker at 31 the header
  // is record 32, the thirty take 33 to 62 and the body starts at 63. A second revision behind a
  // body of one record therefore has its header at 64.
  const auto revision = [&](const std::string& label, const std::string& body) {
    return "\"revision\",\"" + label + "\",\"2027-01-03\",\"n\",\"p\",\"a\"\r\n" + records + body;
  };
  struct Case {
    std::string annex;
    std::string problem;
  } cases[] = {
      {marker + "\"revision\",\"A\",\"2027-01-03\"\r\n", "record 32 holds 3 fields instead of 6"},
      {marker + revision("a", "\"revision end\"\r\n\"end\"\r\n"),
       "record 32: the revision label \"a\" is not one to eight letters A to Z"},
      {marker + revision("", "\"revision end\"\r\n\"end\"\r\n"),
       "record 32: the revision label \"\" is not one to eight letters A to Z"},
      {marker + revision("A", "\"revision end\"\r\n") + revision("A", "\"revision end\"\r\n\"end\"\r\n"),
       "record 64 issues revision A a second time"},
      {marker + revision("A", revision("B", "\"revision end\"\r\n")),
       "record 63 begins a revision inside revision A"},
      {marker + revision("A", "\"end\"\r\n"), "record 63 is not a record of revision A"},
      {marker + revision("A", ""), "revision A has no end record: the file may be cut short"},
      {marker + "\"revision\",\"A\",\"d\",\"n\",\"p\",\"a\"\r\n" + project(5, 3),
       "the 30 records that begin at record 33 end after 8: the file may be cut short"},
      {marker + "\"revision\",\"A\",\"d\",\"n\",\"p\",\"a\"\r\n" + project(5, 25, "2"),
       "record 33 is not 0 or 1"},
      {marker + revision("A", "\"plan\",\"x\"\r\n\"plan\",\"y\"\r\n\"revision end\"\r\n\"end\"\r\n"),
       "record 64 holds a second plan text for revision A"},
      {marker + "\"plan\",\"x\"\r\n\"end\"\r\n", "record 32 is not a record of the annex"},
      {marker + "\"revision end\"\r\n\"end\"\r\n", "record 32 is not a record of the annex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const ProjectCheck check = readProjectFile(records + c.annex);
    EXPECT_FALSE(check.values);
    // A refused file hands back no revision, not even one read whole before the fault, as in the
    // row that issues revision A twice.
    EXPECT_TRUE(check.revisions.empty());
    EXPECT_EQ(check.problem, c.problem);
  }
}

}  // namespace
}  // namespace kormist
