#include "forms/find.h"

#include <vector>

namespace forms {

namespace {

// One character of a UTF-8 text: its code point, its case folded, and where it starts.
struct Char {
  char32_t folded;
  size_t at;
};

// The code point of the character at p, and how many bytes it takes; a byte that starts
// no well-formed character stands for itself.
std::pair<char32_t, size_t> decode(std::string_view text, size_t p) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(p);
  size_t length = lead < 0x80           ? 1
                  : (lead >> 5) == 0x6  ? 2
                  : (lead >> 4) == 0xE  ? 3
                  : (lead >> 3) == 0x1E ? 4
                                        : 0;
  if (length == 0 || p + length > text.size()) return {lead, 1};
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(p + i) & 0xC0) != 0x80) return {lead, 1};
    code = (code << 6) | (byte(p + i) & 0x3F);
  }
  return {code, length};
}

// The small letter of a capital of Windows-1252; any other character as it is.
char32_t fold(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x0160: return 0x0161;  // Š
    case 0x0152: return 0x0153;  // Œ
    case 0x017D: return 0x017E;  // Ž
    case 0x0178: return 0x00FF;  // Ÿ
    default: return c;
  }
}

std::vector<Char> charsOf(std::string_view text) {
  std::vector<Char> chars;
  chars.reserve(text.size());
  for (size_t p = 0; p < text.size();) {
    const auto [code, length] = decode(text, p);
    chars.push_back({fold(code), p});
    p += length;
  }
  return chars;
}

}  // namespace

std::optional<FindMatch> findMatch(std::string_view text, std::string_view needle, size_t from,
                                   FindDirection direction) {
  if (needle.empty()) return std::nullopt;
  const std::vector<Char> hay = charsOf(text);
  const std::vector<Char> sought = charsOf(needle);
  // Every match, in order.
  std::vector<FindMatch> matches;
  for (size_t i = 0; i + sought.size() <= hay.size(); ++i) {
    size_t k = 0;
    while (k < sought.size() && hay[i + k].folded == sought[k].folded) ++k;
    if (k < sought.size()) continue;
    const size_t end = i + k < hay.size() ? hay[i + k].at : text.size();
    matches.push_back({hay[i].at, end - hay[i].at});
  }
  if (matches.empty()) return std::nullopt;
  if (direction == FindDirection::Forward) {
    for (const FindMatch& m : matches)
      if (m.start >= from) return m;
    return FindMatch{matches.front().start, matches.front().length, true};
  }
  for (auto m = matches.rbegin(); m != matches.rend(); ++m)
    if (m->start < from) return *m;
  return FindMatch{matches.back().start, matches.back().length, true};
}

FindStep findStep(std::string_view text, std::string_view needle, size_t selectionStart, size_t selectionEnd,
                  FindDirection direction, bool retyped) {
  if (needle.empty()) return {};
  const size_t from = direction == FindDirection::Backward || retyped ? selectionStart : selectionEnd;
  FindStep step{findMatch(text, needle, from, direction), {}};
  if (!step.match)
    step.status = kFindNotFound;
  else if (step.match->wrapped)
    step.status = direction == FindDirection::Forward ? kFindWrappedToTop : kFindWrappedToBottom;
  return step;
}

}  // namespace forms
