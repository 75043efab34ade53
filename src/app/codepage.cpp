#include "app/codepage.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kormist {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to
// the control characters of the same number, so that every byte survives a round trip.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t fromByte(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b; }

// The code page byte of a character, or -1 when the code page cannot hold it.
int toByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

// The UTF-8 form of every code page byte, worked out once: up to three bytes and their count.
struct Utf8Of {
  std::array<std::array<char, 3>, 256> bytes{};
  std::array<unsigned char, 256> length{};
};

constexpr Utf8Of makeUtf8Table() {
  Utf8Of table;
  for (int b = 0; b < 256; ++b) {
    const char32_t c = fromByte(static_cast<unsigned char>(b));
    auto& out = table.bytes[static_cast<size_t>(b)];
    if (c < 0x80) {
      out[0] = static_cast<char>(c);
      table.length[static_cast<size_t>(b)] = 1;
    } else if (c < 0x800) {
      out[0] = static_cast<char>(0xC0 | (c >> 6));
      out[1] = static_cast<char>(0x80 | (c & 0x3F));
      table.length[static_cast<size_t>(b)] = 2;
    } else {
      out[0] = static_cast<char>(0xE0 | (c >> 12));
      out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out[2] = static_cast<char>(0x80 | (c & 0x3F));
      table.length[static_cast<size_t>(b)] = 3;
    }
  }
  return table;
}

constexpr Utf8Of kUtf8Of = makeUtf8Table();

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

// Decodes one UTF-8 sequence at pos and returns its length, or 0 when the byte there does
// not start a well-formed character (overlong forms, surrogates and numbers past U+10FFFF
// are no characters either).
size_t utf8Length(std::string_view s, size_t pos, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  size_t len = 0;
  if (b0 < 0x80) {
    c = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07;
  }
  if (len == 0 || pos + len > s.size()) return 0;
  for (size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  const bool overlong = (len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
  if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  return len;
}

// The code page character a text takes at pos, and how many bytes it spans there; a
// malformed byte is taken as the Windows-1252 character it would be.
size_t nextChar(std::string_view s, size_t pos, char32_t& c) {
  const size_t len = utf8Length(s, pos, c);
  if (len != 0) return len;
  c = fromByte(static_cast<unsigned char>(s[pos]));
  return 1;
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
    char32_t c = 0;
    pos += nextChar(utf8, pos, c);
    const int byte = toByte(c);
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
    char32_t c = 0;
    pos += nextChar(utf8, pos, c);
    if (toByte(c) < 0) return false;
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
