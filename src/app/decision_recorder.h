// The recorder of the decision record: it hears what the user does in the windows of the
// road (Process Selection, the design and manufacturing sessions, the material and the
// control windows) and writes each decision into the record as it happens.
//
// - A click on a check box or an option button is a decision: the window's caption (its
//   stage), the question the control answers (the text of its question box, else the
//   caption of its frame, else nothing), the control's caption, with " (cleared)" after
//   it when the click cleared the box.
// - A question box (Yes/No, Yes/No/Cancel) asked while the user acts in such a window is
//   a decision of its own, after the click that brought it up: its text and the button
//   pressed. So is an input box: its prompt and the text entered, or "(cancelled)".
// - The information boxes that come up on the way are the latest decision's advice.
// Each decision is stamped with the program's clock. The windows off the road (the main
// window and its file commands, the plan, the reference windows, the notices) decide
// nothing, and what the program does on its own, outside the user's acts, is no decision.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/decision_record.h"
#include "forms/app.h"
#include "io/record_export.h"

namespace kormist {

class DecisionRecorder final : public forms::DecisionListener {
 public:
  // Writes into the record; `recorded` hears of every change it makes.
  DecisionRecorder(forms::App& app, DecisionRecord& record, std::function<void()> recorded);
  ~DecisionRecorder();
  DecisionRecorder(const DecisionRecorder&) = delete;
  DecisionRecorder& operator=(const DecisionRecorder&) = delete;

  // The windows of the road, in its order: where the record's stages come from, and the
  // order of their sections in the HTML export.
  static const std::vector<std::string_view>& roadWindows();
  static bool onTheRoad(std::string_view window);
  // The window's caption as the user sees it; "Process Selection" for the window whose
  // caption is empty.
  static std::string stageOf(const forms::Form& window);
  // The question a check box or option button answers, as the window shows it, without
  // leading and trailing blanks: its question box's text, else its frame's caption,
  // else empty.
  static std::string questionOf(const forms::Control& control);

 private:
  struct Act {
    std::string window;  // empty when the window is off the road
    std::string stage;
    std::optional<size_t> latest;  // the decision made last in this act
  };

  void actBegins(forms::Form& window) override;
  void actEnds() override;
  void choiceClicked(forms::Control& control, bool clears) override;
  void messageAnswered(const forms::MessageBox& box, forms::Answer answer) override;
  void inputAnswered(const forms::InputBox& box, const std::optional<std::string>& reply) override;

  // The act in which the user decides now in a window of the road, if any.
  Act* deciding();
  void add(Act& act, std::string subject, std::string question, std::string answer);

  forms::App& app_;
  DecisionRecord& record_;
  std::function<void()> recorded_;
  std::vector<Act> acts_;  // innermost last
};

// The record as its exports show it, in the order it was made.
std::vector<RecordRow> recordRows(const DecisionRecord& record);
// The HTML export's document: the project's description (Process Selection's three
// texts), its file's name and the time now, the decisions by stage in the road's order.
RecordDocument recordDocument(forms::App& app, const DecisionRecord& record, const std::string& projectPath);

}  // namespace kormist
