// Composing the quality plan, checked against plans kept as files.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "plan/fquplan.h"
#include "plan/plan_text.h"

namespace kormist {
namespace {

// Reads in binary so the CR LF pairs reach the comparison as they are on disk. A file that can't
// be opened gives an empty string rather than an error, so the caller has to check for that.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(KORMIST_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values the fixtures were made with: several lines in every session text, an
// empty adhesive application text, commas in the header.
QualityValues sampleValues() {
  // Fields are numbered from 1 and the array from 0, so field k sits at v[k - 1]: the header fills
  // fields 1 to 3, and the loop below fills fields 4 (v[3]) to 23 (v[22]).
  QualityValues v;
  v[0] = "QP/IC-7";
  v[1] = "Door panel, bonded";
  v[2] = "QA dept.";
  for (int k = 4; k <= 23; ++k)
    v[static_cast<size_t>(k - 1)] =
        "field " + std::to_string(k) + " line 1\r\nfield " + std::to_string(k) + " line 2";
  // Fields 5, 7 and 8 must be empty here because the quality data file writes nothing for them;
  // with text in them the round trip test below would not get equal values back. Field 14 is the
  // empty adhesive application text.
  for (int k : {5, 7, 8, 14}) v[static_cast<size_t>(k - 1)].clear();
  return v;
}

TEST(Plan, ComposedForEachStageSelection) {
  struct Case {
    const char* file;
    // In order: prefitting, surface preparation, cure, final inspection, storage and service.
    // Adhesive application and bonding have no flag, since they are in the plan whatever is
    // selected.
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
    // Catches a fixture that is missing or unreadable, which would otherwise show up as a
    // confusing difference against an empty plan.
    ASSERT_FALSE(expected.empty()) << c.file;
    EXPECT_EQ(composePlan(textsOf(sampleValues()), c.stages), expected) << c.file;
  }
}

TEST(Plan, TheServiceTextEndsTheControlDocumentsWithoutALineBreak) {
  // The empty braces leave the stages at their defaults, which select all five: the same call
  // gives all twelve operations in the table test below.
  const std::string plan = composePlan(textsOf(sampleValues()), {});
  EXPECT_NE(
      plan.find(
          "SERVICE\r\nfield 23 line 1\r\nfield 23 line 2\r\n\r\n\r\n\r\n2- RECORD METHOD AND INSTRUCTION"),
      std::string::npos);
  // Storage and service is selected here, yet the plan has no record entry for it; only its
  // control document carries text.
  EXPECT_EQ(plan.find("RCD/DOC20/70-"), std::string::npos);
}

// --- The table of operations as CSV --------------------------------------------------------

using CsvRow = std::vector<std::string>;

// A strict RFC 4180 reader: rows end with CR LF, a field is bare or quoted, and a quote
// inside a quoted field is doubled. Nothing when the bytes break any of these rules.
std::optional<std::vector<CsvRow>> readCsv(std::string_view bytes) {
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string field;
  size_t i = 0;
  // Each pass reads one field and then its separator: a comma goes on with the same row, CR LF
  // closes it. An empty cell needs no case of its own, so "a,,\r\n" gives the three cells "a", ""
  // and "".
  while (i < bytes.size()) {
    if (bytes[i] == '"') {
      for (++i;; ++i) {
        if (i >= bytes.size()) return std::nullopt;  // no closing quote
        if (bytes[i] == '"') {
          // Two quotes in a row stand for one quote of the text, so both are consumed and reading
          // goes on; a single one closes the field. The bytes "say ""yes""" within their outer
          // quotes thus give say "yes".
          if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
            field += '"';
            ++i;
            continue;
          }
          // Steps past the closing quote, so that the separator check below sees what follows it.
          // Anything but a comma or CR LF there makes the bytes invalid.
          ++i;
          break;
        }
        field += bytes[i];
      }
    } else {
      while (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r') {
        // A quote inside a bare field or a line feed without its CR is refused at once. A lone CR
        // only ends the field and is refused by the row end check.
        if (bytes[i] == '"' || bytes[i] == '\n') return std::nullopt;
        field += bytes[i++];
      }
    }
    row.push_back(std::move(field));
    // The move above leaves the string in an unspecified state, so it is cleared before the next
    // field is appended to it.
    field.clear();
    if (i < bytes.size() && bytes[i] == ',') {
      ++i;
      continue;
    }
    if (bytes.substr(i, 2) != "\r\n") return std::nullopt;  // a row ends with CR LF, the last too
    i += 2;
    rows.push_back(std::move(row));
    row.clear();
  }
  return rows;
}

// The UTF-8 byte order mark. It has to come off before readCsv, which would take it for the start
// of the first header cell.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Reads the table back through the strict reader. Bytes it refuses fail the test but still return
// an empty table, so callers assert on the row count before they index into it.
std::vector<CsvRow> csvRows(const QualityValues& values, const StageSelection& stages) {
  const std::string bytes = operationsTableCsv(textsOf(values), stages);
  EXPECT_TRUE(bytes.starts_with(kBom));
  std::optional<std::vector<CsvRow>> rows = readCsv(std::string_view(bytes).substr(kBom.size()));
  EXPECT_TRUE(rows.has_value()) << bytes;
  return rows.value_or(std::vector<CsvRow>{});
}

TEST(OperationsTable, HasARowForEachLineOfThePlansTable) {
  struct Case {
    StageSelection stages;
    // The first cell of each row after the header, in order. The two group headings, MATERIAL
    // RECEIPT and MANUFACTURING PROC., are rows too, so with no stage selected seven rows remain.
    std::vector<std::string> operations;
  } cases[] = {
      {{true, true, true, true, true},
       {"MATERIAL RECEIPT", "Adherends", "Consumables", "Adhesives", "MANUFACTURING PROC.", "Prefitting",
        "Surface Preparation", "Adhesive Application", "Bonding", "Cure", "Final Inspection",
        "Storage & Service"}},
      {{false, false, false, false, false},
       {"MATERIAL RECEIPT", "Adherends", "Consumables", "Adhesives", "MANUFACTURING PROC.",
        "Adhesive Application", "Bonding"}},
      {{false, true, false, true, false},
       {"MATERIAL RECEIPT", "Adherends", "Consumables", "Adhesives", "MANUFACTURING PROC.",
        "Surface Preparation", "Adhesive Application", "Bonding", "Final Inspection"}},
  };
  for (const Case& c : cases) {
    const std::vector<CsvRow> rows = csvRows(sampleValues(), c.stages);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (CsvRow{"Operation", "Control Doc.", "Required by", "Records",
                               "Control Method and Instruction", "Record Method and Instruction"}));
    std::vector<std::string> operations;
    for (size_t i = 1; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].size(), 6u) << rows[i][0];
      operations.push_back(rows[i][0]);
    }
    EXPECT_EQ(operations, c.operations);
    // The table's lines, cell by cell, are the plan's own.
    const std::string plan = composePlan(textsOf(sampleValues()), c.stages);
    // The plan's table runs from its OPERATION header line up to the CONTROL DOCUMENTS section.
    // Both searches are case sensitive, so the capitals matter.
    const size_t begin = plan.find("OPERATION"), end = plan.find("CONTROL DOCUMENTS");
    std::vector<std::vector<std::string>> lines;
    std::istringstream table(plan.substr(begin, end - begin));
    for (std::string line; std::getline(table, line);) {
      std::vector<std::string> cells;
      // getline splits at the line feed only, so the CR still at the end of the line is cut off
      // here.
      std::istringstream pieces(line.substr(0, line.find('\r')));
      // Columns may be separated by several tabs, so empty pieces are dropped. An empty cell then
      // leaves no trace in the line, which is why the CSV side below leaves out its empty cells as
      // well.
      for (std::string cell; std::getline(pieces, cell, '\t');)
        if (!cell.empty()) cells.push_back(cell);
      if (!cells.empty()) lines.push_back(cells);
    }
    // Both sides count their header, so row i of the CSV and line i of the plan are the same
    // operation.
    ASSERT_EQ(lines.size(), rows.size());
    for (size_t i = 1; i < rows.size(); ++i) {
      std::vector<std::string> cells;
      // Only the first four columns stand in the plan's table; the two instruction columns hold
      // texts the plan prints further down.
      for (size_t cell = 0; cell < 4; ++cell)
        if (!rows[i][cell].empty()) cells.push_back(rows[i][cell]);
      EXPECT_EQ(cells, lines[i]);
    }
  }
}

TEST(OperationsTable, HoldsTheTextsUnderEachEntryOfThePlan) {
  QualityValues values = sampleValues();
  values[3] = "Adherends: 2024-T3, \"clad\"";  // a comma and quotes
  values[10] = "Record Method: gauge\r\nRecording Instruction: daily";
  // List lines go out as the engineer wrote them, whatever a spreadsheet makes of them.
  values[9] = "- check colour codes\r\n=2 gauges, +1 spare @ bench";
  values[21] =
      "Storage: \xE2\x89\xA4 25 \xC2\xB0"
      "C, \xCE\xA9 dry";  // not in Windows-1252
  const std::vector<CsvRow> rows = csvRows(values, {});
  // The header and all twelve operations.
  ASSERT_EQ(rows.size(), 13u);
  // An operation that isn't found gives an empty row, so the comparison fails with a readable
  // difference.
  const auto row = [&rows](std::string_view operation) {
    for (const CsvRow& r : rows)
      if (r[0] == operation) return r;
    return CsvRow{};
  };
  EXPECT_EQ(row("MATERIAL RECEIPT"), (CsvRow{"MATERIAL RECEIPT", "CTL/DOC10/00", "", "", "", ""}));
  EXPECT_EQ(row("Adherends"), (CsvRow{"Adherends", "CTL/DOC10/01", "", "", values[3], ""}));
  EXPECT_EQ(row("Adhesives"), (CsvRow{"Adhesives", "CTL/DOC10/50", "", "", values[8], ""}));
  EXPECT_EQ(row("MANUFACTURING PROC."),
            (CsvRow{"MANUFACTURING PROC.", "CTL/DOC20/00", "", "RCD/DOC20/00", "", ""}));
  EXPECT_EQ(row("Prefitting"),
            (CsvRow{"Prefitting", "CTL/DOC20/10", "Client/Insp.", "RCD/DOC20/10", values[9], values[10]}));
  EXPECT_EQ(row("Adhesive Application"),
            (CsvRow{"Adhesive Application", "CTL/DOC20/30", "Client/Insp.", "RCD/DOC20/30", "", values[14]}));
  EXPECT_EQ(row("Cure"), (CsvRow{"Cure", "CTL/DOC20/50", "", "RCD/DOC20/50", values[17], values[18]}));
  // The one row whose control cell joins two fields, 22 and 23, each under its own title.
  EXPECT_EQ(row("Storage & Service"),
            (CsvRow{"Storage & Service", "CTL/DOC20/70", "", "RCD/DOC20/70",
                    "PRE-USE STORAGE\r\n" + values[21] + "\r\nSERVICE\r\n" + values[22], ""}));
  // Each text is the one under its entry in the plan.
  const std::string plan = composePlan(textsOf(values), {});
  for (size_t row = 1; row < rows.size(); ++row)
    for (size_t i = 4; i < 6; ++i) {
      if (rows[row][i].empty()) continue;
      // The first four letters make a loose check: "- Adhe" fits Adherends, Adhesives and Adhesive
      // Application alike. The next line looks for the exact text.
      EXPECT_NE(plan.find("- " + rows[row][0].substr(0, 4)), std::string::npos) << rows[row][0];
      // The CR LF on both sides makes the text match as whole lines, not as a part of a longer
      // one.
      EXPECT_NE(plan.find("\r\n" + rows[row][i] + "\r\n"), std::string::npos) << rows[row][i];
    }

  // The bytes: UTF-8 as the texts are, the quotes doubled, CR LF after every row.
  const std::string bytes = operationsTableCsv(textsOf(values), {});
  EXPECT_TRUE(bytes.starts_with(std::string(kBom) +
                                "Operation,Control Doc.,Required by,Records,Control Method and Instruction,"
                                "Record Method and Instruction\r\nMATERIAL RECEIPT,CTL/DOC10/00,,,,\r\n"))
      << bytes;
  EXPECT_NE(bytes.find("\r\nAdherends,CTL/DOC10/01,,,\"Adherends: 2024-T3, \"\"clad\"\"\",\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("Storage: \xE2\x89\xA4 25 \xC2\xB0"
                       "C"),
            std::string::npos);
  // The comma after the closing quote belongs to the last, empty record cell.
  EXPECT_TRUE(bytes.ends_with("\r\nStorage & Service,CTL/DOC20/70,,RCD/DOC20/70,\"PRE-USE STORAGE\r\n" +
                              values[21] + "\r\nSERVICE\r\n" + values[22] + "\",\r\n"));
}

TEST(QualityData, TheAlwaysEmptyFieldsAreWrittenAsNothing) {
  QualityValues values;
  // Each value is its own field number, so a field written in the wrong place shows at once.
  for (size_t i = 0; i < values.size(); ++i) values[i] = std::to_string(i + 1);
  const std::string bytes = qualityDataBytes(textsOf(values));
  EXPECT_EQ(bytes,
            "\"1\",\"2\",\"3\",\"4\",,\"6\",,,\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\",\"16\",\"17\","
            "\"18\",\"19\",\"20\",\"21\",\"22\",\"23\"\r\n");
  // What was set in fields 5, 7 and 8 does not survive the file: they read back empty.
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
    // The two lines differ only at fields 5, 7 and 8: a pair of quotes in one, nothing between the
    // commas in the other.
    quoted += (k > 1 ? "," : "") + (empty ? std::string("\"\"") : field);
    bare += (k > 1 ? "," : "") + field;
  }
  EXPECT_EQ(readQualityData(quoted + "\r\n"), readQualityData(bare + "\r\n"));
  // Field 9 follows two bare empty fields, so a reader that skipped them would put another value
  // at index 8. This line also has no CR LF at its end.
  EXPECT_EQ(readQualityData(bare)[8], "f9");
}

}  // namespace
}  // namespace kormist
