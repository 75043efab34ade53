#include "app/startup.h"

#include "app/qmain.h"

namespace kormist {

using namespace forms;

Startup::Startup(App& application) : Form(application, kName, FormKind::TopLevel) {
  // "&OK" takes Enter even from "&Cancel", which has the focus when the splash opens.
  declare({.caption = "KORMIST",
           .at = {1890, 2655, 5340, 4785},
           .back = colour::grey,
           .fixedBorder = true,
           .enterAlwaysPressesDefault = true});

  Panel3D1.declare({.at = {60, 60, 5220, 3015}, .tab = 3});
  Picture1.declare({.in = &Panel3D1,
                    .at = {60, 60, 5100, 2895},
                    .back = colour::white,
                    .tab = 4,
                    .picture = "splash.png"});
  Panel3D2.declare({.at = {60, 3120, 5220, 1280}, .tab = 5});
  Label1.declare({.in = &Panel3D2,
                  .at = {60, 60, 5100, 1035},
                  .caption = "KORMIST was developed in a collaborative research project on quality "
                             "assurance for adhesively bonded components, carried out by its partner "
                             "laboratories.",
                  .fore = colour::navy,
                  .back = colour::grey,
                  .font = msSansSerif(9.75),
                  .wordWrap = true,
                  .tab = 0});
  Label2.declare({.in = &Panel3D2,
                  .at = {60, 1020, 5115, 195},
                  .caption = "Release 1.0, December 2026",
                  .fore = colour::black,
                  .back = colour::grey,
                  .font = msSansSerif(8.25),
                  .align = Align::Center,
                  .tab = 6});
  Command2.declare({.at = {3180, 4440, 1000, 315},
                    .caption = "&OK",
                    .font = msSansSerif(8.25),
                    .isDefault = true,
                    .tab = 2});
  Command1.declare({.at = {4260, 4440, 1000, 315},
                    .caption = "&Cancel",
                    .font = msSansSerif(8.25),
                    .isCancel = true,
                    .tab = 1});

  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void Startup::load() { centreOnScreen(); }

// "&OK": the main window opens (its load runs first), then the splash closes. A project
// file the program was started with opens once both are done.
void Startup::Command2_Click() {
  MdiMain& main = app().show<MdiMain>();
  app().destroy(*this);
  main.openStartFile();
}

// "&Cancel" or Esc: the splash closes; with no other window open the program ends.
void Startup::Command1_Click() { app().destroy(*this); }

}  // namespace kormist
