/*
 * Runs the materials window: fixed introduction and advice on the left, and on the right three
 * editable boxes, each under a button that opens a specification window. Continue asks whether
 * everything has been defined and, on Yes, records the session and moves on to Design. Resume
 * serves a user who was sent back here. It reads check boxes on the Verification of Design and
 * Design windows to decide where to go, so those answers act as shared state and must still be set
 * when it is pressed.
 */
#include "design/fqdssm.h"

#include <string>

#include "app/qmain.h"
#include "app/session.h"
#include "design/adhsfn.h"
#include "design/consfn.h"
#include "design/fqddesin.h"
#include "design/fqdvd.h"
#include "design/matsfn.h"

namespace kormist {

using namespace forms;

namespace {

// The introduction.
const std::string kIntroduction = joinLines({
    " Material required for adhesive bonding can be classified in three groups;",
    "",
    "  1- Adherends",
    "  2- Consumable Materials",
    "  3- Adhesive",
    "",
    "Select them in the same order. However, before making any selection, we advise you to look through the "
    "\"Information File\". This file provides valuable advice on selection of materials and a checklist of "
    "the most common properties which have to be considered in most adhesive bonding applications. For the "
    "detailed information use the Checklist Document or click on the Design Output option.",
});

// The Information File.
const std::string kInformationFile = joinLines({
    " Whether the required materials for adhesive bonding have already been defined by the customer or left "
    "to be selected by the designer, it is important to have a thorough knowledge of their properties.",
    "",
    "Adherends:",
    "",
    " Trade Name and Supplier:",
    " Composition or Grade:",
    " Appearance (i.e. weight, shape, finish, colour, etc..)",
    " General and Bonding Area Dimensions:",
    " Mechanical Properties:",
    " Physical Properties:",
    "Storage, Handling and Despatch:",
    "",
    " Consumable Materials",
    "Consumable materials can be classified into two groups;",
    " a- pre-bonding, and",
    " b- post-bonding applications.",
    "",
    " Quality of the adhesive bonded joints depends on the quality of the bonding surfaces and consequently, "
    "on the quality of the consumable materials used for the surface treatment of adherends. Therefore, it "
    "is in many cases, vital to use consumable materials with the correct properties. Use of inappropriate "
    "materials for the post-bonding treatment may damage the integrity of bonded joints, particularly when "
    "joints have not yet gained its full strength. The following table shows the major common features which "
    "should be considered in application of consumable materials in adhesive bonding.",
    "  Consumable Materials",
    "",
    " Trade Name and Supplier:",
    " Composition and Grade:",
    " Form and Shape:",
    " Storage, Handling and Disposal:",
    "",
    "Adhesives",
    "",
    " With wide range of adhesives is now available on the market and, in particular, with general access to "
    "the computerised selection system, selection of an appropriate adhesive may not seem to be a difficult "
    "task. However, we recommend a thorough investigation into the requirements of design and operation "
    "processes prior to any selection.",
    " This package does not provide such a facility, but a checklist of the necessary requirements and "
    "specifications is available in this system which gives users an opportunity to narrow the choice of "
    "adhesive for their application.",
    "",
    " SELECTION",
    "",
    " Selection of an adhesive for a given application, should be ideally made by a qualified adhesive "
    "engineer. Most adhesive suppliers publish general notes and technical data to go with their products. "
    "However, the choice of the proper adhesive can be simplified if qualifying \"ground rules\" are "
    "established first. Four basic requirements should be considered when analysing an adhesive application.",
    "",
    "  1- Type of material to be bonded.",
    "",
    "  2- All possible process or bonding procedures should be thoroughly investigated. The most simple "
    "process that satisfies the final requirements should be selected.",
    "",
    "  3- Before an adhesive can be selected intelligently, all service conditions must be considered.",
    " ",
    "  4- As a final requirement, evaluate the economics of the system.",
    "",
    " STORAGE",
    "",
    " One of the important steps in adhesive bonding is adhesive storage. Requirements for the storage of "
    "adhesive to some extent depend on the volume of adhesive in use at the production line and its cost. "
    "The actual cost of the various components of an adhesive is usually calculated per kilogram, per gallon "
    "or per m^2. This cost should include the following:",
    "",
    " 1. Actual material used for production after determination of the production waste.",
    " 2. Evaporation loss",
    " 3. Excess adhesive application.",
    " 4. Amount of adhesive remaining in containers.",
    " 5. Solvent clean up.",
    " 6. Material loss due to contamination and Unqualified products",
    "",
    "  Adhesives",
    "",
    " Type of Adhesive",
    "",
    " 1- Chemically Reactive",
    " 2- Evaporation or Diffusion",
    " 3- Hot Melt (cooling)",
    " 4- Delayed - Tack",
    " 5- Film Adhesive",
    " 6- Pressure Sensitive",
    "",
    " PHYSICAL FORM",
    "",
    " PHYSICAL PROPERTIES",
    "",
    "",
    "",
    " CHEMICAL PROPERTIES",
    "",
    " ELECTRICAL PROPERTIES",
    "",
    " GENERAL PROPERTIES",
    "",
    " BONDING PROPERTIES",
    "",
    " HEALTH & SAFETY CONSIDERATIONS.",
});

// Each comma ends one line of the message; leaving one out makes the compiler join two
// neighbouring literals into a single line without any error. Only the Design branch of Resume
// shows this text, before the window changes.
const std::string kConformity = joinLines({
    "Make sure that the revised specifications conform to:",
    "A- Customer's requirements",
    "B- Production line requirements",
    "C- Health & safety requirements",
    "D- Changes in design specifications",
    "E- Service and maintenance team requirements.",
});
constexpr const char* kCheckAnswers = "Ensure that all answers are correct before continuing";
// Shown after the switch to Verification of Design, because a return prompted by Design goes
// forward to the next session and not back to the Design window.
constexpr const char* kDesignCompleted =
    "The Design page is now completed. Resuming with Verification of Design.";
constexpr const char* kAllDefined = "Have all the materials used in this application been defined?";
constexpr const char* kCompleted = "The Selection of Materials session has been completed.";
// Follows a No to kAllDefined. No other window is shown then, so the user stays here and can press
// Continue again.
constexpr const char* kDefineAll =
    "Define all the required specifications before moving to the next session.";

constexpr const char* kTitle = "Procedural Control";

}  // namespace

// The controls are members with in-class initialisers, so they already exist when this body runs;
// the body only describes them and attaches their handlers.
Fqdssm::Fqdssm(App& application) : Form(application, kName, FormKind::Session) {
  declare({.caption = "Selection of Materials",
           .at = {0, 0, 9390, 7095},
           .back = colour::grey,
           .font = timesNewRoman(9)});

  const Font heading = timesNewRoman(12);
  // The introduction and the Information File: read, scrolled and selected, never typed over.
  const auto reading = [](Rect at, const char* name = "") {
    // Typing is discarded while the box stays enabled, which is what keeps scrolling and selecting
    // possible.
    return Decl{.at = at,
                .back = colour::paleGrey,
                .font = timesNewRoman(10.5),
                .multiLine = true,
                .vScroll = true,
                .discardsTyping = true,
                .accessibleName = name};
  };
  // The user's materials of one kind, named as the button above it is.
  const auto material = [](Rect at, const char* name) {
    // Without discardsTyping these boxes accept the user's own text, unlike the reading boxes
    // above. The name passed in repeats the caption of the button above the box, so change the two
    // together.
    return Decl{.at = at, .back = colour::white, .multiLine = true, .vScroll = true, .accessibleName = name};
  };

  // A Rect reads left, top, width, height: this box starts at 120 and is 4575 wide, so it ends at
  // 4695, just short of the right-hand column at 4800.
  Text1.declare(reading({120, 120, 4575, 4095}, "Introduction"));
  Label7.declare({.at = {1320, 4200, 1815, 255},
                  .caption = "Information File",
                  .back = colour::grey,
                  .font = heading,
                  .align = Align::Center});
  Text9.declare(reading({120, 4560, 4575, 2415}));
  // The three button and box pairs repeat every 2160 units: buttons at 120, 2280 and 4440, boxes
  // 360 below them at 480, 2640 and 4800. A box is 1695 high, so the first ends at 2175, before
  // the next button. Moving one pair means moving those below it.
  Adherends.declare({.at = {4800, 120, 1335, 255}, .caption = "Adherends"});
  Text2.declare(material({4800, 480, 4545, 1695}, "Adherends"));
  ConMat.declare({.at = {4800, 2280, 2295, 255}, .caption = "Consumable Materials"});
  Text3.declare(material({4800, 2640, 4545, 1695}, "Consumable Materials"));
  Adhesives.declare({.at = {4800, 4440, 1455, 255}, .caption = "Adhesives"});
  Text4.declare(material({4800, 4800, 4545, 1695}, "Adhesives"));
  Command2.declare({.at = {4980, 6585, 1845, 420}, .caption = "Continue", .font = heading});
  // Starts hidden, as a user who arrives in the ordinary order has no session to return to.
  // Command1_Click hides it again after use.
  Command1.declare({.at = {7380, 6585, 1590, 390}, .caption = "Resume", .font = heading, .visible = false});

  // The handlers capture this, so the form must stay at the address where it was built.
  Adherends.onClick = [this] { Adherends_Click(); };
  ConMat.onClick = [this] { ConMat_Click(); };
  Adhesives.onClick = [this] { Adhesives_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Fqdssm::load() {
  // Only the two reading boxes are filled. The three material boxes are left alone, so loading
  // never overwrites the specifications they hold.
  Text1.setText(kIntroduction);
  Text9.setText(kInformationFile);
}

// The adherends' window is modal: the user comes back here when it closes.
void Fqdssm::Adherends_Click() { app().showModal(app().form<MatSfn>()); }

// Opened with show, the call also used to move between sessions, and not with showModal as the
// adherends' window is; the same goes for the adhesives' window.
void Fqdssm::ConMat_Click() { app().show<Consfn>(); }

void Fqdssm::Adhesives_Click() { app().show<Adhsfn>(); }

// Leaves feedback mode first, then returns the user to the session that sent them here:
// Verification of Design before Design.
void Fqdssm::Command1_Click() {
  // Done before the flags are tested, so that the buttons are back in their ordinary state on both
  // branches. If neither flag is set nothing else happens, and the user can leave with Continue.
  Command1.setVisible(false);
  Command2.setEnabled(true);
  // If both flags are set, this one decides: the user goes back to Verification of Design and
  // Design is not recorded as completed. Swapping the tests would record it on such a return.
  if (app().form<Fqdvd>().Check18.checked()) {
    app().show<Fqdvd>();
    app().info(kCheckAnswers);
  } else if (app().form<Fqddesin>().Check9.checked()) {
    app().info(kConformity);
    app().show<Fqdvd>();
    app().info(kDesignCompleted);
    // The session recorded here is Design, whose change of materials has just been made. Selection
    // of Materials itself is recorded by Command2_Click.
    appendCompleted(app(), "Design");
    setNextSession(app(), "Verification of Design");
  }
}

void Fqdssm::Command2_Click() {
  // Yes is taken on trust: the three material boxes are not read, so empty ones do not stop the
  // user from moving on.
  if (app().ask(kTitle, kAllDefined)) {
    app().info(kCompleted);
    appendCompleted(app(), "Selection of Materials");
    setNextSession(app(), "Design");
    app().show<Fqddesin>();
  } else {
    app().info(kDefineAll);
  }
  app().form<MdiMain>().qddesin.setChecked(true);
}

}  // namespace kormist
