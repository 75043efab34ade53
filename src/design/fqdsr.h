// Specification Review: the first design session. The user writes the performance
// requirements, the manufacturing conditions and the safety requirements of the bonded
// product, each in its own frame with a diagram of boxes that explain what belongs there,
// and states whether they conform to the conditions A to E. Design, Verification of
// Design and Prefitting send the user back here to redefine specifications; "Resume" (and
// "Yes") return the user to them.
#pragma once

#include "forms/app.h"

namespace kormist {

class Fqdsr : public forms::Form {
 public:
  static constexpr const char* kName = "fqdsr";
  explicit Fqdsr(forms::App& app);

  // The left half: introduction, the three groups, the conformity question.
  forms::TextBox Text1{*this, "Text1"};
  forms::Label Label12{*this, "Label12"};
  forms::CommandButton perfreq{*this, "perfreq"};
  forms::CommandButton manucond{*this, "manucond"};
  forms::CommandButton safereq{*this, "safereq"};
  forms::TextBox Text3{*this, "Text3"};
  forms::OptionButton yes{*this, "yes"};
  forms::OptionButton no{*this, "no"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::CommandButton Command1{*this, "Command1"};

  // Performance Requirements.
  forms::Frame perfrm{*this, "perfrm"};
  forms::TextBox performtxt{*this, "performtxt"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label9{*this, "Label9"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label8{*this, "Label8"};
  forms::Label Label11{*this, "Label11"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label7{*this, "Label7"};
  forms::Line Line1{*this, "Line1"};
  forms::Line Line2{*this, "Line2"};
  forms::Line Line3{*this, "Line3"};
  forms::Line Line4{*this, "Line4"};
  forms::Line Line5{*this, "Line5"};
  forms::Line Line6{*this, "Line6"};
  forms::Line Line7{*this, "Line7"};
  forms::Line Line8{*this, "Line8"};

  // Manufacturing Conditions.
  forms::Frame manufrm{*this, "manufrm"};
  forms::TextBox mancondtxt{*this, "mancondtxt"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label13{*this, "Label13"};
  forms::Label Label14{*this, "Label14"};
  forms::Label Label15{*this, "Label15"};
  forms::Label Label16{*this, "Label16"};
  forms::Label Label17{*this, "Label17"};
  forms::Label Label18{*this, "Label18"};
  forms::Label Label19{*this, "Label19"};
  forms::Line Line9{*this, "Line9"};
  forms::Line Line10{*this, "Line10"};
  forms::Line Line11{*this, "Line11"};
  forms::Line Line12{*this, "Line12"};
  forms::Line Line13{*this, "Line13"};
  forms::Line Line14{*this, "Line14"};
  forms::Line Line15{*this, "Line15"};
  forms::Line Line16{*this, "Line16"};

  // Safety Requirements.
  forms::Frame safefrm{*this, "safefrm"};
  forms::TextBox safetytxt{*this, "safetytxt"};
  forms::Label Label20{*this, "Label20"};
  forms::Label Label23{*this, "Label23"};
  forms::Label Label22{*this, "Label22"};
  forms::Label Label21{*this, "Label21"};
  forms::Label Label24{*this, "Label24"};
  forms::Label Label25{*this, "Label25"};

  void load() override;

  void perfreq_Click();
  void manucond_Click();
  void safereq_Click();
  void no_Click();
  void yes_Click();
  void Command2_Click();
  void Command1_Click();

 private:
  // Shows one group's frame, hides the other two and puts the caret into its text.
  void showGroup(forms::Frame& group, forms::TextBox& text);
};

}  // namespace kormist
