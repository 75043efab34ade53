/*
 * Supplies the session windows with ready-made control rows, helpers for questions, and the choice
 * of the next manufacturing session. The row functions return Decl values that a window may still
 * change before declaring its control. The order of sessions lives in one table, which
 * firstSelected walks while asking Process Selection about each optional stage. The NextSession it
 * finds is what completeSession writes into Sessions Completed and opens.
 */
#include "app/session_kit.h"

#include <array>
#include <optional>

#include "app/session.h"

namespace kormist {

using namespace forms;

namespace rows {

Decl introduction(Rect at, const Font& font, int tab, bool visible) {
  return Decl{.at = at,
              .back = colour::paleGrey,
              .font = font,
              .multiLine = true,
              .vScroll = true,
              .discardsTyping = true,
              .visible = visible,
              .tab = tab};
}

Decl introduction(const char* name, Rect at, const Font& font, int tab, bool visible) {
  // Built on the unnamed version, so a change to the look of the box reaches both.
  Decl row = introduction(at, font, tab, visible);
  row.accessibleName = name;
  return row;
}

Decl question(Rect at, const char* text, const Font& font, int tab, bool visible) {
  return Decl{.at = at,
              .text = text,
              .fore = colour::black,
              .back = colour::questionBlue,
              .font = font,
              .multiLine = true,
              .visible = visible,
              .enabled = false,
              .tab = tab,
              .question = true};
}

// The row keeps the address of the question, so pass the window's own control and not a temporary
// one.
Decl answer(Control& question, Rect at, const char* caption, int tab, bool visible) {
  return Decl{.at = at,
              .caption = caption,
              .back = colour::answerBlue,
              .align = Align::Right,
              .visible = visible,
              .tab = tab,
              .answers = &question};
}

Decl option(Control& question, Rect at, const char* caption, int tab, bool visible) {
  return Decl{.at = at,
              .caption = caption,
              .back = colour::answerBlue,
              .visible = visible,
              .tab = tab,
              .answers = &question};
}

}  // namespace rows

void reveal(std::initializer_list<Control*> controls) {
  for (Control* control : controls) control->setVisible(true);
}

// Counts from 0 and stops at the first checked option: with only the third of four checked the
// result is 2.
int chosen(std::initializer_list<const Control*> options) {
  int index = 0;
  for (const Control* option : options) {
    if (option->checked()) return index;
    ++index;
  }
  return -1;
}

namespace {

struct Step {
  Manufacturing session;
  NextSession next;
  std::optional<Stage> stage;  // its check box in Process Selection; none: always there
};

// In the order the sessions follow each other; each window by its name in the window
// registry (src/windows.cpp).
constexpr std::array<Step, 7> kSteps = {{
    {Manufacturing::Prefitting, {"Prefitting", "fqpfit"}, Stage::Prefitting},
    {Manufacturing::SurfacePreparation, {"Surface Preparation", "fqpst"}, Stage::SurfacePreparation},
    {Manufacturing::Assembly, {"Assembly", "fqpass"}, std::nullopt},
    {Manufacturing::Cure, {"Cure", "fqpcure"}, Stage::Cure},
    {Manufacturing::FinalInspection, {"Final Inspection", "fqpfinsp"}, Stage::FinalInspection},
    {Manufacturing::StorageAndService, {"Storage & Service", "fqppuss"}, Stage::StorageAndService},
    {Manufacturing::QualityPlan, {"Quality Plan", nullptr}, std::nullopt},
}};

// The first step after `done` (or the very first, without one) whose stage is selected.
NextSession firstSelected(App& app, std::optional<Manufacturing> done) {
  for (const Step& step : kSteps) {
    // Compares enum values, so the order of Manufacturing must match that of kSteps. With `done`
    // at Prefitting and only Cure selected, Prefitting is passed over, Surface Preparation is
    // refused and Assembly is returned.
    if (done && step.session <= *done) continue;
    if (!step.stage || stageSelected(app, *step.stage)) return step.next;
  }
  // Reached when `done` is QualityPlan, because every step is then skipped; the answer stays
  // Quality Plan.
  return kSteps.back().next;
}

}  // namespace

NextSession firstManufacturingSession(App& app) { return firstSelected(app, std::nullopt); }

NextSession nextAfter(App& app, Manufacturing done) { return firstSelected(app, done); }

void completeSession(App& app, const std::string& session, const NextSession& next) {
  appendCompleted(app, session);
  setNextSession(app, next.name);
  // A string_view must not be made from a null pointer, and the Quality Plan step has no window
  // name.
  if (next.window != nullptr) app.show(std::string_view(next.window));
}

}  // namespace kormist
