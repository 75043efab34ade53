// Tables as CSV (RFC 4180), UTF-8 after a byte-order mark: CR LF ends every row, and a
// field holding a comma, a double quote, CR or LF is quoted, its quotes doubled. Every
// other field is written as it is.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kormist {

class CsvTable {
 public:
  CsvTable();
  void addRow(std::initializer_list<std::string_view> fields) {
    addRow(std::span(fields.begin(), fields.size()));
  }
  void addRow(std::span<const std::string_view> fields);
  void addRow(const std::vector<std::string>& fields);
  const std::string& bytes() const { return bytes_; }

 private:
  void addField(std::string_view text);
  std::string bytes_;
};

}  // namespace kormist
