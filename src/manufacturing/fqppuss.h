// Pre-use Storage and Service: two sections side by side, each with its introduction and
// its Yes/No questions revealed one after the other. In each section a "Yes" to quality
// control asks for the control method in an input box and writes it, under fixed
// headings, into the section's control text box, which then covers the introduction.
// Completing either section names the quality plan as next and opens it.
#pragma once

#include "forms/app.h"

namespace kormist {

class Fqppuss : public forms::Form {
 public:
  static constexpr const char* kName = "fqppuss";
  explicit Fqppuss(forms::App& app);

  // Pre-use Storage.
  forms::Frame Frame1{*this, "Frame1"};
  forms::TextBox Text1{*this, "Text1"};
  forms::TextBox strctl{*this, "strctl"};
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check1{*this, "Check1"};
  forms::TextBox Text3{*this, "Text3"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check3{*this, "Check3"};
  forms::TextBox Text4{*this, "Text4"};
  forms::CheckBox Check6{*this, "Check6"};
  forms::CheckBox Check5{*this, "Check5"};
  // Service.
  forms::Frame Frame2{*this, "Frame2"};
  forms::TextBox Text5{*this, "Text5"};
  forms::TextBox servctl{*this, "servctl"};
  forms::TextBox Text6{*this, "Text6"};
  forms::CheckBox Check8{*this, "Check8"};
  forms::CheckBox Check7{*this, "Check7"};
  forms::TextBox Text7{*this, "Text7"};
  forms::CheckBox Check10{*this, "Check10"};
  forms::CheckBox Check9{*this, "Check9"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;

  void Check1_Click();
  void Check2_Click();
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
  // Asks for the section's control method and writes it into its control text box.
  void askControlMethod(forms::TextBox& box, const std::string& prompt, const char* defaultEntry);
  void complete();
};

}  // namespace kormist
