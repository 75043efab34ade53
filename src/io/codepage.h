// Texts inside the program are UTF-8; the program's files are written in the 8-bit
// Windows-1252 code page. A file whose texts hold a character that Windows-1252 cannot
// hold is written as UTF-8 after a byte-order mark instead, and a file that starts with
// that mark is read as UTF-8, so nothing typed is ever lost.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kormist {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// True when every character of the text fits Windows-1252.
bool fitsCodePage(std::string_view utf8);

// Appends the character that the byte at p stands for in a file of the given coding, as
// UTF-8, and returns how many bytes it took (at least one). In a UTF-8 file a byte that
// starts no well-formed character is taken as its Windows-1252 character, so the program
// only ever holds well-formed text and saves it unchanged.
size_t appendFileChar(std::string& out, const char* p, const char* end, bool utf8);

// The bytes of a file being made: its texts in Windows-1252 when all the texts it will
// hold fit that code page, else in UTF-8 after the byte-order mark.
class FileText {
 public:
  // `texts` are all the texts the file will hold; `room` is about how many bytes it takes.
  FileText(std::span<const std::string_view> texts, size_t room);

  bool utf8() const { return utf8_; }
  // Appends a UTF-8 text in the file's coding.
  void add(std::string_view utf8);
  const std::string& bytes() const { return bytes_; }

 private:
  bool utf8_ = false;
  std::string bytes_;
};

}  // namespace kormist
