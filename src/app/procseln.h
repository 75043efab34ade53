// Process Selection: the three header fields of the quality plan, the five manufacturing
// stages the user may remove (each with its recommendation question and its menu item),
// "Reset" and "OK", which starts the design stage.
#pragma once

#include "app/session.h"
#include "forms/app.h"

namespace kormist {

class Procseln : public forms::Form {
 public:
  static constexpr const char* kName = "PROCSELN";
  explicit Procseln(forms::App& app);

  forms::TextBox Text4{*this, "Text4"};
  forms::Frame Frame1{*this, "Frame1"};
  forms::Label Label2{*this, "Label2"};
  forms::TextBox Text1{*this, "Text1"};
  forms::Label Label3{*this, "Label3"};
  forms::TextBox Text2{*this, "Text2"};
  forms::Label Label4{*this, "Label4"};
  forms::TextBox Text3{*this, "Text3"};
  forms::Frame slctfrm{*this, "slctfrm"};
  forms::Label Label1{*this, "Label1"};
  forms::CheckBox Check1{*this, "Check1"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check3{*this, "Check3"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check5{*this, "Check5"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::CommandButton reset{*this, "reset"};

  forms::CheckBox& stageBox(Stage stage);

  void load() override;
  void stage_Click(Stage stage);
  void reset_Click();
  void Command1_Click();
};

}  // namespace kormist
