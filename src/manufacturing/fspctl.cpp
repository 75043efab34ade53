/*
 * Takes a control text and a record text in a modal window and writes them back into the session
 * window that opened it. ControlWindow reaches the two boxes through controlText() and
 * recordText(), while deliver() finds the session through the App and asks it for the treatment's
 * name at that moment.
 */
#include "manufacturing/fspctl.h"

#include "app/session_kit.h"
#include "manufacturing/fqpst.h"

namespace kormist {

using namespace forms;

namespace {

constexpr const char* kNoControlMethod =
    "No control method has been defined. Employing a control method for this process is highly recommended "
    "but if no control system is applied state \"None\" in the space prepared.";

constexpr const char* kMethodUsed = "Surface preparation method used: ";

}  // namespace

Fspctl::Fspctl(App& application)
    : ControlWindow(
          application, kName,
          {.untouchedRefusal = nullptr, .cancelRefusal = kNoControlMethod, .focusOnActivation = true}) {
  declare({.caption = "Surface Preparation Control",
           .at = {0, 0, 9315, 4560},
           .back = colour::teal,
           .font = timesNewRoman(9)});

  Label3.declare(labelRow({120, 120, 3375, 975}, kControlLabel, 2));
  ctltxt.declare({.at = {3720, 120, 5475, 2175}, .font = timesNewRoman(9), .multiLine = true, .tab = 1});
  Label4.declare(labelRow({120, 2520, 3375, 975}, kRecordLabel, 0));
  rcdtxt.declare({.at = {3720, 2520, 5475, 1935}, .font = timesNewRoman(9), .multiLine = true, .tab = 3});
  cmdok.declare(buttonRow({480, 3840, 975, 375}, "OK", 4));
  Command2.declare(buttonRow({1920, 3840, 975, 375}, "Cancel", 5));

  cmdok.onClick = [this] { cmdok_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

// Without a chosen treatment the session keeps its texts; the boxes are shown either way.
void Fspctl::deliver() {
  auto& session = app().form<Fqpst>();
  const std::string treatment = session.treatmentName();
  if (!treatment.empty()) {
    // The blank at the end of kMethodUsed parts it from the name: with roughening selected, both
    // boxes begin with "Surface preparation method used: Roughening", followed by the text typed
    // here. Each delivery sets the whole text anew and does not append to an earlier one.
    const std::string heading = kMethodUsed + treatment;
    session.surfctl.setText(joinLines({heading, ctltxt.text()}));
    session.surfrcd.setText(joinLines({heading, rcdtxt.text()}));
  }
  reveal({&session.surfctl, &session.surfrcd});
}

}  // namespace kormist
