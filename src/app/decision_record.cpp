/*
 * Looks for a later entry that replaces an earlier one and extends an entry's advice; an index
 * past the end throws.
 */
#include "app/decision_record.h"

namespace kormist {

bool DecisionRecord::superseded(size_t index) const {
  const Decision& d = decisions_.at(index);
  // Equal subjects in different windows stay independent.
  for (size_t later = index + 1; later < decisions_.size(); ++later)
    if (decisions_[later].window == d.window && decisions_[later].subject == d.subject) return true;
  return false;
}

void DecisionRecord::addAdvice(size_t index, const std::string& text) {
  std::string& advice = decisions_.at(index).advice;
  if (!advice.empty()) advice += "\r\n";
  advice += text;
}

}  // namespace kormist
