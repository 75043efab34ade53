/*
 * Runs the Design session as a chain of questions in which an answer reveals the next question,
 * shows advice or leaves for another window. The constructor lays out the controls and ties each
 * click to its handler, and load fills the two long texts. Progress is held in the visibility and
 * check state of the controls, with no separate record of it. "No" to question 3 completes the
 * session through handOver, while question 6 sends the user back to an earlier session through
 * enterFeedback. Command1_Click reads the check boxes afterwards to decide what "Continue" still
 * has to do.
 */
#include "design/fqddesin.h"

#include <string>

#include "app/procseln.h"
#include "app/qmain.h"
#include "app/session.h"
#include "app/session_kit.h"
#include "design/fqdsr.h"
#include "design/fqdssm.h"
#include "design/fqdvd.h"

namespace kormist {

using namespace forms;

namespace {

// The introduction.
constexpr const char* kIntroduction =
    "Designing customer satisfaction into products contributes greatly to competitive success, but does "
    "not guarantee it. The conformance aspect of quality must be present and this means that the design "
    "should conform to the following aspects (Select for further information):";
// The recommendation on the control methods.
const std::string kRecommendation = joinLines({
    "           \" Recommendation\"",
    "",
    "In order to help users of this programme in their decision to select an appropriate control method. "
    "Brief remarks on the Quality Control Methods mentioned earlier, are presented here.",
    "",
    " QFD",
    "The foundation of QFD is the belief that products should be designed to reflect customers' desires "
    "and tastes.",
    "",
    "Therefore this method is most suitable for applications that are primarily based on the detailed "
    "requirements and specifications of the customers and where inter-functional planning and "
    "communications among marketing people, design engineers and manufacturing staffs are required.",
    "",
    " TAGUCHI",
    "The off-line Taguchi method defines quality control in relation to a design for quality. This is a "
    "continuous quality improvement programme that includes reduction in the variation of product "
    "performance characteristics about their target values. In this method statistically planned "
    "experiments can be used to identify the setting of product (process) parameters that reduce "
    "performance variation. Therefore, this method is less suitable for applications on which performance "
    "characteristics measures are based on a categorical scale such as Poor, Fair, Good or Excellent.",
    "",
    " FMEA",
    "Failure Mode and Effect Analysis is an important method employed to identify all possible failures "
    "and their effects on the system. The object is to classify failures according to their effects. FMEA "
    "provides an excellent basis for the classification of design and manufacturing characteristics. When "
    "engaged in FMEA, it is wise to bear in mind that the severity of the failure is not the only "
    "important factor. One must also consider the probability of failures. One purpose of FMEA is to "
    "direct the available resources toward the most promising opportunity. As far as adhesive bonding is "
    "concerned, this method offers a control system that is most suitable for the low rate production "
    "(i.e. highly cost sensitive production line) and where multiple processes are delicately inter-linked.",
    "",
    " DFMA",
    "Design For Manufacturing and Assembly reflects manufacturing problems in an assembly line and shows "
    "how these problems should be handled. This technique is concerned with reduction of a production cost "
    "through simplification of its design. In a multi-part assembly line, the best way to achieve this "
    "cost reduction is:",
    "1- to reduce the number of individual parts that must be assembled,",
    "2- to ensure that the simplest process route has been selected.",
    "This technique has been successfully applied to number of the high and low production rate, "
    "multi-part assembly lines. It is most suitable for those adhesive applications that consist of a "
    "multiple joint assembly.",
});
// The three aspects of conformance.
const std::string kManufacturingCapability = joinLines({
    "When a product can be made:",
    "a- within the time promised,",
    "b- for the price allowed,",
    " c- according to customer's requirements.",
});
const std::string kAppropriateness = joinLines({
    "The required specifications should be:",
    "a- clearly defined and readily understood,",
    "b- realistic and based on appropriate standards,",
    "c- in harmony with any other requirements, including those of health and safety,",
    "d- in agreement with the customer and performance requirements.",
});
const std::string kCostEffectiveness = joinLines({
    "Items which have to be considered in this respect are:",
    "a- material cost,",
    "b- capital cost,",
    "c- labour cost,",
    "d- quality control implementation cost.",
});
// The answers' messages.
constexpr const char* kAddressRequirements =
    "Address these requirements in the \"Specification Review\" session.";
// Names the page that handOver opens; keep the two in step.
constexpr const char* kCompleted =
    "The Design session has been completed. Continuing with \"Verification of Design\" page.";
const std::string kConformChanges = joinLines({
    "Make sure that the changes conform to:",
    " 1- Customer's Requirements,",
    " 2- Manufacturing Requirements/Specifications,",
    " 3- Performance Requirements,",
    " 4- Health and Safety Regulations.",
});
constexpr const char* kAuthorise = " Design change has to be authorised.";
constexpr const char* kCustomerAgrees = "Make sure that the customer agrees with the changes.";
constexpr const char* kDefineScheme = " Define the design change scheme.";
// The RESUME button is Command1 of the earlier session, which enterFeedback makes visible just
// before this message is shown.
constexpr const char* kEnterChanges =
    "Enter the changes and adjust the relevent sections accordingly. When the adjustment is completed, "
    "press the RESUME button.";
constexpr const char* kEnterNecessaryChanges =
    "Enter the necessary changes and adjust the relevent sections accordingly. When the adjustment is "
    "completed, press the RESUME button.";
constexpr const char* kNotCompletedTitle = "Procedural Instruction";
// Asked by "Continue" when none of the answers that end or leave the session is checked. Yes keeps
// the user here, no leads to Process Selection.
constexpr const char* kNotCompleted =
    "The Design session has not been completed yet. Do you want to continue with this session?";

}  // namespace

// Question numbers and control names do not run together: Text2 to Text6 hold questions 1 to 5,
// Text8 holds question 6 and Text7 the recommendation. In each pair of answers the higher number
// is "Yes", as with Check2 "Yes" and Check1 "No".
Fqddesin::Fqddesin(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Design", .at = {0, 0, 9600, 6465}, .back = colour::grey, .font = timesNewRoman(7.5)});

  const Font questionFont = timesNewRoman(10.5);
  // Only the first question is there from the start.
  const auto aspect = [](int top, const char* caption) {
    // The three buttons differ only in top and caption. Their tops are 240 twips apart and each is
    // 255 high, so neighbours overlap by 15.
    return Decl{.at = {360, top, 3855, 255}, .caption = caption};
  };

  // Disabled and without a scroll bar, so the whole introduction has to fit into this box.
  Text1.declare({.at = {120, 120, 4575, 1695},
                 .fore = colour::black,
                 .back = colour::paleGrey,
                 .font = questionFont,
                 .multiLine = true,
                 .enabled = false,
                 .noBorder = true,
                 .accessibleName = "Introduction"});
  Command2.declare(aspect(1920, "Manufacturing Capability"));
  Command3.declare(aspect(2160, "Appropriateness of Specifications"));
  Command4.declare(aspect(2400, "Cost Effectiveness"));

  // Question and answers are placed separately in window coordinates. This box spans 2760 to 3510
  // and its answers 3120 to 3375, so they lie over its lower part; moving a question means moving
  // its answers by the same amount.
  Text2.declare(rows::question({120, 2760, 4425, 750}, " 1- Have these requirements been addressed?",
                               questionFont, -1, true));
  Check2.declare(rows::answer(Text2, {525, 3120, 615, 255}, "Yes", -1, true));
  Check1.declare(rows::answer(Text2, {3480, 3120, 615, 255}, "No", -1, true));

  // Starts hidden along with its options; Check2_Click reveals them together. A control added to
  // this question must be added to that list too, or it will never appear.
  Text3.declare(rows::question({120, 3600, 4410, 975},
                               " 2- What  method(s) have been used to assess/control  these requirements?",
                               questionFont, -1, false));
  qfd.declare(rows::option(Text3, {240, 4200, 675, 240}, "QFD", -1, false));
  tagu.declare(rows::option(Text3, {1080, 4200, 990, 255}, "Taguchi", -1, false));
  fmea.declare(rows::option(Text3, {2280, 4200, 780, 255}, "FMEA", -1, false));
  dfma.declare(rows::option(Text3, {3240, 4200, 840, 240}, "DFMA", -1, false));
  // Written out in full because it differs from the option rows: yellow, centred, in its own font
  // and without an `answers` link to Text3. It is still revealed with the four methods and its
  // click leads on in the same way.
  none.declare({.at = {3750, 4200, 615, 255},
                .caption = "None",
                .fore = colour::black,
                .back = Rgb{255, 255, 0},
                .font = timesNewRoman(9),
                .align = Align::Center,
                .visible = false});

  Text4.declare(
      rows::question({120, 4680, 4380, 735}, " 3- Is any design change necessary?", questionFont, -1, false));
  Check4.declare(rows::answer(Text4, {480, 5040, 615, 255}, "Yes", -1, false));
  Check3.declare(rows::answer(Text4, {3480, 5040, 615, 255}, "No", -1, false));

  Text5.declare(rows::question({120, 5520, 4380, 735}, " 4- Have the design changes been authorised?",
                               questionFont, -1, false));
  Check6.declare(rows::answer(Text5, {480, 5880, 615, 255}, "Yes", -1, false));
  Check5.declare(rows::answer(Text5, {3480, 5880, 615, 255}, "No", -1, false));

  // The right-hand column starts here. Question 4 ends at 5520 + 735 = 6255 in a window 6465 high,
  // which leaves no room for another question below it.
  Text6.declare(rows::question({4800, 120, 4695, 1005},
                               "5- Has any party been commissioned to implement the design changes",
                               questionFont, -1, false));
  Check8.declare(rows::answer(Text6, {5160, 720, 615, 255}, "Yes", -1, false));
  Check7.declare(rows::answer(Text6, {7875, 720, 615, 255}, "No", -1, false));

  // Revealed by "Yes" to question 5. Its two options are the ways back to earlier sessions.
  Text8.declare(rows::question({4800, 1200, 4695, 1095}, " 6- What is the subject of the design change?",
                               questionFont, -1, false));
  Check9.declare(
      rows::option(Text8, {5160, 1560, 3255, 255}, "Re-setting Materials' Specifications", -1, false));
  Check10.declare(
      rows::option(Text8, {5160, 1920, 2895, 255}, "Re-setting Other Specifications ", -1, false));

  // Stays enabled, unlike the introduction, so that the long text can be scrolled; discardsTyping
  // keeps typed characters out of it.
  Text7.declare({.at = {4800, 2520, 4710, 3180},
                 .fore = colour::black,
                 .back = colour::paleGrey,
                 .font = questionFont,
                 .multiLine = true,
                 .vScroll = true,
                 .discardsTyping = true,
                 .noBorder = true,
                 .accessibleName = "Recommendation"});
  // Command1 is "Continue" here and Command2 an information button. enterFeedback expects Command1
  // to be "Resume" and Command2 "Continue", so this window cannot be handed to it as the earlier
  // session without changing these roles.
  Command1.declare({.at = {6480, 5760, 1665, 420}, .caption = "Continue", .font = timesNewRoman(12)});

  // The handlers capture this window by pointer and belong to its own member controls. A control
  // without a line here does nothing when clicked.
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  qfd.onClick = [this] { qfd_Click(); };
  tagu.onClick = [this] { tagu_Click(); };
  fmea.onClick = [this] { fmea_Click(); };
  dfma.onClick = [this] { dfma_Click(); };
  none.onClick = [this] { none_Click(); };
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

// Sets both texts from code, since their rows in the constructor carry none.
void Fqddesin::load() {
  Text1.setText(kIntroduction);
  Text7.setText(kRecommendation);
}

void Fqddesin::Command2_Click() { app().info(kManufacturingCapability); }
void Fqddesin::Command3_Click() { app().info(kAppropriateness); }
void Fqddesin::Command4_Click() { app().info(kCostEffectiveness); }

// The answers act on every click, checking or unchecking; nothing is hidden again.
void Fqddesin::Check1_Click() { app().info(kAddressRequirements); }
// "Yes" opens question 3, whereas "No" only shows a message and leaves the chain where it is.
void Fqddesin::Check2_Click() { reveal({&Text3, &qfd, &tagu, &fmea, &dfma, &none}); }

// Shared by the four methods and "None": whichever is clicked, question 3 on the design change
// appears. Which one it was makes no difference to the later steps.
void Fqddesin::revealQuestion3() { reveal({&Text4, &Check4, &Check3}); }
void Fqddesin::qfd_Click() { revealQuestion3(); }
void Fqddesin::tagu_Click() { revealQuestion3(); }
void Fqddesin::fmea_Click() { revealQuestion3(); }
void Fqddesin::dfma_Click() { revealQuestion3(); }
void Fqddesin::none_Click() { revealQuestion3(); }

// No design change: the session is complete.
void Fqddesin::Check3_Click() {
  app().info(kCompleted);
  // Lists the session and opens the next window at once, without waiting for "Continue".
  handOver();
}

// "Yes" keeps the session open: the conditions for a change are shown first, then question 4
// appears.
void Fqddesin::Check4_Click() {
  app().info(kConformChanges);
  reveal({&Text5, &Check6, &Check5});
}

// Without authorisation question 5 is not revealed; the user gets the message and can still answer
// "Yes".
void Fqddesin::Check5_Click() { app().info(kAuthorise); }

// Authorised changes lead on to question 5, after the reminder about the customer.
void Fqddesin::Check6_Click() {
  app().info(kCustomerAgrees);
  reveal({&Text6, &Check8, &Check7});
}

void Fqddesin::Check7_Click() { app().info(kDefineScheme); }
// Leads to question 6 with no message, since the choice made there brings its own instruction.
void Fqddesin::Check8_Click() { reveal({&Text8, &Check9, &Check10}); }

// The materials' specifications change: back to Selection of Materials, whose "Resume"
// returns here.
void Fqddesin::Check9_Click() {
  // The earlier window is shown and its buttons switched before the message, so the instruction to
  // press RESUME refers to a button already visible.
  enterFeedback(app(), app().form<Fqdssm>());
  app().info(kEnterChanges);
}

// Other specifications change: back to Specification Review.
void Fqddesin::Check10_Click() {
  // Only the target differs from Check9_Click here, but "Continue" later treats the two
  // differently: with Check10 it lists Design as completed itself.
  enterFeedback(app(), app().form<Fqdsr>());
  app().info(kEnterNecessaryChanges);
}

// Decides by the first match, so Check3 or Check9 wins over Check10 when several are checked. With
// Check3 the work was already done by handOver, and repeating it here would list "Design" twice.
void Fqddesin::Command1_Click() {
  if (Check3.checked() || Check9.checked()) {
    // Completed by "No" to question 3, or the user was sent to Selection of Materials.
  } else if (Check10.checked()) {
    // This path has not passed through handOver, so the next window and both texts of Sessions
    // Completed are dealt with here.
    app().show<Fqdvd>();
    appendCompleted(app(), "Design");
    setNextSession(app(), "Verification of Design");
  } else if (!app().ask(kNotCompletedTitle, kNotCompleted)) {
    // Reached only when the question is answered with no; after a yes nothing is opened and the
    // user stays in Design.
    app().show<Procseln>();
  }
  // No branch above returns, so this mark in the main window is set whichever one was taken.
  app().form<MdiMain>().qdvd.setChecked(true);
}

// Design is listed as completed and Verification of Design comes to the front.
void Fqddesin::handOver() {
  // The name given to setNextSession is plain text and the window is picked by its class, so a
  // change of the following session has to be made in both.
  appendCompleted(app(), "Design");
  setNextSession(app(), "Verification of Design");
  app().show<Fqdvd>();
}

}  // namespace kormist
