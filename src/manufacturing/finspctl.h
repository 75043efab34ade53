// Inspection Control: the control method and instruction and the recorded parameters and
// recording instruction of the final inspection. OK insists on a control method, copies
// both texts into the Final Inspection session and reveals its last question; Cancel and
// the title bar close the window without changes. It opens with the focus in the record
// text, the first in its tab order.
#pragma once

#include "manufacturing/control_window.h"

namespace kormist {

class Finspctl : public ControlWindow {
 public:
  static constexpr const char* kName = "FINSPCTL";
  explicit Finspctl(forms::App& app);

  forms::Label Label2{*this, "Label2"};
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::Label Label3{*this, "Label3"};
  forms::TextBox rcdtxt{*this, "rcdtxt"};
  forms::CommandButton cmdok{*this, "cmdok"};
  forms::CommandButton Command2{*this, "Command2"};

 protected:
  forms::TextBox& controlText() override { return ctltxt; }
  forms::TextBox& recordText() override { return rcdtxt; }
  void deliver() override;
};

}  // namespace kormist
