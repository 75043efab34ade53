#include "app/records.h"

namespace kormist {

std::string encodeField(const Field& field) {
  if (!field.quoted) return field.value;
  std::string out;
  out.reserve(field.value.size() + 2);
  out += '"';
  for (const char c : field.value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string encodeRecord(const Record& record) {
  std::string out;
  for (size_t i = 0; i < record.size(); ++i) {
    if (i > 0) out += ',';
    out += encodeField(record[i]);
  }
  out += "\r\n";
  return out;
}

Parsed parseRecords(std::string_view data) {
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
        for (;;) {
          const size_t quote = data.find('"', pos);
          if (quote == std::string_view::npos) return fail("its quoted text has no closing quote");
          field.value.append(data.substr(pos, quote - pos));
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
        field.value.assign(data.substr(pos, stop - pos));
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

}  // namespace kormist
