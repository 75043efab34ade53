/*
 * Runs the plan check and shows its findings in a text box, beside a list that names the window to
 * open for each line. run() fills both from one vector, so line n of the text belongs to
 * windows_[n]; the double click and the saved state rely on that pairing.
 */
#include "plan/fcheck.h"

#include "app/procseln.h"
#include "plan/fdocctl.h"

namespace kormist {

using namespace forms;

Fcheck::Fcheck(App& application) : Form(application, kName, FormKind::Plan) {
  declare({.caption = "Check Plan", .at = {0, 0, 9600, 4200}});
  findtxt.declare({.at = {0, 0, 9570, 4170},
                   .fore = colour::black,
                   .back = colour::white,
                   .multiLine = true,
                   .vScroll = true,
                   .discardsTyping = true,
                   .accessibleName = "Findings"});
  findtxt.onDblClick = [this] { findtxt_DblClick(); };
}

void Fcheck::run() {
  const std::vector<Finding> findings = checkPlan(app(), documentControlOf(app()));
  windows_.clear();
  for (const Finding& f : findings) windows_.push_back(f.window);
  findtxt.setText(findingsText(findings));
  app().show(*this);
}

void Fcheck::findtxt_DblClick() {
  const int line = findtxt.lineClicked();
  if (line < 0 || line >= static_cast<int>(windows_.size())) return;
  const std::string window = windows_[static_cast<size_t>(line)];
  // Document Control goes through open(), which keeps the values its Cancel puts back; show()
  // alone would not.
  if (sameName(window, Fdocctl::kName)) {
    app().form<Fdocctl>().open();
    return;
  }
  app().show(window);
}

Form::OwnState Fcheck::ownState() const {
  OwnState state{{"text", findtxt.text()}};
  for (const std::string& w : windows_) state.emplace_back("line", w);
  return state;
}

std::string Fcheck::restoreOwnState(const OwnState& state, size_t& fault) {
  windows_.clear();
  if (state.empty() || state[0].first != "text") {
    fault = 0;
    return "the window " + name() + " misses the text of its findings";
  }
  findtxt.setText(state[0].second);
  for (size_t i = 1; i < state.size(); ++i) {
    if (state[i].first != "line" || !app().knows(state[i].second)) {
      fault = i;
      return "the window of a finding is not one the program has";
    }
    windows_.push_back(state[i].second);
  }
  return {};
}

}  // namespace kormist
