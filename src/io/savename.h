// The name the two Save commands write to: a chosen file name without "." gets "." and
// the default extension; otherwise it is cut after its first "." and the extension
// appended. Only the file name (the last part of the path) is looked at, so a folder
// with a dot in its name is left as it is.
#pragma once

#include <string>
#include <string_view>

namespace kormist {

std::string saveNameFor(std::string_view path, std::string_view extension);

// The name the exports write to: the chosen name with "." and the extension appended,
// unless it ends with them already (in any letter case); other dots stay, so
// "QP-2027.001" becomes "QP-2027.001.pdf" and "plan.PDF" stays as it is.
std::string exportNameFor(std::string_view path, std::string_view extension);

}  // namespace kormist
