#include "io/codepage.h"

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

constexpr Utf8Of kUtf8Of = makeUtf8Table();

// Decodes one UTF-8 sequence at p (before end) and returns its length, or 0 when the
// byte there does not start a well-formed character (overlong forms, surrogates and
// numbers past U+10FFFF are no characters either).
size_t utf8Length(const char* p, const char* end, char32_t& c) {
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
  const size_t length = utf8Length(p, end, c);
  if (length != 0) return length;
  c = fromByte(static_cast<unsigned char>(*p));
  return 1;
}

// The end of the run of ASCII bytes that starts at p, looked at eight bytes at a time.
const char* asciiRun(const char* p, const char* end) {
  for (std::uint64_t word; end - p >= 8; p += 8) {
    std::memcpy(&word, p, 8);
    if ((word & 0x8080808080808080ULL) != 0) break;
  }
  while (p < end && static_cast<unsigned char>(*p) < 0x80) ++p;
  return p;
}

}  // namespace

bool fitsCodePage(std::string_view utf8) {
  const char* p = utf8.data();
  const char* const end = p + utf8.size();
  while ((p = asciiRun(p, end)) < end) {
    char32_t c = 0;
    p += charAt(p, end, c);
    if (toByte(c) < 0) return false;
  }
  return true;
}

size_t appendFileChar(std::string& out, const char* p, const char* end, bool utf8) {
  if (utf8) {
    char32_t c = 0;
    const size_t length = utf8Length(p, end, c);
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
    p = asciiRun(p, end);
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
