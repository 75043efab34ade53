// Checking a project file's text before any window is touched.
#include "app/project_file.h"

#include <gtest/gtest.h>

#include "app/records.h"

namespace kormist {
namespace {

std::string project(int stages, int texts, const std::string& first = "1") {
  std::string out;
  for (int i = 0; i < stages; ++i) out += (i == 0 ? first : std::string("1")) + "\r\n";
  for (int i = 0; i < texts; ++i) out += "\"text " + std::to_string(i + 6) + "\"\r\n";
  return out;
}

TEST(ProjectFile, AWholeFileGivesThirtyValues) {
  const ProjectCheck check = readProject(project(5, 25, "0"));
  ASSERT_TRUE(check.project) << check.problem;
  ASSERT_EQ(check.project->values.size(), 30u);
  EXPECT_EQ(check.project->values[0], "0");
  EXPECT_EQ(check.project->values[5], "text 6");
  EXPECT_EQ(check.project->values[29], "text 30");
}

TEST(ProjectFile, ABadFileIsRefusedWithItsFirstBadRecord) {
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
      {std::string("\x89PNG\r\n\x1a\n\0\0", 10), "record 1 is not 0 or 1"},
  };
  for (const Case& c : cases) {
    const ProjectCheck check = readProject(c.text);
    EXPECT_FALSE(check.project) << c.problem;
    EXPECT_EQ(check.problem, c.problem);
  }
}

TEST(ProjectFile, TheTableNamesEachRecordOnce) {
  const auto& table = projectRecords();
  ASSERT_EQ(table.size(), 30u);
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].number, static_cast<int>(i + 1));
}

}  // namespace
}  // namespace kormist
