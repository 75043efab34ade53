/*
 * Runs the four questions of the Cure session and builds the control and record texts from what
 * the user enters. "Yes" to question 1 reads the setting and curing conditions from the adhesive
 * window and goes on only if there are some; "Yes" to question 2 and either answer to question 3
 * then ask for an entry, write it into a text box and reveal the next question. The other answers
 * give advice and leave the user on the same question. The session ends through complete(),
 * reached by "Yes" to question 4 or from Continue.
 */
#include "manufacturing/fqpcure.h"

#include "app/session_kit.h"
#include "design/adhsfn.h"

namespace kormist {

using namespace forms;

namespace {

const std::string kIntroduction = joinLines({
    "Adhesives are often classified by the way in which the bond is formed:",
    " (1) Pressure Sensitive,",
    " (2) Contact,",
    " (3) Chemical Setting,",
    " (4) Heat Setting and",
    " (5) Liquid Release (solvent evaporation).",
    "",
    "Each group requires different combinations of conditions or processes to ensure a good bond. The main "
    "conditions or processess to consider are:",
    "",
    "1- Heat(temperature, time, distribution and method of application",
    "",
    "2- Pressure (amplitude, distribution and method of application)",
    "3- Environmental Influences (lack/availability of oxygen or moisture",
    "4- Material Composition of Substrates (metal ions, acid or base)",
    "",
    "Due to the wide range of adhesives available, it is not possible to consider in any further detail the "
    "way in which curing can be facilitated or speeded up, suffice to say that groups (1) and (2) must have "
    "pressure applied, and groups (3), (4) and (5) will probably cure faster if heat is supplied If in any "
    "doubt, the adhesive supplier or manufacturer should be able to supply the necessary information "
    "relating "
    "to optimisation of cure.",
});

constexpr const char* kAskSupplier =
    "Consult with your adhesive supplier. Otherwise, go back to the \"Selection of Materials\" session where "
    "you may use the \"Information Box\" for further advice.";
// Shown when the adhesive window holds no conditions; that window is opened right after it.
constexpr const char* kNoConditions =
    "No setting/Curing condition has been defined. Make sure that the selected adhesive does not require any "
    "curing.";
// The selected adhesive's conditions follow right after the colon.
constexpr const char* kConditionsDefined =
    "Make sure that the defined requirements meet the customer/manufacturing specifications. These "
    "requirements have been defined earlier:";
// Advice for "No" to question 2. kControlPrompt covers similar ground for "Yes", but as the prompt
// of an input box, so it also invites other methods.
const std::string kControlAdvice = joinLines({
    "The following methods of validation/control are recommended:",
    "- Pre-qualified procedures.",
    "- Monitor time, temperature, pressure and heating/cooling rate with SPC.",
    "- Trained staff.",
});
const std::string kControlPrompt = joinLines({
    "The following methods are recommended:",
    "- Pre-qualified procedures.",
    "- Monitor the required parameters with SPC.",
    "- Trained staff.",
    "- Others(please state",
    " control method.)",
});
// Passed to the input box along with kControlPrompt. The entry is not interpreted: "None" simply
// gives "Control Method Used:  None".
constexpr const char* kControlDefault = "State control method or \"None\"";
constexpr const char* kStateControlInstruction =
    "State the instruction for the selected control method and then go to the next question";
constexpr const char* kDefineParameters =
    "Since a QC tool has been employed to control this process, at least one parameter has to be defined for "
    "monitoring. Define the necessary parameter(s), then go to the next question.";
const std::string kRecordPrompt = joinLines({
    "The following parameters are recommended to be recorded.",
    "- Temperature,",
    "- Pressure,",
    "- Distribution of Heat.",
});
constexpr const char* kRecordDefault = "parameter(s) to be recorded or None";
constexpr const char* kStateRecordInstruction =
    "State the instruction for the recording methods, and then go to the next question";
const std::string kUpdateMethod = joinLines({
    "Select a new control method or update the current method. These methods are recommended:",
    "1- Pre-qualied procedures.",
    "2- Monitor time, temperature, pressure and heating/cooling rate  with SPC.",
    "3- Trained staff.",
});
constexpr const char* kSectionCompleted = "This section has been completed.";
constexpr const char* kNotCompleted =
    "The Cure session has not been completed yet. Do you want to continue with this session?";

constexpr const char* kAnswerAll =
    "Answer all the required questions and follow the instructions as they are displayed on the screen.";

constexpr Rgb kDarkGrey{64, 64, 64};

}  // namespace

Fqpcure::Fqpcure(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Cure", .at = {0, 0, 9075, 6285}, .back = colour::grey, .font = timesNewRoman(9.75)});

  const Font questionFont = timesNewRoman(10.5);
  // The questions and answers that this window draws in dark grey.
  const auto darkGrey = [](Decl row) {
    // The row is passed by value, so the colour is set on a copy that is then handed to declare().
    // Used for the answers to question 1 and the text of question 4.
    row.fore = kDarkGrey;
    return row;
  };
  Text1.declare(rows::introduction("Introduction", {120, 120, 4215, 2895}, questionFont, -1));
  Text2.declare(rows::question({120, 3120, 4215, 975}, "1- Have all the requirements been correctly defined?",
                               questionFont, -1, true));
  Check2.declare(darkGrey(rows::answer(Text2, {840, 3720, 615, 255}, "Yes", -1, true)));
  Check1.declare(darkGrey(rows::answer(Text2, {2640, 3720, 615, 255}, "No", -1, true)));
  Text3.declare(rows::question({120, 4200, 4215, 975},
                               "2- Has any quality control been applied to this process?", questionFont, -1,
                               false));
  Check4.declare(rows::answer(Text3, {840, 4800, 615, 255}, "Yes", -1, false));
  Check3.declare(rows::answer(Text3, {2640, 4800, 615, 255}, "No", -1, false));
  Text4.declare(rows::question({120, 5280, 4215, 855}, "3- Have any parameters been recorded? ", questionFont,
                               -1, false));
  Check6.declare(rows::answer(Text4, {840, 5760, 615, 255}, "Yes", -1, false));
  Check5.declare(rows::answer(Text4, {2640, 5760, 615, 255}, "No", -1, false));
  Text5.declare(darkGrey(rows::question({4440, 120, 4335, 975},
                                        " 4- Does the applied quality control provide a satisfactory result?",
                                        questionFont, -1, false)));
  Check8.declare(rows::answer(Text5, {5160, 720, 615, 255}, "Yes", -1, false));
  Check7.declare(rows::answer(Text5, {7200, 720, 615, 255}, "No", -1, false));
  ctltxt.declare({.at = {4440, 1200, 4455, 2295}, .multiLine = true, .accessibleName = rows::kControlText});
  rcdtxt.declare({.at = {4440, 3600, 4455, 1935}, .multiLine = true, .accessibleName = rows::kRecordText});
  Command1.declare(
      {.at = {5760, 5640, 1830, 450}, .caption = "Continue", .font = timesNewRoman(12), .isCancel = true});

  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  Check3.onClick = [this] { Check3_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Check7.onClick = [this] { Check7_Click(); };
  Check8.onClick = [this] { Check8_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Fqpcure::load() { Text1.setText(kIntroduction); }

// Brings the user back to the control text whenever the window becomes active, until question 4 is
// answered "Yes". After that the session is completed and the focus is left alone.
void Fqpcure::activated() {
  if (!Check8.checked()) ctltxt.setFocus();
}

void Fqpcure::Check1_Click() { app().info(kAskSupplier); }

// The requirements are the selected adhesive's setting and curing conditions.
void Fqpcure::Check2_Click() {
  Adhsfn& adhesive = app().form<Adhsfn>();
  // Read afresh at each click, so conditions entered in the adhesive window since the last click
  // are taken into account.
  const std::string defined = adhesive.Text3.text();
  // Without conditions, question 2 stays unrevealed. The user can enter them in the modal window,
  // but has to click the box again afterwards, because this handler returns without a second look.
  if (defined.empty()) {
    app().info(kNoConditions);
    app().showModal(adhesive);
    return;
  }
  app().info(kConditionsDefined + defined);
  reveal({&Text3, &Check4, &Check3});
}

// Reveals nothing; question 3 comes with "Yes" to question 2.
void Fqpcure::Check3_Click() { app().info(kControlAdvice); }

void Fqpcure::Check4_Click() {
  const std::string method = app().input(kControlPrompt, kControlDefault);
  // Entering "SPC" gives two lines, "Control Method Used:  SPC" and "Control Instruction:  ", the
  // second left open for the user to complete in the text box. setText() replaces the whole text,
  // so another click starts it anew, including any instruction typed there.
  ctltxt.setText(joinLines({"Control Method Used:  " + method, "Control Instruction:  "}));
  app().info(kStateControlInstruction);
  reveal({&Text4, &Check5, &Check6});
}

// "No" is not a way round the parameters: after the explanation it runs the handler of "Yes", so
// the same input box appears and question 4 is revealed. Check6 itself is not checked by this.
void Fqpcure::Check5_Click() {
  app().info(kDefineParameters);
  Check6_Click();
}

void Fqpcure::Check6_Click() {
  const std::string parameters = app().input(kRecordPrompt, kRecordDefault);
  // Built like the control text: a first line with the entry and a second line with an open
  // heading for the instruction.
  rcdtxt.setText(joinLines({"Record Method:  " + parameters, "Recording Instruction:  "}));
  app().info(kStateRecordInstruction);
  reveal({&Text5, &Check8, &Check7});
}

// Neither reveals nor completes. The method can be replaced by clicking "Yes" at question 2 again,
// which rewrites the control text.
void Fqpcure::Check7_Click() { app().info(kUpdateMethod); }

void Fqpcure::Check8_Click() {
  app().info(kSectionCompleted);
  complete();
}

void Fqpcure::Command1_Click() {
  // Check8_Click() has already completed the session in this case, so Continue must not do it a
  // second time.
  if (Check8.checked()) return;
  // Agreeing keeps the user in the session with a reminder. Declining falls through to complete(),
  // so the next session opens although question 4 has no "Yes", and kSectionCompleted is not
  // shown. On the second Assembly page, declining the similar question leaves the session open.
  if (app().ask("Procedural Instruction", kNotCompleted)) {
    app().info(kAnswerAll);
    return;
  }
  complete();
}

// Final Inspection, Pre-use Storage and Service or the quality plan, as selected in
// Process Selection; the Cure window stays open behind the next session.
void Fqpcure::complete() { completeSession(app(), "Cure", nextAfter(app(), Manufacturing::Cure)); }

}  // namespace kormist
