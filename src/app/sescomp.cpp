#include "app/sescomp.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "app/procseln.h"

namespace kormist {

using namespace forms;

namespace {

// Where the user last left the window: the left and top of its frame in twips from the
// corner of the main window's frame. (Earlier versions kept a place on the screen under
// "sessionsCompletedPosition", which on another screen lay over the main window: it is
// not read.)
constexpr const char* kPlaceKey = "sessionsCompletedFromMain";

// Between the main window's frame and this window's, in twips (8 pixels).
constexpr int kGap = 8 * kTwipsPerPixel;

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

Point sessionsPlace(const Desk& desk, std::optional<Point> kept, Point designOffset) {
  const Rect& main = desk.mainFrame;
  Point at;
  if (kept)
    at = {main.left + kept->left, main.top + kept->top};
  else if (main.left + main.width + kGap + desk.frame.width <= desk.free.left + desk.free.width)
    at = {main.left + main.width + kGap, main.top};
  else
    at = {main.left + designOffset.left, main.top + designOffset.top};
  const auto inside = [](int at, int size, int from, int room) {
    return std::max(from, std::min(at, from + room - size));
  };
  return {inside(at.left, desk.frame.width, desk.free.left, desk.free.width),
          inside(at.top, desk.frame.height, desk.free.top, desk.free.height)};
}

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

// A place kept in another form than two whole numbers is not the user's: the window
// goes beside the main window.
void Sescomp::load() {
  const std::vector<std::string> place = app().platform().settingList(kPlaceKey);
  if (place.size() != 2) return;
  const std::optional<int> left = number(place[0]);
  const std::optional<int> top = number(place[1]);
  if (left && top) kept_ = Point{*left, *top};
}

// The view keeps the main window's place up to date in its model: the corner of its frame.
void Sescomp::movedByUser() {
  const Form* main = app().mainForm();
  if (main == nullptr) return;
  kept_ = Point{geometry().left - main->geometry().left, geometry().top - main->geometry().top};
  app().platform().setSettingList(kPlaceKey, {std::to_string(kept_->left), std::to_string(kept_->top)});
}

std::optional<Point> Sescomp::placeBesideMain(const Desk& desk) const {
  const Form* main = app().mainForm();
  const Rect design = look().at;
  const Rect mainDesign = main != nullptr ? main->look().at : Rect{};
  return sessionsPlace(desk, kept_, {design.left - mainDesign.left, design.top - mainDesign.top});
}

void Sescomp::Text2_DblClick() { app().show<Procseln>(); }

}  // namespace kormist
