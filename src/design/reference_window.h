// The reference windows of Verification of Design's "Help" menu share one shape: a
// long text that scrolls and can be selected but not typed over, and a "Close" button
// that Esc presses too. Each opening builds the window afresh and centres it.
#pragma once

#include <string>

#include "forms/app.h"

namespace kormist {

class ReferenceWindow : public forms::Form {
 public:
  forms::TextBox Text1{*this, "Text1"};
  forms::CommandButton Command1{*this, "Command1"};

  void load() override;
  void Command1_Click();

 protected:
  // text: the window's long text, which lives as long as the program.
  ReferenceWindow(forms::App& app, const char* name, const std::string& text);

  // The rows every reference window gives its two controls. The text is the whole
  // window's, and is named by its caption: declare the window first.
  forms::Decl textRow(forms::Rect at) const;
  static forms::Decl closeRow(forms::Rect at);

 private:
  const std::string& text_;
};

}  // namespace kormist
