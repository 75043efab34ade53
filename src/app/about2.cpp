/*
 * Builds a window that shows one long fixed text and closes at the press of a button. The text is
 * joined once, when this file's globals are initialised, and stays constant after that. The
 * constructor only lays out the window and wires the button; the text goes into the box later,
 * when load runs, so a window that has been constructed but not loaded still holds a placeholder.
 * The click handler ends the window's life by handing the form to the application object, and
 * nothing the reader does here is kept.
 */
#include "app/about2.h"

#include "app/session.h"

namespace kormist {

using namespace forms;

namespace {

// The About text.
const std::string kAboutText = joinLines({
    "KORMIST",
    "KORMIST, the Knowledge-based Quality Model for Adhesive Bonding, was developed under a collaborative "
    "research project on the quality of bonded joints, which started in March 1992.",
    "As a part of the programme, this generic quality model has been developed, which is designed to "
    "accomodate a wide variety of factors (i.e. adhesive types, adherend types and processing steps), but at "
    "the same time can provide detailed guidelines (a quality plan) for an individual application.",
    " ",
    "The main objective of this program, is to provide a thorough in-process quality system. The program is "
    "organised in three main sections:",
    "Quality for Design",
    "Quality for Manufacturing",
    "Quality Plan",
    " ",
    " The first two sections are further sub-divided to provide a full coverage of all the stages from the "
    "\"Specification Review\" to the \"Service & Maintenance\" of a component or product. Each sub-section "
    "can be accessed individually and comprises of a series of the questions and some Information Files. "
    "Generally, each session starts with an abstract explaining the nature of activities and the "
    "requirements associated with that section. A questionnaire follows with either a (Yes/No) answer or a "
    "set of options.",
    " ",
    " The KORMIST system is primarily based on the response of users to defining the quality requirements "
    "for each stage of bonding. Depending on the selected answer/options, KORMIST displays a series of "
    "messages, recommendations, instructions or a further set of questions. Whenever the required quality "
    "parameters are not satisfactorily defined, the programme asks the user to open the relevant data file "
    "(Checklist) which is included in the package and can be used to prepare or to define a new set of the "
    "quality requirements. As a part of the feedback system designed into this package, KORMIST takes the "
    "user back to the relevant stage where the incomplete or the incorrect input can be readdressed.",
    " ",
    "As a user goes through the program and answers the questions, KORMIST displays further details on the "
    "relevant stage of bonding and, ultimately, provides a recommended list of the appropriate "
    "validation/control techniques for the design and manufacturing activities.",
    " ",
    " Both the \"Quality for Design\" and \"Quality for Manufacturing\" sections are supplemented with the "
    "Information Files that cover all the necessary requirements for adhesive bonding in a \"Tree Chart\" "
    "format. The Information Files associated with the \"Quality for Design\" section can be used as a "
    "quality control method (Checklist). Although they are prepared in a different format from the the main "
    "KORMIST environment, users can have access to these files if Microsoft Word Software is accessable "
    "within the same Windows environment at the same time. All the relevant Information Files/Checklists are "
    "stored in the \"CHKLIST.DOC\" file and is available in the same disk.",
    " ",
    "The \"Quality for Manufacturing\" section is defined with the key features that determine the quality "
    "management approach to the various stages of production. These features are:",
    "1- Production rate.",
    "2- Level of mechanisation.",
    " ",
    "Four combinations of the key features presented in this model are:",
    "I. \"Low\" production rate \"Low\" level of mechanisation.",
    "II. \"Low\" production rate \"High\" level of mechanisation.",
    "III. \"High\" production rate \"Low\" level of mechanisation.",
    "IV. \"High\" production rate \"High\" level of mechanisation.",
    " ",
    " The following assumptions are made:",
    " \"High\" production rate is considered as > 10 joints/hour",
    " \"Low\" production rate is considered as < 10 joints/hour",
    " ",
    " The \"quality related features\" of the different levels of mechanisation can be summerised as:",
    " High level of mechanisation:",
    "   Pre-qualified Procedures.",
    "   On-line Measurement and Process Control.",
    "   Low level of mechanisation:",
    "   Training",
    "   Inspection",
    "   Pre-qualified Procedures.",
    " ",
    " As a quality control method is applied to an activity, a corrective action may be needed to ensure "
    "that the required level of quality will be achieved. In many cases such remedial action may require "
    "feedback to an earlier stage. Although all stages are accessible individually in this model, a feedback "
    "system is designed whenever it is necessary to give users an opportunity to adjust their quality system "
    "at each stage.",
    " ",
    " Finally, following the user response to the selected questions the KORMIST programme sets up a data "
    "file where all the relevant information will be collected automatically. At the completion of "
    "progression through the model, all the necessary information will be processed into a text file in form "
    "of a quality plan table with the related details and the control instructions.",
    "",
    " To exit this file use \"Quit\" from \"About\" in the Menu, then you may choose the \"Specification "
    "Review\" section from the \"Quality for Design\" menu.",
});

}  // namespace

// The base class and then the two controls, which register with *this in their member
// initialisers, are built before this body runs, so the body can set their properties straight
// away. The four numbers of each position read as left, top, width and height, and the controls'
// numbers count from the form's own corner: the text box fills 0 to 5775 from the top of a form
// 6585 high. Designated initialisers must keep the order in which the fields are declared, so a
// new property has to go in its proper place, not simply at the end.
About2::About2(App& application) : Form(application, kName, FormKind::TopLevel) {
  declare({.caption = "About KORMIST", .at = {1470, 2115, 7365, 6585}, .back = colour::grey});
  Text1.declare({.at = {0, 0, 7335, 5775},
                 .text = "Text1",
                 .back = colour::paleGrey,
                 .font = timesNewRoman(10.5),
                 .multiLine = true,
                 .vScroll = true,
                 .discardsTyping = true,
                 .tab = 0,
                 .accessibleName = "About KORMIST"});
  // The button sits below the text box: it starts at 6000, 225 under the box's lower edge at 5775,
  // and ends at 6000 + 375 = 6375, inside the form's 6585. A taller text box needs this top edge
  // moved too. The handler below captures this, so it must not be called once the form is gone.
  // Resume_Click makes destroy its last statement; code added after that call could not count on
  // the form or its controls still existing.
  Resume.declare({.at = {4920, 6000, 1335, 375}, .caption = "Close", .tab = 1});
  Resume.onClick = [this] { Resume_Click(); };
}

// Replaces the placeholder "Text1" with the whole text, so loading again gives the same content,
// not a second copy. In the list behind it a comma ends an entry, while neighbouring literals
// without a comma are glued together with nothing between them. That is why a broken sentence
// keeps a space before the closing quote: "collaborative " and "research" would otherwise run into
// one word.
void About2::load() { Text1.setText(kAboutText); }

// "Close" closes the window, like the Close buttons of the other information windows.
void About2::Resume_Click() { app().destroy(*this); }

}  // namespace kormist
