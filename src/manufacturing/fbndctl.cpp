/*
 * Lays out one control window and hands its two texts to Assembly page 2. The constructor sets the
 * rules and the controls, and the base class handles both clicks. deliver() runs from the base's
 * OK just before the window is destroyed, so it has to copy the texts out there and then.
 */
#include "manufacturing/fbndctl.h"

#include "app/session_kit.h"
#include "manufacturing/fqpass1.h"

namespace kormist {

using namespace forms;

namespace {

constexpr const char* kDefineControl =
    "No control system has been defined for the adhesive application and the bonding processes. It is highly "
    "recommended to define a control method. If no control method is employed state \"None\" in the spaces "
    "provided.";

}  // namespace

Fbndctl::Fbndctl(App& application)
    : ControlWindow(
          application, kName,
          {.untouchedRefusal = nullptr, .cancelRefusal = kDefineControl, .focusOnActivation = false}) {
  declare({.caption = "Bonding Control",
           .at = {0, 0, 9330, 4620},
           .back = colour::teal,
           .font = timesNewRoman(9.75)});

  Label1.declare(labelRow({120, 120, 3375, 975}, kControlLabel, 3));
  // The tab order starts here at 0 and reaches the record text at 2, ahead of OK at 4 and Cancel
  // at 5.
  bondctl.declare({.at = {3600, 120, 5595, 2055}, .multiLine = true, .tab = 0});
  Label2.declare(labelRow({120, 2520, 3375, 975}, kRecordLabel, 1));
  bondrcd.declare({.at = {3600, 2520, 5595, 2055}, .multiLine = true, .tab = 2});
  cmdok.declare(buttonRow({600, 4080, 855, 375}, "OK", 4));
  Command2.declare(buttonRow({2040, 4080, 855, 375}, "Cancel", 5));

  cmdok.onClick = [this] { cmdok_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

// Both texts replace the page's, templates included.
void Fbndctl::deliver() {
  auto& page = app().form<Fqpass1>();
  // The page and this window both have a bondctl and a bondrcd. Without "page." the line would set
  // this window's box to its own text.
  page.bondctl.setText(bondctl.text());
  page.bondrcd.setText(bondrcd.text());
  reveal({&page.Text1, &page.Check7, &page.Check8});
}

}  // namespace kormist
