// The quoted-field text records shared by the project file and the quality data file:
// an integer is bare decimal digits, a text sits between double quotes with a double
// quote inside it written twice, the fields of a record are separated by commas and
// every record ends with CR LF. A quoted text may run over several lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kormist {

struct Field {
  bool quoted = false;
  std::string value;  // digits for an integer, the text itself for a quoted field

  static Field integer(long long n) { return {false, std::to_string(n)}; }
  static Field text(std::string t) { return {true, std::move(t)}; }
  bool operator==(const Field&) const = default;
};

using Record = std::vector<Field>;

// The field as written: "text" with each " doubled, or the bare digits.
std::string encodeField(const Field& field);
// The fields joined by commas, ended by CR LF.
std::string encodeRecord(const Record& record);
// Hands a text as a quoted field to put(std::string_view), in pieces: the quotes around
// it, and each quote inside it doubled.
template <typename Put>
void putQuoted(std::string_view text, Put&& put) {
  put("\"");
  size_t pos = 0;
  for (size_t quote; (quote = text.find('"', pos)) != std::string_view::npos; pos = quote + 1) {
    put(text.substr(pos, quote + 1 - pos));
    put("\"");
  }
  put(text.substr(pos));
  put("\"");
}

struct ParseError {
  int record = 0;  // 1-based number of the record where reading failed
  std::string reason;
};

struct Parsed {
  std::vector<Record> records;
  std::optional<ParseError> error;
};

// Reads every record of a file's text. A record ends with CR LF (a lone LF is taken
// as well, and the last record may lack its line end); inside quotes line breaks are
// part of the text.
Parsed parseRecords(std::string_view data);
// The records of a file's bytes in its code page, the same as
// parseRecords(decodeFileText(bytes)) gives, decoded straight into each value.
Parsed parseFileRecords(std::string_view bytes);

}  // namespace kormist
