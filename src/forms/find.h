// The rule a find bar goes from match to match by. A match is a place where the searched
// text occurs in the text, letters compared without regard to case (the letters of
// Windows-1252, the program's code page, each with its other case). Going forward takes
// the first match from a place on, going backward the last match before it; past the end
// (or the start) of the text the search goes on from the other end.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace forms {

enum class FindDirection { Forward, Backward };

// Where a match lies in the text, in bytes of its UTF-8; `wrapped` when the search went
// past the end (or the start) of the text to reach it.
struct FindMatch {
  size_t start = 0;
  size_t length = 0;
  bool wrapped = false;
  bool operator==(const FindMatch&) const = default;
};

// The match to go to in `text` for `needle`, from byte `from` of the text: forward, the
// first match that starts at `from` or after it, else the first of the text; backward,
// the last match that starts before `from`, else the last of the text. Nothing when the
// needle is empty or occurs nowhere.
std::optional<FindMatch> findMatch(std::string_view text, std::string_view needle, size_t from,
                                   FindDirection direction);

}  // namespace forms
