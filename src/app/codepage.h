// Texts inside the program are UTF-8; the program's files are written in the 8-bit
// Windows-1252 code page with CR LF line ends. A file whose text holds a character that
// Windows-1252 cannot hold is written as UTF-8 after a byte-order mark instead, and a
// file that starts with that mark is read as UTF-8, so nothing typed is ever lost.
#pragma once

#include <string>
#include <span>
#include <string_view>

#include "app/files.h"

namespace kormist {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The bytes to write for a file's text.
std::string encodeFileText(std::string_view utf8);
// The text of a file's bytes.
std::string decodeFileText(std::string_view bytes);

// The same decoding in pieces: the bytes after any byte-order mark, and whether they are
// UTF-8; then the text of each piece appended to out. Pieces cut next to ASCII bytes
// decode to exactly what the whole body does.
std::string_view fileBody(std::string_view bytes, bool& utf8);
void appendFileText(std::string& out, std::string_view piece, bool utf8);

// True when every character fits Windows-1252.
bool fitsCodePage(std::string_view utf8);

// A file's text handed over in pieces and written to a sink in the file's coding, chosen
// once for the whole file from the texts the file will hold: Windows-1252 when every one
// of them fits it, else UTF-8 after the mark. The pieces together give the bytes
// encodeFileText gives for their whole text.
class FileTextWriter {
 public:
  FileTextWriter(ByteSink& sink, std::span<const std::string_view> texts);
  ~FileTextWriter();  // hands the sink what is still held
  FileTextWriter(const FileTextWriter&) = delete;
  FileTextWriter& operator=(const FileTextWriter&) = delete;
  void operator()(std::string_view utf8);

 private:
  void flush();

  ByteSink& sink_;
  bool utf8_;
  std::string buffer_;
};

}  // namespace kormist
