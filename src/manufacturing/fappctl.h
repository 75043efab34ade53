// Adhesive Application: the control method and instruction and the recorded parameters
// and recording instruction of adhesive application on Assembly page 1. OK copies both
// texts into the page, as they are, and reveals its fourth question; Cancel only urges
// the user to define a control method. The page opens it modal or modeless.
#pragma once

#include "manufacturing/control_window.h"

namespace kormist {

class Fappctl : public ControlWindow {
 public:
  static constexpr const char* kName = "fappctl";
  explicit Fappctl(forms::App& app);

  forms::Label Label1{*this, "Label1"};
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::Label Label2{*this, "Label2"};
  forms::TextBox rcdtxt{*this, "rcdtxt"};
  forms::CommandButton cmdok{*this, "cmdok"};
  forms::CommandButton Command2{*this, "Command2"};

 protected:
  forms::TextBox& controlText() override { return ctltxt; }
  forms::TextBox& recordText() override { return rcdtxt; }
  void deliver() override;
};

}  // namespace kormist
