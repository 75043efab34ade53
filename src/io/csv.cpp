/*
 * Appends rows to one byte string that starts with the byte-order mark, looking through each field
 * first and copying it whole unless it needs quotes.
 */
#include "io/csv.h"

namespace kormist {

CsvTable::CsvTable() : bytes_("\xEF\xBB\xBF") {}

void CsvTable::addField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    bytes_ += text;
    return;
  }
  // The three characters a"b come out as the six "a""b".
  bytes_ += '"';
  for (const char c : text) {
    if (c == '"') bytes_ += '"';
    bytes_ += c;
  }
  bytes_ += '"';
}

void CsvTable::addRow(const std::vector<std::string>& fields) {
  const std::vector<std::string_view> views(fields.begin(), fields.end());
  addRow(views);
}

void CsvTable::addRow(std::span<const std::string_view> fields) {
  bool first = true;
  for (const std::string_view f : fields) {
    if (!first) bytes_ += ',';
    first = false;
    addField(f);
  }
  bytes_ += "\r\n";
}

}  // namespace kormist
