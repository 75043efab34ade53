// Verification of Design: checks that the design output is complete, records the
// innovative sub-sections and the verification methods, and asks whether a design
// change followed the verification, which may send the user back to Selection of
// Materials or Specification Review. When it is complete it hands over to the first
// manufacturing stage selected. Its own "Help" menu opens the three reference windows.
#pragma once

#include <string>

#include "forms/app.h"

namespace kormist {

class Fqdvd : public forms::Form {
 public:
  static constexpr const char* kName = "fqdvd";
  explicit Fqdvd(forms::App& app);

  // Menu bar, in place of the main window's while this window is the active child. Its
  // access keys are this program's own, as the plan window's are: without them the menu
  // that takes the main menus' place could not be reached from the keyboard.
  forms::MenuItem vdmnuhlp{*this, "vdmnuhlp", "&Help"};
  forms::MenuItem vdmnudo{vdmnuhlp, "vdmnudo", "&Design Output"};
  forms::MenuItem vdmnumc{vdmnuhlp, "vdmnumc", "&Method of Control"};
  forms::MenuItem vdmnuca{vdmnuhlp, "vdmnuca", "&Corrective Action"};
  forms::MenuItem mnuSep3{vdmnuhlp, "mnuSep3", "-"};
  forms::MenuItem mnuHide{vdmnuhlp, "mnuHide", "H&ide"};

  // Introduction and the assessment / verification lines.
  forms::TextBox Text1{*this, "Text1"};
  forms::TextBox Text5{*this, "Text5"};
  // 1- complete list of the design output.
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  // 2- innovative sub-sections "1" to "6".
  forms::TextBox Text3{*this, "Text3"};
  forms::CheckBox Check3{*this, "Check3"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check5{*this, "Check5"};
  forms::CheckBox Check6{*this, "Check6"};
  forms::CheckBox Check7{*this, "Check7"};
  forms::CheckBox Check8{*this, "Check8"};
  forms::CommandButton Command2{*this, "Command2"};
  // 3- verification methods.
  forms::TextBox Text4{*this, "Text4"};
  forms::CheckBox Check14{*this, "Check14"};
  forms::CheckBox Check15{*this, "Check15"};
  forms::CheckBox Check17{*this, "Check17"};
  forms::CheckBox Check16{*this, "Check16"};
  // 4- design change after the verification.
  forms::TextBox Text8{*this, "Text8"};
  forms::CheckBox Check11{*this, "Check11"};
  forms::CheckBox Check10{*this, "Check10"};
  // 5- how the change is to be implemented.
  forms::TextBox Text9{*this, "Text9"};
  forms::CheckBox Check13{*this, "Check13"};
  forms::CheckBox Check12{*this, "Check12"};
  // 6- what the change concerns: the feedback flags.
  forms::TextBox Text6{*this, "Text6"};
  forms::CheckBox Check18{*this, "Check18"};
  forms::CheckBox Check19{*this, "Check19"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;

  void Check1_Click();
  void Check2_Click();
  void Check5_Click();
  void Check6_Click();
  void Check7_Click();
  void Check8_Click();
  void Command2_Click();
  void Check14_Click();
  void Check15_Click();
  void Check16_Click();
  void Check17_Click();
  void Check10_Click();
  void Check11_Click();
  void Check12_Click();
  void Check13_Click();
  void Check18_Click();
  void Check19_Click();
  void Command1_Click();
  void vdmnudo_Click();
  void vdmnumc_Click();
  void vdmnuca_Click();
  void mnuHide_Click();

 private:
  void hideTestAndCalculation();
  void methodChosen(const char* verificationLine);
  void revealQuestion5();
  void revealQuestion6();
  void startManufacturing();
};

}  // namespace kormist
