// Adhesive Specifications: the selected adhesive's name, type and properties and how its
// quality is controlled. Opened from Selection of Materials (modeless) and from the Cure
// session (modal, which reads its setting and curing conditions). "OK" writes the
// composed text into the adhesives box of Selection of Materials and only hides the
// window, which keeps its entries; "Cancel" closes it and forgets them.
#pragma once

#include <string>

#include "forms/app.h"

namespace kormist {

class Adhsfn : public forms::Form {
 public:
  static constexpr const char* kName = "adhsfn";
  explicit Adhsfn(forms::App& app);

  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::TextBox namtxt{*this, "namtxt"};
  forms::Label Label4{*this, "Label4"};
  forms::TextBox Text2{*this, "Text2"};
  forms::Label Label5{*this, "Label5"};
  forms::TextBox Text3{*this, "Text3"};
  forms::Label Label6{*this, "Label6"};
  forms::TextBox Text4{*this, "Text4"};
  forms::Label Label7{*this, "Label7"};
  forms::TextBox Text5{*this, "Text5"};
  forms::Label Label8{*this, "Label8"};
  forms::TextBox Text6{*this, "Text6"};
  forms::Frame Frame1{*this, "Frame1"};
  forms::ControlArray<forms::OptionButton> Option1{*this, "Option1", 9};
  forms::CommandButton Command1{*this, "Command1"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::Label Label9{*this, "Label9"};
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::Label Label3{*this, "Label3"};

  void load() override;

  void Command1_Click();
  void Command2_Click();

  // The caption of the selected adhesive type; empty when none is selected.
  std::string selectedType() const;
  // The adhesive's specification as Selection of Materials shows it.
  std::string composed() const;
};

}  // namespace kormist
