/*
 * Runs the last design session as a chain of check boxes whose click handlers give advice, change
 * which later choices can be seen, or leave the window. The constructor lays out the questions and
 * wires the handlers; load then fills the introduction and takes one line from the Design form.
 * The answers are kept nowhere but in the boxes themselves, so a box left set still counts when
 * "Continue" tests it later. There are two ways out: startManufacturing completes the session, and
 * enterFeedback sends the user back to an earlier one. Questions 5 and 6 depend on the answers
 * before them and come up through reveal.
 */
#include "design/fqdvd.h"

#include <array>

#include "app/session.h"
#include "app/session_kit.h"
#include "design/fcorract.h"
#include "design/fqddesin.h"
#include "design/fqdsr.h"
#include "design/fqdssm.h"
#include "design/fvdmc.h"
#include "design/vdoput.h"

namespace kormist {

using namespace forms;

namespace {

// The introduction.
const std::string kIntroduction = joinLines({
    " The design process should produce the technical information for purchasing, production/operation, "
    "inspection, maintenance, etc., in a clear and comprehensive manner. This is usually manifested in form "
    "of a manufacturing specification set with the rational values and tolerance limits. The objective of "
    "this section is to ensure that the design meets the requirements specified and progress is being made "
    "towards the objectives. The design output is classified into six sub-sections:",
    "  1- Features of Joint",
    "  2- Selection, Storage & Dispatch of Materials",
    "  3- Production/ Operation Instructions",
    "  4- Machinery & Equipment",
    "  5- Quality Control & Inspection",
    "  6- Service & Maintenance",
});

// The menu names quoted in this and the following messages have to match the "Help" item captions
// declared in the header; renaming an item there means changing the text here.
constexpr const char* kOutputUndefined =
    " The Design Output has to be defined. For further information click on \"Design Output\"  from \"Help\" "
    "in the session's Menu.";
constexpr const char* kOutputChecklist =
    " To ensure that the appropriate set of the design requirements are slected, use \"Design output\" from "
    "\"Help\"  as a checklist. Should you find the defined output satisfactory, go to the next question. "
    "Otherwise, define a new set of design requirements.";
constexpr const char* kMethodHelp =
    " For further information on these methods, select \"Method of Control\" from \"Help\" in the session's "
    "Menu. Otherwise, go to the next question.";
constexpr const char* kSectionCompleted = "This section is now completed.";
// Advice for "No" on question 5; the longer text below is for "Yes". Both point to the same menu
// item.
constexpr const char* kSeeCorrectiveAction =
    " Select \"Corrective Action\" from \"Help\" in the session's Menu.";
constexpr const char* kTakeCorrectiveAction =
    "To make sure that an appropriate corrective action has been taken use the information package which is "
    "available in \"Corrective Action\" from \"Help\" in the session's Menu. When an appropriate corrective "
    "action is taken, go to the next question.";
// The RESUME button it names belongs to the session the user is sent back to, as this window has
// none.
constexpr const char* kMakeChanges =
    "Enter the necessary changes and adjust the relevant sections accordingly. When the adjustment is "
    "completed press the RESUME button.";
constexpr const char* kCompleted = "The verification of Design has just been completed.";
constexpr const char* kNotCompletedTitle = "Procedural Instruction";
constexpr const char* kNotCompleted =
    "The Verification of Design session has not been completed yet. Do you want to continue with this "
    "session?";
constexpr const char* kAnswerAll =
    "Answer all the required questions and follow the instructions as they are displayed on the screen.";

// The Design session's assessment methods, in the order they are tested.
struct Assessment {
  // A pointer to member, not to a live box: the table can be constexpr and is applied to the
  // Design form only when load runs.
  CheckBox Fqddesin::*box;
  const char* line;
};
constexpr std::array<Assessment, 4> kAssessments = {{
    {&Fqddesin::qfd, "Design is assessed by: QFD"},
    {&Fqddesin::tagu, "Design is assessed by: Taguchi Method"},
    {&Fqddesin::fmea, "Design is assessed by: FMEA"},
    {&Fqddesin::dfma, "Design is assessed by: DFMA"},
}};

}  // namespace

// Positions read left, top, width, height. The questions stand in two columns, the left from 120
// to 5055 (120 + 4935) and the right ending at 10095 (5175 + 4920), inside a width of 10140.
// Moving a question box means moving its answers too, because their positions are given in the
// same form coordinates and not relative to the box.
Fqdvd::Fqdvd(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Verification of Design",
           .at = {0, 0, 10140, 6090},
           .back = colour::grey,
           .font = timesNewRoman(8.25)});

  const Font questionFont = timesNewRoman(10.5);
  // The boxes of question 2, one for each sub-section of the introduction.
  const auto subSection = [&](int left, const char* caption) {
    // Only the left edge and the caption vary, so the six boxes share one row inside the box of
    // question 2.
    return rows::option(Text3, {left, 5640, 375, 255}, caption, -1, true);
  };

  Text1.declare(rows::introduction("Introduction", {120, 75, 4935, 3540}, questionFont, -1));
  // Disabled because only code writes to it: load sets the assessment line and methodChosen adds
  // the verification lines, which is why it has to be multi-line.
  Text5.declare({.at = {120, 3675, 4935, 420},
                 .back = colour::paleGrey,
                 .font = questionFont,
                 .multiLine = true,
                 .enabled = false,
                 .accessibleName = "Assessment and verification"});

  Text2.declare(rows::question({120, 4125, 4935, 690},
                               " 1- Is a complete list of the design output available?", questionFont, -1,
                               true));
  Check2.declare(rows::answer(Text2, {720, 4440, 615, 255}, "Yes", -1, true));
  Check1.declare(rows::answer(Text2, {3840, 4440, 615, 255}, "No", -1, true));

  Text3.declare(
      rows::question({120, 4950, 4935, 1065},
                     " 2- What is innovative about this design? ( Use the mentioned sub-section in the "
                     "introductory text.)",
                     questionFont, -1, true));
  // The boxes step by 480 and are 375 wide, which leaves a gap of 105: the first ends at 1095 and
  // the second starts at 1200.
  Check3.declare(subSection(720, "1"));
  Check4.declare(subSection(1200, "2"));
  Check5.declare(subSection(1680, "3"));
  Check6.declare(subSection(2160, "4"));
  Check7.declare(subSection(2640, "5"));
  Check8.declare(subSection(3120, "6"));
  Command2.declare({.at = {3720, 5520, 1215, 375}, .caption = "Reset"});

  Text4.declare(rows::question({5175, 75, 4920, 1140}, " 3- What method is used to verify the design?",
                               questionFont, -1, true));
  // The four methods form a two by two grid. The numbers do not follow the positions: Check17 is
  // at the lower left and Check16 at the lower right.
  Check14.declare(rows::option(Text4, {5280, 480, 1815, 255}, "Qualification Test", -1, true));
  Check15.declare(rows::option(Text4, {7440, 480, 2220, 255}, "Alternative Calculation", -1, true));
  Check17.declare(rows::option(Text4, {5280, 840, 1815, 255}, "Design Review", -1, true));
  Check16.declare(rows::option(Text4, {7440, 840, 2220, 255}, "Comparison Method", -1, true));

  Text8.declare(rows::question({5175, 1500, 4920, 975},
                               " 4- Has any design change been submitted when        the verification of the "
                               "design has been finalised?",
                               questionFont, -1, true));
  Check11.declare(rows::answer(Text8, {5400, 2040, 615, 255}, "Yes", -1, true));
  Check10.declare(rows::answer(Text8, {8520, 2040, 615, 255}, "No", -1, true));

  // Question 5 and its two answers pass false where questions 1 to 4 pass true; revealQuestion5
  // brings them up once a design change is reported.
  Text9.declare(rows::question({5160, 2640, 4935, 990},
                               " 5- Has it been decided that how the design change     is to be implemented?",
                               questionFont, -1, false));
  Check13.declare(rows::answer(Text9, {5400, 3240, 615, 255}, "Yes", -1, false));
  Check12.declare(rows::answer(Text9, {8550, 3240, 615, 255}, "No", -1, false));

  // Held back in the same way until question 5 has been answered, with either answer.
  Text6.declare(rows::question({5160, 3750, 4935, 1095}, " 6- What the design changes are concerned about?",
                               questionFont, -1, false));
  Check18.declare(
      rows::option(Text6, {5400, 4080, 3255, 255}, "Re-setting Materials' Specifications", -1, false));
  Check19.declare(rows::option(Text6, {5400, 4440, 2895, 255}, "Resetting Other Specifications", -1, false));

  Command1.declare({.at = {6720, 5160, 1845, 405}, .caption = "Continue", .font = timesNewRoman(12.75)});

  // Check3 and Check4 get no handler, as their sub-sections leave the methods of question 3 alone.
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Check7.onClick = [this] { Check7_Click(); };
  Check8.onClick = [this] { Check8_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Check14.onClick = [this] { Check14_Click(); };
  Check15.onClick = [this] { Check15_Click(); };
  Check16.onClick = [this] { Check16_Click(); };
  Check17.onClick = [this] { Check17_Click(); };
  Check10.onClick = [this] { Check10_Click(); };
  Check11.onClick = [this] { Check11_Click(); };
  Check12.onClick = [this] { Check12_Click(); };
  Check13.onClick = [this] { Check13_Click(); };
  Check18.onClick = [this] { Check18_Click(); };
  Check19.onClick = [this] { Check19_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  vdmnudo.onClick = [this] { vdmnudo_Click(); };
  vdmnumc.onClick = [this] { vdmnumc_Click(); };
  vdmnuca.onClick = [this] { vdmnuca_Click(); };
  mnuHide.onClick = [this] { mnuHide_Click(); };
}

// The assessment line is taken from the Design session once, when this window is
// created; the last method checked in the order of kAssessments wins.
void Fqdvd::load() {
  Text1.setText(kIntroduction);
  Fqddesin& design = app().form<Fqddesin>();
  // Each match replaces the whole text instead of adding to it. With QFD and FMEA both checked,
  // the QFD line is written first and then overwritten, leaving "Design is assessed by: FMEA".
  // With none checked, the box is not touched.
  for (const Assessment& method : kAssessments)
    if ((design.*method.box).checked()) Text5.setText(method.line);
}

void Fqdvd::Check1_Click() { app().info(kOutputUndefined); }

void Fqdvd::Check2_Click() { app().info(kOutputChecklist); }

// Sub-sections "3" to "6" rule out some verification methods; "1" and "2" rule out none.
void Fqdvd::Check5_Click() { Check15.setVisible(false); }
void Fqdvd::Check6_Click() { hideTestAndCalculation(); }
void Fqdvd::Check7_Click() { hideTestAndCalculation(); }
void Fqdvd::Check8_Click() { hideTestAndCalculation(); }

// Leaves Comparison Method and Design Review to choose from. Only the visibility changes, not the
// check marks, and Command2_Click is the one place that shows the two boxes again.
void Fqdvd::hideTestAndCalculation() {
  Check14.setVisible(false);
  Check15.setVisible(false);
}

// Clears the sub-sections (each cleared box runs its own handler) and brings back every
// verification method, leaving their answers as they were.
void Fqdvd::Command2_Click() {
  for (CheckBox* box : {&Check3, &Check4, &Check5, &Check6, &Check7, &Check8}) box->setValue(0);
  // This has to follow the loop: the handlers of the cleared boxes hide these same two methods, so
  // showing them first would let the loop hide them again. The other two methods are never hidden
  // and need nothing here.
  Check14.setVisible(true);
  Check15.setVisible(true);
}

// Every click on a method, also one that clears it, adds its line.
void Fqdvd::Check14_Click() { methodChosen("Design is verified by: Qualification Test"); }
void Fqdvd::Check15_Click() { methodChosen("Design is verified by: Alternative Calculation"); }
void Fqdvd::Check16_Click() { methodChosen("Design is verified by: Comparison Method"); }
void Fqdvd::Check17_Click() { methodChosen("Design is verified by: Design Review"); }

// Appends, so the assessment line from load stays on top. With QFD assessed and Design Review
// clicked, the box reads "Design is assessed by: QFD" and, below it, "Design is verified by:
// Design Review".
void Fqdvd::methodChosen(const char* verificationLine) {
  app().info(kMethodHelp);
  Text5.setText(Text5.text() + "\r\n" + verificationLine);
}

// No design change after the verification: the session is complete.
void Fqdvd::Check10_Click() {
  // The handler also runs when the box is cleared, and taking the answer back must not complete
  // the session.
  if (!Check10.checked()) return;
  app().info(kSectionCompleted);
  startManufacturing();
}

void Fqdvd::Check11_Click() { revealQuestion5(); }

// Both answers to question 5 lead on to question 6; they differ only in the advice shown first.
void Fqdvd::Check12_Click() {
  app().info(kSeeCorrectiveAction);
  revealQuestion6();
}

void Fqdvd::Check13_Click() {
  app().info(kTakeCorrectiveAction);
  revealQuestion6();
}

void Fqdvd::revealQuestion5() { reveal({&Text9, &Check12, &Check13}); }

void Fqdvd::revealQuestion6() { reveal({&Text6, &Check18, &Check19}); }

// The flags stay set: Selection of Materials and Specification Review test them on
// "Resume", and "Continue" here counts them as a completed session.
void Fqdvd::Check18_Click() {
  // The feedback starts before the message, which tells the user what to do in the session just
  // entered.
  enterFeedback(app(), app().form<Fqdssm>());
  app().info(kMakeChanges);
}

// Same course as Check18_Click, but to Specification Review, for changes that do not concern the
// materials.
void Fqdvd::Check19_Click() {
  enterFeedback(app(), app().form<Fqdsr>());
  app().info(kMakeChanges);
}

void Fqdvd::Command1_Click() {
  // One of the three flags is enough: Check10 means no change was submitted, the other two that a
  // change was sent back. After a return from Selection of Materials, for example, Check18 is
  // still set and "Continue" goes straight on to manufacturing. Questions 1 to 3 are not tested.
  if (Check10.checked() || Check18.checked() || Check19.checked()) {
    app().info(kCompleted);
    startManufacturing();
    return;
  }
  // Either answer leaves the user in this window; "Yes" only adds the instruction to answer the
  // questions.
  if (app().message({.text = kNotCompleted,
                     .title = kNotCompletedTitle,
                     .buttons = Buttons::YesNo,
                     .icon = Icon::None,
                     .defaultButton = Answer::Yes}) == Answer::Yes)
    app().info(kAnswerAll);
}

// The first manufacturing stage selected follows; Assembly is never removed.
void Fqdvd::startManufacturing() {
  // Reached both from "No" on question 4 and from "Continue". The next session is worked out at
  // this moment, so it follows the manufacturing stages as they are selected now.
  completeSession(app(), "Verification of Design", firstManufacturingSession(app()));
}

// The reference windows are modal, so each has to be closed before the questions can be continued.
void Fqdvd::vdmnudo_Click() { app().showModal(app().form<Vdoput>()); }
void Fqdvd::vdmnumc_Click() { app().showModal(app().form<Fvdmc>()); }
void Fqdvd::vdmnuca_Click() { app().showModal(app().form<Fcorract>()); }

// The window stays open behind the other sessions.
void Fqdvd::mnuHide_Click() { app().sendToBack(*this); }

}  // namespace kormist
