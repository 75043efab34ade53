/*
 * Collects the user's specifications in three groups, asks whether they conform, and decides where
 * to go next. Each group button shows one frame through showGroup(), and the boxes of its diagram
 * explain what to write. The session can be entered normally or as feedback from another one.
 * yes_Click and Command1_Click tell the cases apart by check boxes on Fqdvd, Fqddesin and Fqpfit,
 * as this class keeps no record of its own. Command2_Click looks at none of them and leads to
 * Selection of Materials once the user confirms.
 */
#include "design/fqdsr.h"

#include <optional>

#include "app/qmain.h"
#include "app/session.h"
#include "design/fqddesin.h"
#include "design/fqdssm.h"
#include "design/fqdvd.h"
#include "manufacturing/fqpfit.h"

namespace kormist {

using namespace forms;

namespace {

// The introduction, the texts the diagram boxes explain, and the session's messages.
constexpr const char* kIntroduction =
    " Design should take care of all aspects of the customer's requirements and this starts with the "
    "generation of detailed specifications required to produce an adhesive bond. In addition to the "
    "customer's requirements, specifications and requirements from other concerned bodies, such as "
    "production line, have to be considered as well. In this session all the requirements have been "
    "classified in three groups.";
const std::string kDimension = joinLines({
    "The following parameters should be considered:",
    "1- Bonding Gap,",
    "2- Bonding Area,",
    "3- Tolerances,",
    "4- General Dimensions.",
});
const std::string kAppearance = joinLines({
    "The following parameters could be considered:",
    "1- Shape and Size",
    "2- Finish,",
    "3- Colour,",
    "4- Physical Form.",
});
const std::string kStructural = joinLines({
    "The following parameters should be considered:",
    "1- Strength (type and level of stress),",
    "2- Toughness,",
    "3- Durability,",
    "4- Shear modulus.",
});
const std::string kEnvironment = joinLines({
    "The following parameters should be considered:",
    "1- Exposure Sequence,",
    "2- Temperature and pressure,",
    "3- Weather, Humidity, Water, Chemical.",
    "4- Sunlight or Radiation,",
    "4- Biological Influences.",
});
const std::string kSpecific = joinLines({
    "The following Parameters should be considered:",
    "1- Toxicity, Flammability",
    "2- Odour,Corrosion Resistance",
    "3- Thermal, Electrical, Optical and Chemical Properties.",
});
const std::string kInspection = joinLines({
    "The following parameters could be considered:",
    "1- Inspection (nature and processing step which has to be applied),",
    "2- Hold points,",
    "3- Inspecting body (Person).",
});
const std::string kControl = joinLines({
    "The following parameters could be considered:",
    "1- Control Method,",
    "2- Parameters to be controlled,",
    "3- Qualification Requirements.",
});
constexpr const char* kPrefitting =
    "State the prefitting method that has been suggested or has been recently used by the manufacturing "
    "section, i.e. colour coding pre-assembly.";
constexpr const char* kAdherends =
    "State type and specifications of the materials which are to be bonded and whether they require any "
    "surface preparation, i.e. Melamine resin, 4mm thick plate, blue. Abrasion is required, gritblast "
    "followed by acetone vapour degrease.";
constexpr const char* kMixing =
    "State all the techniques required to prepare and to dispense the selected adhesive, i.e. 2-part Epoxy "
    "resin Eccobond 45/Hardener 149, Mix ratio 75/25, Applied by Roller.";
constexpr const char* kAssembling =
    "State the method of assembly, the preferred order of assembly, the rate of assembly and whether any "
    "fixing or clamping techniques are to be employed, including the required pressure & minimum time for "
    "jigging, i.e. Automatic placement of parts, 70 KPa pressure provided by 12 pre-torqued clamps, for "
    "minimum of 2hrs, minimum rate of production = 10 /day. ";
constexpr const char* kCuring =
    "State the Setting and the Curing requirements for the selected adhesive, i.e. cured for 8hrs at 20C, "
    "for 45 min at 70C or 15 min at 100C, no setting time specified but maximum working life is 24h at 20C.";
const std::string kStorage = joinLines({
    "Define any required storage instructions for the adherend materials, the consumable materials & the "
    "selected adhesives.",
    "State the packaging and the dispatch requirements. Has any service/maintenance been required?",
});
constexpr const char* kSkill =
    "State the level of mechanisation and the required skill needed to operate the system.";
constexpr const char* kAtmosphere =
    "State the condition of the workshop where the bonding and the assembly processes are to be carried out, "
    "i.e. ventilation, temperature, humidity, space.";
constexpr const char* kFire =
    "State any fire hazard and the required precaution that should be considered in regard to the "
    "application or storage of adherends,adhesive & consumable materials. State the relevant safety measures "
    "whenever applicable.";
constexpr const char* kChemical =
    "State the possible danger and the necessary precaution that should be considered in using the relevant "
    "chemical agents. What steps have to be taken in case of an accident?";
constexpr const char* kBiological =
    "State any biological influences which could be associated with application of the selected "
    "materials/agents and the necessary precaution that should be considered.";
constexpr const char* kHygiene =
    "State the necessary protective clothing required to be worn by the operators, i.e. use of gloves, mask, "
    "goggles.";
constexpr const char* kDisposals = "State the requirements/regulations for disposing of waste materials.";
const std::string kConformity = joinLines({
    "Make sure that the revised specifications conform to:",
    "A- Customer's requirements",
    "B- Production line requirements",
    "C- Health & safety requirements",
    "D- Design change specifications",
    "E- Service and maintenance team requirements.",
});
constexpr const char* kDesignCompleted =
    "The Design page is now completed. Resuming with Verification of Design.";
constexpr const char* kAnswerQuestion4 = "Answer question 4 and then follow the displayed instructions.";
// Differs from the next text only in its spacing; Command1_Click uses this one and yes_Click the
// other.
constexpr const char* kPrefittingQuestion1 = "Answer question 1 and then follow the displayed  instructions.";
constexpr const char* kAnswerQuestion1 = "Answer question 1 and then follow the displayed instructions.";
constexpr const char* kCompleted = "The Specification Review session has been completed.";
constexpr const char* kConforms =
    "Are you sure that all the specifications conform to the conditions A to E mentioned?";
// Chosen while Yes is unchecked, so it also appears when the question has not been answered at
// all.
constexpr const char* kDoesNotConform =
    "The specifications do not conform to the conditions A to E mentioned. Continue anyway?";
constexpr const char* kResolve = "Resolve with the concerned body or define a new set of specification(s).";
// Same words as above with a leading space: no_Click shows this one, Command2_Click the other.
constexpr const char* kResolveAfterNo =
    " Resolve with the concerned body or define a new set of specification(s).";

constexpr const char* kTitle = "Procedural Instruction";

}  // namespace

Fqdsr::Fqdsr(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Specification Review",
           .at = {0, 0, 9600, 6855},
           .back = colour::grey,
           .font = timesNewRoman(9)});

  // Captured by reference in the frame and heading lambdas below, so those must not outlive this
  // constructor.
  const Font heading = timesNewRoman(12);
  const Font question = timesNewRoman(10.5);

  Text1.declare({.at = {120, 120, 4455, 2055},
                 .back = colour::paleGrey,
                 .font = heading,
                 .multiLine = true,
                 .vScroll = true,
                 .discardsTyping = true,
                 .accessibleName = "Introduction"});
  // Forms the background of the three group buttons: it runs from 2280 to 4635, and the buttons,
  // between 3600 and 4575, lie on its lower part, so a longer caption could run under them.
  Label12.declare({.at = {75, 2280, 4455, 2355},
                   .caption = "These are the main groups from which specifications can be defined. Select "
                              "individually to display a detailed list of specifications and requirements. "
                              "Define all the required specifications in the text box.",
                   .back = colour::questionBlue,
                   .font = question,
                   .border = true,
                   .wordWrap = true});
  perfreq.declare({.at = {360, 3600, 2775, 255}, .caption = "Performance Requirements"});
  manucond.declare({.at = {360, 3960, 2775, 255}, .caption = "Manufacturing Conditions"});
  safereq.declare({.at = {360, 4320, 2775, 255}, .caption = "Safety Requirements"});
  Text3.declare(
      {.at = {120, 4800, 3540, 1695},
       .text = " Do the specifications conform to;    A- Customer's requirements            B- Production "
               "line requirements       C- Health & safety requirements      D- Design change specifications "
               "       E- Service and maintenance team           requirements.",
       .back = colour::questionBlue,
       .font = question,
       .multiLine = true,
       .wordWrap = true,
       .enabled = false,
       .question = true});
  // The answers stand beside the question.
  yes.declare(
      {.at = {3720, 5520, 735, 255}, .caption = "Yes", .back = colour::answerBlue, .answers = &Text3});
  // Left 3720 clears the question, which ends at 120 + 3540 = 3660.
  no.declare({.at = {3720, 5880, 735, 255}, .caption = "No", .back = colour::answerBlue, .answers = &Text3});
  Command2.declare({.at = {5280, 6240, 1440, 390}, .caption = "Continue", .font = heading});
  // Hidden in normal use, when Continue is the way on; Command1_Click hides it again when feedback
  // ends.
  Command1.declare({.at = {7320, 6240, 1215, 390}, .caption = "Resume", .font = heading, .visible = false});

  // The three groups share the right half of the window; at most one frame is shown.
  const auto frame = [&](const char* caption) {
    // The three frames get this same rectangle, which is why they start hidden and showGroup()
    // shows one at a time. The bottom, 6015, leaves the buttons at 6240 uncovered.
    return Decl{.at = {4800, 0, 4815, 6015},
                .caption = caption,
                .back = colour::grey,
                .font = heading,
                .visible = false};
  };
  // The user's specifications of a group, named as the group is.
  const auto specification = [](Frame& group, Rect at, const char* name) {
    // With a group set, the position counts from the frame's corner, not the window's: a box at
    // left 75 in a frame at 4800 appears at 4875. The accessible name is needed because the box
    // has no caption of its own.
    return Decl{.in = &group, .at = at, .multiLine = true, .vScroll = true, .accessibleName = name};
  };
  // A box of a diagram: a bordered label that explains itself when clicked.
  const auto box = [](Frame& group, Rect at, const char* caption, Rgb back, std::optional<Font> font,
                      Align align = Align::Center) {
    return Decl{.in = &group,
                .at = at,
                .caption = caption,
                .back = back,
                .font = font,
                .border = true,
                .align = align,
                .wordWrap = true};
  };
  const auto headingBox = [&](Frame& group, Rect at, const char* caption) {
    return box(group, at, caption, colour::headingPink, heading);
  };
  const auto itemBox = [&](Frame& group, Rect at, const char* caption, Align align = Align::Center) {
    return box(group, at, caption, colour::questionBlue, std::nullopt, align);
  };
  // The ends are given as x1, y1, x2, y2 within the frame. Width 2 is used for the trunk of a
  // diagram and the default 1 for its branches.
  const auto line = [](Frame& group, Segment ends, int width = 1) {
    return Decl{.in = &group, .line = ends, .lineWidth = width};
  };

  perfrm.declare(frame("Performance Requirements"));
  performtxt.declare(specification(perfrm, {75, 2625, 4650, 3315}, "Performance Requirements"));
  Label2.declare(headingBox(perfrm, {1350, 420, 2340, 330}, "Tolerance/ Accuracy"));
  Label1.declare(itemBox(perfrm, {150, 945, 975, 255}, "Dimension"));
  Label9.declare(itemBox(perfrm, {1950, 945, 1095, 255}, "Appearance"));
  Label3.declare(itemBox(perfrm, {3600, 945, 975, 255}, "Structural"));
  Label4.declare(itemBox(perfrm, {900, 1320, 1275, 495}, "Environmental Conditions"));
  Label8.declare(itemBox(perfrm, {2775, 1320, 1215, 495}, "Specific Requirements"));
  Label11.declare(headingBox(perfrm, {1575, 1920, 1935, 330}, " Quality   System"));
  Label6.declare(itemBox(perfrm, {240, 2370, 975, 255}, "Inspection"));
  Label7.declare(itemBox(perfrm, {3900, 2370, 735, 255}, "Control"));
  // The trunk runs at 795, 45 below the heading box, which ends at 750. The branches fall from it
  // into the boxes: those at 600, 2400 and 4125 reach the upper row, and those at 1500 and 3300
  // pass through the gaps between them to the lower row at 1320. Moving a box means moving its
  // line by hand, since the two are tied only by these numbers.
  Line1.declare(line(perfrm, {600, 795, 4125, 795}, 2));
  Line2.declare(line(perfrm, {600, 795, 600, 930}));
  Line3.declare(line(perfrm, {1500, 795, 1500, 1320}));
  Line4.declare(line(perfrm, {2400, 795, 2400, 930}));
  Line5.declare(line(perfrm, {3300, 795, 3300, 1320}));
  Line6.declare(line(perfrm, {4125, 795, 4125, 945}));
  Line7.declare(line(perfrm, {1575, 2220, 1200, 2370}));
  Line8.declare(line(perfrm, {3450, 2220, 3900, 2370}));

  manufrm.declare(frame("Manufacturing Conditions"));
  mancondtxt.declare(specification(manufrm, {75, 3000, 4680, 2940}, "Manufacturing Conditions"));
  Label5.declare(headingBox(manufrm, {975, 375, 3120, 330}, "Process, Facilities, Equipment"));
  Label13.declare(itemBox(manufrm, {525, 750, 855, 255}, "Prefitting", Align::Left));
  Label14.declare(itemBox(manufrm, {525, 1050, 2775, 255}, "Adherends, Surface Preparation"));
  Label15.declare(itemBox(manufrm, {525, 1350, 2535, 255}, "Adhesive Mixing, Dispensing"));
  Label16.declare(itemBox(manufrm, {525, 1650, 2655, 255}, "Assembling, Bonding , Jigging"));
  Label17.declare(itemBox(manufrm, {525, 1950, 1455, 255}, "Setting, Curing"));
  Label18.declare(itemBox(manufrm, {525, 2280, 2250, 255}, "Storage and Despatch", Align::Left));
  Label19.declare(headingBox(manufrm, {600, 2625, 1215, 330}, "Skill"));
  // A vertical trunk at 375 with a branch for each box, ending at 525 where the boxes begin. The
  // branches follow the rows, 300 apart: 875 meets Prefitting, which spans 750 to 1005, and 1175
  // meets the box below. The last, at 2325, joins the lower end of the trunk.
  Line9.declare(line(manufrm, {375, 525, 375, 2325}, 2));
  Line10.declare(line(manufrm, {375, 525, 975, 525}, 2));
  Line11.declare(line(manufrm, {375, 875, 525, 875}));
  Line12.declare(line(manufrm, {375, 1175, 525, 1175}));
  Line13.declare(line(manufrm, {375, 1475, 525, 1475}));
  Line14.declare(line(manufrm, {375, 1775, 525, 1775}));
  Line15.declare(line(manufrm, {375, 2075, 525, 2075}));
  Line16.declare(line(manufrm, {375, 2325, 525, 2325}));

  // This group has no tree: its boxes take the heading colour, are joined by no lines and still
  // explain themselves when clicked.
  const auto safetyBox = [&](Rect at, const char* caption) {
    return box(safefrm, at, caption, colour::headingPink, std::nullopt);
  };
  safefrm.declare(frame("Safety Requirements"));
  safetytxt.declare(specification(safefrm, {120, 1440, 4650, 4440}, "Safety Requirements"));
  Label20.declare(safetyBox({150, 450, 1065, 540}, "Working Atmosphere"));
  Label23.declare(safetyBox({1350, 450, 1065, 540}, "Biological Influences"));
  Label22.declare(safetyBox({2550, 450, 990, 540}, "Chemical Influences"));
  Label21.declare(safetyBox({3675, 450, 1065, 540}, "Fire Regulation"));
  Label24.declare(safetyBox({825, 1080, 1065, 315}, "Hygiene"));
  Label25.declare(safetyBox({3150, 1050, 1065, 315}, "Disposals"));

  perfreq.onClick = [this] { perfreq_Click(); };
  manucond.onClick = [this] { manucond_Click(); };
  safereq.onClick = [this] { safereq_Click(); };
  no.onClick = [this] { no_Click(); };
  yes.onClick = [this] { yes_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };

  // Each box of the diagrams explains what to write about it; the headings only group.
  const auto explains = [this](Label& item, std::string advice) {
    // The advice is moved into the handler, which then owns its text; the parameter itself is gone
    // once explains() returns. Taking std::string lets the caller pass either kind of constant,
    // joined or plain.
    item.onClick = [this, advice = std::move(advice)] { app().info(advice); };
  };
  explains(Label1, kDimension);
  // Label numbers do not follow the screen order, so pair each one by the caption declared above:
  // Label9 is Appearance, between Dimension and Structural.
  explains(Label9, kAppearance);
  explains(Label3, kStructural);
  explains(Label4, kEnvironment);
  explains(Label8, kSpecific);
  explains(Label6, kInspection);
  explains(Label7, kControl);
  explains(Label13, kPrefitting);
  explains(Label14, kAdherends);
  explains(Label15, kMixing);
  explains(Label16, kAssembling);
  explains(Label17, kCuring);
  explains(Label18, kStorage);
  // Skill is drawn as a heading but has no items below it, so it explains itself; Label2, Label5
  // and Label11 have no handler.
  explains(Label19, kSkill);
  explains(Label20, kAtmosphere);
  explains(Label21, kFire);
  explains(Label22, kChemical);
  explains(Label23, kBiological);
  explains(Label24, kHygiene);
  explains(Label25, kDisposals);
}

void Fqdsr::load() { Text1.setText(kIntroduction); }

// Shows the chosen frame and hides the other two by comparing addresses: for manufrm the loop sets
// false, true, false. The group must therefore be one of these three members; another frame would
// leave them all hidden. The text box has to lie inside that group, because it receives the focus
// and the other frames are hidden by then. Nothing here clears a text, so switching groups does
// not discard what was typed.
void Fqdsr::showGroup(Frame& group, TextBox& text) {
  for (Frame* frame : {&perfrm, &manufrm, &safefrm}) frame->setVisible(frame == &group);
  text.setFocus();
}

void Fqdsr::perfreq_Click() { showGroup(perfrm, performtxt); }

void Fqdsr::manucond_Click() { showGroup(manufrm, mancondtxt); }

void Fqdsr::safereq_Click() { showGroup(safefrm, safetytxt); }

// Advises only: the user stays here, and neither the completed list nor the next session changes.
void Fqdsr::no_Click() { app().info(kResolveAfterNo); }

// "Yes" returns the user to the first session that sent them here; when none did, it
// completes the session.
void Fqdsr::yes_Click() {
  // The order sets the priority, and one branch runs. With Check19 on Fqdvd and Check10 on
  // Fqddesin both checked, only the first counts and Design is not added to the completed list;
  // Command1_Click would handle both.
  if (app().form<Fqdvd>().Check19.checked()) {
    app().info(kConformity);
    app().show<Fqdvd>();
    app().info(kAnswerQuestion4);
  } else if (app().form<Fqddesin>().Check10.checked()) {
    // Goes forward rather than back: a change that began in Design finishes it, so Verification of
    // Design opens and Design is listed as completed.
    app().show<Fqdvd>();
    app().info(kDesignCompleted);
    appendCompleted(app(), "Design");
    setNextSession(app(), "Verification of Design");
  } else if (app().form<Fqpfit>().Check2.checked()) {
    // The completed list and the next session are left alone, as on the Check19 path: the user
    // only resumes a session that was interrupted.
    app().show<Fqpfit>();
    app().info(kAnswerQuestion1);
  } else {
    app().info(kCompleted);
    app().show<Fqdssm>();
    // The ordinary way on uses restartCompleted, not the appendCompleted of the Check10 path. The
    // same pair of calls stands in Command2_Click, so change both together.
    restartCompleted(app(), "Specification Review");
    setNextSession(app(), "Selection of Materials");
  }
}

void Fqdsr::Command2_Click() {
  // Both questions are worded so that yes means go on: with Yes checked the user confirms
  // conformity, otherwise the user accepts continuing without it.
  const bool confirmed = app().ask(kTitle, yes.checked() ? kConforms : kDoesNotConform);
  if (confirmed) {
    app().show<Fqdssm>();
    restartCompleted(app(), "Specification Review");
    setNextSession(app(), "Selection of Materials");
  } else {
    app().info(kResolve);
  }
  app().form<MdiMain>().qdsm.setChecked(true);
}

// Returns the user to every session that sent them here, then leaves feedback mode.
void Fqdsr::Command1_Click() {
  // Three separate tests, not a chain as in yes_Click, so several can run in one click. If all
  // three boxes are checked, Design is completed first, then Fqdvd is shown again for its question
  // 4, and Fqpfit is shown last.
  if (app().form<Fqddesin>().Check10.checked()) {
    app().info(kConformity);
    app().show<Fqdvd>();
    app().info(kDesignCompleted);
    appendCompleted(app(), "Design");
    setNextSession(app(), "Verification of Design");
  }
  if (app().form<Fqdvd>().Check19.checked()) {
    app().info(kConformity);
    app().show<Fqdvd>();
    app().info(kAnswerQuestion4);
  }
  if (app().form<Fqpfit>().Check2.checked()) {
    app().info(kConformity);
    app().show<Fqpfit>();
    app().info(kPrefittingQuestion1);
  }
  // Runs even when none of the three boxes was checked: Resume disappears and Continue can be used
  // again.
  Command1.setVisible(false);
  Command2.setEnabled(true);
}

}  // namespace kormist
