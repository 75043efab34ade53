// The splash window shown when the program starts: the title picture, a credit and a
// release note, "&OK" to go on to the main window and "&Cancel" to end the program.
#pragma once

#include "forms/app.h"

namespace kormist {

class Startup : public forms::Form {
 public:
  static constexpr const char* kName = "startup";
  explicit Startup(forms::App& app);

  forms::Panel Panel3D1{*this, "Panel3D1"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Panel Panel3D2{*this, "Panel3D2"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;
  void Command2_Click();
  void Command1_Click();
};

}  // namespace kormist
