/*
 * Turns the user's clicks and answered boxes into entries of a DecisionRecord, and lays that
 * record out as rows and sections for export. Acts form a stack: actBegins pushes, actEnds pops,
 * and the callbacks in between write only while the innermost act belongs to a road window. An act
 * remembers the index of its latest entry, which is where a later information box puts its text.
 * recordRows numbers the entries in the order they were made, and recordDocument regroups those
 * rows by window and stage.
 */
#include "app/decision_recorder.h"

#include <algorithm>

#include "app/procseln.h"
#include "app/session.h"
#include "io/files.h"

namespace kormist {

using namespace forms;

namespace {

// A caption as the window shows it: "&" marks the access key, "&&" shows one "&".
std::string shownCaption(std::string_view caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    // Skipping the mark copies whatever follows it, so "&Yes && No" becomes "Yes & No". A single
    // "&" at the very end has nothing after it and is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return trimmed(out);
}

std::string now(App& app) { return toString(app.platform().now()); }

}  // namespace

// The shell names the windows of the later folders, as its menus do.
const std::vector<std::string_view>& DecisionRecorder::roadWindows() {
  static const std::vector<std::string_view> windows{
      Procseln::kName,
      // The design sessions, then the material windows of Selection of Materials.
      "fqdsr", "fqdssm", "Fqddesin", "fqdvd", "MatSfn", "consfn", "adhsfn",
      // The manufacturing sessions, each with its control window.
      "fqpfit", "fpfitctl", "fqpst", "fspctl", "fqpass", "fappctl", "fqpass1", "fbndctl", "fqpcure",
      "fqpfinsp", "FINSPCTL", "fqppuss"};
  return windows;
}

bool DecisionRecorder::onTheRoad(std::string_view window) {
  const auto& road = roadWindows();
  return std::any_of(road.begin(), road.end(), [&](std::string_view w) { return sameName(w, window); });
}

std::string DecisionRecorder::stageOf(const Form& window) {
  return window.caption().empty() ? window.look().accessibleName : window.caption();
}

std::string DecisionRecorder::questionOf(const Control& control) {
  if (const Control* question = control.look().answers) return trimmed(question->text());
  // Climbs outward, so the innermost enclosing frame gives the question and containers of other
  // kinds are passed over.
  for (const Control* in = control.container(); in != nullptr; in = in->container())
    if (in->kind() == Kind::Frame) return shownCaption(in->caption());
  return {};
}

DecisionRecorder::DecisionRecorder(App& app, DecisionRecord& record, std::function<void()> recorded)
    : app_(app), record_(record), recorded_(std::move(recorded)) {
  // The app keeps this pointer until the destructor clears it, so the app must outlive the
  // recorder.
  app_.setDecisionListener(this);
}

DecisionRecorder::~DecisionRecorder() { app_.setDecisionListener(nullptr); }

void DecisionRecorder::actBegins(Form& window) {
  const bool road = onTheRoad(window.name());
  // A window off the road is pushed too, with an empty name: the pops stay paired, and a road act
  // beneath it does not collect its answers.
  acts_.push_back({.window = road ? window.name() : std::string(), .stage = road ? stageOf(window) : ""});
}

void DecisionRecorder::actEnds() {
  if (!acts_.empty()) acts_.pop_back();
}

DecisionRecorder::Act* DecisionRecorder::deciding() {
  if (acts_.empty() || acts_.back().window.empty()) return nullptr;
  return &acts_.back();
}

void DecisionRecorder::add(Act& act, std::string subject, std::string question, std::string answer) {
  record_.add({.window = act.window,
               .subject = std::move(subject),
               .stage = act.stage,
               .question = std::move(question),
               .answer = std::move(answer),
               .advice = {},
               .answered = now(app_)});
  // An index and not a pointer, since the vector may move its entries when it grows.
  act.latest = record_.decisions().size() - 1;
  if (recorded_) recorded_();
}

void DecisionRecorder::choiceClicked(Control& control, bool clears) {
  Act* act = deciding();
  // A control of another form than the one acted in is ignored; its click would otherwise be filed
  // under the wrong window and stage.
  if (act == nullptr || !sameName(control.form().name(), act->window)) return;
  std::string answer = shownCaption(control.caption());
  if (clears) answer += " (cleared)";
  add(*act, control.fullName(), questionOf(control), std::move(answer));
}

void DecisionRecorder::messageAnswered(const MessageBox& box, Answer answer) {
  Act* act = deciding();
  if (act == nullptr) return;
  switch (box.buttons) {
    case Buttons::Ok:
      // Advice of the decision that brought it up; before any decision it is nobody's.
      if (act->latest && *act->latest < record_.decisions().size()) {
        // The bound check above covers a record cleared during the act, which leaves the
        // remembered index past the end.
        record_.addAdvice(*act->latest, box.text);
        if (recorded_) recorded_();
      }
      break;
    case Buttons::YesNo:
    // The prefix keeps a message box and an input box with the same wording apart as subjects.
    case Buttons::YesNoCancel: add(*act, "box " + box.text, trimmed(box.text), toString(answer)); break;
    case Buttons::OkCancel: break;  // the program's own question about a file
  }
}

void DecisionRecorder::inputAnswered(const InputBox& box, const std::optional<std::string>& reply) {
  // Only a missing reply becomes "(cancelled)"; an empty text that was entered is recorded as
  // empty.
  if (Act* act = deciding())
    add(*act, "input " + box.prompt, trimmed(box.prompt), reply.value_or("(cancelled)"));
}

// --- The record as its exports show it ------------------------------------------------------

std::vector<RecordRow> recordRows(const DecisionRecord& record) {
  std::vector<RecordRow> rows;
  const std::vector<Decision>& decisions = record.decisions();
  for (size_t i = 0; i < decisions.size(); ++i) {
    const Decision& d = decisions[i];
    rows.push_back({.number = i + 1,
                    .stage = d.stage,
                    .question = d.question,
                    .answer = d.answer,
                    .advice = d.advice,
                    .answered = d.answered,
                    .superseded = record.superseded(i)});
  }
  return rows;
}

RecordDocument recordDocument(App& app, const DecisionRecord& record, const std::string& projectPath) {
  const Procseln& selection = app.form<Procseln>();
  RecordDocument document{.title = "Decision Record",
                          .description = {{selection.Label2.caption(), selection.Text1.text()},
                                          {selection.Label3.caption(), selection.Text2.text()},
                                          {selection.Label4.caption(), selection.Text3.text()}},
                          .projectFile = projectPath.empty() ? std::string() : fileNameOf(projectPath),
                          .exported = now(app),
                          .sections = {}};
  // A section for each window of the road with decisions, in the road's order; a window
  // the road does not know (a record from another program) comes after them.
  const std::vector<RecordRow> rows = recordRows(record);
  const std::vector<Decision>& decisions = record.decisions();
  // A road window ranks by its place in the list, an unknown one after the whole list by the index
  // of its first entry. With the 20 road windows, an unknown window first met at index 3 ranks 23,
  // so its entries stay together.
  const auto rank = [&](const std::string& window) {
    const auto& road = DecisionRecorder::roadWindows();
    const auto at =
        std::find_if(road.begin(), road.end(), [&](std::string_view w) { return sameName(w, window); });
    if (at != road.end()) return static_cast<size_t>(at - road.begin());
    const auto first = std::find_if(decisions.begin(), decisions.end(),
                                    [&](const Decision& d) { return sameName(d.window, window); });
    return road.size() + static_cast<size_t>(first - decisions.begin());
  };
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The stable sort keeps the entries of one window in the order they were made.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return rank(decisions[a].window) < rank(decisions[b].window); });
  std::string window;
  for (const size_t i : order) {
    const Decision& d = decisions[i];
    if (document.sections.empty() || !sameName(d.window, window) ||
        document.sections.back().stage != d.stage) {
      // A changed stage opens a section as well, so one window can have several if its caption
      // changed between decisions.
      document.sections.push_back({.stage = d.stage, .rows = {}});
      window = d.window;
    }
    // The row keeps its number from the whole record, so numbers may jump within a section.
    document.sections.back().rows.push_back(rows[i]);
  }
  return document;
}

}  // namespace kormist
