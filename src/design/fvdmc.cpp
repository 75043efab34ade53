/*
 * Supplies the wording and layout of one help window and leaves its behaviour to ReferenceWindow.
 * The text is joined once into a constant, which the base class refers to and does not copy. The
 * constructor gives the window, its text box and its button their places; the text reaches the box
 * later, in the base class's load(), which App runs once construction is over. Closing destroys
 * the window, and the next opening reads the same constant again.
 */
#include "design/fvdmc.h"

#include "app/session.h"

namespace kormist {

using namespace forms;

namespace {

// The window's text.
const std::string kText = joinLines({
    "                                               Methods of Control",
    "",
    "What is the qualification test?",
    "",
    " There are two types of \"Qualification Test\";",
    " 1- Destructive,",
    " 2- Non-destructive.",
    "",
    "Based on geometery of the joint, there will be numerous testing techniques which are well documented in "
    "ASTM (vol.3) or BS5350.",
    "",
    " The following are some common NDTs;",
    "",
    " 1- Sonic, Ultrasonic, Visual and Dielectric Testing.",
    " 2- Thermal Infra-Red Inspection.",
    " 3- Core and proof Sampling (not entirely ND).",
    "",
    "On what parameters a design calculation can be based?",
    "",
    " There are various base line parameters that an alternative calculation can be based on. Some of these "
    "alternatives are presented here:",
    "",
    " 1- Optimum thickness of adherend,",
    " 2- Optimum overlap length,",
    " 3- Mean fracture stress,",
    " 4- Bonding thickness,",
    " 5- Alternative joint design.",
    "",
    "What is the comparison method?",
    "",
    " As joints have been assembled in a quality controlled environment, data will be available on the "
    "expected level of reliablility of the joint. Application of the comparison method for "
    "validation/control of the design verification, relies basically on the two practices:",
    " 1- Using past practice as a standard,",
    " 2- Using revised past practice as a standard.",
    "",
    "Nowadays, the comparison methods are widely used for the validation of design. In particular, "
    "application of the statistical methods, i.e. Bye's Theorem, which is based on previous data, provides a "
    "wider coverage and a more reliable result.",
    "",
    "What is the Design Review?",
    "",
    " The Design Reviews steps are often made mandatory. To conduct it, a team of specialists who are not "
    "directly associated with the development of the design is required. The Design Reviews should be "
    "conducted in a formal manner and should cover all the quality-related parameters. The Design Reviews "
    "should be conducted at several stages and several levels of the production development. These are the "
    "major activities in a design review.",
    "",
    "                                            \"Activities\"",
    "",
    "Review of \"design, test & calculation\" data. (P,I & F)",
    "Review of design for optimum reliability. (P, I & F)",
    " Review of \"inspection, test & control\" procedures to ensure that it will be carried out effectively. "
    "(I & F)",
    "Review of \"production processes\" including production rate, maintenance, control and customer special "
    "requirements. (I & F)",
    "Review of \"the materials used at production line\". To ensure that the materials selected will perform "
    "as required. To ensure that the accepted parts and materials are available and will meet cost and "
    "delivery schedules. (I)",
    "Review of \"the machinery, equipment & tools\" required in production line. To ensure that they are "
    "capable of what are required to do, cost effective and safe to employ. (I)",
    "Review of \"the storage and despatch processes\". To ensure that the product is capable of being "
    "handled without damage. (I)",
    "",
    "* P = Preliminary Design Review",
    "* I = Intermediate Design Review",
    "* F = Final Design Review",
});

}  // namespace

// The base constructor runs first: it keeps a reference to kText and wires the button, so kText
// must stay an object of program lifetime and not become a temporary or a local. kName is also the
// name App::destroy() looks the window up by, so it has to match the name the window is registered
// under, apart from case.
Fvdmc::Fvdmc(App& application) : ReferenceWindow(application, kName, kText) {
  // This has to come before textRow(), which reads the caption back from the window's look to name
  // the text box. In the other order the box would be given whatever caption the window had
  // before.
  declare({.caption = "Methods of Control of Verification of Design",
           .at = {0, 0, 9375, 5775},
           .back = colour::teal});
  // The box fills the full width and ends at 5355, which leaves 45 units before the button's top
  // edge at 5400.
  Text1.declare(textRow({0, 0, 9375, 5355}));
  // The button ends at 8280 + 1035 = 9315 across and 5400 + 315 = 5715 down, 60 units inside the
  // window's right and bottom edges. A change of window size needs these numbers worked out again.
  Command1.declare(closeRow({8280, 5400, 1035, 315}));
}

}  // namespace kormist
