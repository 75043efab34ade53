#include "app/records.h"

#include "app/codepage.h"

namespace kormist {

namespace {

// Appends the field as written, each quote of a text doubled, copying the text in runs.
void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  size_t pos = 0;
  for (;;) {
    const size_t quote = text.find('"', pos);
    if (quote == std::string_view::npos) break;
    out.append(text.data() + pos, quote + 1 - pos);
    out += '"';
    pos = quote + 1;
  }
  out.append(text.data() + pos, text.size() - pos);
  out += '"';
}

void appendField(std::string& out, const Field& field) {
  if (field.quoted)
    appendQuoted(out, field.value);
  else
    out += field.value;
}

// The room a field takes as written, counting quotes as two plus their share of doubles.
size_t roomFor(const Field& field) {
  return field.value.size() + (field.quoted ? field.value.size() / 16 + 2 : 0);
}

}  // namespace

std::string encodeField(const Field& field) {
  std::string out;
  out.reserve(roomFor(field));
  appendField(out, field);
  return out;
}

std::string encodeRecord(const Record& record) {
  std::string out;
  size_t room = 2 + record.size();
  for (const Field& field : record) room += roomFor(field);
  out.reserve(room);
  for (size_t i = 0; i < record.size(); ++i) {
    if (i > 0) out += ',';
    appendField(out, record[i]);
  }
  out += "\r\n";
  return out;
}

void appendTextRecord(std::string& out, std::string_view text) {
  appendQuoted(out, text);
  out += "\r\n";
}

namespace {

// Reads the records of data, putting each piece of a value into it through append, so
// that a file's bytes can be decoded straight into the values. room(n) is the space to
// set aside for a value that spans n bytes of data.
template <typename Append, typename Room>
Parsed parse(std::string_view data, Append append, Room room) {
  Parsed result;
  size_t pos = 0;
  const size_t n = data.size();
  auto fail = [&](std::string reason) {
    result.error = ParseError{static_cast<int>(result.records.size()) + 1, std::move(reason)};
    return result;
  };
  while (pos < n) {
    Record record;
    for (;;) {
      Field field;
      if (pos < n && data[pos] == '"') {
        field.quoted = true;
        ++pos;
        // Find where the text ends first, so that its value is sized once.
        size_t end = pos;
        for (;;) {
          end = data.find('"', end);
          if (end == std::string_view::npos || end + 1 >= n || data[end + 1] != '"') break;
          end += 2;
        }
        if (end != std::string_view::npos) field.value.reserve(room(end - pos));
        for (;;) {
          const size_t quote = data.find('"', pos);
          if (quote == std::string_view::npos) return fail("its quoted text has no closing quote");
          append(field.value, data.substr(pos, quote - pos));
          pos = quote + 1;
          if (pos < n && data[pos] == '"') {  // a doubled quote stands for one
            field.value += '"';
            ++pos;
            continue;
          }
          break;
        }
      } else {
        const size_t end = data.find_first_of(",\r\n", pos);
        const size_t stop = end == std::string_view::npos ? n : end;
        append(field.value, data.substr(pos, stop - pos));
        if (field.value.find('"') != std::string::npos) return fail("it holds a stray quote");
        pos = stop;
      }
      record.push_back(std::move(field));
      if (pos < n && data[pos] == ',') {
        ++pos;
        continue;
      }
      break;
    }
    if (pos < n) {
      if (data.compare(pos, 2, "\r\n") == 0) {
        pos += 2;
      } else if (data[pos] == '\n') {
        pos += 1;
      } else {
        return fail("unexpected characters follow its last field");
      }
    }
    result.records.push_back(std::move(record));
  }
  return result;
}

}  // namespace

Parsed parseRecords(std::string_view data) {
  return parse(
      data, [](std::string& value, std::string_view piece) { value.append(piece); },
      [](size_t bytes) { return bytes; });
}

Parsed parseFileRecords(std::string_view bytes) {
  bool utf8 = false;
  const std::string_view body = fileBody(bytes, utf8);
  // A code page byte past ASCII takes two or three bytes in the text; set a little aside.
  return parse(
      body, [utf8](std::string& value, std::string_view piece) { appendFileText(value, piece, utf8); },
      [utf8](size_t n) { return utf8 ? n : n + n / 8; });
}

}  // namespace kormist
