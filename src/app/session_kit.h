// What the session windows of Quality for Design and Quality for Manufacturing build
// with, beside the rules of session.h: the rows of their control tables (introduction,
// question, "Yes" / "No" box, option), questions revealed by answers, the choice among
// option buttons that keys a table of recommendations, and completion with the choice of
// the next session. The shell lies below both folders, so the next session's window is
// named, not reached by its class.
#pragma once

#include <initializer_list>
#include <string>

#include "app/session.h"
#include "forms/app.h"

namespace kormist {

// --- Rows of a session window's table -----------------------------------------------------

namespace rows {

// An introduction or information box: multi-line with a vertical scroll bar, pale grey,
// typed characters discarded. Named by the label before it in the window's table.
forms::Decl introduction(forms::Rect at, const forms::Font& font, int tab, bool visible = true);
// The same box where no label names it: assistive technology calls it `name`.
forms::Decl introduction(const char* name, forms::Rect at, const forms::Font& font, int tab,
                         bool visible = true);
// A question: display only (disabled), multi-line, pale blue, black text, marked as a
// question box.
forms::Decl question(forms::Rect at, const char* text, const forms::Font& font, int tab, bool visible);
// A "Yes" or "No" check box laid over the question it answers: the box to the right of
// the caption, blue background.
forms::Decl answer(forms::Control& question, forms::Rect at, const char* caption, int tab, bool visible);
// One of several options that answer a question (a method, a sub-section): the box to
// the left of the caption, blue background.
forms::Decl option(forms::Control& question, forms::Rect at, const char* caption, int tab, bool visible);

// What assistive technology calls a stage's control text box and record text box.
inline constexpr const char* kControlText = "Control method and instruction";
inline constexpr const char* kRecordText = "Recorded parameters and recording instruction";

}  // namespace rows

// --- Questions ------------------------------------------------------------------------

// Makes every control of a question (its text box and its answers) visible. A question
// once revealed stays visible for the life of the window.
void reveal(std::initializer_list<forms::Control*> controls);

// The index of the selected option button among options, or -1 when none is selected.
// Windows key their tables of recommendations by this index.
int chosen(std::initializer_list<const forms::Control*> options);

// --- Completion -------------------------------------------------------------------------

// The manufacturing sessions in their order, with the Quality Plan after the last.
enum class Manufacturing {
  Prefitting,
  SurfacePreparation,
  Assembly,
  Cure,
  FinalInspection,
  StorageAndService,
  QualityPlan
};

// The session to be completed next: the name written into the Sessions Completed window
// and the name of the window shown (none for the Quality Plan named from a session's
// completion).
struct NextSession {
  const char* name;
  const char* window;  // nullptr: nothing is opened
};

// The first manufacturing session whose stage is selected in Process Selection:
// Prefitting, else Surface Preparation, else Assembly, which is always there.
NextSession firstManufacturingSession(forms::App& app);

// The first session after `done` whose stage is selected in Process Selection; Assembly
// and the Quality Plan are always there. For example after Prefitting: Surface
// Preparation when it is selected, else Assembly; after Assembly: Cure, Final
// Inspection, Pre-use Storage and Service, or the Quality Plan.
NextSession nextAfter(forms::App& app, Manufacturing done);

// Appends CR LF and the session's name to the completed list, names the next session and
// shows its window, if it has one. The completed window stays open behind.
void completeSession(forms::App& app, const std::string& session, const NextSession& next);

}  // namespace kormist
