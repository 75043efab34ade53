/*
 * Supplies a fixed text and a layout to ReferenceWindow, whose Text1 and Command1 it positions.
 * The text is joined once, at static initialisation, one array entry per line; neighbouring
 * literals without a comma between them form one long line, so a dropped comma would merge two
 * paragraphs.
 */
#include "design/fcorract.h"

#include "app/session.h"

namespace kormist {

using namespace forms;

namespace {

// The window's text.
const std::string kText = joinLines({
    "                       \"Corrective Action\"",
    " To carry out a corrective action, it is first necessary to define the responsibilities and activities "
    "of the corrective action group clearly.  The following are the major responsibilities of a corrective "
    "action group.",
    "",
    " 1- To ensure that implementation of the design changes complies with the specification & requirement "
    "of the original design.",
    " 2- To ensure that the implementation of the design changes are cost effective and with a miniumum of "
    "schedule changes.",
    " 3- To ensure that the design changes are implemented correctly throughout all the stages.",
    " 4- To ensure that the customer agrees with the changes.",
    "",
    "The corrective action group discusses the various methods by which the changes can be carried out. "
    "Therefore, the activities of the corrective group focus on:",
    "",
    " Does the design require;",
    "       (a)- Minor change",
    "       (b)- Major change",
    "       (c)- Total reconstruction!",
    "",
    " How will the design changes be introduced?",
    " ",
    "Who will authorise the design changes?",
    " ",
    "Who will take responsibility to make sure that the design changes will be implemented? correctly and "
    "effectively?",
    "",
    "Does the customer agree with the design changes?",
});

}  // namespace

// kText is initialised dynamically, so this window must not be constructed during another source
// file's static initialisation.
Fcorract::Fcorract(App& application) : ReferenceWindow(application, kName, kText) {
  declare({.caption = "Corrective Action for Design Change", .at = {0, 0, 9315, 5775}, .back = colour::teal});
  Text1.declare(textRow({0, 0, 9315, 5355}));
  // The text box ends at 5355 and the button starts at 5400, 45 below it; the button's bottom,
  // 5715, stays inside the 5775 window.
  Command1.declare(closeRow({8220, 5400, 1035, 315}));
}

}  // namespace kormist
