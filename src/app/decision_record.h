// The decision record: the decisions the user makes in the windows of the road (Process
// Selection, the sessions, the material and control windows) and what the program
// answered, in the order they were made. The project keeps it beside its windows, writes
// it into its file and reads it back, so the record goes on across Save and Open.
#pragma once

#include <string>
#include <vector>

namespace kormist {

// One decision.
struct Decision {
  // What was answered, so that a later answer of the same thing supersedes this one:
  // the window's name and the control (a check box or option button) or the box's text.
  std::string window;
  std::string subject;
  std::string stage;     // the window's caption as the user sees it ("Process Selection")
  std::string question;  // the question answered, without leading and trailing blanks
  std::string answer;    // "Yes", "No", "QFD", "Yes (cleared)", the text entered, "(cancelled)"
  std::string advice;    // the information boxes the decision brought up, joined by CR LF
  std::string answered;  // local time, "YYYY-MM-DD HH:MM"
  bool operator==(const Decision&) const = default;
};

class DecisionRecord {
 public:
  const std::vector<Decision>& decisions() const { return decisions_; }
  // A later decision answers the same subject of the same window.
  bool superseded(size_t index) const;
  // "superseded" or "current".
  std::string status(size_t index) const { return superseded(index) ? "superseded" : "current"; }

  void add(Decision decision) { decisions_.push_back(std::move(decision)); }
  // One more information box that the decision at this place brought up.
  void addAdvice(size_t index, const std::string& text);
  // The record as a project file held it.
  void restore(std::vector<Decision> decisions) { decisions_ = std::move(decisions); }
  void clear() { decisions_.clear(); }

 private:
  std::vector<Decision> decisions_;
};

}  // namespace kormist
