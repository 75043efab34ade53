// Sessions Completed: a small window that stays above the program's other windows and
// lists the sessions completed so far and the one to be completed next. The sessions
// write both texts; a double click on the list shows Process Selection. It opens at its
// design place until the user moves it; from then on it opens where the user left it,
// kept in the user's settings.
#pragma once

#include "forms/app.h"

namespace kormist {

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
  void Text2_DblClick();
};

}  // namespace kormist
