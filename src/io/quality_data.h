// The quality data file ("quality.dat"): one record of 23 fields, the texts the quality
// plan is composed from. Fields 5, 7 and 8 are always empty and written as nothing
// between their commas; every other field is a quoted text.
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

// Fields 5, 7 and 8, which no window fills.
constexpr bool alwaysEmptyQualityField(int number) { return number == 5 || number == 7 || number == 8; }

// The quality data file's bytes for these texts: one record of 23 fields, each quoted
// but the always-empty ones, which are written as nothing between their commas.
std::string qualityDataBytes(const QualityTexts& texts);
// The fields of the first record of a quality data file's bytes, in order; a field the
// file lacks is empty. An empty field may be written as nothing or as "".
QualityValues readQualityData(std::string_view bytes);

}  // namespace kormist
