/*
 * Leads the user through three questions about dry fitting parts, with one click handler for each
 * answer box. The first Yes reveals question 2, whose Yes opens the Fpfitctl window modally; a No
 * gives advice or, at question 1, sends the user to the Fqdsr form. Completion passes through
 * complete, which shows its caller's message and then asks nextAfter for the following stage. No
 * progress variable is kept: Command1_Click judges from the boxes of question 3.
 */
#include "manufacturing/fqpfit.h"

#include "app/session.h"
#include "app/session_kit.h"
#include "design/fqdsr.h"
#include "manufacturing/fpfitctl.h"

namespace kormist {

using namespace forms;

namespace {

// The introduction.
const std::string kIntroduction = joinLines({
    "All parts involved in a bonding process must be dry fitted together to insure a close contact of the "
    "mating surfaces. If two or more parts do not fit prior to bonding, they are not likely to fit well "
    "enough after bonding to produce a satisfactory joint. If a high production rate exists where a "
    "reproducible fit accuracy can be established, then prefitting can sometimes be omitted.",
    "Nevertheless, the following parameters are the major requirements for the prefitting process:",
    " 1-Size,",
    " 2-Shape, colour and angle,",
    " 3-Tolerance,",
    " 4-Order of Assembly.",
});

constexpr const char* kRequirementsUsed =
    "Ensure that you have used the information in the introductory text to define an appropriate set of "
    "requirements.";

// The anonymous namespace keeps this name local to the file, so Final Inspection can use the same
// name for a different text.
constexpr const char* kBackToReview =
    "The Prefitting requirements must be defined. This will take you back to the \"Specification Review\" "
    "session where you have to define the required parameters. Press the Resume button when the required "
    "parameters are defined.";

// Advice for a No to question 2. kMethodsAgain lists the same three methods after a No to question
// 3, preceded by a reminder about the controlling parameters.
const std::string kMethods = joinLines({
    "The following control methods are recommended:",
    "-Visual (Colour, Number or Shape coding),",
    "-Male-Female Prefitting",
    "-Electronic sensor.",
});

const std::string kMethodsAgain = joinLines({
    "Make sure that an appropriate set of the controlling parameters has been defined. Then, select a "
    "quality control method from the recommended methods. The following control methods are recommended:",
    " 1-Visual (Colour, Number or Shape coding),",
    " 2-Male-Female Prefitting",
    " 3-Electronic sensor.",
});

constexpr const char* kCompleted = "The prefitting Session has just been completed.";

constexpr const char* kCompletedByContinue =
    "The prefitting Session has just been completed. To continue, select the notified session from the Menu.";

constexpr const char* kNotCompleted =
    "The Prefitting session has not been completed yet. Do you want to continue with this session?";

constexpr const char* kGoOn =
    "Answer all the required questions and follow the instructions as they are displayed on the screen.";

}  // namespace

Fqpfit::Fqpfit(App& application) : Form(application, kName, FormKind::Session) {
  declare(
      {.caption = "Prefitting", .at = {0, 0, 9165, 5760}, .back = colour::grey, .font = timesNewRoman(9.75)});

  const Font questionFont = timesNewRoman(10.5);
  // The number after the font runs from 0 here to 9 at Check6, and pfitctl, pfitrcd and Command1
  // carry the count on as tab 10 to 12. A control inserted in between means renumbering those
  // after it.
  Text1.declare(rows::introduction("Introduction", {120, 120, 4215, 3615}, questionFont, 0));
  Text2.declare(rows::question({120, 3840, 4215, 735}, " 1- Have all the requirements been defined?",
                               questionFont, 1, true));
  // In this form the odd-numbered boxes are the Yes answers and the even-numbered ones the No
  // answers, the reverse of the Storage and Service form.
  Check1.declare(rows::answer(Text2, {360, 4200, 615, 255}, "Yes", 2, true));
  Check2.declare(rows::answer(Text2, {3240, 4200, 615, 255}, "No", 3, true));
  Text3.declare(rows::question({120, 4680, 4215, 975},
                               " 2- Has any quality control been applied to this process?", questionFont, 4,
                               false));
  Check3.declare(rows::answer(Text3, {360, 5280, 615, 255}, "Yes", 5, false));
  Check4.declare(rows::answer(Text3, {3240, 5280, 615, 255}, "No", 6, false));
  Text4.declare(rows::question(
      {4680, 120, 4335, 975},
      " 3- Has a satisfactory result, after application of this quality control,  been achieved?",
      questionFont, 7, false));
  Check5.declare(rows::answer(Text4, {4920, 720, 615, 255}, "Yes", 8, false));
  Check6.declare(rows::answer(Text4, {7950, 720, 615, 255}, "No", 9, false));
  pfitctl.declare(
      {.at = {4680, 1320, 4335, 1455}, .multiLine = true, .tab = 10, .accessibleName = rows::kControlText});
  pfitrcd.declare(
      {.at = {4680, 3000, 4335, 1455}, .multiLine = true, .tab = 11, .accessibleName = rows::kRecordText});
  Command1.declare(
      {.at = {5850, 5250, 2040, 405}, .caption = "Continue", .font = timesNewRoman(12.75), .tab = 12});

  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  Check3.onClick = [this] { Check3_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Fqpfit::load() { Text1.setText(kIntroduction); }

// Checked or unchecked.
void Fqpfit::Check1_Click() {
  app().info(kRequirementsUsed);
  reveal({&Text3, &Check3, &Check4});
}

// Only when it becomes checked: back to Specification Review, whose Resume returns here.
void Fqpfit::Check2_Click() {
  // Without this test, clearing the No box would send the user back to Specification Review once
  // more.
  if (!Check2.checked()) return;
  app().info(kBackToReview);
  Fqdsr& review = app().form<Fqdsr>();
  enterFeedback(app(), review);
  // Clears the yes control of the review form, so that an answer left there from an earlier visit
  // does not stand as already given.
  review.yes.setValue(0);
}

// Every click, checking or unchecking, opens the control window.
void Fqpfit::Check3_Click() { app().showModal(app().form<Fpfitctl>()); }

void Fqpfit::Check4_Click() { app().info(kMethods); }

void Fqpfit::Check5_Click() { complete(kCompleted); }

// Does not complete the session by itself. The user reads the advice, and Continue then finds
// Check6 checked and calls complete.
void Fqpfit::Check6_Click() { app().info(kMethodsAgain); }

// Question 3 answered either way completes the session.
void Fqpfit::Command1_Click() {
  if (Check5.checked() || Check6.checked()) {
    complete(kCompletedByContinue);
    return;
  }
  if (app().ask("Procedural Instruction", kNotCompleted)) app().info(kGoOn);
}

// The next session is Surface Preparation when that stage is used, else Assembly.
void Fqpfit::complete(const char* message) {
  // The two callers bring different texts but share the hand-over, so the next stage is worked out
  // in one place. nextAfter is asked at this moment, so a repeated Continue works it out anew.
  app().info(message);
  completeSession(app(), "prefitting", nextAfter(app(), Manufacturing::Prefitting));
}

}  // namespace kormist
