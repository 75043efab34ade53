// The standard dialogs the program asks for: message box, input box and the common
// file dialog (Qt's own, so it looks the same everywhere). Each runs modal and returns
// the user's answer in the model's terms.
#pragma once

#include <optional>
#include <string>

#include "forms/platform.h"

namespace kormist::view {

forms::Answer showMessage(const forms::MessageBox& box);
std::optional<std::string> showInput(const forms::InputBox& box);
std::optional<std::string> showFileDialog(const forms::FileDialog& dialog);

}  // namespace kormist::view
