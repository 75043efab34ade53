/*
 * Builds the CSV and HTML exports, the HTML by appending to one string from top to bottom. Both
 * HTML documents start with addHead, which leaves the body open, so each must close body and html
 * itself. Texts from the caller pass through escaped() on their way into the HTML, while the
 * markup around them is fixed. The decision record sorts each section's rows into current and
 * superseded before it writes either table, and its closing table shares addHtmlTable with the
 * general table document.
 */
#include "io/record_export.h"

#include <string_view>

#include "io/csv.h"

namespace kormist {

std::string decisionRecordCsv(const std::vector<RecordRow>& rows) {
  CsvTable table;
  table.addRow({"Stage", "Question", "Answer", "Advice", "Answered", "Status"});
  // Unlike the HTML, this keeps current and superseded rows mixed in the order given and leaves
  // out their numbers.
  for (const RecordRow& row : rows)
    table.addRow({row.stage, row.question, row.answer, row.advice, row.answered,
                  row.superseded ? "superseded" : "current"});
  return table.bytes();
}

namespace {

// The text as HTML character data or an attribute's value: the markup characters as
// references, each line break (CR LF, a lone CR or LF) as one LF, which the style sheet
// keeps, and the control characters that HTML does not allow as U+FFFD.
std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\r':
        out += '\n';
        // Skips the LF of a CR LF pair, so that "a\r\nb" gives one break and not two. The length
        // test comes first because a CR may be the last character.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        break;
      case '\n':
      case '\t': out += c; break;
      default:
        // The cast matters where char is signed: the bytes of a UTF-8 sequence are 0x80 and above,
        // would compare as negative, and each would be replaced. With it they reach the output
        // unchanged. Tab and the line breaks were taken by the cases above.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
          out += "\xEF\xBF\xBD";
        else
          out += c;
        break;
    }
  }
  return out;
}

// Printed on A4 (210 mm) or Letter (216 mm) alike: the margins leave a text width that
// fits both, the tables take the page's width and wrap their texts, a table's head
// repeats on every page, and no decision is split between two pages.
constexpr std::string_view kStyle = R"(
  body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10pt;
         line-height: 1.35; color: #000; background: #fff; margin: 2em auto; max-width: 60em;
         padding: 0 1.5em; }
  h1 { font-size: 18pt; margin: 0 0 0.6em; }
  h2 { font-size: 13pt; margin: 1.6em 0 0.4em; border-bottom: 1px solid #444;
       break-after: avoid; page-break-after: avoid; }
  h3 { font-size: 10.5pt; margin: 1em 0 0.3em; break-after: avoid; page-break-after: avoid; }
  table { border-collapse: collapse; width: 100%; table-layout: fixed; }
  th, td { border: 1px solid #888; padding: 0.25em 0.4em; text-align: left; vertical-align: top;
           white-space: pre-wrap; overflow-wrap: anywhere; word-wrap: break-word; }
  th { background: #e4e4e4; }
  thead { display: table-header-group; }
  tr { break-inside: avoid; page-break-inside: avoid; }
  table.project { width: auto; max-width: 100%; margin-bottom: 1em; }
  table.project th { width: 17em; background: none; }
  table.project th, table.project td { border: none; padding: 0.1em 1em 0.1em 0; }
  col.number { width: 3em; }
  col.question { width: 30%; }
  col.answer { width: 14%; }
  col.advice { width: auto; }
  col.answered { width: 7.2em; }
  td.answered { white-space: normal; }
  td.question { white-space: pre-line; }
  table.superseded td { color: #555; }
  table.rows { table-layout: auto; }
  .status { font-style: italic; }
  p.none { font-style: italic; }
  @page { margin: 15mm 14mm; }
  @media print {
    body { margin: 0; padding: 0; max-width: none; font-size: 9pt; }
    th { background: #e4e4e4; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  }
)";

// Writes one table of five columns; the col elements, the headings and the cells of each row must
// keep the same order and count, or widths and headings fall on the wrong column. The row pointers
// are only read during the call.
void addTable(std::string& out, const std::vector<const RecordRow*>& rows, bool superseded) {
  out += superseded ? "<table class=\"decisions superseded\">\n" : "<table class=\"decisions\">\n";
  out +=
      "<colgroup><col class=\"number\" /><col class=\"question\" /><col class=\"answer\" />"
      "<col class=\"advice\" /><col class=\"answered\" /></colgroup>\n";
  out +=
      "<thead><tr><th>No.</th><th>Question</th><th>Answer</th><th>Advice</th><th>Answered</th></tr></"
      "thead>\n";
  out += "<tbody>\n";
  for (const RecordRow* row : rows) {
    // The number is the decision's place in the whole record, not in this table, so a table may
    // run 2, 5, 6.
    out += "<tr><td>" + std::to_string(row->number) + "</td><td class=\"question\">" +
           escaped(row->question) + "</td><td>" + escaped(row->answer);
    // The line feed puts the mark on a line of its own below the answer, since the style sheet
    // keeps line breaks in cells.
    if (superseded) out += "\n<span class=\"status\">(superseded)</span>";
    out += "</td><td>" + escaped(row->advice) + "</td><td class=\"answered\">" + escaped(row->answered) +
           "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n";
}

void addHtmlTable(std::string& out, const HtmlTable& table) {
  out += "<section>\n<h2>" + escaped(table.heading) + "</h2>\n";
  if (table.rows.empty()) {
    // The early return has to close the section itself, as the end of the function does for a
    // table with rows.
    out += "<p class=\"none\">" + escaped(table.none) + "</p>\n</section>\n";
    return;
  }
  out += "<table class=\"rows\">\n<thead><tr>";
  for (const std::string& column : table.columns) out += "<th>" + escaped(column) + "</th>";
  out += "</tr></thead>\n<tbody>\n";
  for (const std::vector<std::string>& row : table.rows) {
    out += "<tr>";
    // The headings set the width: under three columns a row of two cells gets an empty third, and
    // a fourth cell would be dropped. This keeps every row as wide as the head.
    for (size_t i = 0; i < table.columns.size(); ++i)
      out += "<td>" + escaped(i < row.size() ? row[i] : std::string()) + "</td>";
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n</section>\n";
}

void addHead(std::string& out, const std::string& title) {
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\" />\n";
  out += "<title>" + escaped(title) + "</title>\n";
  out += "<style>";
  // Goes in unescaped, so the style sheet must hold no "<" or "&", or the document would no longer
  // be well-formed XML.
  out += kStyle;
  out += "</style>\n</head>\n<body>\n";
  out += "<h1>" + escaped(title) + "</h1>\n";
}

// Writes rows only; the caller opens and closes the table around them, which lets
// decisionRecordHtml add its own two rows beneath.
void addDescription(std::string& out, const std::vector<std::pair<std::string, std::string>>& description) {
  for (const auto& [label, text] : description)
    out += "<tr><th>" + escaped(label) + "</th><td>" + escaped(text) + "</td></tr>\n";
}

}  // namespace

std::string tableCsv(const std::vector<std::string>& headings,
                     const std::vector<std::vector<std::string>>& rows) {
  CsvTable table;
  table.addRow(headings);
  // Rows are handed on at their own length, without the fitting to the headings that addHtmlTable
  // does.
  for (const std::vector<std::string>& row : rows) table.addRow(row);
  return table.bytes();
}

std::string tableDocumentHtml(const TableDocument& document) {
  std::string out;
  addHead(out, document.title);
  // With no description the table is left out whole, as it would have no rows; the decision record
  // needs no such test, because its file and export rows are always there.
  if (!document.description.empty()) {
    out += "<table class=\"project\">\n<tbody>\n";
    addDescription(out, document.description);
    out += "</tbody>\n</table>\n";
  }
  for (const HtmlTable& table : document.tables) addHtmlTable(out, table);
  out += "</body>\n</html>\n";
  return out;
}

std::string decisionRecordHtml(const RecordDocument& document) {
  std::string out;
  addHead(out, document.title);
  out += "<table class=\"project\">\n<tbody>\n";
  addDescription(out, document.description);
  out += "<tr><th>Project file</th><td>" +
         (document.projectFile.empty() ? std::string("(not saved)") : escaped(document.projectFile)) +
         "</td></tr>\n";
  out += "<tr><th>Exported</th><td>" + escaped(document.exported) + "</td></tr>\n";
  out += "</tbody>\n</table>\n";
  if (document.sections.empty()) out += "<p class=\"none\">No decisions have been recorded.</p>\n";
  for (const RecordSection& section : document.sections) {
    // Both lists point into section.rows, which stays unchanged while they are in use. Each keeps
    // the order of the section, so rows 1, 2, 3 with 2 superseded give 1, 3 and then 2.
    std::vector<const RecordRow*> current;
    std::vector<const RecordRow*> superseded;
    for (const RecordRow& row : section.rows) (row.superseded ? superseded : current).push_back(&row);
    out += "<section>\n<h2>" + escaped(section.stage) + "</h2>\n";
    // The last answer of each thing is current, so a stage always has some.
    if (!current.empty()) addTable(out, current, false);
    if (!superseded.empty()) {
      out += "<h3>Superseded decisions</h3>\n";
      addTable(out, superseded, true);
    }
    out += "</section>\n";
  }
  // Comes after all the stages, and appears even when there are none.
  if (document.closing) addHtmlTable(out, *document.closing);
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace kormist
