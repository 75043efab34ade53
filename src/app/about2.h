// The About window: one scrollable text that cannot be typed over, explaining what the
// program is for and how it is organised, and a "Close" button.
#pragma once

#include "forms/app.h"

namespace kormist {

class About2 : public forms::Form {
 public:
  static constexpr const char* kName = "ABOUT2";
  explicit About2(forms::App& app);

  forms::TextBox Text1{*this, "Text1"};
  forms::CommandButton Resume{*this, "Resume"};

  void load() override;
  void Resume_Click();
};

}  // namespace kormist
