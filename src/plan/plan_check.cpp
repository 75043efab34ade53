/*
 * Walks the project's windows in five passes and gathers one finding for each gap, in the order in
 * which the passes run. Two tables drive the work: one ties each stage to its window, its Sessions
 * Completed line and its check box, the other lists the numbered plan texts that begin as
 * templates. Windows are looked up through a const App and only read, so a null result has to be
 * handled at each lookup. The result goes back as a list, which a separate function joins into
 * text for display.
 */
#include "plan/plan_check.h"

#include <algorithm>
#include <optional>

#include "app/procseln.h"
#include "app/sescomp.h"
#include "app/session.h"
#include "design/fqdsr.h"
#include "design/fqdssm.h"
#include "windows.h"

namespace kormist {

using namespace forms;

namespace {

// The stages of the plan in their order: its session's window, the name it has in
// Sessions Completed, and its check box in Process Selection (none: always in the plan).
struct PlanStage {
  // Serves twice: as the window stored in the finding, and as the key by which stageOfWindow gets
  // from a text's window to its stage.
  const char* window;
  const char* name;     // as the finding names it
  const char* session;  // as Sessions Completed lists it
  std::optional<Stage> stage;
};
const PlanStage kStages[] = {
    {"fqpfit", "Prefitting", "Prefitting", Stage::Prefitting},
    {"fqpst", "Surface Preparation", "Surface Preparation", Stage::SurfacePreparation},
    {"fqpass", "Assembly", "Assembly", std::nullopt},
    {"fqpcure", "Cure", "Cure", Stage::Cure},
    {"fqpfinsp", "Final Inspection", "Final Inspection", Stage::FinalInspection},
    {"fqppuss", "Pre-use Storage and Service", "Pre-use Storage & service", Stage::StorageAndService},
};

// Without a stage, or while Process Selection does not exist, the answer is true, which agrees
// with StageSelection, where each stage starts as true.
bool selected(const App& app, std::optional<Stage> stage) {
  const auto* selection = static_cast<const Procseln*>(app.find(Procseln::kName));
  if (!stage || selection == nullptr) return true;
  switch (*stage) {
    case Stage::Prefitting: return selection->Check1.checked();
    case Stage::SurfacePreparation: return selection->Check2.checked();
    case Stage::Cure: return selection->Check3.checked();
    case Stage::FinalInspection: return selection->Check4.checked();
    case Stage::StorageAndService: return selection->Check5.checked();
  }
  return true;
}

// The plan's texts that start from a template, by their number in the quality data
// table: what the finding calls each.
struct TemplateText {
  // Matched against QualityField::number, which counts from 1, not against a position in
  // qualityFields().
  int field;
  const char* what;
};
// Fields 22 and 23 have wordings of their own because composePlan puts both under the one control
// entry CTL/DOC20/70, and that entry has no record text.
const TemplateText kTemplateTexts[] = {
    {4, "the adherends' text"},       {6, "the consumable materials' text"},
    {9, "the adhesive's text"},       {10, "the control text"},
    {11, "the record text"},          {12, "the control text"},
    {13, "the record text"},          {14, "the control text"},
    {15, "the record text"},          {16, "the control text"},
    {17, "the record text"},          {18, "the control text"},
    {19, "the record text"},          {20, "the control text"},
    {21, "the record text"},          {22, "the pre-use storage control text"},
    {23, "the service control text"},
};

// The stage a window's texts belong to; none for the design windows, always in the plan.
std::optional<Stage> stageOfWindow(std::string_view window) {
  for (const PlanStage& s : kStages)
    if (sameName(s.window, window)) return s.stage;
  // Assembly's window also gives no stage, from its table row; selected() treats both cases as
  // part of the plan.
  return std::nullopt;
}

// Compares whole trimmed lines, so a session name inside a longer line does not count as
// completed.
bool inCompleted(const App& app, const char* session) {
  const Form* sessions = app.find(Sescomp::kName);
  if (sessions == nullptr) return false;
  for (const std::string& line : splitLines(static_cast<const Sescomp*>(sessions)->Text2.text()))
    if (sameName(trimmed(line), session)) return true;
  return false;
}

}  // namespace

bool holdsOnlyTemplate(const std::string& text) {
  static const char* const kHeadings[] = {
      "Name(s):",
      "Specifications:",
      "Control Method:",
      "Control Instruction:",
      "Recorded Parameters:",
      "Recording Instruction:",
      "Recorded Specification:",
  };
  // Tells a template from a blank text: "" or "\r\n" passes through the loop without a heading and
  // gives false.
  bool heading = false;
  for (const std::string& line : splitLines(text)) {
    const std::string bare = trimmed(line);
    if (bare.empty()) continue;
    // The whole line must equal a heading. "Control Method:" passes, while "Control Method:
    // visual" matches none and makes the entire text count as filled in.
    const bool isHeading =
        std::any_of(std::begin(kHeadings), std::end(kHeadings), [&](const char* h) { return bare == h; });
    if (!isHeading) return false;
    heading = true;
  }
  return heading;
}

std::vector<Finding> checkPlan(const App& app, const DocumentControl& values) {
  std::vector<Finding> findings;
  const auto add = [&](const char* window, std::string text) {
    findings.push_back({window, std::move(text)});
  };

  for (const PlanStage& stage : kStages) {
    // A deselected stage needs no session. If neither Process Selection nor Sessions Completed
    // exists, all six stages are reported.
    if (!selected(app, stage.stage) || inCompleted(app, stage.session)) continue;
    add(stage.window, std::string(stage.name) + ": the session is not in Sessions Completed.");
  }

  for (const char* window : {Fqdsr::kName, Fqdssm::kName}) {
    const Form* form = app.find(window);
    // A visible Command1 is the sign of a detour still open; a missing window or control yields no
    // finding.
    const Control* resume = form == nullptr ? nullptr : form->control("Command1");
    if (resume != nullptr && resume->visible())
      add(window, form->caption() + ": the feedback detour back to this session has not been resumed.");
  }

  for (const TemplateText& t : kTemplateTexts) {
    const auto field = std::find_if(qualityFields().begin(), qualityFields().end(),
                                    [&](const QualityField& f) { return f.number == t.field; });
    // The end test must come first, since the iterator is dereferenced right after it. A field
    // without a source has no control to read.
    if (field == qualityFields().end() || !field->source) continue;
    const Control* control = field->source->find(app);
    if (control == nullptr || !holdsOnlyTemplate(control->text())) continue;
    // composePlan leaves out the entries of a deselected stage, so a template left in its window
    // does not matter.
    if (!selected(app, stageOfWindow(field->source->window))) continue;
    add(field->source->window,
        control->form().caption() + ": " + t.what + " still holds its template; nothing was typed into it.");
  }

  if (const auto* selection = static_cast<const Procseln*>(app.find(Procseln::kName))) {
    const std::pair<const Control*, const Control*> texts[] = {{&selection->Label2, &selection->Text1},
                                                               {&selection->Label3, &selection->Text2},
                                                               {&selection->Label4, &selection->Text3}};
    for (const auto& [label, text] : texts)
      if (trimmed(text->text()).empty())
        add(Procseln::kName, "Process Selection: \"" + trimmed(label->caption()) + "\" is empty.");
  }

  if (values.safetyClass == 0) add(Fdocctl::kName, "Document Control: no safety class has been chosen.");
  // Holds pointers into values, so nothing is copied; they stay good because the list does not
  // outlive this call.
  std::vector<std::pair<const char*, const std::string*>> needed = {
      {"Prepared by", &values.prepared}, {"Bonding coordinator", &values.coordinator}};
  // While no class is chosen, only the missing class is reported, not its reason as well. With
  // every field empty, an unapproved plan without a class gives three Document Control findings,
  // and an approved one with a class gives seven: two, the reason and the four below.
  if (values.safetyClass != 0) needed.push_back({"Reason for the safety class", &values.reason});
  if (values.approved) {
    needed.push_back({"Date of issue", &values.issued});
    needed.push_back({"Reviewed by", &values.reviewed});
    needed.push_back({"Approved by", &values.approver});
    needed.push_back({"Approval date", &values.approvalDate});
  }
  for (const auto& [label, text] : needed)
    if (trimmed(*text).empty())
      add(Fdocctl::kName, std::string("Document Control: \"") + label + "\" is empty" +
                              (values.approved ? " for an approved plan." : "."));
  return findings;
}

std::string findingsText(const std::vector<Finding>& findings) {
  if (findings.empty()) return "No findings.";
  std::string text;
  // The line break goes before each finding except the first, so the text does not end in one.
  // This relies on the first finding's text not being empty, which holds for those checkPlan
  // builds.
  for (const Finding& f : findings) text += (text.empty() ? "" : "\r\n") + f.text;
  return text;
}

}  // namespace kormist
