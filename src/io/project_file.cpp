#include "io/project_file.h"

#include "io/codepage.h"
#include "io/records.h"

namespace kormist {

std::string projectFileBytes(const std::vector<std::string_view>& values, const ProjectAnnex* annex) {
  std::vector<std::string_view> texts = values;
  if (annex != nullptr)
    for (const std::string_view text : annexTexts(*annex)) texts.push_back(text);
  size_t room = 0;
  for (const std::string_view text : texts) room += text.size() + text.size() / 32 + 12;
  FileText file(texts, room);
  for (size_t i = 0; i < values.size(); ++i) {
    if (static_cast<int>(i) < kStageRecords)
      file.add(values[i]);
    else
      addQuotedField(file, values[i]);
    file.add("\r\n");
  }
  if (annex != nullptr) addAnnex(file, *annex);
  return file.bytes();
}

ProjectCheck readProjectFile(std::string_view bytes) {
  const auto refused = [](std::string problem) { return ProjectCheck{.problem = std::move(problem)}; };
  RecordReader reader(bytes);
  std::vector<std::string> values;
  values.reserve(kProjectRecords);
  Record record;
  for (int number = 1; number <= kProjectRecords; ++number) {
    const std::string named = "record " + std::to_string(number);
    switch (reader.next(record, 1)) {
      case RecordReader::Result::End:
        return refused("it holds " + std::to_string(number - 1) + " records instead of 30");
      case RecordReader::Result::TooManyFields: return refused(named + " holds more than one field");
      case RecordReader::Result::Fault: return refused(named + ": " + reader.fault());
      case RecordReader::Result::Record: break;
    }
    Field& field = record.front();
    if (number <= kStageRecords && (field.quoted || (field.value != "0" && field.value != "1")))
      return refused(named + " is not 0 or 1");
    if (number > kStageRecords && !field.quoted) return refused(named + " is not a quoted text");
    values.push_back(std::move(field.value));
  }
  // The program writes a line end after every record, so a file that ends right after
  // the last one's closing quote was cut there, perhaps in the middle of its text.
  if (!reader.lineEnded()) return refused("record 30 has no line end: the file may be cut short");
  // Blank lines after the last record are no record: an editor may have added one. What
  // else follows is the annex, unless it is line ends alone.
  if (reader.onlyBlankLinesLeft()) return {.values = std::move(values)};
  if (reader.rest().find_first_not_of("\r\n") == std::string_view::npos)
    return refused("it holds more than 30 records");
  AnnexRead annex = readAnnex(reader);
  if (!annex.problem.empty()) {
    ProjectCheck check = refused(std::move(annex.problem));
    check.newerFormat = annex.format;
    return check;
  }
  return {.values = std::move(values), .annex = std::move(annex.annex)};
}

}  // namespace kormist
