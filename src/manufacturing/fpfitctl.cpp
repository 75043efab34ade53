/*
 * Lays out one control window and hands its two texts to the Prefitting session. The constructor
 * sets the rules and the controls, the base class handles both clicks, and deliver() fills the
 * session's boxes before revealing its next question.
 */
#include "manufacturing/fpfitctl.h"

#include "app/session_kit.h"
#include "manufacturing/fqpfit.h"

namespace kormist {

using namespace forms;

// focusOnActivation sends the focus to ctltxt at each activation, so returning from another window
// also lands there, whatever the tab order says.
Fpfitctl::Fpfitctl(App& application)
    : ControlWindow(
          application, kName,
          {.untouchedRefusal = kMethodRequired, .cancelRefusal = nullptr, .focusOnActivation = true}) {
  declare({.caption = "Prefitting Control",
           .at = {0, 0, 9330, 4620},
           .back = colour::teal,
           .font = timesNewRoman(9.75)});

  Label2.declare(labelRow({120, 120, 3375, 975}, kControlLabel, 0));
  ctltxt.declare({.at = {3720, 120, 5475, 2055}, .multiLine = true, .tab = 1});
  cmdok.declare(buttonRow({720, 4080, 855, 375}, "OK", 2));
  Command2.declare(buttonRow({1920, 4080, 855, 375}, "Cancel", 3));
  Label3.declare(labelRow({120, 2520, 3375, 975}, kRecordLabel, 4));
  // The record text comes last at 5, after OK at 2 and Cancel at 3.
  rcdtxt.declare({.at = {3720, 2520, 5475, 2055}, .multiLine = true, .tab = 5});

  cmdok.onClick = [this] { cmdok_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

// Both texts replace the session's; an untouched record template is copied as it is.
void Fpfitctl::deliver() {
  auto& session = app().form<Fqpfit>();
  session.pfitctl.setText(ctltxt.text());
  session.pfitrcd.setText(rcdtxt.text());
  reveal({&session.Text4, &session.Check5, &session.Check6});
}

}  // namespace kormist
