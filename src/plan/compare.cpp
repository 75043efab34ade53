#include "plan/compare.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "app/decision_recorder.h"
#include "app/procseln.h"
#include "app/project_state.h"
#include "app/sescomp.h"
#include "app/session.h"
#include "plan/fdocctl.h"
#include "plan/fquplan.h"
#include "windows.h"

namespace kormist {

using namespace forms;

namespace {

// One side, restored on windows of its own: every window its annex holds, and the
// window of each of the 30 records with the record's value, so that each value is read
// where the program shows it.
class Side {
 public:
  Side(const App& kinds, const ProjectContents& contents) : app_(std::make_unique<App>(desk_)) {
    app_->registerFormsOf(kinds);
    std::map<int, std::string> kept;
    restoreWindows(*app_, contents.values, contents.annex, kept);
    for (const WindowState& window : contents.annex.windows) held_.insert(lower(window.name));
    for (const ProjectRecord& record : projectRecords()) {
      const auto at = static_cast<size_t>(record.number - 1);
      if (record.number <= kStageRecords || at >= contents.values.size()) continue;
      if (app_->restoreForm(record.control.window) == nullptr) continue;
      if (Control* control = record.control.find(*app_)) control->setText(contents.values[at]);
    }
  }
  App& app() { return *app_; }
  // The side's annex holds the window: it had been made there.
  bool holds(const char* name) const { return held_.contains(lower(name)); }
  // The window, made as declared where this side has none.
  Form* window(const char* name) {
    if (Form* form = app_->find(name)) return form;
    return app_->restoreForm(name);
  }

 private:
  RehearsalDesk desk_;
  std::unique_ptr<App> app_;
  std::set<std::string> held_;
};

bool isRecord(const Control& control) {
  return std::any_of(projectRecords().begin(), projectRecords().end(),
                     [&](const ProjectRecord& record) { return record.control.is(control); });
}

class Rows {
 public:
  void add(std::string stage, std::string item, const std::string& mine, const std::string& other) {
    if (mine != other) addAlways(std::move(stage), std::move(item), mine, other);
  }
  void addAlways(std::string stage, std::string item, const std::string& mine, const std::string& other) {
    rows_.push_back({std::move(stage), std::move(item), mine, other});
  }
  std::vector<Difference> take() { return std::move(rows_); }

 private:
  std::vector<Difference> rows_;
};

// A caption as one line of single blanks, without blanks around it.
std::string squeezed(const std::string& caption) {
  std::string out;
  for (const char c : caption) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  return trimmed(out);
}

std::string qualified(const Form& form, const Control& control) {
  return form.name() + "." + control.fullName();
}

// The current answer of each question, in the order the questions were first answered.
using Answers = std::vector<std::pair<std::pair<std::string, std::string>, std::string>>;
Answers currentAnswers(const ProjectAnnex& annex) {
  Answers answers;
  for (const DecisionTexts& d : annex.decisions) {
    std::pair<std::string, std::string> key{d[2], d[3].empty() ? d[1] : d[3]};
    const auto at =
        std::find_if(answers.begin(), answers.end(), [&](const auto& a) { return a.first == key; });
    if (at == answers.end())
      answers.emplace_back(std::move(key), d[4]);
    else
      at->second = d[4];
  }
  return answers;
}

}  // namespace

std::optional<std::string> heldPlanText(const ProjectContents& contents) {
  if (contents.plan) return contents.plan;
  for (const WindowState& window : contents.annex.windows) {
    if (!sameName(window.name, Fquplan::kName)) continue;
    for (const WindowDatum& datum : window.own)
      if (datum.name == Fquplan::kEditedPlanState) return datum.value;
  }
  return std::nullopt;
}

std::vector<LineChange> changedLines(const std::vector<std::string>& mine,
                                     const std::vector<std::string>& other) {
  // The lines the two begin and end with alike are no change; between them, the longest
  // run of common lines is matched (a table of the middle's lengths; a middle too large
  // for one is taken as changed throughout).
  size_t head = 0;
  while (head < mine.size() && head < other.size() && mine[head] == other[head]) ++head;
  size_t tail = 0;
  while (tail < mine.size() - head && tail < other.size() - head &&
         mine[mine.size() - 1 - tail] == other[other.size() - 1 - tail])
    ++tail;
  const size_t n = mine.size() - head - tail;
  const size_t m = other.size() - head - tail;
  std::vector<std::pair<size_t, size_t>> matched;  // in the middle, from 0
  constexpr size_t kLargestTable = 16u * 1024 * 1024;
  if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kLargestTable) {
    std::vector<unsigned> longest((n + 1) * (m + 1), 0);
    const auto at = [&](size_t i, size_t j) -> unsigned& { return longest[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        at(i, j) =
            mine[head + i] == other[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    for (size_t i = 0, j = 0; i < n && j < m;) {
      if (mine[head + i] == other[head + j]) {
        matched.emplace_back(i++, j++);
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  matched.emplace_back(n, m);
  // Between two matched lines, the lines of both sides pair up as changed, and what is
  // left over on one side is added or removed.
  std::vector<LineChange> changes;
  size_t i = 0, j = 0;
  for (const auto& [mi, oj] : matched) {
    while (i < mi && j < oj) changes.push_back({head + ++i, head + ++j});
    while (i < mi) changes.push_back({head + ++i, 0});
    while (j < oj) changes.push_back({0, head + ++j});
    ++i;
    ++j;
  }
  return changes;
}

std::vector<Difference> compareProjects(const App& kinds, const ProjectContents& mine,
                                        const ProjectContents& other) {
  Side a(kinds, mine);
  Side b(kinds, other);
  Rows rows;
  std::set<std::string> named;
  const auto name = [&](const Form& form, const Control& control) {
    named.insert(lower(qualified(form, control)));
  };

  // The stages.
  auto& selA = static_cast<Procseln&>(*a.window(Procseln::kName));
  auto& selB = static_cast<Procseln&>(*b.window(Procseln::kName));
  for (CheckBox Procseln::*box :
       {&Procseln::Check1, &Procseln::Check2, &Procseln::Check3, &Procseln::Check4, &Procseln::Check5}) {
    const auto chosen = [](const CheckBox& c) {
      return std::string(c.checked() ? "selected" : "not selected");
    };
    rows.add("Process Selection", trimmed((selA.*box).caption()), chosen(selA.*box), chosen(selB.*box));
    name(selA, selA.*box);
  }
  // The Project Description.
  for (auto [label, text] :
       {std::pair{&Procseln::Label2, &Procseln::Text1}, std::pair{&Procseln::Label3, &Procseln::Text2},
        std::pair{&Procseln::Label4, &Procseln::Text3}}) {
    rows.add("Project Description", trimmed((selA.*label).caption()), (selA.*text).text(),
             (selB.*text).text());
    name(selA, selA.*text);
  }
  // Document Control, but its revision label.
  {
    const auto rowsA = documentControlRows(documentControlOf(a.app()));
    const auto rowsB = documentControlRows(documentControlOf(b.app()));
    for (size_t i = 0; i < rowsA.size(); ++i)
      if (rowsA[i].first != "Revision")
        rows.add("Document Control", rowsA[i].first, rowsA[i].second, rowsB[i].second);
    const Form& control = *a.window(Fdocctl::kName);
    for (const Control* c : control.controls()) name(control, *c);
  }
  // Every other text the user types into a window: the 30 records' texts always, the
  // others where both sides had made the window (a window one side never made has no
  // texts of the user's there). What a window shows of itself (its introductions, the
  // question it asks now) follows from the answers, which are compared below.
  for (const char* window : windowOrder()) {
    if (a.app().find(window) == nullptr && b.app().find(window) == nullptr) continue;
    const bool both = a.holds(window) && b.holds(window);
    Form* formA = a.window(window);
    Form* formB = b.window(window);
    if (formA == nullptr || formB == nullptr) continue;
    const std::vector<Control*>& controlsA = formA->controls();
    const std::vector<Control*>& controlsB = formB->controls();
    for (size_t i = 0; i < controlsA.size() && i < controlsB.size(); ++i) {
      const Control& c = *controlsA[i];
      if (named.contains(lower(qualified(*formA, c))) || formA->keepsOwnText(c)) continue;
      // A box the user can type into: neither display nor question, and enabled on one side.
      const bool typed = c.kind() == Kind::TextBox && c.takesTyping() && !c.look().question &&
                         (c.enabled() || controlsB[i]->enabled());
      if (!isRecord(c) && !(both && typed)) continue;
      rows.add(DecisionRecorder::stageOf(*formA), qualified(*formA, c), c.text(), controlsB[i]->text());
    }
  }
  // The current answer of each question.
  {
    const Answers answersA = currentAnswers(mine.annex);
    const Answers answersB = currentAnswers(other.annex);
    const auto find = [](const Answers& answers, const std::pair<std::string, std::string>& key) {
      return std::find_if(answers.begin(), answers.end(), [&](const auto& a) { return a.first == key; });
    };
    for (const auto& answer : answersA) {
      const auto other = find(answersB, answer.first);
      rows.add(answer.first.first, answer.first.second, answer.second,
               other == answersB.end() ? std::string() : other->second);
    }
    for (const auto& answer : answersB)
      if (find(answersA, answer.first) == answersA.end())
        rows.add(answer.first.first, answer.first.second, std::string(), answer.second);
  }
  // Sessions Completed: what has been completed and what comes next.
  {
    auto& sessionsA = static_cast<Sescomp&>(*a.window(Sescomp::kName));
    auto& sessionsB = static_cast<Sescomp&>(*b.window(Sescomp::kName));
    for (auto [label, text] :
         {std::pair{&Sescomp::Label2, &Sescomp::Text2}, std::pair{&Sescomp::Label3, &Sescomp::Text3}}) {
      rows.add("Sessions Completed", squeezed((sessionsA.*label).caption()), (sessionsA.*text).text(),
               (sessionsB.*text).text());
    }
  }
  // The plan's text, where both hold one.
  const std::optional<std::string> planA = heldPlanText(mine);
  const std::optional<std::string> planB = heldPlanText(other);
  if (planA && planB && *planA != *planB) {
    const std::vector<std::string> linesA = splitLines(*planA);
    const std::vector<std::string> linesB = splitLines(*planB);
    for (const LineChange& change : changedLines(linesA, linesB)) {
      const std::string lineA = change.mine == 0 ? std::string() : linesA[change.mine - 1];
      const std::string lineB = change.other == 0 ? std::string() : linesB[change.other - 1];
      const std::string item = change.other == 0 ? "line " + std::to_string(change.mine) + " (added)"
                               : change.mine == 0
                                   ? "line " + std::to_string(change.other) + " of the other (removed)"
                                   : "line " + std::to_string(change.mine);
      // An empty line added or removed differs from no line at all.
      rows.addAlways("Quality Plan", item, lineA, lineB);
    }
  }
  return rows.take();
}

}  // namespace kormist
