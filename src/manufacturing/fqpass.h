// Assembly, page 1: the application of the adhesive. Asks whether the quality
// requirements are defined, the production rate and level of mechanisation (four
// combinations), whether quality control is applied and whether it gives a satisfactory
// result; recommends control methods for the chosen combination and takes the control
// and record texts of adhesive application from the control window "Adhesive
// Application". It never completes the session: page 2 does, reading this page's answers.
#pragma once

#include <optional>

#include "forms/app.h"
#include "manufacturing/combination.h"

namespace kormist {

class Fqpass : public forms::Form {
 public:
  static constexpr const char* kName = "fqpass";
  explicit Fqpass(forms::App& app);

  forms::TextBox Text1{*this, "Text1"};
  forms::Label Label1{*this, "Label1"};
  // 1- quality requirements defined.
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  // 2- production rate and level of mechanisation.
  forms::TextBox Text7{*this, "Text7"};
  forms::OptionButton optlolo{*this, "optlolo"};
  forms::OptionButton opthilo{*this, "opthilo"};
  forms::OptionButton optlohi{*this, "optlohi"};
  forms::OptionButton opthihi{*this, "opthihi"};
  forms::CommandButton info{*this, "info"};
  // The Information Box.
  forms::Label Label2{*this, "Label2"};
  forms::TextBox Text3{*this, "Text3"};
  // 3- quality control applied.
  forms::TextBox Text5{*this, "Text5"};
  forms::CheckBox Check5{*this, "Check5"};
  forms::CheckBox Check6{*this, "Check6"};
  // 4- satisfactory result.
  forms::TextBox Text6{*this, "Text6"};
  forms::CheckBox Check7{*this, "Check7"};
  forms::CheckBox Check8{*this, "Check8"};
  // The control and record texts of adhesive application.
  forms::TextBox dispctl{*this, "dispctl"};
  forms::TextBox disprcd{*this, "disprcd"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;

  void Check1_Click();
  void Check2_Click();
  void info_Click();
  void option_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Check8_Click();
  void Command1_Click();

 private:
  std::optional<Combination> combination() const;
};

}  // namespace kormist
