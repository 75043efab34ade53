/*
 * Lays out one control window and hands its two texts to the Final Inspection session. The
 * constructor sets the rules and the controls and leaves both clicks to the base class, whose OK
 * calls deliver() once the control text has passed its check.
 */
#include "manufacturing/finspctl.h"

#include "app/session_kit.h"
#include "manufacturing/fqpfinsp.h"

namespace kormist {

using namespace forms;

// The refusal looks at the control text alone, which is why an untouched record template can still
// reach deliver(). With a null cancelRefusal, Cancel closes the window and deliver() is not run.
Finspctl::Finspctl(App& application)
    : ControlWindow(
          application, kName,
          {.untouchedRefusal = kMethodRequired, .cancelRefusal = nullptr, .focusOnActivation = false}) {
  declare({.caption = "Inspection Control",
           .at = {0, 0, 9360, 4620},
           .back = colour::teal,
           .font = timesNewRoman(9.75)});

  Label2.declare(labelRow({120, 120, 3375, 975}, kControlLabel, 4));
  ctltxt.declare({.at = {3600, 120, 5655, 2055}, .multiLine = true, .tab = 1});
  Label3.declare(labelRow({120, 2520, 3375, 975}, kRecordLabel, 5));
  rcdtxt.declare({.at = {3600, 2520, 5655, 2055}, .multiLine = true, .tab = 0});
  cmdok.declare(buttonRow({720, 4080, 855, 375}, "OK", 2));
  Command2.declare(buttonRow({1980, 4080, 855, 375}, "Cancel", 3));

  cmdok.onClick = [this] { cmdok_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

// Both texts replace the session's, line breaks kept; an untouched record template is
// copied as it is.
void Finspctl::deliver() {
  auto& session = app().form<Fqpfinsp>();
  session.finctl.setText(ctltxt.text());
  session.finrcd.setText(rcdtxt.text());
  reveal({&session.Text4, &session.Check4, &session.Check6});
}

}  // namespace kormist
