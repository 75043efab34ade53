/*
 * Lays out a small window with two text boxes that other code fills, and remembers where the user
 * put it. load() moves the window to the stored place, and movedByUser() replaces that place after
 * a move. Both use the same key and the same order, left before top, so a change to one needs the
 * same change in the other.
 */
#include "app/sescomp.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/procseln.h"

namespace kormist {

using namespace forms;

namespace {

// Where the user last left the window: its left and top in twips.
constexpr const char* kPlaceKey = "sessionsCompletedPosition";

// Takes the whole text as a number or nothing. A leading minus is accepted, so "-120" gives -120,
// while "12.5", "+5", " 7", an empty text and a value too large for int all give no number.
std::optional<int> number(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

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
  // The controls are stacked by hand: this box starts at 900 and is 3180 high, so it ends at 4080,
  // just above Label3 at 4200. Making one taller means moving those below it.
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

// A place kept in another form than two whole numbers is not the user's: the design
// place stays.
void Sescomp::load() {
  const std::vector<std::string> place = app().platform().settingList(kPlaceKey);
  if (place.size() != 2) return;
  const std::optional<int> left = number(place[0]);
  const std::optional<int> top = number(place[1]);
  // Both numbers must be readable; one good coordinate alone does not move the window.
  if (left && top) move(*left, *top);
}

void Sescomp::movedByUser() {
  // Written as plain decimal digits, the form number() reads back, including the minus of a place
  // left of or above the origin.
  app().platform().setSettingList(kPlaceKey,
                                  {std::to_string(geometry().left), std::to_string(geometry().top)});
}

void Sescomp::Text2_DblClick() { app().show<Procseln>(); }

}  // namespace kormist
