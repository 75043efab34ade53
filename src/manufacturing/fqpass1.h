// Assembly, page 2: bonding. Asks whether the requirements are defined, the production
// rate and level of mechanisation (four combinations, independent of page 1's), whether
// quality control is applied and gives a satisfactory result, and, when it does not,
// whether a corrective action was taken and works. Takes the bonding control and record
// texts from the control window "Bonding Control" and completes the Assembly session,
// naming Cure, Final Inspection, Pre-use Storage and Service or the Quality Plan next.
#pragma once

#include <optional>

#include "forms/app.h"
#include "manufacturing/combination.h"

namespace kormist {

class Fqpass1 : public forms::Form {
 public:
  static constexpr const char* kName = "fqpass1";
  explicit Fqpass1(forms::App& app);

  forms::Label Label2{*this, "Label2"};
  // 1- requirements defined.
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  // 2- production rate / level of mechanisation.
  forms::TextBox Text4{*this, "Text4"};
  forms::OptionButton optlolo{*this, "optlolo"};
  forms::OptionButton opthihi{*this, "opthihi"};
  forms::OptionButton optlohi{*this, "optlohi"};
  forms::OptionButton opthilo{*this, "opthilo"};
  forms::CommandButton info{*this, "info"};
  // 3- quality control applied.
  forms::TextBox Text5{*this, "Text5"};
  forms::CheckBox Check5{*this, "Check5"};
  forms::CheckBox Check6{*this, "Check6"};
  // 4- satisfactory result.
  forms::TextBox Text1{*this, "Text1"};
  forms::CheckBox Check7{*this, "Check7"};
  forms::CheckBox Check8{*this, "Check8"};
  // 5- corrective action taken.
  forms::TextBox Text6{*this, "Text6"};
  forms::CheckBox Check10{*this, "Check10"};
  forms::CheckBox Check9{*this, "Check9"};
  // 6- the action works.
  forms::TextBox Text8{*this, "Text8"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check3{*this, "Check3"};
  // The Information Box and the Corrective Action Requirements.
  forms::Label Label1{*this, "Label1"};
  forms::TextBox Text3{*this, "Text3"};
  forms::Label Label3{*this, "Label3"};
  forms::TextBox Text7{*this, "Text7"};
  // The control and record texts of bonding.
  forms::TextBox bondctl{*this, "bondctl"};
  forms::TextBox bondrcd{*this, "bondrcd"};
  forms::CommandButton Command2{*this, "Command2"};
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
  void Check9_Click();
  void Check10_Click();
  void Check3_Click();
  void Check4_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  std::optional<Combination> combination() const;
  void complete();
};

}  // namespace kormist
