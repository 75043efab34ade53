// Composing the quality plan, checked against plans kept as files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "plan/fquplan.h"
#include "plan/plan_text.h"

namespace kormist {
namespace {

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(KORMIST_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values the fixtures were made with: several lines in every session text, an
// empty adhesive application text, commas in the header.
QualityValues sampleValues() {
  QualityValues v;
  v[0] = "QP/IC-7";
  v[1] = "Door panel, bonded";
  v[2] = "QA dept.";
  for (int k = 4; k <= 23; ++k)
    v[static_cast<size_t>(k - 1)] =
        "field " + std::to_string(k) + " line 1\r\nfield " + std::to_string(k) + " line 2";
  for (int k : {5, 7, 8, 14}) v[static_cast<size_t>(k - 1)].clear();
  return v;
}

QualityTexts textsOf(const QualityValues& values) {
  QualityTexts texts;
  for (size_t i = 0; i < values.size(); ++i) texts[i] = values[i];
  return texts;
}

TEST(Plan, ComposedForEachStageSelection) {
  struct Case {
    const char* file;
    StageSelection stages;
  } cases[] = {
      {"plan-all.txt", {true, true, true, true, true}},
      {"plan-none.txt", {false, false, false, false, false}},
      {"plan-no-storage.txt", {true, true, true, true, false}},
      {"plan-no-prefitting.txt", {false, true, true, true, true}},
      {"plan-only-cure.txt", {false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    const std::string expected = fixture(c.file);
    ASSERT_FALSE(expected.empty()) << c.file;
    EXPECT_EQ(composePlan(textsOf(sampleValues()), c.stages), expected) << c.file;
  }
}

TEST(Plan, TheServiceTextEndsTheControlDocumentsWithoutALineBreak) {
  const std::string plan = composePlan(textsOf(sampleValues()), {});
  EXPECT_NE(
      plan.find(
          "SERVICE\r\nfield 23 line 1\r\nfield 23 line 2\r\n\r\n\r\n\r\n2- RECORD METHOD AND INSTRUCTION"),
      std::string::npos);
  EXPECT_EQ(plan.find("RCD/DOC20/70-"), std::string::npos);
}

TEST(QualityData, TheAlwaysEmptyFieldsAreWrittenAsNothing) {
  QualityValues values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = std::to_string(i + 1);
  const std::string bytes = qualityDataBytes(textsOf(values));
  EXPECT_EQ(bytes,
            "\"1\",\"2\",\"3\",\"4\",,\"6\",,,\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\",\"17\","
            "\"18\",\"19\",\"20\",\"21\",\"22\",\"23\"\r\n");
  QualityValues expected = values;
  for (const int k : {5, 7, 8}) expected[static_cast<size_t>(k - 1)].clear();
  EXPECT_EQ(readQualityData(bytes), expected);
}

TEST(QualityData, ValuesComeBackFromTheFileUnchanged) {
  QualityValues values = sampleValues();
  values[3] = "commas, \"quotes\" and\r\nline breaks";
  values[21] = "\xCE\xA9 and \xC3\xA9";
  EXPECT_EQ(readQualityData(qualityDataBytes(textsOf(values))), values);
}

// Files written before the empty fields were left bare hold "" there; both read alike.
TEST(QualityData, EmptyFieldsReadTheSameQuotedOrBare) {
  std::string quoted, bare;
  for (int k = 1; k <= 23; ++k) {
    const bool empty = k == 5 || k == 7 || k == 8;
    const std::string field = empty ? "" : "\"f" + std::to_string(k) + "\"";
    quoted += (k > 1 ? "," : "") + (empty ? std::string("\"\"") : field);
    bare += (k > 1 ? "," : "") + field;
  }
  EXPECT_EQ(readQualityData(quoted + "\r\n"), readQualityData(bare + "\r\n"));
  EXPECT_EQ(readQualityData(bare)[8], "f9");
}

}  // namespace
}  // namespace kormist
