// Sessions Completed: a small window that stays above the program's other windows and
// lists the sessions completed so far and the one to be completed next. The sessions
// write both texts; a double click on the list shows Process Selection. It opens beside
// the main window (sessionsPlace) until the user moves it; from then on it opens where
// the user left it from the main window, kept in the user's settings.
#pragma once

#include <optional>

#include "forms/app.h"

namespace kormist {

// Where Sessions Completed goes on the desk, all in twips: where the user left it from
// the corner of the main window's frame (`kept`), else with its frame 8 pixels to the
// right of the main window's, tops level, where the screen has room for it there, else
// at `designOffset` from the main window's corner (where the two windows' design places
// put it); in every case moved in as far as it takes to lie whole on the free part of
// the screen (its left and top edges win on a screen too small for it).
forms::Point sessionsPlace(const forms::Desk& desk, std::optional<forms::Point> kept,
                           forms::Point designOffset);

class Sescomp : public forms::Form {
 public:
  static constexpr const char* kName = "SESCOMP";
  explicit Sescomp(forms::App& app);

  forms::Frame Frame1{*this, "Frame1"};
  forms::Label Label2{*this, "Label2"};
  forms::TextBox Text2{*this, "Text2"};
  forms::Label Label3{*this, "Label3"};
  forms::TextBox Text3{*this, "Text3"};

  void load() override;
  void movedByUser() override;
  std::optional<forms::Point> placeBesideMain(const forms::Desk& desk) const override;
  void Text2_DblClick();

 private:
  std::optional<forms::Point> kept_;  // the user's place from the main window's frame
};

}  // namespace kormist
