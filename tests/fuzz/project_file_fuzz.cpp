// Feeds arbitrary bytes to the project-file reader: decoding, the record reader, the
// check of the 30 records, the annex and its revisions. A project that was read is
// written and read back the same, its annex and revisions too, and written again gives
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const kormist::ProjectCheck check = kormist::readProjectFile(bytes);
  if (check.values) {
    if (check.values->size() != static_cast<size_t>(kormist::kProjectRecords)) __builtin_trap();
    // A classic file cut short is never read; an annex ends with its end record.
    if (!check.annex && !bytes.ends_with('\n')) __builtin_trap();
    const std::vector<std::string_view> values(check.values->begin(), check.values->end());
    const kormist::ProjectAnnex* annex = check.annex ? &*check.annex : nullptr;
    if (!check.annex && !check.revisions.empty()) __builtin_trap();
    const std::string written = kormist::projectFileBytes(values, annex, check.revisions);
    const kormist::ProjectCheck again = kormist::readProjectFile(written);
    if (!again.values || *again.values != *check.values) __builtin_trap();
    if (again.annex != check.annex || again.revisions != check.revisions) __builtin_trap();
    const std::vector<std::string_view> values2(again.values->begin(), again.values->end());
    if (kormist::projectFileBytes(values2, again.annex ? &*again.annex : nullptr, again.revisions) != written)
      __builtin_trap();
  } else if (check.problem.empty() && check.newerFormat == 0) {
    __builtin_trap();  // a refused file always says why
  }
  return 0;
}
