// The quoted-field text records shared by the project file and the quality data file:
// an integer is bare decimal digits, a text sits between double quotes with a double
// quote inside it written twice, the fields of a record are separated by commas and
// every record ends with CR LF. A quoted text may run over several lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "io/codepage.h"

namespace kormist {

struct Field {
  bool quoted = false;
  std::string value;  // the bare characters, or the quoted text itself

  static Field integer(long long n) { return {false, std::to_string(n)}; }
  static Field text(std::string t) { return {true, std::move(t)}; }
  bool operator==(const Field&) const = default;
};

using Record = std::vector<Field>;

// Appends a text as a quoted field to a file being made.
void addQuotedField(FileText& file, std::string_view text);

// Reads a file's records one after the other, straight from its bytes: Windows-1252,
// or UTF-8 when the file starts with a byte-order mark. A record ends with CR LF (a
// lone LF is taken as well, and the last record may lack its line end or have only its
// CR: lineEnded() tells); inside quotes line breaks are part of the text. Reading stops
// for good at the first fault, so a caller that stops at the first record it cannot use
// reads no further than that.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes);

  enum class Result {
    Record,         // a whole record was read
    End,            // there are no more bytes
    TooManyFields,  // the record has more fields than allowed; the first ones were read
    Fault,          // the bytes are not records: fault() says why
  };
  // Reads the next record into `record`, taking at most maxFields of its fields.
  Result next(Record& record, size_t maxFields);
  // The number of the record read last or being read, from 1.
  int recordNumber() const { return number_; }
  const std::string& fault() const { return fault_; }
  // Whether the record read last ended with a line end, rather than with the bytes.
  bool lineEnded() const { return lineEnded_; }
  // The bytes after the record read last.
  std::string_view rest() const { return {p_, static_cast<size_t>(end_ - p_)}; }
  // What is left holds blank lines only (each CR LF or LF), or nothing: an editor may
  // have added them after the last record.
  bool onlyBlankLinesLeft() const;

 private:
  bool readQuoted(std::string& value);
  bool readBare(std::string& value);
  bool fail(std::string reason);  // stops reading; false

  const char* p_;
  const char* end_;
  bool utf8_;
  int number_ = 0;
  bool stopped_ = false;
  bool lineEnded_ = false;
  std::string fault_;
};

}  // namespace kormist
