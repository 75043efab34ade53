// Feeds arbitrary bytes to the project-file reader: decoding, the record codec and the
// check of the 30 records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/codepage.h"
#include "app/project_file.h"
#include "app/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = kormist::decodeFileText(bytes);
  const kormist::Parsed parsed = kormist::parseRecords(text);
  // Reading the bytes straight gives what reading their decoded text does.
  const kormist::Parsed direct = kormist::parseFileRecords(bytes);
  if (direct.records != parsed.records || direct.error.has_value() != parsed.error.has_value() ||
      (parsed.error &&
       (direct.error->record != parsed.error->record || direct.error->reason != parsed.error->reason)))
    __builtin_trap();
  // Whatever was read must be written back the way it was read.
  if (!parsed.error) {
    std::string again;
    for (const kormist::Record& r : parsed.records) again += kormist::encodeRecord(r);
    const kormist::Parsed twice = kormist::parseRecords(again);
    if (twice.error || twice.records != parsed.records) __builtin_trap();
  }
  const kormist::ProjectCheck check = kormist::readProject(text);
  if (check.project) {
    if (check.project->values.size() != kormist::kProjectRecords) __builtin_trap();
    // A project that was read is saved as the same texts.
    std::string saved;
    for (size_t i = 0; i < check.project->values.size(); ++i)
      saved += kormist::encodeRecord({i < kormist::kStageRecords
                                          ? kormist::Field{false, check.project->values[i]}
                                          : kormist::Field::text(check.project->values[i])});
    const kormist::ProjectCheck again =
        kormist::readProject(kormist::decodeFileText(kormist::encodeFileText(saved)));
    if (!again.project || again.project->values != check.project->values) __builtin_trap();
  } else if (check.problem.empty()) {
    __builtin_trap();  // a refused file always says why
  }
  return 0;
}
