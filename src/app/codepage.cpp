#include "app/codepage.h"

#include "app/codepage_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

// The length of the run of ASCII bytes that starts at pos, looked at eight bytes at a time.
size_t asciiRun(std::string_view s, size_t pos) {
  const size_t start = pos;
  const size_t n = s.size();
  while (pos + 8 <= n) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + pos, 8);
    if ((word & 0x8080808080808080ULL) != 0) break;
    pos += 8;
  }
  while (pos < n && static_cast<unsigned char>(s[pos]) < 0x80) ++pos;
  return pos - start;
}

// The length of the well-formed UTF-8 character at pos, or 0.
size_t utf8Length(std::string_view s, size_t pos, char32_t& c) {
  return codepage::utf8Length(s.data() + pos, s.data() + s.size(), c);
}

// The code page character a text takes at pos, and how many bytes it spans there; a
// malformed byte is taken as the Windows-1252 character it would be.
size_t nextChar(std::string_view s, size_t pos, char32_t& c) {
  const size_t len = utf8Length(s, pos, c);
  if (len != 0) return len;
  c = fromByte(static_cast<unsigned char>(s[pos]));
  return 1;
}

// The code page byte of the character that starts at pos (not ASCII), or -1 when the
// code page cannot hold it; pos moves past the character. The letters and signs of
// Western European text (U+00A0 to U+00FF) are read straight from their two bytes.
int codePageByteAt(std::string_view s, size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if ((lead == 0xC2 || lead == 0xC3) && pos + 1 < s.size()) {
    const auto tail = static_cast<unsigned char>(s[pos + 1]);
    if (lead == 0xC3 && (tail & 0xC0) == 0x80) {
      pos += 2;
      return tail + 0x40;
    }
    if (lead == 0xC2 && tail >= 0xA0 && tail <= 0xBF) {
      pos += 2;
      return tail;
    }
  }
  char32_t c = 0;
  pos += nextChar(s, pos, c);
  return toByte(c);
}

// Appends the code page bytes of a UTF-8 text; false, with out left part-way, when a
// character does not fit.
bool appendCodePage(std::string& out, std::string_view utf8) {
  size_t pos = 0;
  const size_t n = utf8.size();
  while (pos < n) {
    const size_t run = asciiRun(utf8, pos);
    if (run != 0) {
      out.append(utf8.data() + pos, run);
      pos += run;
      if (pos == n) break;
    }
    const int byte = codePageByteAt(utf8, pos);
    if (byte < 0) return false;
    out += static_cast<char>(byte);
  }
  return true;
}

}  // namespace

bool fitsCodePage(std::string_view utf8) {
  size_t pos = 0;
  const size_t n = utf8.size();
  while (pos < n) {
    pos += asciiRun(utf8, pos);
    if (pos == n) break;
    if (codePageByteAt(utf8, pos) < 0) return false;
  }
  return true;
}

std::string encodeFileText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  if (appendCodePage(out, utf8)) return out;
  out.clear();
  out.reserve(kUtf8Bom.size() + utf8.size());
  out.append(kUtf8Bom);
  out.append(utf8);
  return out;
}

FileTextWriter::FileTextWriter(ByteSink& sink, std::span<const std::string_view> texts)
    : sink_(sink), utf8_(!std::all_of(texts.begin(), texts.end(), fitsCodePage)) {
  if (utf8_) sink_.put(kUtf8Bom);
}

FileTextWriter::~FileTextWriter() { flush(); }

void FileTextWriter::flush() {
  if (buffer_.empty()) return;
  sink_.put(buffer_);
  buffer_.clear();
}

void FileTextWriter::operator()(std::string_view utf8) {
  if (utf8_) {
    sink_.put(utf8);
    return;
  }
  // Encoded into a buffer that goes to the sink once it holds a block; a long piece is
  // cut where a character starts.
  constexpr size_t kBlock = 1 << 16;
  while (!utf8.empty()) {
    size_t cut = std::min(utf8.size(), kBlock);
    while (cut < utf8.size() && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) ++cut;
    const std::string_view block = utf8.substr(0, cut);
    const size_t start = buffer_.size();
    if (!appendCodePage(buffer_, block)) {
      // Only a caller that skipped fitsCodePage gets here: each character that does not
      // fit becomes a question mark, and every other one is still written.
      buffer_.resize(start);
      for (size_t pos = 0; pos < block.size();) {
        char32_t c = 0;
        pos += nextChar(block, pos, c);
        const int byte = toByte(c);
        buffer_ += byte < 0 ? '?' : static_cast<char>(byte);
      }
    }
    if (buffer_.size() >= kBlock) flush();
    utf8.remove_prefix(cut);
  }
}

std::string_view fileBody(std::string_view bytes, bool& utf8) {
  utf8 = bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
  return utf8 ? bytes.substr(kUtf8Bom.size()) : bytes;
}

void appendFileText(std::string& out, std::string_view piece, bool utf8) {
  if (utf8) {
    // A byte that is not part of a UTF-8 character is taken as its Windows-1252
    // character, so the program only ever holds well-formed text and saves it unchanged.
    size_t pos = 0;
    size_t good = 0;  // start of the well-formed run not yet copied
    const size_t n = piece.size();
    while (pos < n) {
      pos += asciiRun(piece, pos);
      if (pos == n) break;
      char32_t c = 0;
      const size_t len = utf8Length(piece, pos, c);
      if (len != 0) {
        pos += len;
        continue;
      }
      out.append(piece.data() + good, pos - good);
      const auto b = static_cast<unsigned char>(piece[pos]);
      out.append(kUtf8Of.bytes[b].data(), kUtf8Of.length[b]);
      good = ++pos;
    }
    out.append(piece.data() + good, n - good);
    return;
  }
  // The exact length first, so the text is written in one piece.
  size_t length = 0;
  for (size_t pos = 0; pos < piece.size();) {
    const size_t run = asciiRun(piece, pos);
    length += run;
    pos += run;
    if (pos < piece.size()) length += kUtf8Of.length[static_cast<unsigned char>(piece[pos++])];
  }
  const size_t start = out.size();
  out.resize(start + length);
  char* to = out.data() + start;
  for (size_t pos = 0; pos < piece.size();) {
    const size_t run = asciiRun(piece, pos);
    std::memcpy(to, piece.data() + pos, run);
    to += run;
    pos += run;
    if (pos < piece.size()) {
      const auto b = static_cast<unsigned char>(piece[pos++]);
      std::memcpy(to, kUtf8Of.bytes[b].data(), kUtf8Of.length[b]);
      to += kUtf8Of.length[b];
    }
  }
}

std::string decodeFileText(std::string_view bytes) {
  bool utf8 = false;
  const std::string_view body = fileBody(bytes, utf8);
  std::string out;
  out.reserve(body.size());
  appendFileText(out, body, utf8);
  return out;
}

}  // namespace kormist
