// Check Plan: the findings of the project, one a line, or "No findings.". A child of the
// main window at its designed size, with no menu bar of its own; File > Check Plan fills
// it anew and brings it to the front. A double click on a finding opens the window that
// answers it.
#pragma once

#include <vector>

#include "forms/app.h"
#include "plan/plan_check.h"

namespace kormist {

class Fcheck : public forms::Form {
 public:
  static constexpr const char* kName = "fcheck";
  explicit Fcheck(forms::App& app);

  forms::TextBox findtxt{*this, "findtxt"};

  // The findings of the project as it stands, shown at the front.
  void run();
  void findtxt_DblClick();

  // The findings are no value of the project: the window keeps them as its own state
  // (the box's text and the window of each line), so that running the check is no change.
  bool keepsOwnText(const forms::Control& control) const override { return &control == &findtxt; }
  OwnState ownState() const override;
  std::string restoreOwnState(const OwnState& state, size_t& fault) override;

 private:
  std::vector<std::string> windows_;  // the window of each line
};

}  // namespace kormist
