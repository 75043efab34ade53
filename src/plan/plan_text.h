// Composing the quality plan from the 23 values of the quality data file and the stage
// selection: a header, the table of operations with their control and record document
// numbers, then the control documents and the record documents; and the table of
// operations on its own, as CSV. Both come from one table of the plan's operations.
#pragma once

#include <string>
#include <string_view>

#include "io/quality_data.h"

namespace kormist {

// The values as texts, for as long as the values last.
QualityTexts textsOf(const QualityValues& values);

struct StageSelection {
  bool prefitting = true;
  bool surfacePreparation = true;
  bool cure = true;
  bool finalInspection = true;
  bool storageAndService = true;
};

std::string composePlan(const QualityTexts& values, const StageSelection& stages);

// The plan's table of operations as a CSV table (io/csv.h): the header row, then a row
// for each line of the table in its order, with the table's four cells and the texts
// under the operation's control and record entries in the plan. Every field holds its
// text exactly as the plan was composed from it.
std::string operationsTableCsv(const QualityTexts& values, const StageSelection& stages);

}  // namespace kormist
