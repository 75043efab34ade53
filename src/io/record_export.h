// The program's table exports: the decision record and the comparison of two projects,
// each as a CSV table for a spreadsheet (RFC 4180, as csv.h writes it: UTF-8 after a
// byte-order mark, CR LF after every row) and an HTML document for an auditor to read and
// print.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kormist {

// One decision as the exports show it. Texts are UTF-8; line breaks are CR LF.
struct RecordRow {
  size_t number = 0;  // its place in the record, from 1
  std::string stage;
  std::string question;
  std::string answer;
  std::string advice;
  std::string answered;  // "YYYY-MM-DD HH:MM"
  bool superseded = false;
};

// Stage,Question,Answer,Advice,Answered,Status, then a row for each decision in the
// order given; the status is "superseded" or "current".
std::string decisionRecordCsv(const std::vector<RecordRow>& rows);

// The decisions of one stage, in the order they were made.
struct RecordSection {
  std::string stage;
  std::vector<RecordRow> rows;
};

// A table of an HTML document under its heading; `none` is said instead of the table
// while it has no rows.
struct HtmlTable {
  std::string heading;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  std::string none;
};

struct RecordDocument {
  std::string title;
  // The project's description: each field's label and text.
  std::vector<std::pair<std::string, std::string>> description;
  std::string projectFile;              // the project file's name; empty before it has one
  std::string exported;                 // when the document was written, "YYYY-MM-DD HH:MM"
  std::vector<RecordSection> sections;  // in the order they are shown
  std::optional<HtmlTable> closing;     // after the sections: the plan's revision history
};

// A whole HTML document: the title, the project's description, its file and the time of
// the export, then a section for each stage: a table of its current decisions, and
// beneath it the superseded ones, marked as such. Every text is escaped and shown with
// its line breaks and blanks (a question's runs of blanks, which only lay it out in its
// window, as one); the style sheet prints on A4 and on Letter alike. The
// document is well-formed XML too (its empty elements closed with "/>"), so that a
// strict reader takes it as a browser does.
std::string decisionRecordHtml(const RecordDocument& document);

// A CSV table: the headings, then each row.
std::string tableCsv(const std::vector<std::string>& headings,
                     const std::vector<std::vector<std::string>>& rows);

// A whole HTML document of tables: the title, the description (label and text, as the
// decision record's head), then each table under its heading; escaped, printed and
// well-formed as the decision record's document.
struct TableDocument {
  std::string title;
  std::vector<std::pair<std::string, std::string>> description;
  std::vector<HtmlTable> tables;
};
std::string tableDocumentHtml(const TableDocument& document);

}  // namespace kormist
