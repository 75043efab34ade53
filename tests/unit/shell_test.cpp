// The shell windows on a fake desktop: the About text and a first save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "app/about2.h"
#include "app/qmain.h"
#include "forms/app.h"
#include "io/project_file.h"
#include "windows.h"

namespace kormist {
namespace {

// Splits at CR LF only, so a lone LF stays inside its line. What follows the last break is kept
// even when empty: "a\r\n" gives "a" and "", and an empty text gives one empty line, never none.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

// The platform is declared before the app because members are built in order and the app is given
// a reference to it. The windows are installed before a test body asks for a form.
struct ShellTest : ::testing::Test {
  QuietDesk platform;
  forms::App app{platform};
  ShellTest() { installWindows(app); }
};

TEST_F(ShellTest, TheAboutTextHasItsFortyFiveLines) {
  const std::string text = app.form<About2>().Text1.text();
  const std::vector<std::string> lines = linesOf(text);
  // An assertion that stops the test, since the checks below index as far as lines[44].
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines.front(), "KORMIST");
  EXPECT_NE(lines[1].find("March 1992"), std::string::npos);
  EXPECT_EQ(lines[4].back(), ':');
  for (const int blank : {4, 9, 11, 13, 15, 17, 21, 27, 31, 40, 42})
    EXPECT_EQ(lines[blank - 1], " ") << blank;
  EXPECT_EQ(lines[43], "");
  EXPECT_EQ(lines[44].rfind(" To exit this file use \"Quit\" from \"About\" in the Menu", 0), 0u);
  EXPECT_NE(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(lines[35], "   Low level of mechanisation:");
}

TEST_F(ShellTest, TypingIntoTheAboutTextChangesNothing) {
  About2& about = app.show<About2>();
  const std::string before = about.Text1.text();
  app.userType(about.Text1, "typed", false);
  app.userType(about.Text1, "typed", true);
  EXPECT_EQ(about.Text1.text(), before);
}

TEST_F(ShellTest, AProjectComposedAtStartHoldsEveryStageAndAllItsTexts) {
  app.start(kFirstWindow);
  const std::string project = projectFileBytes(app.form<MdiMain>().project.values());
  // The first five values are written bare, one to a line, and the sixth opens with a quote.
  EXPECT_EQ(project.rfind("1\r\n1\r\n1\r\n1\r\n1\r\n\"", 0), 0u);
  const ProjectCheck check = readProjectFile(project);
  ASSERT_TRUE(check.values) << check.problem;
  for (int i = 0; i < kStageRecords; ++i) EXPECT_EQ((*check.values)[static_cast<size_t>(i)], "1");
}

}  // namespace
}  // namespace kormist
