// Checking a project file's text before any window is touched.
#include "app/project_file.h"

#include <gtest/gtest.h>

namespace kormist {
namespace {

// Bare stage records followed by quoted texts, with `first` replacing record 1 only. Texts are
// numbered from 6 whatever `stages` is, so "text 6" is record 6 only after five stages.
std::string project(int stages, int texts, const std::string& first = "1") {
  std::string out;
  for (int i = 0; i < stages; ++i) out += (i == 0 ? first : std::string("1")) + "\r\n";
  for (int i = 0; i < texts; ++i) out += "\"text " + std::to_string(i + 6) + "\"\r\n";
  return out;
}

TEST(ProjectFile, AWholeFileGivesThirtyValues) {
  const ProjectCheck check = readProjectFile(project(5, 25, "0"));
  ASSERT_TRUE(check.values) << check.problem;
  ASSERT_EQ(check.values->size(), 30u);
  EXPECT_EQ((*check.values)[0], "0");
  EXPECT_EQ((*check.values)[5], "text 6");
  EXPECT_EQ((*check.values)[29], "text 30");
}

TEST(ProjectFile, ValuesAreWrittenAsThirtyRecords) {
  // The values are views, so the texts they point at must stay alive until the last comparison.
  std::vector<std::string_view> values = {"1", "0", "1", "1", "0"};
  const std::string texts[] = {"say \"yes\"", "two\r\nlines", "caf\xC3\xA9"};
  for (int i = 0; i < 25; ++i) values.push_back(texts[i % 3]);
  const std::string bytes = projectFileBytes(values);
  // A search pinned to position 0, so this tests the start of the file. The two UTF-8 bytes of é
  // are written as the single byte E9, and reading turns them back.
  EXPECT_EQ(
      bytes.rfind("1\r\n0\r\n1\r\n1\r\n0\r\n\"say \"\"yes\"\"\"\r\n\"two\r\nlines\"\r\n\"caf\xE9\"\r\n\"say ",
                  0),
      0u);
  const ProjectCheck check = readProjectFile(bytes);
  ASSERT_TRUE(check.values) << check.problem;
  EXPECT_EQ(std::vector<std::string_view>(check.values->begin(), check.values->end()), values);
}

TEST(ProjectFile, ABadFileIsRefusedWithItsFirstBadRecord) {
  // Some cases break two rules and so fix which one is reported: an unclosed record 31 counts as
  // too many records, and a second field in record 3 is named before its missing quote. Six stages
  // and 24 texts make 30 records, but the sixth is bare.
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
  // Index i holds record i + 1, the same order as the values read from a file.
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].number, static_cast<int>(i + 1));
}

}  // namespace
}  // namespace kormist
