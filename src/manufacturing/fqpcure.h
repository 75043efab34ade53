// Cure: how adhesives set and cure, four Yes/No questions revealed one after the other
// (requirements checked against the selected adhesive's setting and curing conditions,
// quality control, recorded parameters, a satisfactory result). The control method and
// the recorded parameters are asked in input boxes and written, under fixed headings,
// into the control and record text boxes that the quality plan and the project file read.
#pragma once

#include "forms/app.h"

namespace kormist {

class Fqpcure : public forms::Form {
 public:
  static constexpr const char* kName = "fqpcure";
  explicit Fqpcure(forms::App& app);

  forms::TextBox Text1{*this, "Text1"};
  // 1- requirements defined.
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  // 2- quality control applied.
  forms::TextBox Text3{*this, "Text3"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check3{*this, "Check3"};
  // 3- parameters recorded.
  forms::TextBox Text4{*this, "Text4"};
  forms::CheckBox Check6{*this, "Check6"};
  forms::CheckBox Check5{*this, "Check5"};
  // 4- satisfactory result.
  forms::TextBox Text5{*this, "Text5"};
  forms::CheckBox Check8{*this, "Check8"};
  forms::CheckBox Check7{*this, "Check7"};
  // The control and record texts.
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::TextBox rcdtxt{*this, "rcdtxt"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;
  void activated() override;

  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Check8_Click();
  void Command1_Click();

 private:
  void complete();
};

}  // namespace kormist
