// Check Plan and Document Control: what counts as a template left untouched, what is a
// date, and the window each finding's line opens on a double click.
#include "plan/plan_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../quiet_desk.h"
#include "app/procseln.h"
#include "app/qmain.h"
#include "app/startup.h"
#include "forms/app.h"
#include "plan/fcheck.h"
#include "plan/fdocctl.h"
#include "program.h"
#include "windows.h"

namespace kormist {
namespace {

// A text counts as untouched when its headings stand as the template has them, with nothing behind
// a colon but blanks and line ends. The headings are matched to the letter: a small "m" in
// "method" or a missing colon makes the text one the user wrote. A text of blanks alone has no
// heading, so it is not untouched either.
TEST(PlanCheck, ATextHoldsOnlyItsTemplateUntilSomethingIsTypedIntoIt) {
  struct Case {
    const char* text;
    bool untouched;
  };
  const Case cases[] = {
      {"Control Method:  \r\nControl Instruction:  ", true},
      {"Recorded Parameters:  \r\nRecording Instruction:  ", true},
      {"Name(s):  \r\nSpecifications:  \r\n\r\nControl Method:  \r\nControl Instruction:  \r\n"
       "Recorded Parameters:  \r\nRecording Instruction:  ",
       true},
      {"Control Method:\nControl Instruction:   ", true},  // blanks and line ends as typed
      {"Recorded Specification:  ", true},
      {"", false},  // nothing at all is no template
      {"\r\n  \r\n", false},
      {"Control Method:  visual\r\nControl Instruction:  ", false},
      {"Control Method:  \r\nControl Instruction:  \r\nsee the log", false},
      {"Control method:  ", false},  // another heading than the template's
      {"Control Method", false},
  };
  for (const Case& c : cases) EXPECT_EQ(holdsOnlyTemplate(c.text), c.untouched) << c.text;
}

// The form is fixed at ten characters with hyphens, so "2024-5-03" and a trailing blank both fail.
// The day is then checked against its month and year: 2000 divides by 400 and has a 29 February,
// 1900 divides by 100 only and has none. An empty text is not a date here, though an empty date
// field passes the Document Control check below.
TEST(DocumentControl, ADateIsARealDayWrittenYearMonthDay) {
  struct Case {
    const char* text;
    bool date;
  };
  const Case cases[] = {
      {"2024-05-03", true},  {"2024-02-29", true},   {"2000-02-29", true},  {"2024-12-31", true},
      {"2023-02-29", false}, {"1900-02-29", false},  {"2024-04-31", false}, {"2024-13-01", false},
      {"2024-00-10", false}, {"2024-01-00", false},  {"2024-5-03", false},  {"24-05-03", false},
      {"2024/05/03", false}, {"2024-05-03 ", false}, {"2024-05-0x", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isIsoDate(c.text), c.date) << c.text;
}

// The faults come in a fixed order: date of issue, approval date, then an approval without its
// name or date. Each step below mends or adds one thing, so the message moves through that order.
TEST(DocumentControl, OkRefusesTheFirstFaultInItsOrder) {
  DocumentControl v;
  EXPECT_EQ(Fdocctl::refusal(v), "");
  v.approved = true;
  // Both dates are still empty and an empty date is no fault, so the check gets as far as the
  // approval itself.
  EXPECT_EQ(Fdocctl::refusal(v), "An approved plan needs the name of the approver and the date of approval.");
  v.approvalDate = "2024-02-30";
  v.issued = "yesterday";
  // Three faults stand at once: a bad date of issue, 30 February as approval date, and no
  // approver. The date of issue is the one reported.
  EXPECT_EQ(Fdocctl::refusal(v), "Date of issue must be a real date written YYYY-MM-DD.");
  v.issued = "";
  // The approver is still missing here, yet the bad date is named: the form of the dates is judged
  // before the approval is.
  EXPECT_EQ(Fdocctl::refusal(v), "Approval date must be a real date written YYYY-MM-DD.");
  v.approvalDate = "2024-02-29";
  v.approver = "R. Adams";
  EXPECT_EQ(Fdocctl::refusal(v), "");
}

TEST(DocumentControl, TheExportNameIsTheNumberAndRevisionThatAFileNameCanHold) {
  DocumentControl v;
  v.revision = "B";
  EXPECT_EQ(planExportName("QP-2024-01", v), "QP-2024-01 rev B");
  EXPECT_EQ(planExportName("a/b\\c:d*e?f\"g<h>i|j", v), "a-b-c-d-e-f-g-h-i-j rev B");
  EXPECT_EQ(planExportName("  QP 7  ", v), "QP 7 rev B");
  EXPECT_EQ(planExportName("", v), "Quality Plan rev B");
}

using Program = PastTheSplash<QuietDesk>;

TEST(CheckPlanWindow, ADoubleClickOnALineOpensTheWindowOfItsFinding) {
  Program p;
  // The number is filled in before the check runs, so the eleven findings counted below belong to
  // a project that already has this text.
  p.app.form<Procseln>().Text1.setText("QP-2024-01");
  Fcheck& check = p.app.form<Fcheck>();
  check.run();
  // The six sessions, two description texts, then Document Control's.
  ASSERT_EQ(checkPlan(p.app, documentControlOf(p.app)).size(), 11u);
  struct Case {
    int line;
    const char* opens;
  };
  const Case cases[] = {{0, "fqpfit"}, {2, "fqpass"}, {5, "fqppuss"}, {6, "PROCSELN"}, {10, "fdocctl"}};
  for (const Case& c : cases) {
    // The window opened by the pass before has come up since, so Check Plan is made the active one
    // again before its line is clicked.
    p.app.userActivate(check);
    p.app.userDblClick(check.findtxt, c.line);
    const forms::Form* opened = p.app.find(c.opens);
    ASSERT_NE(opened, nullptr) << c.opens;
    EXPECT_TRUE(opened->shown()) << c.opens;
    if (opened->kind() == forms::FormKind::TopLevel) p.app.hide(*p.app.find(c.opens));
  }
  // Past the last line, or where the view could not tell the line: nothing opens.
  p.app.userDblClick(check.findtxt, 11);
  // Window fqpst is opened by none of the cases above, so finding no such window afterwards shows
  // that neither of these clicks created it.
  p.app.userDblClick(check.findtxt, -1);
  EXPECT_EQ(p.app.find("fqpst"), nullptr);
}

TEST(DocumentControl, TheDecisionRecordsHeadShowsItsValues) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going side by side from writing over each other's
  // file.
  const fs::path file = fs::temp_directory_path() / ("kormist-head-" + std::to_string(::getpid()) + ".html");
  // The desk is declared before the app, which keeps a reference to it, so the app is destroyed
  // first.
  QueuedPathsDesk desk;
  forms::App app{desk};
  installWindows(app);
  app.start(kFirstWindow);
  app.userClick(app.form<Startup>().Command2);
  Fdocctl& control = app.form<Fdocctl>();
  control.preptxt.setText("J. Smith & Co");
  control.s1opt.setValue(1);
  // The path must be queued before the menu item is chosen, because the export takes it while the
  // choice is being handled.
  desk.paths = {file.string()};
  app.userChoose(app.form<MdiMain>().mnurecordhtml);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string html = bytes.str();
  for (const char* row :
       {"<tr><th>Revision</th><td>A</td></tr>", "<tr><th>Status</th><td>Draft</td></tr>",
        "<tr><th>Prepared by</th><td>J. Smith &amp; Co</td></tr>",
        "<tr><th>Safety class</th><td>S1: a failure of the joint puts life in danger</td></tr>",
        "<tr><th>Bonding coordinator</th><td></td></tr>"})
    EXPECT_NE(html.find(row), std::string::npos) << row;
  // Below the project's own description, above the decisions.
  EXPECT_LT(html.find("Inspecting Authority"), html.find("<th>Revision</th>"));
  EXPECT_LT(html.find("<th>Revision</th>"), html.find("No decisions have been recorded."));
  fs::remove(file);
}

}  // namespace
}  // namespace kormist
