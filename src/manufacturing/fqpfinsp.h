// Final Inspection: the place of final inspection in a quality system, whether its
// requirements are defined, how the inspection is done (method, type and technique, one
// option each), and whether quality control is applied: "No" recommends control methods
// for the chosen combination, "Yes" opens the Inspection Control window, whose OK fills
// the control and record text boxes and reveals the last question.
#pragma once

#include "forms/app.h"

namespace kormist {

class Fqpfinsp : public forms::Form {
 public:
  static constexpr const char* kName = "fqpfinsp";
  explicit Fqpfinsp(forms::App& app);

  forms::TextBox Text1{*this, "Text1"};
  // 1- inspection requirements defined.
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  // 2- the inspection: method, type and technique.
  forms::TextBox Text3{*this, "Text3"};
  forms::Frame Frame3{*this, "Frame3"};
  forms::OptionButton opt100{*this, "opt100"};
  forms::OptionButton optsampl{*this, "optsampl"};
  forms::Frame Frame2{*this, "Frame2"};
  forms::OptionButton optvis{*this, "optvis"};
  forms::OptionButton optphy{*this, "optphy"};
  forms::Frame Frame1{*this, "Frame1"};
  forms::OptionButton optauto{*this, "optauto"};
  forms::OptionButton optman{*this, "optman"};
  // 3- quality control applied.
  forms::TextBox Text5{*this, "Text5"};
  forms::CheckBox Check3{*this, "Check3"};
  forms::CheckBox Check5{*this, "Check5"};
  // 4- satisfactory result, revealed by the control window.
  forms::TextBox Text4{*this, "Text4"};
  forms::CheckBox Check6{*this, "Check6"};
  forms::CheckBox Check4{*this, "Check4"};
  // The control and record texts.
  forms::TextBox finctl{*this, "finctl"};
  forms::TextBox finrcd{*this, "finrcd"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;

  void Check1_Click();
  void Check2_Click();
  void method_Click();
  void Check3_Click();
  void Check5_Click();
  void Check4_Click();
  void Check6_Click();
  void Command1_Click();

 private:
  void complete();
};

}  // namespace kormist
