// Prefitting: why parts are dry-fitted before bonding, three Yes/No questions revealed
// one after the other, the detour back to Specification Review when the requirements
// are missing, the control window for the control and record texts, and completion,
// which names and opens Surface Preparation or Assembly.
#pragma once

#include "forms/app.h"

namespace kormist {

class Fqpfit : public forms::Form {
 public:
  static constexpr const char* kName = "fqpfit";
  explicit Fqpfit(forms::App& app);

  forms::TextBox Text1{*this, "Text1"};
  // 1- requirements defined.
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check1{*this, "Check1"};
  forms::CheckBox Check2{*this, "Check2"};
  // 2- quality control applied.
  forms::TextBox Text3{*this, "Text3"};
  forms::CheckBox Check3{*this, "Check3"};
  forms::CheckBox Check4{*this, "Check4"};
  // 3- satisfactory result.
  forms::TextBox Text4{*this, "Text4"};
  forms::CheckBox Check5{*this, "Check5"};
  forms::CheckBox Check6{*this, "Check6"};
  // The control and record texts, filled by the control window.
  forms::TextBox pfitctl{*this, "pfitctl"};
  forms::TextBox pfitrcd{*this, "pfitrcd"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;

  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Check5_Click();
  void Check6_Click();
  void Command1_Click();

 private:
  void complete(const char* message);
};

}  // namespace kormist
