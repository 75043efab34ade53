/*
 * Collects two typed texts and hands them to the Selection of Materials window as one. The
 * constructor lays out the controls and wires the buttons, load() fills both boxes with templates,
 * and activated() puts the caret in the names box. Nothing is written outside this window until
 * "OK" is pressed.
 */
#include "design/matsfn.h"

#include "app/session.h"
#include "design/fqdssm.h"
#include "design/material_window.h"

namespace kormist {

using namespace forms;
using namespace specification;

MatSfn::MatSfn(App& application) : Form(application, kName, FormKind::TopLevel) {
  declare({.caption = "Adherends' Specifications", .at = {0, 0, 9300, 5220}, .back = colour::teal});

  Label1.declare(
      labelRow({120, 120, 9075, 375},
               " Name(s) and specifications of the adherends used. (If appropriate, enter multiple "
               "adherends)",
               colour::paleGrey, 10.5, false));
  namtxt.declare(textRow({120, 600, 7335, 1455}, 0));
  // Cancel is declared before OK but comes last in the Tab order: names 0, control 1, OK 2, Cancel
  // 3.
  Command2.declare(cancelRow({7560, 600, 855, 375}, 3));
  Command1.declare(okRow({7560, 1680, 855, 375}, 2));
  Label4.declare(
      labelRow({120, 2160, 3975, 1695},
               "Use the opposite text box and define:        1- The quality control method to be      "
               "          used (see the recommended methods).  2- The control method instruction.     "
               "      3- The parameter(s) to be recorded.          4- The recording instruction.",
               colour::questionBlue, 10.5, true));
  ctltxt.declare(textRow({4200, 2280, 4995, 2775}, 1));
  Label3.declare(
      labelRow({120, 3960, 3495, 1215},
               " These methods are recommended:    1- Visual Control by the operator.    2- Supplier's "
               " Certificate                   3- Sample Testing        ",
               colour::paleGrey, 10.5, true));

  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void MatSfn::load() {
  namtxt.setText(kNamesTemplate);
  ctltxt.setText(kMaterialControlTemplate);
  centreOnScreen();
}

void MatSfn::activated() { namtxt.setFocus(); }

// "OK": the adherends text of Selection of Materials becomes the names, an empty line and
// the control text; the window closes and forgets what was typed.
void MatSfn::Command1_Click() {
  // This replaces whatever the target box held, earlier edits included.
  app().form<Fqdssm>().Text2.setText(joinLines({namtxt.text(), "", ctltxt.text()}));
  // Must come before destroy(), while the window is still among App's live forms.
  app().confirmTexts(*this);
  app().destroy(*this);
}

// Leaves the adherends box as it was and reports no confirmed texts.
void MatSfn::Command2_Click() { app().destroy(*this); }

}  // namespace kormist
