/*
 * Writes quoted fields, and reads records back by moving one pointer over the caller's bytes,
 * which must outlive the reader. next() hands each field to readQuoted or readBare by its first
 * byte; on success both stop just after the field, where next() finds a comma, a line end or a
 * fault. After fail() every later call gives End.
 */
#include "io/records.h"

namespace kormist {

void addQuotedField(FileText& file, std::string_view text) {
  file.add("\"");
  // Each pass writes up to and including a quote, then a second one: a"b becomes "a""b" with the
  // enclosing quotes.
  for (size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
    file.add(text.substr(0, quote + 1));
    file.add("\"");
  }
  file.add(text);
  file.add("\"");
}

RecordReader::RecordReader(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {
  utf8_ = bytes.starts_with(kUtf8Bom);
  if (utf8_) p_ += kUtf8Bom.size();
}

bool RecordReader::fail(std::string reason) {
  stopped_ = true;
  fault_ = std::move(reason);
  return false;
}

RecordReader::Result RecordReader::next(Record& record, size_t maxFields) {
  record.clear();
  lineEnded_ = false;
  if (stopped_ || p_ == end_) return Result::End;
  ++number_;
  for (;;) {
    // Tested before a field is added, so with a limit of 1 the record 1,2 keeps its first field
    // and stops at the second.
    if (record.size() == maxFields) {
      stopped_ = true;
      return Result::TooManyFields;
    }
    Field& field = record.emplace_back();
    field.quoted = *p_ == '"';
    if (field.quoted ? !readQuoted(field.value) : !readBare(field.value)) return Result::Fault;
    if (p_ == end_ || *p_ != ',') break;
    ++p_;
  }
  // A CR that ends the bytes is a line end cut in half: the record has no line end.
  if (p_ == end_ || (*p_ == '\r' && end_ - p_ == 1)) {
    p_ = end_;
    return Result::Record;
  }
  if (*p_ == '\n') {
    ++p_;
  } else if (*p_ == '\r' && end_ - p_ >= 2 && p_[1] == '\n') {
    p_ += 2;
  } else {
    fail("unexpected characters follow its last field");
    return Result::Fault;
  }
  lineEnded_ = true;
  return Result::Record;
}

bool RecordReader::onlyBlankLinesLeft() const {
  for (std::string_view left = rest(); !left.empty();) {
    if (left.starts_with("\r\n"))
      left.remove_prefix(2);
    else if (left.starts_with('\n'))
      left.remove_prefix(1);
    else
      return false;
  }
  return true;
}

// From the opening quote to the closing one; a doubled quote inside stands for one.
bool RecordReader::readQuoted(std::string& value) {
  ++p_;
  for (;;) {
    const char* run = p_;
    while (p_ < end_ && *p_ != '"' && static_cast<unsigned char>(*p_) < 0x80) ++p_;
    value.append(run, static_cast<size_t>(p_ - run));
    if (p_ == end_) return fail("its quoted text has no closing quote");
    if (*p_ == '"') {
      // A quote closes the text when it is the last byte or no second quote follows; the length
      // test must precede the look at p_[1].
      if (end_ - p_ < 2 || p_[1] != '"') {
        ++p_;
        return true;
      }
      value += '"';
      p_ += 2;
      continue;
    }
    // Bytes from 0x80 up depend on the file's coding; the returned count moves the pointer past
    // the character.
    p_ += appendFileChar(value, p_, end_, utf8_);
  }
}

// Up to the next comma or line break.
bool RecordReader::readBare(std::string& value) {
  while (p_ < end_ && *p_ != ',' && *p_ != '\r' && *p_ != '\n') {
    if (*p_ == '"') return fail("it holds a stray quote");
    if (static_cast<unsigned char>(*p_) < 0x80)
      value += *p_++;
    else
      p_ += appendFileChar(value, p_, end_, utf8_);
  }
  return true;
}

}  // namespace kormist
