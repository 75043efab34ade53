/*
 * Gathers two texts, the names and the quality control details, and passes them on as one string.
 * The constructor lays out the window and connects the two buttons, load() puts the starting
 * templates into both boxes, and activated() moves the focus to the names. Command1_Click is the
 * one path that hands anything to Fqdssm; Command2_Click destroys the window without writing.
 */
#include "design/consfn.h"

#include "app/session.h"
#include "design/fqdssm.h"
#include "design/material_window.h"

namespace kormist {

using namespace forms;
using namespace specification;

Consfn::Consfn(App& application) : Form(application, kName, FormKind::TopLevel) {
  declare({.caption = "Consumable Materials", .at = {0, 0, 9315, 6090}, .back = colour::teal});

  Label1.declare(
      labelRow({120, 120, 9015, 375},
               "Name(s) and specifications of the consumable materials used. (If appropriate, enter "
               "multiple materials)",
               colour::paleGrey, 9.75, false));
  namtxt.declare(textRow({120, 600, 7815, 2175}, 0));
  Command2.declare(cancelRow({8040, 1080, 855, 375}, 3));
  Command1.declare(okRow({8040, 1680, 855, 375}, 2));
  Label3.declare(
      labelRow({120, 2880, 3975, 1695},
               "Use the opposite text box and define:        1- The quality control method to be used "
               "       (see the recommended methods).           2- The control method instruction.    "
               "        3- The parameters to be recorded.            4- The recording instruction.",
               colour::questionBlue, 10.5, true));
  ctltxt.declare(textRow({4320, 2880, 4455, 2655}, 1));
  Label4.declare(labelRow({120, 4800, 3375, 1215},
                          " RECOMMENDED METHODS:      1- Visual Control by the operator,    2- Supplier's "
                          "Certificate                    3- Sample Testing",
                          colour::paleGrey, 10.5, true));

  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void Consfn::load() {
  namtxt.setText(kNamesTemplate);
  ctltxt.setText(kMaterialControlTemplate);
  centreOnScreen();
}

void Consfn::activated() { namtxt.setFocus(); }

// "OK": the consumable materials text of Selection of Materials becomes the names, an
// empty line and the control text; the window closes and forgets what was typed.
void Consfn::Command1_Click() {
  // Replaces the whole content of that box, so text already there is lost. Names "Tape" and
  // control "Visual" arrive as three lines: Tape, an empty one, Visual.
  app().form<Fqdssm>().Text3.setText(joinLines({namtxt.text(), "", ctltxt.text()}));
  app().confirmTexts(*this);
  // Comes last because namtxt and ctltxt are members of this window and are read above.
  app().destroy(*this);
}

void Consfn::Command2_Click() { app().destroy(*this); }

}  // namespace kormist
