// Bonding Control: the control method and instruction and the recorded parameters and
// recording instruction of bonding on Assembly page 2. Its text boxes are named like the
// page's own. OK copies both texts into the page, as they are, and reveals its fourth
// question; Cancel only urges the user to define a control method.
#pragma once

#include "manufacturing/control_window.h"

namespace kormist {

class Fbndctl : public ControlWindow {
 public:
  static constexpr const char* kName = "fbndctl";
  explicit Fbndctl(forms::App& app);

  forms::Label Label1{*this, "Label1"};
  forms::TextBox bondctl{*this, "bondctl"};
  forms::Label Label2{*this, "Label2"};
  forms::TextBox bondrcd{*this, "bondrcd"};
  forms::CommandButton cmdok{*this, "cmdok"};
  forms::CommandButton Command2{*this, "Command2"};

 protected:
  forms::TextBox& controlText() override { return bondctl; }
  forms::TextBox& recordText() override { return bondrcd; }
  void deliver() override;
};

}  // namespace kormist
