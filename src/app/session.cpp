/*
 * Joins, splits and trims text, and carries session progress to and from two other windows. No
 * state is kept here: the completed list and the next session live in Sescomp's text boxes, the
 * stage choices in Procseln's check boxes.
 */
#include "app/session.h"

#include "app/procseln.h"
#include "app/sescomp.h"

namespace kormist {

std::string joinLines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (const std::string_view& line : lines) {
    // Compares addresses, so the loop must bind by reference. An empty first line still gets its
    // separator: {"", "a"} gives CR LF and then "a".
    if (&line != lines.begin()) out += "\r\n";
    out += line;
  }
  return out;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find('\n', from);
    std::string line(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // The rest after the last LF is a line too: "a\r\nb\n" gives "a", "b" and "".
    if (at == std::string_view::npos) return lines;
    from = at + 1;
  }
}

std::string trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For "  ab " first is 2 and the last non-blank is 3, so 3 - 2 + 1 = 2 characters are taken.
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool stageSelected(forms::App& app, Stage stage) {
  auto& selection = app.form<Procseln>();
  return selection.stageBox(stage).value() == 1;
}

void appendCompleted(forms::App& app, const std::string& session) {
  auto& list = app.form<Sescomp>().Text2;
  list.setText(list.text() + "\r\n" + session);
}

void restartCompleted(forms::App& app, const std::string& session) {
  app.form<Sescomp>().Text2.setText(session);
}

void setNextSession(forms::App& app, const std::string& session) {
  app.form<Sescomp>().Text3.setText(session);
}

}  // namespace kormist
