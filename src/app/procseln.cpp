/*
 * Builds the window where the user describes the project and takes manufacturing stages off the
 * quality plan, and keeps the main window's menu in step with that choice. One table ties a stage
 * to its menu item and its question, and the constructor, the click handler and the reset all work
 * from it. A change to a box, by the user or by code, ends in stage_Click, which switches the menu
 * item and may put the box back. The boxes hold the selection themselves; no second copy is kept
 * here.
 */
#include "app/procseln.h"

#include <array>

#include "app/qmain.h"
#include "app/sescomp.h"

namespace kormist {

using namespace forms;

namespace {

constexpr const char* kIntroduction =
    "KORMIST proceeds through a sequence of design and manufacturing stages, asking you to identify "
    "quality procedures. Some of the processes may not be applicable to your adhesive application. The "
    "Process Selection box below will allow you to remove those processes from the quality plan.";

constexpr const char* kStartMessage =
    "Now starting with the \"Specification Review\" session from \"Quality for Design\". If further "
    "information is required about any characteristics in this session click on the relevant Caption Box "
    "in the information trees. ";

// Each stage's menu item of the main window and the question asked when it is removed.
struct StageRow {
  Stage stage;
  // A pointer to member names the item without needing a main window, so the table can be a
  // compile-time constant. stage_Click joins it to the MdiMain that the application hands out at
  // that moment.
  forms::MenuItem MdiMain::*menuItem;
  const char* title;
  const char* question;
};

// rowOf uses the stage's numeric value as the index, so the rows must stand in the order of the
// Stage values, counted from 0. A row out of place would ask another stage's question and switch
// another stage's menu item. With a row missing, the array would still compile, its last element
// holding null pointers.
constexpr std::array<StageRow, 5> kStages = {{
    {Stage::Prefitting, &MdiMain::mnupfit, " Prefit Recommendation",
     " If this application is a multi-part assembly, before starting the actual assembly, it is strongly "
     "recommended to employ a technique to ensure that all parts fit together well. Do you still want to "
     "continue without the prefitting session?"},
    {Stage::SurfacePreparation, &MdiMain::qppts, " Surface Preparation Recommendation",
     " If joints in this application bear a heavy load or wettability of the adherends surfaces have to be "
     "enhanced in order to maintain reasonable bonding, it is strongly recommended to consider the surface "
     "preparation session as a part of your quality management programme. Do you want to continue without "
     "the surface treatment session?"},
    {Stage::Cure, &MdiMain::qpcure, " Curing Recommendation",
     " If the selected adhesive requires curing it is strongly recommended to consider this process as a "
     "part of your quality management programme. Do you want to continue with no quality assessment on the "
     "curing process? "},
    {Stage::FinalInspection, &MdiMain::qpfins, " Final Inspection Recommendation",
     " Are you sure that no final inspection is required for this application?"},
    {Stage::StorageAndService, &MdiMain::qppuss, " Storage and Service Recommendation",
     " Are you sure that in this application the bonded component or the final product does not require "
     "pre-use storage or an after-use service?"},
}};

const StageRow& rowOf(Stage stage) { return kStages[static_cast<size_t>(stage)]; }

}  // namespace

Procseln::Procseln(App& application) : Form(application, kName, FormKind::Session) {
  // It holds the project's description and stage selection for the whole run: it offers
  // no close. The caption stays empty, so that the frame's caption is the program's alone.
  declare({.caption = "",
           .at = {0, 0, 9630, 5205},
           .back = colour::grey,
           .closable = false,
           .accessibleName = "Process Selection"});

  const Font label = timesNewRoman(10.5);
  const Font heading = timesNewRoman(12);
  Text4.declare({.at = {4260, 120, 5175, 1695},
                 .back = colour::paleGrey,
                 .font = label,
                 .multiLine = true,
                 .discardsTyping = true,
                 .enabled = false,
                 .tab = 16,
                 .accessibleName = "Introduction"});
  Frame1.declare({.at = {0, 0, 3975, 5055},
                  .caption = "Project Description",
                  .back = colour::grey,
                  .font = heading,
                  .tab = 9});
  Label2.declare({.in = &Frame1,
                  .at = {120, 480, 3735, 255},
                  .caption = "Quality Plan/Inspection Checklist No.",
                  .font = label,
                  .transparent = true,
                  .tab = 10});
  Text1.declare({.in = &Frame1, .at = {240, 720, 3375, 375}, .tab = 13});
  Label3.declare({.in = &Frame1,
                  .at = {120, 1560, 3015, 255},
                  .caption = "Adhesive Bonding Application",
                  .font = label,
                  .transparent = true,
                  .tab = 11});
  Text2.declare({.in = &Frame1, .at = {240, 1800, 3375, 375}, .tab = 14});
  Label4.declare({.in = &Frame1,
                  .at = {120, 2640, 2415, 255},
                  .caption = "Inspecting Authority",
                  .font = label,
                  .transparent = true,
                  .tab = 12});
  Text3.declare({.in = &Frame1, .at = {240, 2880, 3375, 375}, .tab = 15});
  // Places of controls inside a frame count from the frame's corner, not the window's: Command1 at
  // 240, 2400 in this frame at 4260, 1920 stands at about 4500, 4320 of the window. Moving the
  // frame takes its boxes and buttons along.
  slctfrm.declare({.at = {4260, 1920, 5205, 3135},
                   .caption = "Process Selection",
                   .back = colour::grey,
                   .font = heading,
                   .tab = 1});
  // The label reaches from 360 down to 2895, so the boxes and buttons stand within its area. The
  // text has only the space above the first row of boxes at 1440.
  Label1.declare({.in = &slctfrm,
                  .at = {120, 360, 4815, 2535},
                  .caption =
                      "  Disable  the  following  manufacturing  stages     which  are  NOT  used  for  "
                      "this  adhesive            bonding  application.",
                  .fore = colour::black,
                  .back = colour::paleGrey,
                  .font = heading,
                  .border = true,
                  .wordWrap = true,
                  .tab = 0});
  // Value 1 means that the stage stays in the plan, so a new window starts with nothing removed.
  const auto stage = [&](CheckBox& box, Rect at, const char* caption, int tab) {
    box.declare({.in = &slctfrm,
                 .at = at,
                 .caption = caption,
                 .fore = colour::black,
                 .back = colour::answerBlue,
                 .font = heading,
                 .value = 1,
                 .tab = tab});
  };
  // The tab numbers fall from 8 here to 4 at Check5, then 3 for Command1 and 2 for reset. Across
  // the window 0 to 16 are each used once, so an added control needs 17 or a renumbering.
  stage(Check1, {360, 1440, 1335, 405}, "Prefitting ", 8);
  stage(Check2, {2400, 1440, 2415, 375}, "Surface Preparation", 7);
  stage(Check3, {360, 1920, 1335, 375}, "Curing     ", 6);
  stage(Check4, {2400, 1920, 2415, 375}, "Final Inspection       ", 5);
  stage(Check5, {2400, 2400, 2415, 375}, "Storage and Service", 4);
  Command1.declare({.in = &slctfrm, .at = {240, 2400, 855, 465}, .caption = "OK", .font = heading, .tab = 3});
  reset.declare(
      {.in = &slctfrm, .at = {1200, 2400, 990, 465}, .caption = "Reset", .font = heading, .tab = 2});

  // The handlers are attached after the boxes have received their first value, so building the
  // window cannot run stage_Click and reach for the main window. Each handler carries its own copy
  // of the stage.
  for (const StageRow& row : kStages) stageBox(row.stage).onClick = [this, s = row.stage] { stage_Click(s); };
  reset.onClick = [this] { reset_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

CheckBox& Procseln::stageBox(Stage stage) {
  switch (stage) {
    case Stage::Prefitting: return Check1;
    case Stage::SurfacePreparation: return Check2;
    case Stage::Cure: return Check3;
    case Stage::FinalInspection: return Check4;
    case Stage::StorageAndService: return Check5;
  }
  // Reached only with a value that is none of the five stages; the switch has no default, so a
  // compiler can warn when a new stage lacks a case.
  return Check1;
}

void Procseln::load() { Text4.setText(kIntroduction); }

// Runs after the box has changed, whether the user clicked it or the program set it.
void Procseln::stage_Click(Stage stage) {
  const StageRow& row = rowOf(stage);
  MenuItem& item = app().form<MdiMain>().*row.menuItem;
  CheckBox& box = stageBox(stage);
  // Going back to 1 needs no question, so Reset and the setValue further down can pass through
  // this handler silently.
  if (box.value() == 1) {
    item.setEnabled(true);
    return;
  }
  if (app().ask(row.title, row.question)) {
    item.setEnabled(false);  // the stage stays removed
    return;
  }
  // A refusal changes the box from 0 to 1, which enters stage_Click again. That inner call takes
  // the branch for 1 and returns, so the question cannot repeat.
  box.setValue(1);
  item.setEnabled(true);
}

// Only boxes are set here; those that were 0 re-enable their menu items through stage_Click.
void Procseln::reset_Click() {
  for (const StageRow& row : kStages) stageBox(row.stage).setValue(1);
}

// The boxes are not consulted: a removed stage already shows in its disabled menu item.
void Procseln::Command1_Click() {
  setNextSession(app(), "Specification Review");
  app().info(kStartMessage);
  app().bringToFront(*this);
  // The shell does not depend on the design windows, so the first session goes by name.
  app().show("fqdsr");
}

}  // namespace kormist
