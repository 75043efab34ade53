// Composing the quality plan, checked against plans kept as files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/records.h"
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
    EXPECT_EQ(composePlan(sampleValues(), c.stages), expected) << c.file;
  }
}

TEST(Plan, TheServiceTextEndsTheControlDocumentsWithoutALineBreak) {
  const std::string plan = composePlan(sampleValues(), {});
  EXPECT_NE(
      plan.find(
          "SERVICE\r\nfield 23 line 1\r\nfield 23 line 2\r\n\r\n\r\n\r\n2- RECORD METHOD AND INSTRUCTION"),
      std::string::npos);
  EXPECT_EQ(plan.find("RCD/DOC20/70-"), std::string::npos);
}

TEST(Plan, ValuesComeBackFromTheQualityDataEncodingUnchanged) {
  QualityValues values = sampleValues();
  values[3] = "commas, \"quotes\" and\r\nline breaks";
  Record record;
  for (const std::string& v : values) record.push_back(Field::text(v));
  const Parsed back = parseRecords(encodeRecord(record));
  ASSERT_FALSE(back.error);
  ASSERT_EQ(back.records.size(), 1u);
  ASSERT_EQ(back.records[0].size(), 23u);
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(back.records[0][i].value, values[i]);
}

}  // namespace
}  // namespace kormist
