// Selection of Materials: the second design session. Three text boxes hold the
// specifications of the adherends, the consumable materials and the adhesives, each
// filled by the specification window opened from the button above it; the Information
// File advises on the choice. Design and Verification of Design send the user back here
// to re-set the materials' specifications, and "Resume" returns the user to them.
#pragma once

#include "forms/app.h"

namespace kormist {

class Fqdssm : public forms::Form {
 public:
  static constexpr const char* kName = "fqdssm";
  explicit Fqdssm(forms::App& app);

  forms::TextBox Text1{*this, "Text1"};
  forms::Label Label7{*this, "Label7"};
  forms::TextBox Text9{*this, "Text9"};
  forms::CommandButton Adherends{*this, "Adherends"};
  forms::TextBox Text2{*this, "Text2"};
  forms::CommandButton ConMat{*this, "ConMat"};
  forms::TextBox Text3{*this, "Text3"};
  forms::CommandButton Adhesives{*this, "Adhesives"};
  forms::TextBox Text4{*this, "Text4"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;

  void Adherends_Click();
  void ConMat_Click();
  void Adhesives_Click();
  void Command1_Click();
  void Command2_Click();
};

}  // namespace kormist
