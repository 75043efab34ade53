#include "plan/plan_text.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "io/csv.h"

namespace kormist {

namespace {

constexpr const char* N = "\r\n";

// The table of operations lines up its four columns at these positions, reached with
// tabs that stop every 8 character positions.
constexpr std::array<size_t, 4> kColumns{0, 24, 40, 56};
constexpr size_t kTabStop = 8;

enum class Block { MaterialReceipt, Manufacturing };

// One line of the plan's table of operations, and the entries it heads in the control
// and record documents.
struct Operation {
  Block block;
  std::array<std::string_view, 4> cells;  // operation, control doc., required by, records
  bool heading = false;                   // heads its block: a blank line goes before it
  bool StageSelection::*stage = nullptr;  // the stage that keeps the line; none: always there
  std::string_view entry;                 // the name of its entries; none: it has no entry
  int controlField = 0;                   // the field under its control entry
  int recordField = 0;                    // the field under its record entry; 0: no record entry
  // Pre-use Storage and Service: the control entry holds the storage text, then this one,
  // each under its own heading.
  int serviceField = 0;
};

const std::array<std::string_view, 4> kTableHeading{"OPERATION", " Control Doc.", "Required by", " Records"};

// The plan's operations in the order of its table.
constexpr Operation kOperations[] = {
    {Block::MaterialReceipt, {"MATERIAL RECEIPT", "CTL/DOC10/00"}, true},
    {Block::MaterialReceipt, {"Adherends", "CTL/DOC10/01"}, false, nullptr, "Adherends", 4},
    {Block::MaterialReceipt, {"Consumables", "CTL/DOC10/20"}, false, nullptr, "Consumable Materials", 6},
    {Block::MaterialReceipt, {"Adhesives", "CTL/DOC10/50"}, false, nullptr, "Adhesive", 9},
    {Block::Manufacturing, {"MANUFACTURING PROC.", "CTL/DOC20/00", "", "RCD/DOC20/00"}, true},
    {Block::Manufacturing,
     {"Prefitting", "CTL/DOC20/10", "Client/Insp.", "RCD/DOC20/10"},
     false,
     &StageSelection::prefitting,
     "Prefitting",
     10,
     11},
    {Block::Manufacturing,
     {"Surface Preparation", "CTL/DOC20/20", "Client/Insp.", "RCD/DOC20/20"},
     false,
     &StageSelection::surfacePreparation,
     "Surface Preparation",
     12,
     13},
    {Block::Manufacturing,
     {"Adhesive Application", "CTL/DOC20/30", "Client/Insp.", "RCD/DOC20/30"},
     false,
     nullptr,
     "Adhesive Application",
     14,
     15},
    {Block::Manufacturing,
     {"Bonding", "CTL/DOC20/40", "Client/Insp.", "RCD/DOC20/40"},
     false,
     nullptr,
     "Bonding",
     16,
     17},
    {Block::Manufacturing,
     {"Cure", "CTL/DOC20/50", "", "RCD/DOC20/50"},
     false,
     &StageSelection::cure,
     "Cure",
     18,
     19},
    {Block::Manufacturing,
     {"Final Inspection", "CTL/DOC20/60", "", "RCD/DOC20/60"},
     false,
     &StageSelection::finalInspection,
     "Final Inspection",
     20,
     21},
    {Block::Manufacturing,
     {"Storage & Service", "CTL/DOC20/70", "", "RCD/DOC20/70"},
     false,
     &StageSelection::storageAndService,
     "Storage and Service",
     22,
     0,
     23},
};

bool included(const Operation& op, const StageSelection& stages) {
  return op.stage == nullptr || stages.*op.stage;
}

// A line of the table: each cell from its column on. The line ends after its last cell
// that holds something; a heading's line goes on to the "Required by" column.
std::string tableLine(const std::array<std::string_view, 4>& cells, bool heading) {
  size_t last = 0;
  for (size_t i = 0; i < cells.size(); ++i)
    if (!cells[i].empty()) last = i;
  if (heading) last = std::max<size_t>(last, 2);
  std::string line;
  size_t column = 0;
  for (size_t i = 0; i <= last; ++i) {
    // Tabs up to the cell's column, at least one, so that no two cells run together.
    for (bool first = true; i > 0 && (first || column < kColumns[i]); first = false) {
      column = (column / kTabStop + 1) * kTabStop;
      line += '\t';
    }
    line += cells[i];
    column += cells[i].size();
  }
  return line;
}

std::string_view field(const QualityTexts& values, int k) {
  return k == 0 ? std::string_view() : values[static_cast<size_t>(k - 1)];
}

// The text under the operation's control entry.
std::string controlText(const Operation& op, const QualityTexts& values) {
  if (op.serviceField == 0) return std::string(field(values, op.controlField));
  std::string text = "PRE-USE STORAGE";
  for (const std::string_view piece :
       {std::string_view(N), field(values, op.controlField), std::string_view(N), std::string_view("SERVICE"),
        std::string_view(N), field(values, op.serviceField)})
    text += piece;
  return text;
}

}  // namespace

QualityTexts textsOf(const QualityValues& values) {
  QualityTexts texts;
  for (size_t i = 0; i < values.size(); ++i) texts[i] = values[i];
  return texts;
}

std::string composePlan(const QualityTexts& values, const StageSelection& stages) {
  // Room for the texts and the plan's own lines, so the plan is put together in one piece.
  size_t room = 4096;
  for (const std::string_view value : values) room += value.size();
  std::string plan;
  plan.reserve(room);
  const auto add = [&plan](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) plan += piece;
  };

  // Header.
  add({N, N, " Quality Plan/Inspection Checklist No.:    ", field(values, 1), N,
       " Adhesive Bonding Application:             ", field(values, 2), N,
       " Inspecting Authority:                     ", field(values, 3), N, N});

  // Table of operations.
  add({N, tableLine(kTableHeading, false)});
  for (const Operation& op : kOperations) {
    if (!included(op, stages)) continue;
    add({N});
    if (op.heading) add({N});
    add({tableLine(op.cells, op.heading)});
  }

  // Control documents: the materials', then the manufacturing stages'. The storage and
  // service entry ends with its service text, without a line break.
  add({N, N, N, N, "CONTROL DOCUMENTS", N, "  1- Control Method and Instruction", N,
       "  2- Record Method and Instruction", N, N, N, N, "MATERIAL RECEIPT", N, N});
  const auto addControlEntries = [&](Block block) {
    for (const Operation& op : kOperations) {
      if (op.block != block || op.entry.empty() || !included(op, stages)) continue;
      add({op.cells[1], "- ", op.entry, N, controlText(op, values)});
      if (op.serviceField == 0) add({N, N});
    }
  };
  addControlEntries(Block::MaterialReceipt);
  add({N, "MANUFACTURING PROCESS", N, N, "1- CONTROL METHOD AND INSTRUCTIONS", N, N});
  addControlEntries(Block::Manufacturing);

  // Record documents.
  add({N, N, N, N, "2- RECORD METHOD AND INSTRUCTION", N, N});
  for (const Operation& op : kOperations)
    if (op.recordField != 0 && included(op, stages))
      add({op.cells[3], "- ", op.entry, N, field(values, op.recordField), N, N});
  return plan;
}

std::string operationsTableCsv(const QualityTexts& values, const StageSelection& stages) {
  CsvTable csv;
  csv.addRow({"Operation", "Control Doc.", "Required by", "Records", "Control Method and Instruction",
              "Record Method and Instruction"});
  for (const Operation& op : kOperations) {
    if (!included(op, stages)) continue;
    const std::string control = op.entry.empty() ? std::string() : controlText(op, values);
    csv.addRow({op.cells[0], op.cells[1], op.cells[2], op.cells[3], control, field(values, op.recordField)});
  }
  return csv.bytes();
}

}  // namespace kormist
