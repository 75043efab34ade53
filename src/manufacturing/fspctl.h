// Surface Preparation Control: the control and record texts of the surface treatment.
// OK accepts the templates as they are, writes both texts under the chosen treatment's
// name into the Surface Preparation session and shows them there; Cancel only urges a
// control method, so the window closes by OK or its title bar.
#pragma once

#include "manufacturing/control_window.h"

namespace kormist {

class Fspctl : public ControlWindow {
 public:
  static constexpr const char* kName = "fspctl";
  explicit Fspctl(forms::App& app);

  forms::Label Label3{*this, "Label3"};
  forms::TextBox ctltxt{*this, "ctltxt"};
  forms::Label Label4{*this, "Label4"};
  forms::TextBox rcdtxt{*this, "rcdtxt"};
  forms::CommandButton cmdok{*this, "cmdok"};
  forms::CommandButton Command2{*this, "Command2"};

 protected:
  forms::TextBox& controlText() override { return ctltxt; }
  forms::TextBox& recordText() override { return rcdtxt; }
  void deliver() override;
};

}  // namespace kormist
