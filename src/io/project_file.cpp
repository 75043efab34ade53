/*
 * Turns a project's values, annex and revisions into file bytes, and turns such bytes back into a
 * checked result. Writing gathers every text first, because FileText is built from all of them,
 * and then appends the 30 records before the annex. Reading passes one RecordReader through the 30
 * records, the checks of what follows them and the annex, so each step starts where the one before
 * it stopped. A problem travels up as a returned string, empty for success, and ends in
 * ProjectCheck.
 */
#include "io/project_file.h"

#include "io/codepage.h"
#include "io/records.h"

namespace kormist {

void addProjectRecords(FileText& file, const std::vector<std::string_view>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    // The index counts from 0 here, so 0 to 4 are the bare ones; the reader below counts from 1
    // and compares with <=. The caller must pass "0" or "1" for these, as readProjectRecords
    // refuses any other value.
    if (static_cast<int>(i) < kStageRecords)
      file.add(values[i]);
    else
      addQuotedField(file, values[i]);
    file.add("\r\n");
  }
}

std::string projectFileBytes(const std::vector<std::string_view>& values, const ProjectAnnex* annex,
                             const std::vector<ProjectRevision>& revisions) {
  std::vector<std::string_view> texts = values;
  if (annex != nullptr)
    for (const std::string_view text : annexTexts(*annex, revisions)) texts.push_back(text);
  size_t room = 0;
  // Counts each text's own length, a thirty-second more for quotes to be doubled, and 12 bytes
  // that cover its enclosing quotes and CR LF: a text of 320 bytes counts as 342.
  for (const std::string_view text : texts) room += text.size() + text.size() / 32 + 12;
  FileText file(texts, room);
  addProjectRecords(file, values);
  if (annex != nullptr) addAnnex(file, *annex, revisions);
  return file.bytes();
}

std::string readProjectRecords(RecordReader& reader, std::vector<std::string>& values) {
  const int first = reader.recordNumber() + 1;
  values.clear();
  values.reserve(kProjectRecords);
  Record record;
  for (int at = 1; at <= kProjectRecords; ++at) {
    const RecordReader::Result result = reader.next(record, 1);
    const std::string named = "record " + std::to_string(reader.recordNumber());
    switch (result) {
      case RecordReader::Result::End:
        // The record asked for is missing, so at - 1 were read: an end met at the 13th reports 12.
        // `first` is 1 only when the reader had read nothing before.
        if (first == 1) return "it holds " + std::to_string(at - 1) + " records instead of 30";
        return "the 30 records that begin at record " + std::to_string(first) + " end after " +
               std::to_string(at - 1) + ": the file may be cut short";
      case RecordReader::Result::TooManyFields: return named + " holds more than one field";
      case RecordReader::Result::Fault: return named + ": " + reader.fault();
      case RecordReader::Result::Record: break;
    }
    Field& field = record.front();
    if (at <= kStageRecords && (field.quoted || (field.value != "0" && field.value != "1")))
      return named + " is not 0 or 1";
    if (at > kStageRecords && !field.quoted) return named + " is not a quoted text";
    values.push_back(std::move(field.value));
  }
  return {};
}

ProjectCheck readProjectFile(std::string_view bytes) {
  const auto refused = [](std::string problem) { return ProjectCheck{.problem = std::move(problem)}; };
  RecordReader reader(bytes);
  std::vector<std::string> values;
  if (std::string problem = readProjectRecords(reader, values); !problem.empty()) return refused(problem);
  // The program writes a line end after every record, so a file that ends right after
  // the last one's closing quote was cut there, perhaps in the middle of its text.
  if (!reader.lineEnded()) return refused("record 30 has no line end: the file may be cut short");
  // Blank lines after the last record are no record: an editor may have added one. What
  // else follows is the annex, unless it is line ends alone.
  if (reader.onlyBlankLinesLeft()) return {.values = std::move(values)};
  // Only line breaks are left, yet a lone CR among them, as in "\r\r\n", kept them from counting
  // as blank lines.
  if (reader.rest().find_first_not_of("\r\n") == std::string_view::npos)
    return refused("it holds more than 30 records");
  AnnexRead annex = readAnnex(reader);
  if (!annex.problem.empty()) {
    ProjectCheck check = refused(std::move(annex.problem));
    // Stays 0 unless the marker named a newer format, so a caller can tell a newer file from a
    // broken one.
    check.newerFormat = annex.format;
    return check;
  }
  return {
      .values = std::move(values), .annex = std::move(annex.annex), .revisions = std::move(annex.revisions)};
}

}  // namespace kormist
