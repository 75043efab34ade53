// Adherends' Specifications: the names and specifications of the adherends and how
// their quality is controlled. Opened modal from Selection of Materials; "OK" writes the
// composed text into its adherends box, and both "OK" and "Cancel" close the window, so
// the next opening starts again from the templates.
#pragma once

#include "forms/app.h"

namespace kormist {

class MatSfn : public forms::Form {
 public:
  static constexpr const char* kName = "MatSfn";
  explicit MatSfn(forms::App& app);

  forms::Label Label1{*this, "Label1"};
  forms::TextBox namtxt{*this, "namtxt"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::Label Label4{*this, "Label4"};
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::Label Label3{*this, "Label3"};

  void load() override;
  void activated() override;

  void Command1_Click();
  void Command2_Click();
};

}  // namespace kormist
