// Texts inside the program are UTF-8; the program's files are written in the 8-bit
// Windows-1252 code page with CR LF line ends. A file whose text holds a character that
// Windows-1252 cannot hold is written as UTF-8 after a byte-order mark instead, and a
// file that starts with that mark is read as UTF-8, so nothing typed is ever lost.
#pragma once

#include <string>
#include <string_view>

namespace kormist {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The bytes to write for a file's text.
std::string encodeFileText(std::string_view utf8);
// The text of a file's bytes.
std::string decodeFileText(std::string_view bytes);

// True when every character fits Windows-1252.
bool fitsCodePage(std::string_view utf8);

}  // namespace kormist
