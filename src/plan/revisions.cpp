/*
 * Turns the project's issued revisions into rows, plain text and an HTML table, and issues new
 * ones. Both renderings take their cells from revisionHistory and their titles from
 * historyHeadings, so the two stay alike. Issuing copies Document Control's values, freezes the
 * contents through liveContents, adds the revision, moves the label on and only then writes the
 * file; a failed write undoes the two steps before it.
 */
#include "plan/revisions.h"

#include <algorithm>

#include "plan/fdocctl.h"
#include "plan/fquplan.h"

namespace kormist {

using namespace forms;

std::string nextRevisionLabel(const std::string& label) {
  // The empty label needs its own test: all_of holds for an empty range, and the code below would
  // then return "A".
  if (label.empty() || !std::all_of(label.begin(), label.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
    return {};
  std::string next = label;
  // Carries from the last letter leftwards: in "AZ" the Z turns to A and the A before it to B,
  // giving "BA".
  for (size_t at = next.size(); at-- > 0;) {
    if (next[at] != 'Z') {
      ++next[at];
      return next;
    }
    next[at] = 'A';
  }
  // Reached only when each letter was Z and is now A, so "ZZ" has become "AA" and returns as
  // "AAA".
  return "A" + next;
}

const HistoryRow& historyHeadings() {
  static const HistoryRow headings = {"Rev", "Date", "Change", "Prepared by", "Approved by"};
  return headings;
}

namespace {

// A text on one line: its line breaks as single blanks.
std::string oneLine(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Dropping the CR makes a CR LF pair one blank instead of two.
    if (c == '\r') continue;
    out += c == '\n' ? ' ' : c;
  }
  return out;
}

// How many characters a UTF-8 text takes on a line of fixed pitch.
size_t widthOf(const std::string& text) {
  // UTF-8 continuation bytes (10xxxxxx) are left out, so a two-byte letter counts once.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::vector<HistoryRow> revisionHistory(const std::vector<ProjectRevision>& revisions) {
  std::vector<HistoryRow> rows;
  for (const ProjectRevision& r : revisions)
    rows.push_back({r.label, r.date, oneLine(r.note), oneLine(r.prepared), oneLine(r.approved)});
  return rows;
}

std::string revisionHistoryBlock(const std::vector<ProjectRevision>& revisions) {
  std::string out = "\r\n\r\nREVISION HISTORY\r\n\r\n";
  if (revisions.empty()) return out + "No revision has been issued.\r\n";
  std::vector<HistoryRow> rows = revisionHistory(revisions);
  // As the first row, the headings count towards the column widths and are printed by the same
  // loop.
  rows.insert(rows.begin(), historyHeadings());
  std::array<size_t, 5> widths{};
  for (const HistoryRow& row : rows)
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], widthOf(row[i]));
  for (const HistoryRow& row : rows) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // The subtraction cannot wrap, as widths holds the maximum over these same rows. Under
      // "Rev", a label "A" in a column 3 wide gets 3 - 1 + 2 = 4 blanks.
      if (i + 1 < row.size()) line += std::string(widths[i] - widthOf(row[i]) + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line + "\r\n";
  }
  return out;
}

HtmlTable revisionHistoryTable(const std::vector<ProjectRevision>& revisions) {
  const HistoryRow& headings = historyHeadings();
  HtmlTable table{.heading = "Revision history",
                  .columns = {headings.begin(), headings.end()},
                  .rows = {},
                  .none = "No revision has been issued."};
  for (const HistoryRow& row : revisionHistory(revisions)) table.rows.emplace_back(row.begin(), row.end());
  return table;
}

ProjectContents liveContents(App& app, Project& project) {
  ProjectContents contents = project.contents();
  // When the window is not found the cast gives null, and the plan stays as project.contents()
  // returned it.
  if (const auto* plan = dynamic_cast<const Fquplan*>(app.find(Fquplan::kName)))
    contents.plan = plan->Text1.text();
  return contents;
}

std::string issueRevision(App& app, Project& project, const std::string& note, const std::string& path) {
  Fdocctl& control = app.form<Fdocctl>();
  // A copy from before any change, which the failure path needs to restore both label and
  // approval.
  const DocumentControl before = control.values();
  const std::string next = nextRevisionLabel(before.revision);
  const std::string cannot = "Revision " + before.revision + " cannot be issued: ";
  // Both refusals return before anything is modified, so they have nothing to undo.
  if (next.empty()) return cannot + "its label is not made of the letters A to Z. Nothing has been changed.";
  for (const ProjectRevision& issued : project.revisions())
    if (issued.label == before.revision)
      return cannot + "it has been issued already. Nothing has been changed.";
  ProjectRevision revision{.label = before.revision,
                           .date = toString(app.platform().now()).substr(0, 10),
                           .note = note,
                           .prepared = before.prepared,
                           .approved = before.approver,
                           .contents = liveContents(app, project)};
  project.addRevision(std::move(revision));
  control.setRevision(next, false);
  // The write comes last so that the file holds the added revision; an empty result means success.
  if (const std::string failure = project.writeTo(path); !failure.empty()) {
    project.withdrawLatestRevision();
    control.setRevision(before.revision, before.approved);
    return "Revision " + before.revision + " has not been issued: the project could not be saved as " + path +
           ": " + failure + ". Nothing has been changed.";
  }
  return {};
}

}  // namespace kormist
