/*
 * Runs two question chains side by side on one form, storage in Frame1 and service in Frame2, each
 * started by its own visible first question. In either section a Yes to quality control calls
 * askControlMethod, which takes a typed method and writes it into the text box lying over the
 * introduction. Storage then goes on to a third question, which can end the session or pass the
 * user on to Service, whereas Service completes at once. Both ends meet in complete, which hands
 * over to the quality plan.
 */
#include "manufacturing/fqppuss.h"

#include "app/session_kit.h"
#include "plan/fquplan.h"

namespace kormist {

using namespace forms;

namespace {

// A comma in the list starts a new line, while literals with no comma between them run on as one.
// A dropped comma would silently join two numbered items.
const std::string kStorageIntroduction = joinLines({
    "          \"Pre-use Storage\"",
    "",
    "Use of heat and pressure, in order to accelerate the cure of appropriate adhesives, is not always "
    "possible. For example, when the temperature required to distort an adherend is low, application of heat "
    "may damage the component. The purposes of pre-use storage are:",
    "1- Joints gain their ultimate strength,",
    "2- Final products are in queue to be despatched.",
    " ",
    "During this period it is crucial to make sure that the bonded joints are not exposed to any damaging "
    "conditions.",
});
const std::string kServiceIntroduction = joinLines({
    "               \"Service\"",
    " ",
    "In many adhesive bonding applications, in particular, when a joint is exposed to a harsh environment, a "
    "regular inspection and service of the joint could be part of the customer's requirements. In such cases "
    "design should not only consider ease of service and inspection of the joint but also should include a "
    "quality control method to ensure that the integrity of the joint is maintained, at least until the next "
    "inspection / service and the maintenance procedure has been carried out correctly.",
});
const std::string kStorageRequirementsMissing = joinLines({
    " The following are the main requirements, though you may go back to the \"Specification Review\" "
    "session and define the required requirements.",
    "1- Handling and Functioning Time",
    "2- Environmental Parameters (e.g. temperature, humidity, sunshine)",
    "3- Sustained Load.",
});
const std::string kStorageRequirementsDefined = joinLines({
    " The following are the main requirements. Make sure that an appropriate set of requirements has been "
    "defined.",
    "1- Handling and Functioning Time",
    "2- Environmental Parameters (e.g. temperature, humidity, sunshine).",
    "3- Sustained Load.",
});
constexpr const char* kNoStorageControl =
    "Make sure that no control method is required for this stage. Go to the \"Service\" section and answer "
    "the required questions.";
// This is the prompt of an input box, so its lines are suggestions and not choices to click; the
// entry itself is free text.
const std::string kStoragePrompt = joinLines({
    " Select an appropriate method:",
    "- Monitor Environmental Parameters with SPC",
    "- Record Checking-first in first out.",
    "- Visual Control and appropriate stacking system.",
    "- Others(please state)",
});
// Preset entry of the input box. Nothing here compares the result with it or with None: the word
// None is written to the text box like the name of a method and skips no step.
constexpr const char* kStorageDefault = "State control method or type None";
constexpr const char* kStateInstruction =
    "State the instruction for the selected control method and then go to the next question";
const std::string kStorageUnsatisfactory = joinLines({
    " Make sure that the correct set of requirements has been defined. Alteration of the current quality "
    "control method might be necessary.",
    "The following quality control methods are recommended.",
    "1- Monitor Environmental Parameters with SPC",
    "2- Record Checking- first in first out.",
    "3- Visual Control and appropriate stacking system.",
});
constexpr const char* kGoOnWithService =
    "The pre-use Storage section of this session has been completed. Do you want to continue with the "
    "Service section of this session?";
constexpr const char* kGoToNextSection = " Go to the next section";
constexpr const char* kStorageCompleted =
    " You have now completed the \"Quality for Manufacturing\" section. You may now choose \"Quality Plan\" "
    "from the Menu.";
constexpr const char* kServiceRequirementsMissing =
    " Go back to the \"Verification of Design\" session, where the necessary service requirements can be "
    "found in the \"Design Output\" checklist. Then, define an appropriate set of the requirements.";
const std::string kServiceAdvice = joinLines({
    " The following quality methods are recommended.",
    "1- Service Checklist and monitoring of service records.",
    "2- Joint Failure Rate.",
});
const std::string kServicePrompt = joinLines({
    " The following are the main quality control methods. Select as is appropriate:",
    "- Service Checklist and monitoring of service records.",
    "- Joint Failure Rate.",
    "- Others(please state)",
});
constexpr const char* kServiceDefault = "State control method or type \"None\"";
constexpr const char* kServiceCompleted =
    " You have now completed the \"quality for Manufacturing\" section. You may now choose \"Quality Plan\" "
    "from the Menu.";
constexpr const char* kCompletedAgain =
    "The Storage & Service session has just been completed. To continue, select the notified session from "
    "the Menu.";
constexpr const char* kNotCompleted =
    "The Storage & Service session has not been completed yet. Do you want to continue with this session?";
constexpr const char* kAnswerAll =
    "Answer all the required questions and follow the instructions as they are displayed on the screen.";

}  // namespace

Fqppuss::Fqppuss(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Pre-use Storage and Service",
           .at = {0, 0, 9000, 6270},
           .back = colour::grey,
           .font = timesNewRoman(9)});

  const Font frameFont = timesNewRoman(12);
  const Font questionFont = timesNewRoman(10.5);
  // A row placed inside one of the two section frames.
  const auto in = [](Frame& frame, Decl row) {
    // The row is taken by value, so the change of container is made on a copy, which is returned.
    // Its position then counts from the frame: Text5 at x 120 in Frame2, which starts at 4440,
    // stands at 4560 on the form.
    row.in = &frame;
    return row;
  };
  // The control text box lies over the section's introduction, hidden until it is filled.
  const auto controlText = [](Frame& frame, Rect at, const char* name) {
    // The rectangle passed in has to equal that of the section's introduction, 4095 wide in
    // storage and 4215 in service, or part of the introduction would show beside the filled box.
    return Decl{.in = &frame,
                .at = at,
                .fore = colour::black,
                .back = colour::white,
                .multiLine = true,
                .vScroll = true,
                .visible = false,
                .accessibleName = name};
  };
  // Storage's introduction takes typing (nothing reads it); Service's discards it.
  Decl storageIntroduction =
      in(Frame1, rows::introduction("Storage introduction", {120, 360, 4095, 2295}, questionFont, -1));
  // Has to be set before Text1.declare receives the row further down.
  storageIntroduction.discardsTyping = false;

  Frame1.declare(
      {.at = {0, 0, 4335, 6135}, .caption = "Pre-use Storage", .back = colour::grey, .font = frameFont});
  Text1.declare(storageIntroduction);
  strctl.declare(controlText(Frame1, {120, 360, 4095, 2295}, "Storage control method and instruction"));
  Text2.declare(in(Frame1, rows::question({120, 2760, 4095, 975},
                                          "1- Have all the requirements for this process been defined?",
                                          questionFont, -1, true)));
  // In both sections the even-numbered boxes are the Yes answers and the odd-numbered ones the No
  // answers.
  Check2.declare(in(Frame1, rows::answer(Text2, {360, 3360, 615, 255}, "Yes", -1, true)));
  Check1.declare(in(Frame1, rows::answer(Text2, {3360, 3360, 615, 255}, "No", -1, true)));
  Text3.declare(in(Frame1, rows::question({120, 3840, 4095, 975},
                                          "2- Has any quality control  been applied to this process?",
                                          questionFont, -1, false)));
  Check4.declare(in(Frame1, rows::answer(Text3, {360, 4440, 615, 255}, "Yes", -1, false)));
  Check3.declare(in(Frame1, rows::answer(Text3, {3360, 4440, 615, 255}, "No", -1, false)));
  Text4.declare(in(Frame1, rows::question({120, 4920, 4095, 975},
                                          "3- Does the applied quality control method provide a satisfactory "
                                          "result?",
                                          questionFont, -1, false)));
  Check6.declare(in(Frame1, rows::answer(Text4, {360, 5520, 615, 255}, "Yes", -1, false)));
  Check5.declare(in(Frame1, rows::answer(Text4, {3360, 5520, 615, 255}, "No", -1, false)));

  Frame2.declare(
      {.at = {4440, 0, 4455, 6135}, .caption = "Service", .back = colour::grey, .font = frameFont});
  Text5.declare(
      in(Frame2, rows::introduction("Service introduction", {120, 360, 4215, 2295}, questionFont, -1)));
  servctl.declare(controlText(Frame2, {120, 360, 4215, 2295}, "Service control method and instruction"));
  // Visible from the start, like storage's first question, so Service can be answered without
  // going through storage.
  Text6.declare(in(Frame2, rows::question({120, 2760, 4215, 975},
                                          "1- Have all the requirements for this process been defined?",
                                          questionFont, -1, true)));
  Check8.declare(in(Frame2, rows::answer(Text6, {360, 3360, 615, 255}, "Yes", -1, true)));
  Check7.declare(in(Frame2, rows::answer(Text6, {3480, 3360, 615, 255}, "No", -1, true)));
  Text7.declare(in(Frame2, rows::question({120, 3840, 4215, 975},
                                          "2- Has any quality control  been applied to this process?",
                                          questionFont, -1, false)));
  Check10.declare(in(Frame2, rows::answer(Text7, {360, 4440, 615, 255}, "Yes", -1, false)));
  Check9.declare(in(Frame2, rows::answer(Text7, {3480, 4440, 615, 255}, "No", -1, false)));
  // Continue takes the room where storage has its third question, since Service has just two.
  Command1.declare({.in = &Frame2, .at = {1425, 5175, 1695, 495}, .caption = "Continue", .font = frameFont});

  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  Check3.onClick = [this] { Check3_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Check7.onClick = [this] { Check7_Click(); };
  Check8.onClick = [this] { Check8_Click(); };
  Check9.onClick = [this] { Check9_Click(); };
  Check10.onClick = [this] { Check10_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Fqppuss::load() {
  // Fills the two introductions and leaves strctl and servctl alone; those stay hidden until
  // askControlMethod writes to them.
  Text1.setText(kStorageIntroduction);
  Text5.setText(kServiceIntroduction);
}

// --- Pre-use Storage ---------------------------------------------------------------------

void Fqppuss::Check1_Click() { app().info(kStorageRequirementsMissing); }

void Fqppuss::Check2_Click() {
  app().info(kStorageRequirementsDefined);
  // The question and its two boxes are hidden separately, so each has to be named here; one left
  // out would stay hidden.
  reveal({&Text3, &Check3, &Check4});
}

void Fqppuss::Check3_Click() { app().info(kNoStorageControl); }

void Fqppuss::Check4_Click() {
  // The method is asked for first, because the message that follows tells the user to state the
  // instruction for it, and askControlMethod has by then written the heading for that instruction.
  // Question 3 is revealed last, as it asks about the result of the method.
  askControlMethod(strctl, kStoragePrompt, kStorageDefault);
  app().info(kStateInstruction);
  reveal({&Text4, &Check6, &Check5});
}

// Advice only: the method already written in strctl is not touched, and the session stays open.
void Fqppuss::Check5_Click() { app().info(kStorageUnsatisfactory); }

void Fqppuss::Check6_Click() {
  // Yes keeps the session open so that the user can answer Service. No completes it with the
  // Service questions left as they are.
  if (app().ask("Procedural Instruction", kGoOnWithService)) {
    app().info(kGoToNextSection);
    return;
  }
  app().info(kStorageCompleted);
  complete();
}

// --- Service -----------------------------------------------------------------------------

void Fqppuss::Check7_Click() { app().info(kServiceRequirementsMissing); }

void Fqppuss::Check8_Click() { reveal({&Text7, &Check10, &Check9}); }

void Fqppuss::Check9_Click() { app().info(kServiceAdvice); }

void Fqppuss::Check10_Click() {
  // Service has no third question, so entering the method completes the session. The entry is not
  // examined, and complete runs whatever text the input box gives back.
  askControlMethod(servctl, kServicePrompt, kServiceDefault);
  app().info(kServiceCompleted);
  complete();
}

void Fqppuss::Command1_Click() {
  // Check10 is the Yes that completes Service. While it is set, Continue shows its own message and
  // calls complete again without asking for the method a second time.
  if (Check10.checked()) {
    app().info(kCompletedAgain);
    complete();
    return;
  }
  if (app().ask("Procedural Instruction", kNotCompleted)) app().info(kAnswerAll);
}

// One method serves both sections, since the box, the prompt and the preset entry come from the
// caller. It returns nothing, so the callers cannot tell what was typed and go on in the same way
// for each entry.
void Fqppuss::askControlMethod(TextBox& box, const std::string& prompt, const char* defaultEntry) {
  const std::string method = app().input(prompt, defaultEntry);
  box.setVisible(true);
  // The text is written as a whole, so a second call for the same box replaces the former method
  // and anything typed under the instruction heading. For the entry Visual Control, the first line
  // reads Control Method, then Visual Control; the second holds the bare Control Instruction
  // heading for the user to complete.
  box.setText(joinLines({"Control Method:  " + method, "Control Instruction:  "}));
}

// The last stage: the quality plan comes next, and opens in front of this window.
void Fqppuss::complete() {
  // The next step is written out here with its window name, not taken from nextAfter as in
  // Prefitting and Final Inspection, so it is the same whichever stages are in use.
  completeSession(app(), "Pre-use Storage & service", {.name = "Quality Plan", .window = Fquplan::kName});
}

}  // namespace kormist
