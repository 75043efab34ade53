/*
 * Runs a session of three questions in one window, with the messages kept in a table of four rows,
 * one per treatment. The option selected in question 1 picks the row, and it is looked up afresh
 * when needed, so the choice is stored nowhere but in the buttons. Yes on question 2 reveals
 * question 3, and Yes there opens Fspctl as a modal window, which asks this one for
 * treatmentName() and writes into surfctl and surfrcd. Continue completes the session if that last
 * Yes is checked, and otherwise asks whether to go on.
 */
#include "manufacturing/fqpst.h"

#include <array>

#include "app/session_kit.h"
#include "manufacturing/fspctl.h"

namespace kormist {

using namespace forms;

namespace {

// The introduction.
const std::string kIntroduction = joinLines({
    "Surface preparation is one of the most important steps in the entire bonding process. The main purpose "
    "of surface treatment is to guarantee that the treated surface will be wetted to a desirable degree by "
    "the applied adhesive and, consequently, a strong bond between adherend and adhesive is achievable.",
    "",
    "The surface treatment techniques can modify the surface of the adherend four ways:",
    "1- Modify physical structure,",
    "2- Change the surface topography,",
    "3- Change the chemical nature of surface and",
    "4- Remove a weak boundary layer.",
    "",
    "There are various degrees and many methods of surface preparation for adhesive bonding. The degrees can "
    "vary or range from the simple dusting or blowing away of loose dirt to the complete removal of unwanted "
    "surface layers. Some methods may include the use of hand tools whereas others may be carried out "
    "automatically. The quality requirements may vary from treatment to treatment but all share an important "
    "requirement: \"Even treatment across the bonding area\".",
});

// The treatments and primers behind "Information".
const std::string kTreatmentsAndPrimers = joinLines({
    "There are a wide range of the surface treatments which can be classified into five groups:",
    "",
    "1- Solvent Cleaning(degreasing); removes organic materials such as grease, oil and wax from adherend "
    "surface. This can be accomplished by; Wiping, Dipping or Spraying.",
    "",
    "2- Roughening; refers to the techniques where abrasive materials are employed to remove unwanted "
    "layers. It is crucial that the residue is removed from the from the treated surfaces.",
    "",
    "3- Chemical cleaning; chemical treatment involves immersion of the adherend with an active solution "
    "which has the power to dissolve a part of the adherend surface, or change it in such a way that the "
    "adherend surface becomes chemically active.",
    "",
    "4- Physical Treatment; refers to the techniques which the adherend surface is exposed to excited "
    "charges or species. Techniques such as Corona Discharge, Plasma, Utraviolet(photo-chemistry), Arc Vapor "
    "Deposition are examples in this group.",
    "",
    "5- Electro-Chemical Treatment; refers to the techniques where electric and chemical charges are "
    "transferred through an electrolyte between an auxilary electrode and the adherend surface. Anodizing is "
    "the most popular technique in this group.",
    "",
    "To the surfaces thus prepared, the adhesive can frequently be applied directly, but the prior "
    "application of a primer is desirable. The primer can fulfil any combination of the functions listed "
    "below:",
    "1- to protect a freshly prepared surface until the bonding operation is carried out.",
    "2- to provide an intermediate layer which wets the substrate and, when dry, is easily wetted by the "
    "adhesive.",
    "3- to block the pores of a porous surface and prevent capillary suction of adhesive away from the "
    "glueline.",
    "4- to act as a coupling agent capable of forming chemical bond with the adherend surface on the one "
    "hand and the adhesive on the other.",
    "5- to act as an agent capable of being adsorbed chemically by the adherends (such adsorption is "
    "referred to as chemisorption to distinguish it from the reversible physical adsorption).",
});

// Every checklist of "Yes" on question 2 opens with this sentence and one blank.
constexpr const char* kChecklistLead =
    "Check your list of requirements with those recommended here to ensure that an appropriate set has been "
    "defined. ";

// The requirement items of the chemical treatment, shared by its "No" and its checklist.
const std::string kChemicalItems = joinLines({
    "1-Pre-cleaning.",
    "2-Appropriate chemical agents.",
    "3-Controlled process.",
    "4-Post-cleaning.",
    "5-Maintenance of all equipment.",
    "6-Disposal of the residual materials.",
    "7-Health and Safety Req.",
});

// "Yes" of question 2 recommends the same for both automated treatments.
const std::string kAutomatedValidation = joinLines({
    "This is an automated technique for surface treatment. Therefore the following techniques are "
    "recommended for validation/control of this process.",
    "1-SPC technique to monitor required parameters",
    "2-Well documented & clearly displayed Instructions",
    "3-Certificate for maintenance of all equipment",
    "4-Trained Operator",
    "5-Bonding Strength Test.",
});

// "No" of question 3 for the automated treatments; the physical one opens with a blank.
const std::string kAutomatedControl = joinLines({
    "The following techniques are recommended for validation/control of this process.",
    "1-SPC technique to monitor required parameters.",
    "2-Well documented & clearly displayed Instructions.",
    "3-Certificate for maintenance of all the equipment.",
    "4-Trained Operator.",
    "5-Bonding Strength Test.",
});

// What each treatment shows, in the order of the option buttons degopt, mechopt,
// elphyopt, elchmopt.
enum : size_t { kDegreasing, kRoughening, kPhysical, kChemical };
// The rows in treatments() fill these six strings by position, and all have the same type, so two
// swapped entries would still compile and show the wrong message. The fields requirements,
// undefined and checklist repeat much the same list in separate wordings: for degreasing, the
// first has "1-Appropriate agents" and the other two end it with a full stop. A changed
// requirement therefore has to be looked for in all three.
struct Treatment {
  // Reaches the user through treatmentName(): Fspctl puts it in the heading of both delivered
  // texts, so a new wording here changes those texts too.
  std::string name;          // written by the control window
  std::string requirements;  // when its option is selected
  std::string undefined;     // "No" of question 2
  std::string checklist;     // "Yes" of question 2, first
  std::string validation;    // "Yes" of question 2, second
  std::string noControl;     // "No" of question 3
};

// The rows stand in the order of the enum above, which the option handlers use as indices, and of
// the button list in chosenTreatment(). A row moved alone would attach one treatment's texts to
// another's button. The size is fixed at 4: a fifth row does not compile, but a dropped one would
// leave a last row of empty strings without an error.
const std::array<Treatment, 4>& treatments() {
  // Built once, on the first call, and kept until the program ends, so references and pointers
  // into it stay valid. The shared texts it copies, such as kChemicalItems, are globals of this
  // file and have to be initialised before that first call; a call from another file's static
  // initialiser could come too early.
  static const std::array<Treatment, 4> table = {{
      {"Degreasing",
       joinLines({
           " These are the main quality requirements for degreasing;",
           "1-Appropriate agents",
           "2-Fresh & clean materials",
           "3-Health & safety Req.",
       }),
       joinLines({
           " These are the main quality requirements for degreasing:",
           "1-Appropriate agents.",
           "2-Fresh & clean materials.",
           "3-Health & safety Req.",
       }),
       joinLines({
           std::string(kChecklistLead) + "These are the quality requirements for degreasing:",
           "1-Appropriate agents.",
           "2-Fresh & clean materials.",
           "3-Health & safety Req.",
       }),
       joinLines({
           "The following methods are recommended for validation/control of the degreasing process.",
           "1-Visual Control",
           "2-Trained Operator",
           "3-Water Test",
       }),
       joinLines({
           "The following methods are recommended for validation/control of the degreasing process:",
           "1-Visual Control.",
           "2-Trained Operator.",
           "3-Water Test.",
           "4- Well documented & clearly displayed Instructions.",
       })},
      {"Roughening",
       joinLines({
           " These are the main quality requirements for the roughening treatment",
           "1-Appropriate grade of the abrasive materials with no contamination",
           "2-Controlled operating system, including rate, time and positioning",
           "3-Debris free surfaces",
           "4-Disposal of the residual materials",
           "5-Health & Safety Req.",
       }),
       joinLines({
           " These are the main quality requirements for mechanical treatment:",
           "1-Appropriate grade of the abrasive materials with no contamination.",
           "2-Controlled operating system, including rate, time and positioning.",
           "3-Debris free surfaces.",
           "4-Disposal of the residual materials.",
           "5-Health & Safety Req.",
       }),
       joinLines({
           std::string(kChecklistLead) + "These are the main quality requirements for mechanical treatment:",
           "1-Appropriate grade of the abrasive material with no contamination.",
           "2-Controlled operating system (i.e. rate, time and positioning).",
           "3-Debris free surfaces.",
           "4-Disposal of the residual materials.",
           "5-Health & Safety Req.",
       }),
       joinLines({
           "The following methods are recommended for validation/control of the mechanical cleaning.",
           "1-Visual Control",
           "2-Trained Operator",
           "3-Roughness Test",
           "4-Well documented & clearly displayed Instructions",
       }),
       joinLines({
           "The following techniques are recommended for validation/control of the mechanical cleaning.",
           "1-Visual Control.",
           "2-Trained Operator.",
           "3-Roughness Test.",
           "4-Well documented & clearly displayed Instructions.",
       })},
      {"Physical Treatment",
       joinLines({
           " These are the main quality requirements for physical pre-treatments",
           "1-Pre-cleaning,",
           "2-Controlled procedure, including rate, time and amount of the emitted charges in a controlled "
           "environment,",
           "3-Positioning of the components (size & Shape) and physical limitations",
           "4-Maintenance of the equipment",
           "5-Health and Safety Req.",
       }),
       joinLines({
           " These are the quality requirements for the electro-physical treatment:",
           "1-Pre-cleaning.",
           "2-Controlled procedure including rate, time and amount",
           "of the emitted charge and controlled environment.",
           "3-Positioning of the components (size and shape) and limitation.",
           "4-Maintenance of all equipment.",
           "5-Health and Safety Req.",
       }),
       joinLines({
           std::string(kChecklistLead) +
               "These are the main quality requirements for the electro-physical treatment:",
           "1-Pre-cleaning.",
           "2-Controlled procedure including rate, time and amount.",
           "of the emitted charge in a controlled environment.",
           "3-Positioning of the components (size & shape) and limitation",
           "4-Maintenance of all equipment.",
           "5-Health and Safety Req.",
       }),
       kAutomatedValidation, " " + kAutomatedControl},
      {"Chemical Treatment",
       joinLines({
           " These are the main quality requirements for chemical treatments",
           "1-Pre-cleaning",
           "2-Appropriate chemical agents",
           "3-Controlled process",
           "4-Post-cleaning",
           "5-Maintenance of the equipment",
           "6-Disposal of the residual materials",
           "7-Health & Safety Req.",
       }),
       joinLines({
           " These are the main quality requirements for electro-chemical treatment:",
           kChemicalItems,
       }),
       joinLines({
           std::string(kChecklistLead) +
               "These are the main quality requirements for electro-chemical treatment:",
           kChemicalItems,
       }),
       kAutomatedValidation, kAutomatedControl},
  }};
  return table;
}

// The row of the selected option; nullptr while none is selected.
const Treatment* chosenTreatment(const Fqpst& window) {
  // chosen() gives the position of the selected button in this list, or a negative number when
  // none is selected. With elphyopt selected it gives 2, the row "Physical Treatment"; with degopt
  // it gives 0, which is a valid row, so the test below has to be for less than zero and not for
  // zero.
  const int choice = chosen({&window.degopt, &window.mechopt, &window.elphyopt, &window.elchmopt});
  // The negative case is sorted out before the cast, because -1 as a size_t would be an index far
  // beyond the four rows. The pointer leads into the static table, so callers may keep it but must
  // not delete it.
  return choice < 0 ? nullptr : &treatments()[static_cast<size_t>(choice)];
}

// Fixed text that names Assembly, while Command1_Click takes the session to open from nextAfter().
// If the order of the sessions changes, this sentence has to change with it.
constexpr const char* kCompleted =
    "The Surface Preparation session has just been completed. To continue, select the Assembly session from "
    "Quality for Manufacturing in the Menu.";

// Has to stay a question that yes or no can answer: a yes keeps the window open and leads to
// kGoOn, a no hides the window.
constexpr const char* kNotCompleted =
    "The Surface Preparation session has not been completed yet. Do you want to continue with this session?";

constexpr const char* kGoOn =
    "Answer all the required questions and follow the instructions as they are displayed on the screen.";

}  // namespace

// The base Form is built first, then the control members, and only then does this body run, so a
// declaration below may refer to any control, as the options do with &Text2. The body first lays
// out the controls and then ties each click to its method.
Fqpst::Fqpst(App& application) : Form(application, kName, FormKind::Session) {
  // The width of 10845 holds two columns: the questions from 75 on the left, and the longer texts
  // from 5520 to 5520 + 5295 = 10815 on the right. That leaves 30 units, so a wider box on the
  // right would run past the declared width.
  declare({.caption = "Surface Preparation",
           .at = {0, 0, 10845, 6390},
           .back = colour::grey,
           .font = timesNewRoman(9)});

  const Font questionFont = timesNewRoman(10.5);
  // An option of question 1.
  const auto option = [this](Rect at, const char* caption, int tab) {
    // The button is tied to question 1 by the address of Text2, which is why the lambda captures
    // this. The tab numbers passed in fall from 11 to 8 in the order of the declarations below.
    return Decl{.at = at,
                .caption = caption,
                .back = colour::answerBlue,
                .align = Align::Right,
                .tab = tab,
                .answers = &Text2};
  };
  Text1.declare(rows::introduction("Introduction", {75, 120, 5295, 1815}, timesNewRoman(9), 0));
  // The box is tall enough to lie behind its own answers: it runs from 2040 to 2040 + 2055 = 4095,
  // and the option rows at 3240 and 3600 and the "Information" button fall inside that span. Their
  // positions are counted from the window and not from the box, so moving the question means
  // moving these five controls as well.
  Text2.declare(rows::question(
      {75, 2040, 5295, 2055},
      " 1- Which one of the following  methods is used as the main step to modify the bonding surfaces? (If "
      "further information on these techniques is required click on the\"Information\" button.)",
      questionFont, 1, true));
  degopt.declare(option({120, 3240, 1365, 255}, "Degreasing", 11));
  mechopt.declare(option({120, 3600, 1365, 255}, "Roughening", 10));
  elphyopt.declare(option({1680, 3240, 1260, 255}, "   Physical", 9));
  elchmopt.declare(option({1680, 3600, 1260, 255}, "  Chemical", 8));
  infocom.declare({.at = {3480, 3360, 1455, 375},
                   .caption = "Information",
                   .back = Rgb{128, 0, 0},
                   .font = timesNewRoman(12),
                   .tab = 12});
  Text3.declare(rows::question({75, 4320, 5340, 705},
                               " 2-Have the requirements for this method been defined?", questionFont, 2,
                               true));
  // Check2 is the Yes and Check1 the No; question 3 follows the same pattern, with Check4 as Yes
  // and Check3 as No. The numbers run against the order on the screen, so go by the captions when
  // changing a handler.
  Check2.declare(rows::answer(Text3, {300, 4680, 615, 255}, "Yes", 4, true));
  Check1.declare(rows::answer(Text3, {3675, 4680, 495, 255}, "No", 3, true));
  // The closing false starts question 3 hidden, as it does for its two answers. Check2_Click
  // reveals the three together, so a further answer added here has to join the list there.
  Text4.declare(rows::question({75, 5280, 5340, 750},
                               " 3- Has any validation or control method been defined?", questionFont, 5,
                               false));
  Check4.declare(rows::answer(Text4, {300, 5640, 615, 255}, "Yes", 7, false));
  Check3.declare(rows::answer(Text4, {3675, 5640, 495, 255}, "No", 6, false));
  Text5.declare(
      rows::introduction("Treatments and primers", {5520, 120, 5295, 2745}, timesNewRoman(9), 14, false));
  // The right column is stacked without overlap: Text5 ends at 120 + 2745 = 2865, this box runs
  // from 3000 to 4290, surfrcd from 4440 to 5730, and "Continue" starts at 5760. A taller box
  // means moving what stands below it. Both this box and surfrcd start hidden, until
  // Fspctl::deliver() reveals them.
  surfctl.declare({.at = {5520, 3000, 5295, 1290},
                   .back = colour::white,
                   .font = timesNewRoman(9),
                   .multiLine = true,
                   .visible = false,
                   .tab = 15,
                   .accessibleName = rows::kControlText});
  surfrcd.declare({.at = {5520, 4440, 5295, 1290},
                   .back = colour::white,
                   .font = timesNewRoman(9),
                   .multiLine = true,
                   .visible = false,
                   .tab = 16,
                   .accessibleName = rows::kRecordText});
  Command1.declare(
      {.at = {6960, 5760, 1665, 390}, .caption = "Continue", .font = timesNewRoman(12), .tab = 13});

  // These lambdas hold a bare this. They are stored in controls that are members of the same
  // window and so go when it goes; a copy kept elsewhere could outlive the window it points to.
  infocom.onClick = [this] { infocom_Click(); };
  degopt.onClick = [this] { degopt_Click(); };
  mechopt.onClick = [this] { mechopt_Click(); };
  elphyopt.onClick = [this] { elphyopt_Click(); };
  elchmopt.onClick = [this] { elchmopt_Click(); };
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  Check3.onClick = [this] { Check3_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

// Text5 gets its text here while it is still hidden, so infocom_Click has only to show it.
void Fqpst::load() {
  Text1.setText(kIntroduction);
  Text5.setText(kTreatmentsAndPrimers);
}

// Reads the buttons at the moment of the call, so a changed option counts for the next delivery
// but does not alter texts already written. The empty string stands for no choice, so no row of
// the table may have an empty name: Fspctl::deliver() would take it for no treatment.
std::string Fqpst::treatmentName() const {
  const Treatment* treatment = chosenTreatment(*this);
  return treatment == nullptr ? std::string() : treatment->name;
}

// Shows the text and does not toggle it, so a second click changes nothing.
void Fqpst::infocom_Click() { Text5.setVisible(true); }

// An option's handler runs when it becomes selected.
void Fqpst::degopt_Click() { app().info(treatments()[kDegreasing].requirements); }
// The row is named by the enum and not looked up through chosenTreatment(), so the message does
// not depend on how the four buttons stand at this moment.
void Fqpst::mechopt_Click() { app().info(treatments()[kRoughening].requirements); }
void Fqpst::elphyopt_Click() { app().info(treatments()[kPhysical].requirements); }
void Fqpst::elchmopt_Click() { app().info(treatments()[kChemical].requirements); }

// The steps that depend on the treatment do nothing while none is chosen.
void Fqpst::Check1_Click() {
  // No on question 2 lists what should be defined and leaves question 3 as it is; the way on to it
  // is Check2.
  if (const Treatment* treatment = chosenTreatment(*this)) app().info(treatment->undefined);
}

// Question 3 appears even when no treatment is chosen.
void Fqpst::Check2_Click() {
  // Both messages come from the one row looked up here: first the checklist of requirements, then
  // the ways to control the process. For degreasing, the second message is the list that ends with
  // "3-Water Test".
  if (const Treatment* treatment = chosenTreatment(*this)) {
    app().info(treatment->checklist);
    app().info(treatment->validation);
  }
  // Check4 is among the controls shown here, and Command1_Click completes the session on nothing
  // else, so this step opens the way to completion.
  reveal({&Text4, &Check4, &Check3});
}

void Fqpst::Check3_Click() {
  // Recommends methods but leaves Check4 alone, so "Continue" goes on treating the session as
  // unfinished until that box is checked.
  if (const Treatment* treatment = chosenTreatment(*this)) app().info(treatment->noControl);
}

// Only when it becomes checked; unchecking does nothing.
void Fqpst::Check4_Click() {
  if (Check4.checked()) app().showModal(app().form<Fspctl>());
}

// The next session is always Assembly. Declining to go on hides the window with its
// answers.
void Fqpst::Command1_Click() {
  // Yes on question 3 is the whole condition for completion; the treatment and question 2 are not
  // tested here.
  if (Check4.checked()) {
    app().info(kCompleted);
    completeSession(app(), "Surface Preparation", nextAfter(app(), Manufacturing::SurfacePreparation));
    // Without this return, a session just completed would go on to the question in kNotCompleted.
    return;
  }
  if (app().ask("Procedural Instruction", kNotCompleted)) {
    app().info(kGoOn);
  } else {
    app().hide(*this);
  }
}

}  // namespace kormist
