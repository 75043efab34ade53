#include "app/codepage.h"

#include "app/codepage_tables.h"

namespace kormist {

namespace {

using codepage::fromByte;
using codepage::kHigh;
using codepage::kUtf8Of;

// The code page byte of a character, or -1 when the code page cannot hold it.
int toByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

// The character of the program's text at p and how many bytes it spans. The program's
// texts are well-formed UTF-8; a stray byte would be taken as its Windows-1252 character.
size_t charAt(const char* p, const char* end, char32_t& c) {
  const size_t length = codepage::utf8Length(p, end, c);
  if (length != 0) return length;
  c = fromByte(static_cast<unsigned char>(*p));
  return 1;
}

bool plain(char b) { return static_cast<unsigned char>(b) < 0x80; }

}  // namespace

bool fitsCodePage(std::string_view utf8) {
  const char* p = utf8.data();
  const char* const end = p + utf8.size();
  while (p < end) {
    if (plain(*p)) {
      ++p;
      continue;
    }
    char32_t c = 0;
    p += charAt(p, end, c);
    if (toByte(c) < 0) return false;
  }
  return true;
}

size_t appendFileChar(std::string& out, const char* p, const char* end, bool utf8) {
  if (utf8) {
    char32_t c = 0;
    const size_t length = codepage::utf8Length(p, end, c);
    if (length != 0) {
      out.append(p, length);
      return length;
    }
  }
  const auto b = static_cast<unsigned char>(*p);
  out.append(kUtf8Of.bytes[b].data(), kUtf8Of.length[b]);
  return 1;
}

FileText::FileText(std::span<const std::string_view> texts, size_t room) {
  for (std::string_view text : texts) utf8_ = utf8_ || !fitsCodePage(text);
  bytes_.reserve(room + kUtf8Bom.size());
  if (utf8_) bytes_.append(kUtf8Bom);
}

void FileText::add(std::string_view utf8) {
  if (utf8_) {
    bytes_.append(utf8);
    return;
  }
  const char* p = utf8.data();
  const char* const end = p + utf8.size();
  while (p < end) {
    const char* run = p;
    while (p < end && plain(*p)) ++p;
    bytes_.append(run, static_cast<size_t>(p - run));
    if (p == end) break;
    char32_t c = 0;
    p += charAt(p, end, c);
    // The file is in the code page only when every text fits it; a character that
    // still does not fit would be written as a question mark.
    const int byte = toByte(c);
    bytes_ += byte < 0 ? '?' : static_cast<char>(byte);
  }
}

}  // namespace kormist
