// Prefitting Control: the control method and instruction and the recorded parameters and
// recording instruction of the prefitting stage. OK insists on a control method, copies
// both texts into the Prefitting session and reveals its last question; Cancel and the
// title bar close the window without changes.
#pragma once

#include "manufacturing/control_window.h"

namespace kormist {

class Fpfitctl : public ControlWindow {
 public:
  static constexpr const char* kName = "fpfitctl";
  explicit Fpfitctl(forms::App& app);

  forms::Label Label2{*this, "Label2"};
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::CommandButton cmdok{*this, "cmdok"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::Label Label3{*this, "Label3"};
  forms::TextBox rcdtxt{*this, "rcdtxt"};

 protected:
  forms::TextBox& controlText() override { return ctltxt; }
  forms::TextBox& recordText() override { return rcdtxt; }
  void deliver() override;
};

}  // namespace kormist
