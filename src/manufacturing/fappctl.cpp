/*
 * Lays out one control window and hands its two texts to Assembly page 1. The constructor gives
 * ControlWindow the rules, declares the controls and routes both buttons to the base class
 * handlers. On OK the base calls deliver(), which fills the page's two boxes and reveals its next
 * question.
 */
#include "manufacturing/fappctl.h"

#include "app/session_kit.h"
#include "manufacturing/fqpass.h"

namespace kormist {

using namespace forms;

namespace {

constexpr const char* kDefineControl =
    "No control system has been defined for the adhesive application and the bonding processes. It is highly "
    "recommended to define a control method. If no control method is employed state \"None\" in the spaces "
    "provided and then click on \"OK\" button.";

}  // namespace

// A null untouchedRefusal lets OK accept unedited templates; a set cancelRefusal makes Cancel show
// its message and leave the window open.
Fappctl::Fappctl(App& application)
    : ControlWindow(
          application, kName,
          {.untouchedRefusal = nullptr, .cancelRefusal = kDefineControl, .focusOnActivation = false}) {
  declare({.caption = "Adhesive Application",
           .at = {0, 0, 9330, 4635},
           .back = colour::teal,
           .font = timesNewRoman(9)});

  Label1.declare(labelRow({120, 120, 3375, 975}, kControlLabel, 0));
  // The text boxes follow the buttons in the tab order: Cancel is 2, OK 3, then 4 and 5.
  ctltxt.declare({.at = {3600, 120, 5595, 2055}, .multiLine = true, .tab = 4});
  Label2.declare(labelRow({120, 2520, 3375, 975}, kRecordLabel, 1));
  rcdtxt.declare({.at = {3600, 2520, 5595, 2055}, .multiLine = true, .tab = 5});
  cmdok.declare(buttonRow({720, 4080, 855, 375}, "OK", 3));
  Command2.declare(buttonRow({1920, 4080, 975, 375}, "Cancel", 2));

  cmdok.onClick = [this] { cmdok_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

// Both texts replace the page's, templates included.
void Fappctl::deliver() {
  auto& page = app().form<Fqpass>();
  page.dispctl.setText(ctltxt.text());
  page.disprcd.setText(rcdtxt.text());
  reveal({&page.Text6, &page.Check7, &page.Check8});
}

}  // namespace kormist
