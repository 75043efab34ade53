/*
 * Runs the first Assembly page as a chain of questions in which an answer shows advice and
 * uncovers the next question. Yes to question 1 reveals the rate and mechanisation options, and
 * choosing one reveals question 3. Question 4 appears when the control window, Fappctl, delivers
 * its texts back to this page. The chosen combination is not stored: the handlers read it from the
 * option buttons each time and use it to pick a text from one table. The page leads on to Fqpass1
 * through "Next Page" or through No to question 3.
 */
#include "manufacturing/fqpass.h"

#include "app/session_kit.h"
#include "manufacturing/fappctl.h"
#include "manufacturing/fqpass1.h"

namespace kormist {

using namespace forms;

namespace {

// Each string in the list becomes one line of the text box. Adjacent literals with no comma
// between them join into a single line, so a comma added or lost changes the line breaks.
const std::string kIntroduction = joinLines({
    "In an component assembly, availability of the so many different methods of adhesive bonding can "
    "restrict the degrees of freedom allowed in designing the end product. The method of application, the "
    "way that joints are to be assembled can effect the selection of materials that can be used in the "
    "manufacturing of the product, the quality or performance of the product, and very often, assembly cost.",
    "",
    "Critical choice factors are:",
    "1- The size and shape of the parts to be bonded.",
    "2- The specific area to which the adhesive is to be applied.",
    "3- The number of assemblies to be produced.",
    "4- The required production rate.",
    "5- Viscosity or other characteristics of the adhesive.",
    " In this section the assembly process will be discussed under two sub-sections;",
    " 1- Application Methods,",
    " 2- Bonding Techniques.",
});

// The Information Box: the factors to check the requirements against.
const std::string kInformationBox = joinLines({
    "The following are the main factors to consider, where quality control is relevant:",
    "1- Prepration of adhesive, including mixing, heating.",
    "2- Pot life vs volume of the adhesive which is going to be used.",
    "3- Dispensing techniques, tools and applicators.",
    "4- Dispensing appropriate amount of adhesive evenly on the bonding channel / area.",
    "5- Repeatability of dispensing.",
    "5- Maintenance of dispensing equipment.",
    "6- Health and Safety Requirements. ",
});

// Shown for No to question 1, which reveals nothing further; question 2 waits for Yes.
constexpr const char* kDefineRequirements =
    "Use the \"Information Box\" to define the necessary quality requirements. ";
// Shown for Yes to question 1, just before question 2 appears.
constexpr const char* kCheckRequirements =
    " Use the \"Information Box\" as the checklist and ensure that a right set of the requirements has been "
    "defined.";

// The "i" button: what high and low rate and mechanisation mean.
const std::string kRateAndMechanisation = joinLines({
    "The following assumptions are made with regard to the Production Rate;",
    "High production rate> 10 joints/hour.",
    "Low production rate< 10 joints/hour.",
    "The quality related features of the different levels of mechanisation can be summarised as follows:",
    "High level of mechanisation:",
    " 1-Pre-qualified procedures,",
    " 2-On-line measurement and process control.",
    "Low level of mechanisation:",
    " 1-Training,",
    " 2-Inspection and ",
    " 3-Pre-qualified procedures.",
});

// Heading of the advice texts. The noControl text of HighLow spells out its own heading, so a
// change made here does not reach it.
constexpr const char* kRecommended = "The following quality control methods are recommended:";
// Closes the four noControl texts and no others, because those are shown with Yes and No buttons
// while the other two columns appear as plain information.
constexpr const char* kApplyMethod = "Answer Yes if you want to apply a QC method.";
// Opens the four unsatisfactory texts, where a control system exists already and has to be altered
// rather than introduced.
constexpr const char* kAlterControl =
    "Check the requirements. Correct them wherever is necessary. If the right set of the requirements has "
    "been defined then the current control system has to be altered. The following quality control methods "
    "are recommended:";

// Each of the four combinations has one row with all three columns filled. A new Combination value
// needs a row of its own here. The methods are written out again in each column, so a change to
// one method has to be made in up to three texts per row. The table is built at start-up from
// constexpr pointers, which have their values by then.
const RecommendationTable kRecommendations = {
    {Combination::HighHigh,
     {.selected = joinLines({
          kRecommended,
          "1- Metering by a calibrated dispenser.",
          "2- Metering  to ensure that the right mixing ratio is always used.",
          "3- SPC",
          "4- Well documented, step by step and clearly displayed instructions.",
          "5- Trained staff.",
      }),
      .noControl = joinLines({
          kRecommended,
          "1- Metering by a calibrated dispenser.",
          "2- Metering to ensure that the right mixing ratio is always used.",
          "3- SPC.",
          "4- Well documented, step by step and clearly displayed instructions.",
          "5- Trained staff.",
          kApplyMethod,
      }),
      .unsatisfactory = joinLines({
          kAlterControl,
          "1- Metering by a calibrated dispenser.",
          "2-Metering to ensure that the right mixing ratio is used.",
          "3- SPC.",
          "4- Well documented, step by step and clearly displayed process instructions.",
          "5- Trained staff.",
      })}},
    {Combination::HighLow,
     {.selected = joinLines({
          kRecommended,
          "1- Trained staff.",
          "2- Visual Control to ensure that the right amount of the adhesive has been evenly dispensed "
          "on the bonding area.",
          "3- Well documented, step by step and clearly displayed instructions.",
          "4- SPC.",
      }),
      .noControl = joinLines({
          "The following quality control methods are recommended ;",
          "1- Trained staff.",
          "2- Visual Control to ensure that the right amount of the adhesive has been evenly dispensed "
          "on the bonding area.",
          "3- Well documented, step by step and clearly displayed instructions.",
          "4- SPC.",
          kApplyMethod,
      }),
      .unsatisfactory = joinLines({
          kAlterControl,
          "1- Trained staff.",
          "2- Visual Control to ensure that the right amount of the adhesive has been evenly dispensed "
          "on the bonding area.",
          "3- Well documented, step by step and clearly displayed instructions.",
          "4- SPC.",
      })}},
    {Combination::LowHigh,
     {.selected = joinLines({
          kRecommended,
          "1- Metering by a calibrated dispenser.",
          "2- Metering to ensure that the right mixing ratio is always used.",
          "3- Well documented, step by step and clearly displayed instructions.",
          "4- Trained staff.",
          "5- Visual Control to ensure that the right amount of the adhesive has been evenly dispensed "
          "on the bonding area.",
      }),
      .noControl = joinLines({
          kRecommended,
          "1- Metering by a calibrated dispenser.",
          "2- Metering to ensure that the right mixing ratio is always used.",
          "3- Well documented, step by step and clearly displayed instructions.",
          "4- Trained staff.",
          "5- Visual Control to ensure that the right amount of the adhesive has been evenly dispensed "
          "on the bonding area.",
          kApplyMethod,
      }),
      .unsatisfactory = joinLines({
          kAlterControl,
          "1- Metering by a calibrated dispenser.",
          "2-Metering to ensure that the right mixing ratio is always used.",
          "3- Well documented, step by step and clearly displayed instructions.",
          "4- Trained staff.",
          "5-Visual Control to ensure that the right amount of the adhesive has been evenly dispensed on "
          "the bonding area.",
      })}},
    {Combination::LowLow,
     {.selected = joinLines({
          kRecommended,
          "1- Trained staff.",
          "2- Visual Control to ensure that the right amount of the adhesive has been evenly dispensed "
          "on the bonding area.",
          "3- Well documented and clearly displayed, step by step and clearly displayed instructions.",
      }),
      .noControl = joinLines({
          kRecommended,
          "1- Trained staff.",
          "2- Visual Control to ensure that the right amount of the adhesive has been evenly dispensed "
          "on the bonding area.",
          "3- Well documented, step by step and clearly displayed instructions.",
          kApplyMethod,
      }),
      .unsatisfactory = joinLines({
          kAlterControl,
          "1- Trained staff.",
          "2-Visual Control to ensure that the right amount of the adhesive has been evenly dispensed on "
          "the bonding area.",
          "3- Well documented, step by step and clearly displayed instructions.",
      })}},
};

constexpr const char* kRecommendationTitle = " Recommendation";
constexpr const char* kGoToBonding =
    "Click on the \"Next Page\" button. This will take you to the second stage of the assembly process- "
    "\"Bonding\".";

// An option button of question 2: the button to the left of its caption.
Decl optionRow(Control& question, Rect at, const char* caption, int tab) {
  // The option starts hidden and is uncovered by Check2_Click(). The row carries the address of
  // its question, so the caller has to pass the control itself and not a copy of it.
  return {.at = at,
          .caption = caption,
          .back = colour::answerBlue,
          .visible = false,
          .tab = tab,
          .answers = &question};
}

}  // namespace

// Declares the controls first and connects the handlers last. The final argument of rows::question
// and rows::answer is true just for question 1 and its two answers; the later questions get false
// and wait for a reveal() call. A control added to a later question therefore also has to be added
// to the list of the matching reveal().
Fqpass::Fqpass(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Assembly (Page 1 of 2)",
           .at = {0, 0, 9795, 7770},
           .back = colour::grey,
           .font = timesNewRoman(9)});

  const Font text = timesNewRoman(10.5);
  Text1.declare({.at = {120, 0, 4575, 4935},
                 .back = colour::paleGrey,
                 .font = text,
                 .multiLine = true,
                 .enabled = false,
                 .tab = 0,
                 .accessibleName = "Introduction"});
  Label1.declare({.at = {120, 5040, 2775, 285},
                  .caption = " I- Application Methods",
                  .back = colour::headingPink,
                  .font = timesNewRoman(12),
                  .border = true,
                  .tab = 1});
  // The helper returns a Decl by value, so the row can lose its border before it is declared. The
  // No answer below gets its black text in the same way.
  Decl first = rows::question({120, 5400, 4815, 735}, "1- Have all the quality requirements been defined?",
                              text, 2, true);
  first.noBorder = true;
  Text2.declare(first);
  Check2.declare(rows::answer(Text2, {525, 5760, 615, 255}, "Yes", 4, true));
  Decl no = rows::answer(Text2, {3525, 5760, 615, 255}, "No", 3, true);
  no.fore = colour::black;
  Check1.declare(no);
  Text7.declare(rows::question(
      {120, 6240, 4815, 1335},
      "2- What are the production rate and level of mechanisation?(click on \"i\" for further details) ",
      text, 14, false));
  // The captions read rate first, then mechanisation. The left column holds low rate and the right
  // column high rate; the upper row is low mechanisation and the lower row high. Tab numbers 15 to
  // 18 run down the left column and then down the right.
  optlolo.declare(optionRow(Text7, {255, 6840, 1095, 255}, "Low/Low", 15));
  opthilo.declare(optionRow(Text7, {2880, 6840, 1215, 255}, "High/Low", 17));
  optlohi.declare(optionRow(Text7, {255, 7200, 1095, 255}, "Low/High", 16));
  opthihi.declare(optionRow(Text7, {2880, 7200, 1215, 255}, "High/High", 18));
  // A font of its own, so that making it italic leaves the shared text font alone. The button
  // fills the gap between the option columns: it spans 1980 to 2475, while the left options end at
  // 1350 and the right ones start at 2880.
  Font italic = timesNewRoman(24);
  italic.italic = true;
  info.declare({.at = {1980, 7020, 495, 495}, .caption = "i", .font = italic, .visible = false, .tab = 19});
  Label2.declare({.at = {5250, 0, 2055, 255},
                  .caption = "Information Box",
                  .back = colour::grey,
                  .font = timesNewRoman(12),
                  .tab = 5});
  Text3.declare(rows::introduction({5040, 240, 4695, 1695}, text, 6));
  Text5.declare(rows::question({5040, 2040, 4695, 975},
                               "3- Has any quality control  been applied to this system?", text, 7, false));
  Check5.declare(rows::answer(Text5, {5550, 2640, 615, 255}, "Yes", 8, false));
  Check6.declare(rows::answer(Text5, {8175, 2640, 615, 255}, "No", 9, false));
  Text6.declare(rows::question({5040, 3120, 4695, 975},
                               "4- Does  the  applied  quality  control  provide a  satisfactory result?",
                               text, 10, false));
  Check7.declare(rows::answer(Text6, {5550, 3735, 615, 255}, "Yes", 11, false));
  Check8.declare(rows::answer(Text6, {8160, 3735, 615, 255}, "No", 12, false));
  // This box and disprcd below receive the texts of the control window. Fappctl::deliver()
  // replaces their whole contents, so anything they held before OK is lost. They are multi-line
  // because the templates have two lines each.
  dispctl.declare({.at = {5040, 4320, 4695, 1215},
                   .multiLine = true,
                   .vScroll = true,
                   .tab = 20,
                   .accessibleName = rows::kControlText});
  disprcd.declare({.at = {5040, 5760, 4695, 1215},
                   .multiLine = true,
                   .vScroll = true,
                   .tab = 21,
                   .accessibleName = rows::kRecordText});
  Command1.declare(
      {.at = {6525, 7080, 1335, 375}, .caption = "Next Page", .font = timesNewRoman(12), .tab = 13});

  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  info.onClick = [this] { info_Click(); };
  // The loop goes over pointers so that each handler is set on the page's own button. One handler
  // serves all four, since combination() finds out which is selected.
  for (OptionButton* option : {&opthihi, &opthilo, &optlohi, &optlolo})
    option->onClick = [this] { option_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  Check7.onClick = [this] { Check7_Click(); };
  Check8.onClick = [this] { Check8_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

// Sets the two fixed texts and leaves dispctl and disprcd alone, as their contents come from the
// control window.
void Fqpass::load() {
  Text1.setText(kIntroduction);
  Text3.setText(kInformationBox);
}

// The order has to match the members of CombinationOptions: highHigh, highLow, lowHigh, lowLow.
// All four have the same type, so two swapped buttons would still compile and would pick the
// advice of the wrong row. The references live just for this one call.
std::optional<Combination> Fqpass::combination() const {
  return CombinationOptions{opthihi, opthilo, optlohi, optlolo}.chosen();
}

// The Yes and No boxes act on every click, checking or unchecking.
void Fqpass::Check1_Click() { app().info(kDefineRequirements); }

// Unchecking the box runs the same steps as checking it: the message is shown again, and question
// 2 is not hidden.
void Fqpass::Check2_Click() {
  app().info(kCheckRequirements);
  reveal({&Text7, &optlolo, &optlohi, &opthihi, &opthilo, &info});
}

void Fqpass::info_Click() { app().info(kRateAndMechanisation); }

// Runs when one of the four options becomes selected.
void Fqpass::option_Click() {
  // With "Low/High" selected, combination() gives LowHigh and the message is that row's selected
  // text, starting with metering. The reveal stands outside the condition, so question 3 appears
  // even when there is no text to show.
  if (auto text = recommendation(kRecommendations, combination(), &Recommendations::selected))
    app().info(*text);
  reveal({&Text5, &Check5, &Check6});
}

// Opened modal, so the page has to wait for the control window. Question 4 is not revealed here
// but by the window's OK; after Cancel it stays as it was.
void Fqpass::Check5_Click() { app().showModal(app().form<Fappctl>()); }

// The control window opens modeless here, so the user can go on reading this page.
void Fqpass::Check6_Click() {
  const auto text = recommendation(kRecommendations, combination(), &Recommendations::noControl);
  // With no combination chosen there is no advice to ask about, so neither the message nor another
  // window is opened.
  if (!text) return;
  const Answer answer = app().message({.text = *text,
                                       .title = kRecommendationTitle,
                                       .buttons = Buttons::YesNo,
                                       .icon = Icon::Information,
                                       .defaultButton = Answer::Yes});
  // Yes leads to the same control window as Yes to question 3. Any other answer takes the user
  // straight on to page 2, leaving question 4 as it was.
  if (answer == Answer::Yes) {
    app().show(app().form<Fappctl>());
  } else {
    app().show(app().form<Fqpass1>());
  }
}

// Only tells the user where to go next; the move itself is made by Command1_Click().
void Fqpass::Check7_Click() { app().info(kGoToBonding); }

void Fqpass::Check8_Click() {
  // Shows the altered advice and stays on the page. The control window is not reopened from here;
  // Check5 or Check6 does that.
  if (auto text = recommendation(kRecommendations, combination(), &Recommendations::unsatisfactory))
    app().info(*text);
}

// Moves on without looking at the answers, so page 2 can be reached with questions still open.
void Fqpass::Command1_Click() { app().show(app().form<Fqpass1>()); }

}  // namespace kormist
