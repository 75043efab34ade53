// The second question of both Assembly pages asks for the production rate and the level
// of mechanisation, answered by four option buttons (`opthihi`, `opthilo`, `optlohi`,
// `optlolo`: rate / mechanisation). The advice that follows on each page depends on the
// combination chosen there, so each page keeps its texts in one table keyed by it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "forms/app.h"

namespace kormist {

enum class Combination { HighHigh, HighLow, LowHigh, LowLow };

// What a page recommends for one combination.
struct Recommendations {
  std::string selected;        // when the combination is chosen
  std::string noControl;       // "No" to "Has any quality control been applied ...?"
  std::string unsatisfactory;  // "No" to "Does the applied quality control ... satisfactory result?"
};

using RecommendationTable = std::map<Combination, Recommendations>;

// The four option buttons of a page, named by what they stand for.
struct CombinationOptions {
  const forms::OptionButton& highHigh;
  const forms::OptionButton& highLow;
  const forms::OptionButton& lowHigh;
  const forms::OptionButton& lowLow;

  // The selected button's combination; none before the user has chosen one.
  std::optional<Combination> chosen() const;
};

// The text of one column of the chosen combination's row; none when nothing is chosen.
std::optional<std::string> recommendation(const RecommendationTable& table, std::optional<Combination> chosen,
                                          std::string Recommendations::*column);

}  // namespace kormist
