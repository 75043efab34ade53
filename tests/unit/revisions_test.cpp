// Revisions and comparisons: the labels, the history the exports end with, issuing (what
// the file keeps, what a failed save leaves), and what a comparison finds between two
// states of a project.
#include "plan/revisions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "app/procseln.h"
#include "app/qmain.h"
#include "io/files.h"
#include "io/project_file.h"
#include "plan/compare.h"
#include "plan/fdocctl.h"
#include "program.h"
#include "temp_folder.h"
#include "windows.h"

namespace kormist {
namespace {

namespace fs = std::filesystem;

TEST(RevisionLabels, EachLabelHasTheNextOne) {
  const struct {
    const char* label;
    const char* next;
  } cases[] = {{"A", "B"},    {"Y", "Z"}, {"Z", "AA"}, {"AA", "AB"}, {"AZ", "BA"},
               {"ZZ", "AAA"}, {"", ""},   {"a", ""},   {"B1", ""},   {"A B", ""}};
  for (const auto& [label, next] : cases) EXPECT_EQ(nextRevisionLabel(label), next) << label;
}

TEST(RevisionHistory, ColumnsLineUpAndANoteStaysOnOneLine) {
  std::vector<ProjectRevision> revisions = {{.label = "A",
                                             .date = "2027-01-03",
                                             .note = "First issue",
                                             .prepared = "J. D\xC3\xB6"
                                                         "e"},
                                            {.label = "B",
                                             .date = "2027-02-10",
                                             .note = "Cure at 60 \xC2\xB0"
                                                     "C\r\nnew primer",
                                             .approved = "K. Roe"}};
  EXPECT_EQ(revisionHistoryBlock(revisions),
            "\r\n\r\nREVISION HISTORY\r\n\r\n"
            "Rev  Date        Change                    Prepared by  Approved by\r\n"
            "A    2027-01-03  First issue               J. D\xC3\xB6"
            "e\r\n"
            "B    2027-02-10  Cure at 60 \xC2\xB0"
            "C new primer               K. Roe\r\n");
  EXPECT_EQ(revisionHistoryBlock({}), "\r\n\r\nREVISION HISTORY\r\n\r\nNo revision has been issued.\r\n");
}

TEST(ChangedLines, CommonLinesAreMatchedAndTheRestPairedUp) {
  using Lines = std::vector<std::string>;
  const auto pairs = [](const Lines& mine, const Lines& other) {
    std::vector<std::pair<size_t, size_t>> out;
    for (const LineChange& c : changedLines(mine, other)) out.emplace_back(c.mine, c.other);
    return out;
  };
  using P = std::vector<std::pair<size_t, size_t>>;
  EXPECT_EQ(pairs({"a", "b", "c"}, {"a", "b", "c"}), P{});
  EXPECT_EQ(pairs({"a", "x", "c"}, {"a", "b", "c"}), (P{{2, 2}}));
  EXPECT_EQ(pairs({"a", "new", "b"}, {"a", "b"}), (P{{2, 0}}));
  EXPECT_EQ(pairs({"a", "b"}, {"a", "gone", "b"}), (P{{0, 2}}));
  EXPECT_EQ(pairs({"a", "", "b"}, {"a", "b"}), (P{{2, 0}}));
  // A line moved down is one removal and one addition, the lines between untouched.
  EXPECT_EQ(pairs({"b", "c", "a"}, {"a", "b", "c"}), (P{{0, 1}, {3, 0}}));
  // Two lines changed and one added after them.
  EXPECT_EQ(pairs({"a", "X", "Y", "Z", "e"}, {"a", "b", "c", "e"}), (P{{2, 2}, {3, 3}, {4, 0}}));
  EXPECT_EQ(pairs({}, {"a"}), (P{{0, 1}}));
}

// What a queued input box and the file dialog answer, and a clock that reads one day.
struct Desk : QueuedPathsDesk {
  std::deque<std::optional<std::string>> inputs;
  std::optional<std::string> input(const forms::InputBox&) override {
    if (inputs.empty()) return std::nullopt;
    std::optional<std::string> reply = inputs.front();
    inputs.pop_front();
    return reply;
  }
  forms::LocalTime now() const override { return {2027, 1, 3, 10, 30}; }
};

struct Program : PastTheSplash<Desk> {
  Project& project() { return main().project; }
  Fdocctl& control() { return app.form<Fdocctl>(); }
  void issue(const std::string& note) {
    desk.inputs.push_back(note);
    main().mnurevision_Click();
  }
};

struct Revisions : InTempFolder {
  static std::string get(const std::string& name) { return readFile(name, 1LL << 30).bytes.value_or(""); }
};

// Two revisions issued: each holds the project as it stood, with its plan text where the
// plan window was open; the file reopens with both, and a save right after writes the same
// bytes.
TEST_F(Revisions, TheFileKeepsEachRevisionWholeAndReopensAsItWas) {
  std::string bytes;
  {
    Program program;
    program.app.form<Procseln>().Text1.setText("QP-1");
    program.control().preptxt.setText("J. Doe");
    program.desk.paths.push_back("rv.prj");
    program.issue("First issue");
    ASSERT_EQ(program.project().revisions().size(), 1u);
    program.app.form<Procseln>().Text1.setText("QP-2");
    program.app.show("fquplan");
    program.issue("Second issue");
    ASSERT_EQ(program.project().revisions().size(), 2u);
    EXPECT_EQ(program.control().revtxt.text(), "C");
    EXPECT_TRUE(program.desk.warnings().empty());
    bytes = get("rv.prj");

    const std::vector<ProjectRevision>& revisions = program.project().revisions();
    EXPECT_EQ(revisions[0].label, "A");
    EXPECT_EQ(revisions[0].date, "2027-01-03");
    EXPECT_EQ(revisions[0].note, "First issue");
    EXPECT_EQ(revisions[0].prepared, "J. Doe");
    EXPECT_EQ(revisions[0].contents.values[5], program.project().contents().values[5]);
    EXPECT_FALSE(revisions[0].contents.plan);
    ASSERT_TRUE(revisions[1].contents.plan);
    EXPECT_NE(revisions[1].contents.plan->find("QP-2"), std::string::npos);
    // Against the latest revision nothing differs; against the first, the checklist number.
    EXPECT_TRUE(
        compareProjects(program.app, liveContents(program.app, program.project()), revisions[1].contents)
            .empty());
    const std::vector<Difference> first =
        compareProjects(program.app, liveContents(program.app, program.project()), revisions[0].contents);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0],
              (Difference{"Project Description", "Quality Plan/Inspection Checklist No.", "QP-2", "QP-1"}));
  }
  Program again;
  again.desk.paths.push_back("rv.prj");
  again.main().mnuopen_Click();
  ASSERT_TRUE(again.desk.warnings().empty());
  ASSERT_EQ(again.project().revisions().size(), 2u);
  EXPECT_TRUE(again.main().mnucomparerev.enabled());
  again.desk.paths.push_back("again.prj");
  again.main().mnusave_Click();
  EXPECT_EQ(get("again.prj"), bytes);
}

// The file of a first revision holds what the program shows after it (Compare with
// Revision there), so that it reopens to a save of the very same bytes.
TEST_F(Revisions, AFirstRevisionReopensToTheSameBytes) {
  {
    Program program;
    program.desk.paths.push_back("rv.prj");
    program.issue("First issue");
    EXPECT_TRUE(program.main().mnucomparerev.enabled());
  }
  const std::string bytes = get("rv.prj");
  Program again;
  EXPECT_FALSE(again.main().mnucomparerev.enabled());
  again.desk.paths.push_back("rv.prj");
  again.main().mnuopen_Click();
  EXPECT_TRUE(again.main().mnucomparerev.enabled());
  EXPECT_FALSE(again.project().changed());
  again.desk.paths.push_back("again.prj");
  again.main().mnusave_Click();
  EXPECT_EQ(get("again.prj"), bytes);
  again.main().mnunew_Click();
  EXPECT_FALSE(again.main().mnucomparerev.enabled());
}

// A revision that would take the file past the limit is refused, and so is any failed
// save: no revision, the label and the status as they were, the file untouched.
TEST_F(Revisions, AFailedSaveIssuesNothing) {
  Program program;
  program.desk.paths.push_back("rv.prj");
  program.main().mnusave_Click();
  const std::string saved = get("rv.prj");
  program.control().apprtxt.setText("K. Roe");
  program.control().apprdtxt.setText("2027-01-02");
  program.control().apprvopt.setValue(1);
  // The record text alone fits; with its frozen copy the file would not.
  program.app.form("fqdsr")->control("performtxt")->setText(std::string(40 * 1024 * 1024, 'x'));
  program.desk.shown.clear();
  program.issue("Too large");
  ASSERT_EQ(program.desk.warnings().size(), 1u);
  EXPECT_EQ(program.desk.warnings()[0].text,
            "Revision A has not been issued: the project could not be saved as rv.prj: it is larger than 64 "
            "MiB. Nothing has been changed.");
  EXPECT_TRUE(program.project().revisions().empty());
  EXPECT_EQ(program.control().revtxt.text(), "A");
  EXPECT_TRUE(program.control().apprvopt.checked());
  EXPECT_FALSE(program.main().mnucomparerev.enabled());
  EXPECT_EQ(get("rv.prj"), saved);
}

// A revision is only read, but a file whose revision names a window this program lacks is
// refused as a whole, as a bad annex is.
TEST_F(Revisions, AFileWhoseRevisionCannotBeReadIsRefused) {
  {
    Program program;
    program.desk.paths.push_back("rv.prj");
    program.issue("First issue");
  }
  std::string bytes = get("rv.prj");
  const size_t revision = bytes.find("\"revision\",\"A\"");
  ASSERT_NE(revision, std::string::npos);
  const size_t window = bytes.find("\"window\",\"PROCSELN\"", revision);
  ASSERT_NE(window, std::string::npos);
  bytes.replace(window, 19, "\"window\",\"nosuch\"");
  ASSERT_TRUE(saveFile("bad.prj", bytes).empty());
  Program program;
  program.app.form<Procseln>().Text1.setText("kept");
  program.desk.paths.push_back("bad.prj");
  program.main().mnuopen_Click();
  ASSERT_EQ(program.desk.warnings().size(), 1u);
  EXPECT_NE(
      program.desk.warnings()[0].text.find("names a window that the program does not have (\"nosuch\")"),
      std::string::npos)
      << program.desk.warnings()[0].text;
  EXPECT_TRUE(program.project().revisions().empty());
  EXPECT_EQ(program.app.form<Procseln>().Text1.text(), "kept");
}

// Each value is compared once, where the program shows it: a record's text whether or not
// one side made its window, another typed text where both had made it, a question answered
// twice by its latest answer; the question a window shows is no value.
TEST(Comparison, EachValueIsComparedOnceWhereTheProgramShowsIt) {
  Program program;
  program.app.form("fqdssm");
  const ProjectContents before = program.project().contents();
  program.app.form<Procseln>().Text2.setText("Door panel");
  program.app.form("fqdssm")->control("Text2")->setText("Epoxy");
  // A window made since holds what its load put there, which no user typed.
  program.app.form("FINSPCTL");
  program.app.form("fqdsr")->control("performtxt")->setText("Fit within 0.1 mm");
  program.app.form("fqdsr")->control("Text1")->setText("a question shown");
  program.project().record.add({.window = "fqpfit",
                                .subject = "Check2",
                                .stage = "Prefitting",
                                .question = "Fit?",
                                .answer = "Yes",
                                .advice = "",
                                .answered = ""});
  program.project().record.add({.window = "fqpfit",
                                .subject = "Check2",
                                .stage = "Prefitting",
                                .question = "Fit?",
                                .answer = "No",
                                .advice = "",
                                .answered = ""});
  const ProjectContents after = program.project().contents();
  // Compared with itself, with a plan only one side holds, nothing differs.
  ProjectContents withPlan = after;
  withPlan.plan = "QUALITY PLAN\r\nline two\r\n";
  const std::vector<Difference> rows = compareProjects(program.app, after, before);
  const std::vector<Difference> expected = {
      {"Project Description", "Adhesive Bonding Application", "Door panel", ""},
      {"Specification Review", "fqdsr.performtxt", "Fit within 0.1 mm", ""},
      {"Selection of Materials", "fqdssm.Text2", "Epoxy", ""},
      {"Prefitting", "Fit?", "No", ""},
  };
  EXPECT_EQ(rows, expected);
  // The other way round, the sides change places; against itself, nothing.
  const std::vector<Difference> back = compareProjects(program.app, before, after);
  ASSERT_EQ(back.size(), expected.size());
  EXPECT_EQ(back[0], (Difference{"Project Description", "Adhesive Bonding Application", "", "Door panel"}));
  EXPECT_TRUE(compareProjects(program.app, after, after).empty());
  // The plan's text only where both sides hold one.
  EXPECT_TRUE(compareProjects(program.app, withPlan, after).empty());
  ProjectContents otherPlan = after;
  otherPlan.plan = "QUALITY PLAN\r\nline 2\r\n";
  EXPECT_EQ(compareProjects(program.app, withPlan, otherPlan),
            (std::vector<Difference>{{"Quality Plan", "line 2", "line two", "line 2"}}));
}

}  // namespace
}  // namespace kormist
