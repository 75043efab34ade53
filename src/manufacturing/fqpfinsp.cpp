/*
 * Runs the Final Inspection questions as a chain of click handlers on one form. The constructor
 * declares the controls and hides what is not yet due, and answers uncover the next question
 * through reveal, so progress lives in the controls themselves and not in a separate variable. The
 * answers to question 2 are six option buttons, which Check5_Click reads as three indexes and
 * looks up in a table of advice. A Yes to question 3 leads to the Finspctl window instead. The
 * session ends in complete, called from Check6_Click and again from Command1_Click.
 */
#include "manufacturing/fqpfinsp.h"

#include <array>
#include <optional>

#include "app/session_kit.h"
#include "manufacturing/finspctl.h"

namespace kormist {

using namespace forms;

namespace {

// The text is one paragraph, so a plain literal is enough. Adjacent literals are joined with
// nothing between them, which is why each piece but the last ends in its own space.
constexpr const char* kIntroduction =
    "In spite of the fact that final inspection is expensive and is \"after the event\" it has been "
    "traditionally employed as the major means of the quality control. It is desirable to replace it "
    "completely or to diminish the role played by the final inspection by using a systematic and a thorough "
    "in-process quality system. Nevertheless, when it is required by a customer, the quality management "
    "system should ensure that the customer requirements and specifications are met. Therefore, Final "
    "Inspection links up to processing activities and consequently a quality control method is required to "
    "make sure that this process does what it is designed to do. In this section implementation of a quality "
    "control method on Final Inspection will be discussed. The requirements for Final Inspection are "
    "generally defined by the customer and they are concerned with integrity and reliability of the bonded "
    "joint.";
constexpr const char* kBackToReview =
    "Go back to the \"Specification Review\" session and define the necessary requirements.";
constexpr const char* kDefineMethod =
    "Select the \"Specification Review\" session from the Menu and define an appropriate inspection method. "
    "Make sure that it will meet the customer's requirements.";
constexpr const char* kNoMethod = " No inspection method has been defined. Select as appropriate.";
constexpr const char* kNoType = "No inspection type has been defined. Select as appropriate.";
constexpr const char* kNoTechnique = "No inspection technique has been defined. Select as appropriate.";
// The five advice texts are std::string objects with static storage, so the table below can hold
// their addresses as constant expressions even if joinLines builds the contents at start-up. kR1
// and kR5 ask for illustrated instructions, the other three for a test programme.
const std::string kR1 = joinLines({
    " The following control methods are recommended:",
    "1- Trained Staff.",
    "2- Well documented, step by step and clearly illustrated instructions",
    "3- Records(checklist).",
});
const std::string kR2 = joinLines({
    " The following control methods are recommended:",
    "1- Trained Staff",
    "2- Well documented, step by step and clearly illustrated test programme",
    "3- Records(checklist).",
});
const std::string kR3 = joinLines({
    "The following control method are recommended:",
    "1- Trained Staff",
    "2- Well documented, step by step and clearly illustrated test programme",
    "3- Records(checklist).",
});
const std::string kR4 = joinLines({
    " The following control methods are recommended:",
    "1- Trained Staff",
    "2- Well documented, step by step and clearly illustrated test programme",
    "3- Records(checklist)",
    "4- Sample Quality Control.",
});
const std::string kR5 = joinLines({
    " The following control methods are recommended:",
    "1- Trained Staff",
    "2- Well documented, step by step and clearly illustrated instructions",
    "3- Records(checklist).",
});
constexpr const char* kSectionCompleted = "This section is now completed. ";
constexpr const char* kCompletedAgain =
    "The Final Inspection session has just been completed. To continue, select the notified session from the "
    "Menu.";
constexpr const char* kNotCompleted =
    "The Final Inspection session has not been completed yet. Do you want to continue with this session?";
constexpr const char* kAnswerAll =
    "Answer all the required questions and follow the instructions as they are displayed on the screen.";

// The three choices of question 2, each the index of its option in its frame.
enum Method { k100Percent, kSample };
// kVisual is 0 and kPhysical 1, in the order in which Check5_Click lists optvis and optphy.
// Reordering one without the other would pick the wrong advice with no compile error.
enum Type { kVisual, kPhysical };
enum Technique { kAutomated, kManual };

// One combination of choices and its advice. The text is held by pointer so that rows can share a
// string, as two rows do with kR2 and two with kR5.
struct Recommendation {
  Method method;
  Type type;
  Technique technique;
  const std::string* text;
};

// 100% visual manual inspection has no recommendation: the "No" shows nothing for it.
constexpr std::array<Recommendation, 7> kRecommendations = {{
    {k100Percent, kVisual, kAutomated, &kR1},
    {k100Percent, kPhysical, kAutomated, &kR2},
    {k100Percent, kPhysical, kManual, &kR2},
    {kSample, kVisual, kAutomated, &kR3},
    {kSample, kPhysical, kAutomated, &kR4},
    {kSample, kPhysical, kManual, &kR5},
    {kSample, kVisual, kManual, &kR5},
}};

}  // namespace

Fqpfinsp::Fqpfinsp(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Final Inspection",
           .at = {0, 0, 9090, 6675},
           .back = colour::grey,
           .font = timesNewRoman(9.75)});

  const Font questionFont = timesNewRoman(10.5);
  const Font frameFont = timesNewRoman(9);
  // The three group boxes of question 2 differ in place, caption and text colour; without a colour
  // argument fore stays empty. They start hidden until Check2_Click uncovers them with Text3.
  const auto frame = [&](Rect at, const char* caption, std::optional<Rgb> fore = std::nullopt) {
    return Decl{.at = at,
                .caption = caption,
                .fore = fore,
                .back = colour::questionBlue,
                .font = frameFont,
                .visible = false};
  };
  // An option of question 2, in the frame of its group.
  const auto option = [this](Frame& in, Rect at, const char* caption) {
    // The answers field ties the option to question 2, while in puts it in its group box, from
    // whose corner the position is measured: opt100 at 120, 360 in Frame3 at 480, 4800 stands at
    // 600, 5160 on the form.
    return Decl{.in = &in, .at = at, .caption = caption, .back = colour::answerBlue, .answers = &Text3};
  };

  Text1.declare(rows::introduction("Introduction", {120, 120, 4455, 2895}, questionFont, -1));
  // The closing flag is the starting visibility: true for question 1 and its boxes, false for the
  // later questions until they are revealed.
  Text2.declare(rows::question({120, 3120, 4455, 975}, " 1- Have the inspection requirements been defined?",
                               questionFont, -1, true));
  // The Yes boxes here are Check2, Check3 and Check6, the No boxes Check1, Check5 and Check4, so
  // the number in a name tells nothing about the answer.
  Check2.declare(rows::answer(Text2, {480, 3720, 615, 255}, "Yes", -1, true));
  Check1.declare(rows::answer(Text2, {3240, 3720, 615, 255}, "No", -1, true));
  Text3.declare(
      rows::question({120, 4200, 4455, 2175},
                     " 2- Which one of the following definitions fits best with your inspection method?",
                     questionFont, -1, false));
  Frame3.declare(frame({480, 4800, 2175, 855}, "Method"));
  opt100.declare(option(Frame3, {120, 360, 1935, 195}, "100% Inspection"));
  optsampl.declare(option(Frame3, {120, 600, 1935, 195}, "Sample Inspection"));
  Frame2.declare(frame({2760, 4800, 1215, 855}, "Type"));
  optvis.declare(option(Frame2, {120, 360, 975, 195}, "Visual"));
  optphy.declare(option(Frame2, {120, 600, 975, 195}, "Physical"));
  Frame1.declare(frame({480, 5640, 3495, 615}, "Technique", colour::black));
  optauto.declare(option(Frame1, {120, 360, 1215, 195}, "Automated"));
  optman.declare(option(Frame1, {1800, 360, 1215, 195}, "Manual"));
  Text5.declare(rows::question({4680, 3120, 4215, 975},
                               " 3- Has  any  quality  control  been  applied  to  this process?",
                               questionFont, -1, false));
  Check3.declare(rows::answer(Text5, {5160, 3720, 615, 255}, "Yes", -1, false));
  Check5.declare(rows::answer(Text5, {7800, 3720, 495, 255}, "No", -1, false));
  Text4.declare(rows::question({4680, 4200, 4215, 975},
                               " 4- Does the applied inspection method provide a satisfactory result?",
                               questionFont, -1, false));
  Check6.declare(rows::answer(Text4, {5160, 4800, 615, 255}, "Yes", -1, false));
  Check4.declare(rows::answer(Text4, {7920, 4800, 495, 255}, "No", -1, false));
  finctl.declare({.at = {4680, 120, 4215, 1335},
                  .back = colour::white,
                  .multiLine = true,
                  .vScroll = true,
                  .accessibleName = rows::kControlText});
  finrcd.declare({.at = {4680, 1680, 4215, 1335},
                  .multiLine = true,
                  .vScroll = true,
                  .accessibleName = rows::kRecordText});
  Command1.declare({.at = {5895, 5400, 1770, 495}, .caption = "Continue", .font = timesNewRoman(12)});

  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  // Both method options share one handler. The type and technique options have none, as their
  // state is read later, when Check5_Click runs.
  opt100.onClick = [this] { method_Click(); };
  optsampl.onClick = [this] { method_Click(); };
  Check3.onClick = [this] { Check3_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Fqpfinsp::load() { Text1.setText(kIntroduction); }

// Tells the user where to go but opens no window, unlike the No to Prefitting's first question.
void Fqpfinsp::Check1_Click() { app().info(kBackToReview); }

// The option buttons are not listed because they lie in the frames and are not hidden on their
// own.
void Fqpfinsp::Check2_Click() { reveal({&Text3, &Frame1, &Frame2, &Frame3}); }

// Choosing an inspection method reveals question 3; the type and the technique do not.
void Fqpfinsp::method_Click() { reveal({&Text5, &Check3, &Check5}); }

// The control window reveals question 4 when it delivers its texts.
void Fqpfinsp::Check3_Click() { app().showModal(app().form<Finspctl>()); }

// Names each choice still missing, then recommends control methods for the combination.
void Fqpfinsp::Check5_Click() {
  // chosen gives the list position of the option that is set, or a negative value when none is, so
  // the list order has to match the enums. With opt100, optphy and optman set, the three values
  // are 0, 1 and 1, which finds the third row and shows kR2.
  const int method = chosen({&opt100, &optsampl});
  const int type = chosen({&optvis, &optphy});
  const int technique = chosen({&optauto, &optman});
  // These are separate tests, not an else chain, so a user who skipped two groups hears about both
  // before the return below.
  if (method < 0) app().info(kNoMethod);
  if (type < 0) app().info(kNoType);
  if (technique < 0) app().info(kNoTechnique);
  if (method < 0 || type < 0 || technique < 0) return;
  for (const Recommendation& row : kRecommendations) {
    // The combinations in the table are distinct, so the first match is the one match. The values
    // 0, 0 and 1 fit no row, and the loop then ends with nothing shown.
    if (row.method == method && row.type == type && row.technique == technique) {
      app().info(*row.text);
      return;
    }
  }
}

void Fqpfinsp::Check4_Click() { app().info(kDefineMethod); }

void Fqpfinsp::Check6_Click() {
  app().info(kSectionCompleted);
  complete();
}

void Fqpfinsp::Command1_Click() {
  // The state of the Yes box stands in for a completed flag. While it is set, Continue calls
  // complete again, so the hand-over can happen more than once.
  if (Check6.checked()) {
    app().info(kCompletedAgain);
    complete();
    return;
  }
  if (app().ask("Procedural Instruction", kNotCompleted)) app().info(kAnswerAll);
}

// Pre-use Storage and Service when that stage is used, else the quality plan, which is
// only named; the Final Inspection window stays open behind.
void Fqpfinsp::complete() {
  completeSession(app(), "Final Inspection", nextAfter(app(), Manufacturing::FinalInspection));
}

}  // namespace kormist
