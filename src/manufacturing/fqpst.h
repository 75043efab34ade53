// Surface Preparation: what surface treatment does, the choice of the main treatment
// (degreasing, roughening, physical or chemical), that treatment's quality requirements
// and recommended validation and control methods, the control window that records the
// control and record texts under the treatment's name, and completion, which always
// names and opens Assembly.
#pragma once

#include <string>

#include "forms/app.h"

namespace kormist {

class Fqpst : public forms::Form {
 public:
  static constexpr const char* kName = "fqpst";
  explicit Fqpst(forms::App& app);

  forms::TextBox Text1{*this, "Text1"};
  // 1- the main treatment, one of four options.
  forms::TextBox Text2{*this, "Text2"};
  forms::OptionButton degopt{*this, "degopt"};
  forms::OptionButton mechopt{*this, "mechopt"};
  forms::OptionButton elphyopt{*this, "elphyopt"};
  forms::OptionButton elchmopt{*this, "elchmopt"};
  forms::CommandButton infocom{*this, "infocom"};
  // 2- requirements of the treatment defined.
  forms::TextBox Text3{*this, "Text3"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  // 3- validation or control method defined.
  forms::TextBox Text4{*this, "Text4"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check3{*this, "Check3"};
  // The treatments and primers, shown by "Information".
  forms::TextBox Text5{*this, "Text5"};
  // The control and record texts, filled and revealed by the control window.
  forms::TextBox surfctl{*this, "surfctl"};
  forms::TextBox surfrcd{*this, "surfrcd"};
  forms::CommandButton Command1{*this, "Command1"};

  // The name of the chosen treatment as the control window writes it; empty when none
  // is chosen.
  std::string treatmentName() const;

  void load() override;

  void infocom_Click();
  void degopt_Click();
  void mechopt_Click();
  void elphyopt_Click();
  void elchmopt_Click();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check4_Click();
  void Command1_Click();
};

}  // namespace kormist
