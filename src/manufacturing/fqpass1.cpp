/*
 * Lays out the second Assembly page and runs its six questions, which appear step by step as the
 * answers come in. The click handlers show advice and reveal the next question, while the four
 * option buttons are reduced to one optional combination that picks the advice for questions 2, 3
 * and 4 from a single table. Answering "Yes" to question 3 hands over to the bonding control
 * window. The session ends through complete(), reached by "Yes" to question 4, by "Yes" to
 * question 6 or by Continue, and Continue also reads the answers still held in page 1's window.
 */
#include "manufacturing/fqpass1.h"

#include "app/session_kit.h"
#include "manufacturing/fbndctl.h"
#include "manufacturing/fqpass.h"

namespace kormist {

using namespace forms;

namespace {

// The Information Box: what to check the bonding requirements against.
const std::string kInformationBox = joinLines({
    "These are the major aspects of bonding which may have some effect on the quality of a joint:",
    "1- Assembly Methods.",
    "2- Component position.",
    "3- Sequence of a multiple joint assembly process.",
    "4- Bonding pressure, use of appropriate fixtures.",
    "5- Post-Bonding treatment.",
    "6- Handling of the assembled component.",
    "7- Maintenance of the assembling equipment.",
    "Go to the next question when you finish with this section.",
});

// load() puts this text into Text7, under the heading "Corrective Action Requirements".
// kFollowCorrectiveActions refers the user to the box by that heading, so the caption of Label3
// and that message have to change together.
const std::string kCorrectiveActions = joinLines({
    "When a quality control system is applied to an activity or series of activities, a corrective action "
    "may be required on occasion. These actions are taken to readjust the system:",
    "",
    "1- Design Change: Basically this action refers to a change in processing activities, use of different "
    "tools or equipment, a new set of specifications (tolerance limits) or implementation of a different "
    "quality control method.",
    "",
    "2- Rework: This is for bonding applications where either adhesive is applied incorrectly or the parts "
    "to be bonded are misplaced. In the either case it is necessary to work out how to dissemble the bonded "
    "parts and how to remove the applied adhesive from the bond area. The surfaces of the reworked joint may "
    "need to be treated. Cost efficiency is an important factor in selection of this action.",
    "",
    "3- Reject: This should be considered as a last resort. Rejection may not imply a total waste since "
    "concessionary use of the component / product or downgrading are possible.",
});

// Shown for "No" to question 1; kCheckRequirements is its counterpart for "Yes". Both name the box
// by the caption of Label1.
constexpr const char* kDefineRequirements =
    " Use the \"Information Box\" to define the necessary requirements.";
constexpr const char* kCheckRequirements =
    " Use the \"Information Box\" as a checklist and ensure that a right set of the requirements has been "
    "defined.";

// The "i" button: what high and low rate and mechanisation mean.
const std::string kRateAndMechanisation = joinLines({
    "The following assumptions are made with regard to Production Rate;",
    "High production rate> 10 joints/hour.",
    "Low production rate< 10 joints/hour.",
    "The quality related features of the different levels of mechanisation can be summarised as follows:",
    "High level of mechanisation:",
    " 1-Pre-qualified procedures,",
    " 2-On-line measurement and process control.",
    "Low level of mechanisation:",
    " 1-Training,",
    " 2-Inspection and",
    " 3-Pre-qualified procedures.",
});

// Opens the selected and noControl texts of the table, except the Low/Low noControl text, which
// spells out its own opening with a semicolon. A change of wording here does not reach that entry.
constexpr const char* kRecommended = "The following quality control methods are recommended:";
// Closes the noControl texts of High/High and High/Low. The two Low rate entries use
// kAnswerYesToThe, which differs by one word.
constexpr const char* kAnswerYes =
    "Remember to answer \"Yes\" to question 3 after selecting the appropriate control method.";
constexpr const char* kAnswerYesToThe =
    "Remember to answer \"Yes\" to the question 3 after selecting the appropriate control method.";
// Already ends with the sentence of kRecommended, so the unsatisfactory entries that start with it
// go straight on to the numbered methods. Low/Low has its own wording of this opening in the
// table.
constexpr const char* kAlteration =
    " Some alteration in the quality system may be required. Go back to the design section and modify the "
    "relevant section.The following quality control methods are recommended:";

// The list number is part of each of these strings, so a method fits one position only.
// kSpcOnPositioning and kVisualControlWithJigs are alternatives for the second line, kIllustrated
// and kSpcOnPressure for the third. Moving one to another position would break the numbering that
// the user sees.
constexpr const char* kTrained = "1- Trained staff.";
constexpr const char* kSpcOnPositioning =
    "2- SPC on \"Positioning\",\"Bonding Pressure\" and \"Order of Assembly\".";
constexpr const char* kIllustrated =
    "3- Well documented, well illustrated, step by step and clearly displayed instructions.";
constexpr const char* kVisualControlWithJigs =
    "2- Visual Control; to ensure that the matching parts are positioned correctly, assembled in the right "
    "order and fixed together under the correct pressure, i.e. use of jigs.";
constexpr const char* kSpcOnPressure = "3- SPC on bonding pressure, time/ temperature.";

// One entry per combination, production rate first and mechanisation second, with three texts:
// selected for question 2, noControl for "No" to question 3 and unsatisfactory for "No" to
// question 4. For High/Low, the first two recommend visual control with jigs as method 2, while
// unsatisfactory replaces it with SPC on positioning and keeps SPC on pressure as method 3. For
// High/High the three methods stay the same and just the opening and the closing reminder vary.
// Designated initialisers must follow the order in which the members are declared.
const RecommendationTable kRecommendations = {
    {Combination::HighHigh,
     {.selected = joinLines({
          kRecommended,
          kTrained,
          kSpcOnPositioning,
          kIllustrated,
      }),
      .noControl = joinLines({
          kRecommended,
          kTrained,
          kSpcOnPositioning,
          kIllustrated,
          kAnswerYes,
      }),
      .unsatisfactory = joinLines({
          kAlteration,
          kTrained,
          kSpcOnPositioning,
          kIllustrated,
      })}},
    {Combination::HighLow,
     {.selected = joinLines({
          kRecommended,
          "1- Trained staff,",
          kVisualControlWithJigs,
          kSpcOnPressure,
      }),
      .noControl = joinLines({
          kRecommended,
          "1- Trained staff,",
          kVisualControlWithJigs,
          kSpcOnPressure,
          kAnswerYes,
      }),
      .unsatisfactory = joinLines({
          kAlteration,
          kTrained,
          kSpcOnPositioning,
          kSpcOnPressure,
      })}},
    {Combination::LowHigh,
     {.selected = joinLines({
          kRecommended,
          kTrained,
          "2-Visual control; to ensure that the matching parts are positioned correctly, assembled in "
          "the right order and fixed together under the correct pressure, i.e. use of jigs.",
          kIllustrated,
      }),
      .noControl = joinLines({
          kRecommended,
          kTrained,
          "2-Visual control; to ensure that the matching parts are positioned correctly, assembled in "
          "the right order and fixed together under the correct pressure, i.e. use of jigs.",
          kIllustrated,
          kAnswerYesToThe,
      }),
      .unsatisfactory = joinLines({
          kAlteration,
          kTrained,
          "2-Visual Control; to ensure that the matching parts are positioned correctly, assembled in "
          "the right order and fixed together under the correct pressure, i.e. use of jigs.",
          kIllustrated,
      })}},
    {Combination::LowLow,
     {.selected = joinLines({
          kRecommended,
          kTrained,
          "2- Visual control to ensure that the matching parts are positioned correctly, assembled in "
          "the right order and fixed together under the correct pressure, i.e. use of jigs.",
          kIllustrated,
      }),
      .noControl = joinLines({
          "The following quality control methods are recommended;",
          "1- Trained staff,",
          "2- Visual control to ensure that the matching parts are positioned correctly and in right "
          "order,",
          "3- Well documented, well illustrated and clearly displayed instructions,",
          "4- Control on bonding pressure,i.e. use of jigs.",
          kAnswerYesToThe,
      }),
      .unsatisfactory = joinLines({
          "Some alteration in the quality system may be required. Go back to the design section and "
          "modify the relevant section. The following quality control methods are recommended:",
          kTrained,
          kVisualControlWithJigs,
          kIllustrated,
      })}},
};

constexpr const char* kCompleted = "The Assembly session has just been completed.";
// Shown for "Yes" to question 5, just before question 6 is revealed.
constexpr const char* kFollowCorrectiveActions =
    "Follow the recommendations presented in the \"Corrective Action Requirements\" information box.";
// Shown for "No" to question 5; kOtherActions is the advice for "No" to question 6.
constexpr const char* kUnsuitableTool =
    "Continuous use of an unsuitable QC tool may have a damaging effect on the quality of the joint or the "
    "final product. Take an appropriate action. Use the Corrective Action Text File for further advice.";
constexpr const char* kOtherActions =
    "Apply the other corrective actions mentioned in the recommandation file. If for any reason these "
    "actions are not suitable for this application some alteration in the original design may be necessary.";
// Asked by Continue when question 6 has an answer but page 1 lacks the answers it needs. Agreeing
// leads to kAnswerAll.
constexpr const char* kNotCompleted =
    "The Assembly session has not been completed yet. Do you want to continue with this session?";
constexpr const char* kAnswerAll =
    "Answer all the required questions and follow the instructions as they are displayed on the screen.";

// An option button of question 2: the button to the left of its caption.
Decl optionRow(Control& question, Rect at, const char* caption, int tab) {
  // The row starts hidden because question 2 appears only after "Yes" to question 1. The answers
  // pointer ties the button to its question, so the question has to be a control that lives as
  // long as the button, as two members of one form do.
  return {.at = at,
          .caption = caption,
          .back = colour::answerBlue,
          .visible = false,
          .tab = tab,
          .answers = &question};
}

// A label over one of the two information boxes.
Decl headingRow(Rect at, const char* caption, int tab) {
  // Sets no visibility, unlike optionRow, and no handler on this page reveals these labels.
  return {.at = at, .caption = caption, .back = colour::grey, .font = timesNewRoman(12), .tab = tab};
}

}  // namespace

// Declares the window, then its controls, then connects the handlers. The closing true or false of
// the question and answer rows follows the course of the questions: true for question 1, which
// nothing has to reveal, and false for the later ones. A new question needs false here and a place
// in the reveal() call of the answer leading to it.
Fqpass1::Fqpass1(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Assembly (Page 2 of 2)",
           .at = {0, 0, 10485, 6735},
           .back = colour::grey,
           .font = timesNewRoman(9)});

  const Font text = timesNewRoman(10.5);
  Label2.declare({.at = {240, 0, 2055, 375},
                  .caption = "2- Bonding Method",
                  .back = colour::headingPink,
                  .font = timesNewRoman(12),
                  .border = true,
                  .tab = 9});
  Text2.declare(
      rows::question({120, 480, 4140, 735}, " 1- Have the requirements been defined?", text, 0, true));
  // The tab number is independent of the order of declaration: here "No" has 1 and "Yes" has 2,
  // while in question 3 "Yes" has 7 and "No" has 8.
  Check2.declare(rows::answer(Text2, {360, 840, 615, 255}, "Yes", 2, true));
  Check1.declare(rows::answer(Text2, {2880, 840, 615, 255}, "No", 1, true));
  Text4.declare(rows::question({120, 1320, 4140, 1335},
                               " 2- What are the production rate / level of mechanisation?", text, 5, false));
  optlolo.declare(optionRow(Text4, {360, 1920, 1095, 255}, "Low/Low", 16));
  opthihi.declare(optionRow(Text4, {2280, 1920, 1215, 255}, "High/High", 17));
  optlohi.declare(optionRow(Text4, {375, 2280, 1095, 255}, "Low/High", 18));
  opthilo.declare(optionRow(Text4, {2280, 2280, 1215, 255}, "High/Low", 19));
  Font italic = timesNewRoman(24);
  italic.italic = true;
  // Fits between the two columns of options: the left one ends at 360 + 1095 = 1455, the button
  // covers 1575 to 2190 and the right one begins at 2280. A wider caption on the left would need
  // this button moved.
  info.declare({.at = {1575, 2040, 615, 540}, .caption = "i", .font = italic, .visible = false, .tab = 26});
  Text5.declare(rows::question({120, 2760, 4140, 975},
                               " 3- Has any quality control been applied to this process?", text, 6, false));
  Check5.declare(rows::answer(Text5, {375, 3360, 615, 255}, "Yes", 7, false));
  Check6.declare(rows::answer(Text5, {2880, 3360, 615, 255}, "No", 8, false));
  // Control numbers do not follow question numbers. Question 4 is Text1 and question 5 is Text6,
  // whose "Yes" is Check10 and "No" is Check9; in question 6 "Yes" is Check4 and "No" is Check3.
  Text1.declare(rows::question({120, 3780, 4140, 930},
                               " 4- Does the applied quality control system provide a satisfactory result?",
                               text, 10, false));
  Check7.declare(rows::answer(Text1, {375, 4395, 615, 255}, "Yes", 11, false));
  Check8.declare(rows::answer(Text1, {2880, 4395, 615, 255}, "No", 12, false));
  Text6.declare(
      rows::question({120, 4800, 4140, 735}, " 5- Has any corrective action been taken?", text, 13, false));
  Check10.declare(rows::answer(Text6, {375, 5160, 615, 255}, "Yes", 15, false));
  Check9.declare(rows::answer(Text6, {2880, 5160, 615, 255}, "No", 14, false));
  Text8.declare(
      rows::question({120, 5640, 4140, 735}, " 6- Does  the  applied  action  work ?", text, 27, false));
  Check4.declare(rows::answer(Text8, {360, 6000, 615, 255}, "Yes", 29, false));
  Check3.declare(rows::answer(Text8, {2880, 6000, 615, 255}, "No", 28, false));
  Label1.declare(headingRow({5640, 0, 1815, 375}, "Information Box", 4));
  // Starts hidden; either answer to question 1 reveals it.
  Text3.declare(rows::introduction({4440, 240, 5670, 1725}, text, 3, false));
  Label3.declare(headingRow({5025, 1950, 3375, 375}, "Corrective Action Requirements", 20));
  Text7.declare(rows::introduction({4470, 2280, 5670, 1665}, text, 21));
  // No handler of this page writes bondctl or bondrcd; their contents come from the bonding
  // control window.
  bondctl.declare({.at = {4440, 4080, 5700, 855},
                   .multiLine = true,
                   .vScroll = true,
                   .tab = 25,
                   .accessibleName = rows::kControlText});
  bondrcd.declare({.at = {4440, 5040, 5655, 855},
                   .multiLine = true,
                   .vScroll = true,
                   .tab = 24,
                   .accessibleName = rows::kRecordText});
  Command2.declare(
      {.at = {6240, 6240, 1590, 375}, .caption = "Previous Page", .font = timesNewRoman(12), .tab = 23});
  Command1.declare(
      {.at = {8400, 6240, 1590, 375}, .caption = "Continue", .font = timesNewRoman(12.75), .tab = 22});

  // The handlers capture this, so the form must stay at the same address for as long as its
  // controls can raise clicks.
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  info.onClick = [this] { info_Click(); };
  // One handler serves the four buttons because it asks combination() which of them is selected.
  for (OptionButton* option : {&opthihi, &opthilo, &optlohi, &optlolo})
    option->onClick = [this] { option_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Check7.onClick = [this] { Check7_Click(); };
  Check8.onClick = [this] { Check8_Click(); };
  Check9.onClick = [this] { Check9_Click(); };
  Check10.onClick = [this] { Check10_Click(); };
  Check3.onClick = [this] { Check3_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Fqpass1::load() {
  Text3.setText(kInformationBox);
  Text7.setText(kCorrectiveActions);
}

// Read from the buttons at each call and not stored, so advice given at questions 3 and 4 follows
// a later change at question 2. The four buttons have the same type, so the compiler would not
// notice if two were swapped here.
std::optional<Combination> Fqpass1::combination() const {
  return CombinationOptions{opthihi, opthilo, optlohi, optlolo}.chosen();
}

// The Yes and No boxes act on every click, checking or unchecking.
void Fqpass1::Check1_Click() {
  // Question 2 is not revealed here: the user defines the requirements first and then answers
  // "Yes".
  app().info(kDefineRequirements);
  reveal({&Text3});
}

// Reveals Text3 as well, since the user may answer "Yes" without having clicked "No" before.
void Fqpass1::Check2_Click() {
  app().info(kCheckRequirements);
  reveal({&Text3, &Text4, &optlolo, &optlohi, &opthihi, &opthilo, &info});
}

void Fqpass1::info_Click() { app().info(kRateAndMechanisation); }

// Runs when one of the four options becomes selected.
void Fqpass1::option_Click() {
  if (auto text = recommendation(kRecommendations, combination(), &Recommendations::selected))
    app().info(*text);
  // Stands outside the if, so question 3 appears even when no text was found for the selection.
  reveal({&Text5, &Check5, &Check6});
}

// Reveals nothing itself. A further click on the box opens the control window again.
void Fqpass1::Check5_Click() { app().showModal(app().form<Fbndctl>()); }

// Only a recommendation: question 4 comes with the control window's OK.
void Fqpass1::Check6_Click() {
  // The noControl texts end by asking for "Yes" to question 3, which is the way on to question 4.
  if (auto text = recommendation(kRecommendations, combination(), &Recommendations::noControl))
    app().info(*text);
}

// Completes at once: questions 5 and 6 are skipped, and page 1's answers are not looked at as they
// are in Command1_Click().
void Fqpass1::Check7_Click() { complete(); }

void Fqpass1::Check8_Click() {
  if (auto text = recommendation(kRecommendations, combination(), &Recommendations::unsatisfactory))
    app().info(*text);
  reveal({&Text6, &Check9, &Check10});
}

// Advice only. Question 6 is revealed by "Yes" to question 5.
void Fqpass1::Check9_Click() { app().info(kUnsuitableTool); }

void Fqpass1::Check10_Click() {
  app().info(kFollowCorrectiveActions);
  reveal({&Text8, &Check3, &Check4});
}

// Does not complete the session, but the checked box lets Continue get past its first test.
void Fqpass1::Check3_Click() { app().info(kOtherActions); }

void Fqpass1::Check4_Click() { complete(); }

// With question 6 answered, the session counts as completed when page 1 has said "No" to
// its quality control question or answered its satisfaction question either way.
void Fqpass1::Command1_Click() {
  // Without an answer to question 6, Continue does nothing and shows no message.
  if (!Check3.checked() && !Check4.checked()) return;
  const auto& page1 = app().form<Fqpass>();
  // For example, with "No" checked at question 6 here and Check7 checked on page 1, the session
  // completes. With the same answer here and none of the three boxes checked on page 1, the user
  // is asked instead.
  if (page1.Check6.checked() || page1.Check7.checked() || page1.Check8.checked()) {
    complete();
    return;
  }
  // Neither reply completes the session; agreeing just adds the reminder to answer the questions.
  if (app().ask("Procedural Instruction", kNotCompleted)) app().info(kAnswerAll);
}

void Fqpass1::Command2_Click() { app().show(app().form<Fqpass>()); }

// Both pages stay open behind the next session.
void Fqpass1::complete() {
  // The message comes before the next session is opened. The name "Assembly" and the value
  // Manufacturing::Assembly denote the same session and must be kept in step.
  app().info(kCompleted);
  completeSession(app(), "Assembly", nextAfter(app(), Manufacturing::Assembly));
}

}  // namespace kormist
