// The rule a find bar goes from match to match by. A match is a place where the searched
// text occurs in the text, letters compared without regard to case (the letters of
// Windows-1252, the program's code page, each with its other case). Going forward takes
// the first match from a place on, going backward the last match before it; past the end
// (or the start) of the text the search goes on from the other end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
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

// The find bar's own texts.
inline constexpr const char* kFindLabel = "Find:";
inline constexpr const char* kFindPrevious = "Previous";
inline constexpr const char* kFindNext = "Next";
inline constexpr const char* kFindClose = "Close";
inline constexpr const char* kFindNotFound = "Not found";
inline constexpr const char* kFindWrappedToTop = "Continued from the top";
inline constexpr const char* kFindWrappedToBottom = "Continued from the bottom";

// One step of a find bar over a box whose selection runs from byte `selectionStart` to
// byte `selectionEnd` of `text`: forward from the selection's end, backward from its
// start. `retyped` (the text to find has just been edited) searches forward from the
// selection's start, so that a match that still matches is kept. `status` is what the
// bar says afterwards: nothing, kFindNotFound, or where the search wrapped. An empty
// needle finds nothing and says nothing.
struct FindStep {
  std::optional<FindMatch> match;
  std::string status;
};
FindStep findStep(std::string_view text, std::string_view needle, size_t selectionStart, size_t selectionEnd,
                  FindDirection direction, bool retyped);

}  // namespace forms
