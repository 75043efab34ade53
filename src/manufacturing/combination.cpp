/*
 * Turns the state of four option buttons into a combination, then looks up one column of advice
 * for it.
 */
#include "manufacturing/combination.h"

namespace kormist {

std::optional<Combination> CombinationOptions::chosen() const {
  if (highHigh.checked()) return Combination::HighHigh;
  if (highLow.checked()) return Combination::HighLow;
  if (lowHigh.checked()) return Combination::LowHigh;
  if (lowLow.checked()) return Combination::LowLow;
  return std::nullopt;
}

std::optional<std::string> recommendation(const RecommendationTable& table, std::optional<Combination> chosen,
                                          std::string Recommendations::*column) {
  if (!chosen) return std::nullopt;
  const auto row = table.find(*chosen);
  // A combination without a row gives no text, just like no choice; find() also avoids adding an
  // empty row.
  if (row == table.end()) return std::nullopt;
  return row->second.*column;
}

}  // namespace kormist
