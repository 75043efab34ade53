/*
 * Presents a fixed checklist in a scrolling window whose loading, centring and closing come from
 * ReferenceWindow. The list is one constant string, handed to the base class by reference, so this
 * class holds only wording and positions. Control passes from the constructor, which describes the
 * controls, to the inherited load(), which puts the list into the box.
 */
#include "design/vdoput.h"

#include "app/session.h"

namespace kormist {

using namespace forms;

namespace {

// The window's text.
const std::string kText = joinLines({
    "1- FEATURES of JOINT",
    "",
    "1.1- Joint Loading",
    "",
    " a- Form",
    " b- Type",
    " c- Direction of Loading",
    "",
    "1.2- Mechanical Requirements",
    "",
    " a- Bond Strength",
    " b- Bond Flexibility",
    " c- Bond Durability",
    "",
    "1.3- Design Features",
    "",
    " a- Bonding Gap",
    " b- Bonding Area",
    " c- Number of Assemblies",
    "",
    "1.4- Service Condition",
    "",
    " a- Exposure Sequence",
    " b- Temperature & Pressure Range",
    " c- Weather, Humidity, Water, Chemical, etc.",
    " d- Sunlight & Radiation",
    " e- Outdoor (location, exposed or sheltered)",
    " f- Indoor (ambient or controlled atmosphere)",
    " g- Biological Influences, etc.",
    "",
    "2- SELECTION, STORAGE and HANDLING of Materials",
    "",
    "1.1- Adherends",
    "",
    " a- Details of materials to be bonded",
    " b- Trade Name or Specification",
    " c- Finish",
    " d- Physical Form",
    " e- Specific Properties",
    " f- Storage",
    "",
    "1.2- Adhesive",
    "",
    " a- Specification",
    " b- Application",
    " c- Single/Multi Part",
    " d- Gap Filling",
    " e- Oil Tolerance",
    "",
    "2.3- Consumable Materials",
    "",
    " a- Grade & Concentration",
    " b- Storage & Handling",
    "",
    "2.4- Specific Requirements",
    "",
    " a- Toxicity, Inflammabilty",
    " b- Odour, Colour, Corrosion Resistance",
    " c- Thermal, Electrical, Optical & Chemical Properties",
    "",
    "3- PRODUCTION & OPERATION INSTRUCTIONS",
    "",
    "3.1- Process Requirements",
    "",
    " a- Viscosity & Tack Time",
    " b- Time/Temperature of Setting and Curing",
    " c- Pot-Life, (Open/ Handle/ Function) Time",
    " d- Bonding Pressure",
    " e- Substrate Pre-treatment",
    " f- Production Rate & Preferred Conditions",
    " g- Automation, Limitation of Processing Equipment",
    " h- Post-assembly Processes (i.e. cleaning, painting, storage, etc.)",
    " i- Disposal",
    "",
    "3.2- Assembly Requirements",
    "",
    " a- Bonding Application (i.e. bonding, sealing, joint reinforcement, etc.)",
    " b- Positioning",
    " c- Dispensing System",
    " d- Material Flow",
    "",
    "3.3- Quality Control & Inspection",
    "",
    " a- Methods",
    " b- Records",
    " c- Inspection",
    " d- Control",
    " e- Equipment",
    "",
    "3.4- Service & Maintenance",
    "",
    " a- Spare Parts",
    " b- Regular Service Requirements",
    " c- Ease of Service & Maintenance.",
});

}  // namespace

// The base class must receive the string before load() runs, and it keeps only a reference, so
// kText has to outlast every instance of the window.
Vdoput::Vdoput(App& application) : ReferenceWindow(application, kName, kText) {
  // The window is declared first because textRow() takes the box's accessible name from the
  // caption set here, "Design Output".
  declare({.caption = "Design Output", .at = {0, 0, 9375, 5745}, .back = colour::teal});
  // The text reaches 60 twips above the client area, as the window was drawn.
  Text1.declare(textRow({0, -60, 9375, 5355}));
  // With its top at -60 and a height of 5355 the text box ends at 5295, so 105 units stay free
  // above the button. The button itself ends at 5715, 30 units above the window's bottom edge.
  // closeRow() also makes it the cancel button, which is how Esc reaches it.
  Command1.declare(closeRow({8280, 5400, 1035, 315}));
}

}  // namespace kormist
