// Design: reminds the designer of the three aspects a design must conform to, asks how
// the requirements were addressed and controlled and whether a design change is needed,
// and advises on the QFD, Taguchi, FMEA and DFMA methods. A change of the specifications
// sends the user back to Selection of Materials (Check9) or Specification Review
// (Check10); no change hands over to Verification of Design, which reads the methods.
#pragma once

#include "forms/app.h"

namespace kormist {

class Fqddesin : public forms::Form {
 public:
  static constexpr const char* kName = "Fqddesin";
  explicit Fqddesin(forms::App& app);

  // Introduction and the three aspects of conformance.
  forms::TextBox Text1{*this, "Text1"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::CommandButton Command3{*this, "Command3"};
  forms::CommandButton Command4{*this, "Command4"};
  // 1- requirements addressed.
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  // 2- methods used to assess or control them.
  forms::TextBox Text3{*this, "Text3"};
  forms::CheckBox qfd{*this, "qfd"};
  forms::CheckBox tagu{*this, "tagu"};
  forms::CheckBox fmea{*this, "fmea"};
  forms::CheckBox dfma{*this, "dfma"};
  forms::Label none{*this, "none"};
  // 3- design change necessary.
  forms::TextBox Text4{*this, "Text4"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check3{*this, "Check3"};
  // 4- design changes authorised.
  forms::TextBox Text5{*this, "Text5"};
  forms::CheckBox Check6{*this, "Check6"};
  forms::CheckBox Check5{*this, "Check5"};
  // 5- a party commissioned to implement them.
  forms::TextBox Text6{*this, "Text6"};
  forms::CheckBox Check8{*this, "Check8"};
  forms::CheckBox Check7{*this, "Check7"};
  // 6- what the change concerns: the feedback flags.
  forms::TextBox Text8{*this, "Text8"};
  forms::CheckBox Check9{*this, "Check9"};
  forms::CheckBox Check10{*this, "Check10"};
  // The recommendation on the methods, and "Continue".
  forms::TextBox Text7{*this, "Text7"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;

  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Check1_Click();
  void Check2_Click();
  void qfd_Click();
  void tagu_Click();
  void fmea_Click();
  void dfma_Click();
  void none_Click();
  void Check3_Click();
  void Check4_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Check8_Click();
  void Check9_Click();
  void Check10_Click();
  void Command1_Click();

 private:
  void revealQuestion3();
  void handOver();
};

}  // namespace kormist
