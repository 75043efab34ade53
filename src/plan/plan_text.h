// Composing the quality plan from the 23 values of the quality data file and the stage
// selection: a header, the table of operations with their control and record document
// numbers, then the control documents and the record documents.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kormist {

inline constexpr int kQualityFields = 23;

// Field k of the quality data file is values[k - 1]: the texts as the windows hold them.
using QualityTexts = std::array<std::string_view, kQualityFields>;
// The same fields as read back from the file.
using QualityValues = std::array<std::string, kQualityFields>;

struct StageSelection {
  bool prefitting = true;
  bool surfacePreparation = true;
  bool cure = true;
  bool finalInspection = true;
  bool storageAndService = true;
};

std::string composePlan(const QualityTexts& values, const StageSelection& stages);

}  // namespace kormist
