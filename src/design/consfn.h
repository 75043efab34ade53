// Consumable Materials: the names and specifications of the consumable materials and
// how their quality is controlled. Opened modeless from Selection of Materials; "OK"
// writes the composed text into its consumable materials box, and both "OK" and
// "Cancel" close the window, so the next opening starts again from the templates.
#pragma once

#include "forms/app.h"

namespace kormist {

class Consfn : public forms::Form {
 public:
  static constexpr const char* kName = "consfn";
  explicit Consfn(forms::App& app);

  forms::Label Label1{*this, "Label1"};
  forms::TextBox namtxt{*this, "namtxt"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::Label Label3{*this, "Label3"};
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::Label Label4{*this, "Label4"};

  void load() override;
  void activated() override;

  void Command1_Click();
  void Command2_Click();
};

}  // namespace kormist
