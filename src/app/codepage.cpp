#include "app/codepage.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kormist {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to
// the control characters of the same number, so that every byte survives a round trip.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t fromByte(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b; }

std::optional<unsigned char> toByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at pos; a malformed byte is taken as the Windows-1252
// character it would be, so text from anywhere still turns into something.
char32_t nextChar(std::string_view s, size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int len = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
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
  if (len == 0 || pos + len > s.size()) {
    ++pos;
    return fromByte(b0);
  }
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return fromByte(b0);
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and numbers past U+10FFFF are no characters either.
  const bool overlong = (len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
  if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++pos;
    return fromByte(b0);
  }
  pos += len;
  return c;
}

}  // namespace

bool fitsCodePage(std::string_view utf8) {
  size_t pos = 0;
  while (pos < utf8.size())
    if (!toByte(nextChar(utf8, pos))) return false;
  return true;
}

std::string encodeFileText(std::string_view utf8) {
  if (!fitsCodePage(utf8)) return std::string(kUtf8Bom) + std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) out += static_cast<char>(*toByte(nextChar(utf8, pos)));
  return out;
}

std::string decodeFileText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    // A byte that is not part of a UTF-8 character is taken as its Windows-1252
    // character, so the program only ever holds well-formed text and saves it unchanged.
    const std::string_view utf8 = bytes.substr(kUtf8Bom.size());
    size_t pos = 0;
    while (pos < utf8.size()) appendUtf8(out, nextChar(utf8, pos));
    return out;
  }
  for (const char b : bytes) appendUtf8(out, fromByte(static_cast<unsigned char>(b)));
  return out;
}

}  // namespace kormist
