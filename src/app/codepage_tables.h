// The tables behind the code page, shared by the whole-text conversions (codepage.cpp)
// and the record reader that decodes quoted texts straight from a file's bytes
// (records.cpp), so that both read every byte the same way.
#pragma once

#include <array>
#include <cstddef>

namespace kormist::codepage {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to
// the control characters of the same number, so that every byte survives a round trip.
inline constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t fromByte(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b; }

// The UTF-8 form of every code page byte, worked out once: up to three bytes (a fourth
// for room, so a copy can always take four) and their count.
struct Utf8Of {
  std::array<std::array<char, 4>, 256> bytes{};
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

inline constexpr Utf8Of kUtf8Of = makeUtf8Table();

// Decodes one UTF-8 sequence at p (before end) and returns its length, or 0 when the
// byte there does not start a well-formed character (overlong forms, surrogates and
// numbers past U+10FFFF are no characters either).
inline size_t utf8Length(const char* p, const char* end, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(p[0]);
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
  if (len == 0 || static_cast<size_t>(end - p) < len) return 0;
  for (size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(p[i]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  const bool overlong = (len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
  if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  return len;
}

}  // namespace kormist::codepage
