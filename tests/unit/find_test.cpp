// The find bar's rule: which match is next or previous, wrapping around the text, and
// what the bar says about it.
#include "forms/find.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace forms {

void PrintTo(const FindMatch& m, std::ostream* out) {
  *out << "{" << m.start << ", " << m.length << (m.wrapped ? ", wrapped}" : "}");
}

namespace {

using Direction = FindDirection;

// "Cure" at 0, "cure" at 12, "CURE" at 25.
constexpr std::string_view kText = "Cure record\ncure control\nCURE";

TEST(Find, GoesFromMatchToMatchAndWrapsAround) {
  struct Case {
    const char* what;
    size_t from;
    Direction direction;
    std::optional<FindMatch> match;
  } cases[] = {
      {"forward from the start", 0, Direction::Forward, FindMatch{0, 4}},
      {"forward from a match: that match", 12, Direction::Forward, FindMatch{12, 4}},
      {"forward from inside a match: the next", 1, Direction::Forward, FindMatch{12, 4}},
      {"forward from the last match's end: the first, wrapped", 29, Direction::Forward,
       FindMatch{0, 4, true}},
      {"backward from the end", kText.size(), Direction::Backward, FindMatch{25, 4}},
      {"backward from a match: the one before", 25, Direction::Backward, FindMatch{12, 4}},
      {"backward from the first match: the last, wrapped", 0, Direction::Backward, FindMatch{25, 4, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(findMatch(kText, "cure", c.from, c.direction), c.match) << c.what;
}

TEST(Find, ComparesLettersWithoutCaseAndCountsInBytes) {
  struct Case {
    std::string text;
    std::string needle;
    std::optional<FindMatch> match;
  } cases[] = {
      {"Adhesive Application", "APPLICATION", FindMatch{9, 11}},
      {"Contrôle: ÉTUVE", "étuve", FindMatch{11, 6}},  // Latin-1 letters, two bytes each
      {"Œuvre, Škoda", "œuvre", FindMatch{0, 6}},      // Windows-1252's own
      {"120 \xC2\xB0"
       "C \xE2\x89\xA4 2 h",
       "\xE2\x89\xA4 2", FindMatch{8, 5}},         // after a two-byte degree sign
      {"\xCE\xA9 dry", "\xCF\x89", std::nullopt},  // Greek letters keep their case
      {"Bonding", "", std::nullopt},
      {"Bonding", "bondings", std::nullopt},
      {"", "x", std::nullopt},
      {"aaa", "aa", FindMatch{0, 2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(findMatch(c.text, c.needle, 0, Direction::Forward), c.match) << c.text << " / " << c.needle;
  // Matches may overlap: the next one starts one character on.
  EXPECT_EQ(findMatch("aaa", "aa", 1, Direction::Forward), (FindMatch{1, 2}));
}

// A step starts from the selection: forward from its end, backward from its start, and
// forward from its start when the text to find was just edited.
TEST(Find, StepsFromTheSelectionAndSaysWhereItWrapped) {
  struct Case {
    const char* what;
    std::string_view needle;
    size_t start, end;
    Direction direction;
    bool retyped;
    std::optional<FindMatch> match;
    std::string status;
  } cases[] = {
      {"next from a selected match", "cure", 12, 16, Direction::Forward, false, FindMatch{25, 4}, ""},
      {"retyped keeps the selected match", "cure", 12, 16, Direction::Forward, true, FindMatch{12, 4}, ""},
      {"previous from a selected match", "cure", 12, 16, Direction::Backward, false, FindMatch{0, 4}, ""},
      {"next past the last", "cure", 25, 29, Direction::Forward, false, FindMatch{0, 4, true},
       kFindWrappedToTop},
      {"previous before the first", "cure", 0, 4, Direction::Backward, false, FindMatch{25, 4, true},
       kFindWrappedToBottom},
      {"nowhere in the text", "bond", 0, 0, Direction::Forward, true, std::nullopt, kFindNotFound},
      {"nothing to find", "", 0, 0, Direction::Forward, true, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const FindStep step = findStep(kText, c.needle, c.start, c.end, c.direction, c.retyped);
    EXPECT_EQ(step.match, c.match) << c.what;
    EXPECT_EQ(step.status, c.status) << c.what;
  }
}

}  // namespace
}  // namespace forms
