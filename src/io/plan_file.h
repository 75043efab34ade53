// The quality plan saved as text (Save AS): the plan's text and CR LF, in the program's
// code page.
#pragma once

#include <string>
#include <string_view>

namespace kormist {

std::string planFileBytes(std::string_view plan);

}  // namespace kormist
