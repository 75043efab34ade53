#include "app/sescomp.h"

#include "app/procseln.h"

namespace kormist {

using namespace forms;

Sescomp::Sescomp(App& application) : Form(application, kName, FormKind::TopLevel) {
  declare({.caption = "Sessions Completed",
           .at = {12405, 5565, 2535, 5205},
           .back = colour::grey,
           .fixedBorder = true});

  const Font heading = timesNewRoman(12);
  const Font small = timesNewRoman(7.5);
  Frame1.declare({.at = {0, 0, 2565, 5235}, .back = colour::questionBlue, .tab = 0});
  Label2.declare({.in = &Frame1,
                  .at = {75, 150, 2415, 660},
                  .caption = " The following sessions    have been completed.",
                  .back = colour::answerBlue,
                  .font = heading,
                  .border = true,
                  .wordWrap = true,
                  .tab = 4});
  Text2.declare({.in = &Frame1,
                 .at = {0, 900, 2415, 3180},
                 .back = colour::paleGrey,
                 .font = small,
                 .multiLine = true,
                 .discardsTyping = true,
                 .tab = 2});
  Label3.declare({.in = &Frame1,
                  .at = {75, 4200, 2415, 375},
                  .caption = " Next to be completed.",
                  .back = colour::answerBlue,
                  .font = heading,
                  .border = true,
                  .align = Align::Center,
                  .tab = 3});
  Text3.declare({.in = &Frame1,
                 .at = {75, 4650, 2415, 375},
                 .back = colour::paleGrey,
                 .font = small,
                 .discardsTyping = true,
                 .tab = 1});

  Text2.onDblClick = [this] { Text2_DblClick(); };
}

void Sescomp::Text2_DblClick() { app().show<Procseln>(); }

}  // namespace kormist
