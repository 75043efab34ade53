/*
 * Writes the quality texts as one record and reads a file's first record back, field k at index k
 * - 1.
 */
#include "io/quality_data.h"

#include "io/codepage.h"
#include "io/records.h"

namespace kormist {

std::string qualityDataBytes(const QualityTexts& texts) {
  // CR LF, then two quotes and a comma for each field.
  size_t room = 2 + kQualityFields * 3;
  for (const std::string_view text : texts) room += text.size() + text.size() / 32;
  FileText file(texts, room);
  for (int number = 1; number <= kQualityFields; ++number) {
    if (number > 1) file.add(",");
    if (!alwaysEmptyQualityField(number)) addQuotedField(file, texts[static_cast<size_t>(number - 1)]);
  }
  file.add("\r\n");
  return file.bytes();
}

QualityValues readQualityData(std::string_view bytes) {
  QualityValues values;
  RecordReader reader(bytes);
  Record record;
  reader.next(record, kQualityFields);
  // next() stores at most kQualityFields fields, which keeps i inside the array; slots beyond them
  // stay empty.
  for (size_t i = 0; i < record.size(); ++i) values[i] = std::move(record[i].value);
  return values;
}

}  // namespace kormist
