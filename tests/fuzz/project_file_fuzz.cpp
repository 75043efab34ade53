// Feeds arbitrary bytes to the project-file reader: decoding, the record reader and the
// check of the 30 records. A project that was read ended with a line end, and is written
// and read back the same.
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
    if (!bytes.ends_with('\n')) __builtin_trap();  // a file cut short is never read
    const std::vector<std::string_view> values(check.values->begin(), check.values->end());
    const kormist::ProjectCheck again = kormist::readProjectFile(kormist::projectFileBytes(values));
    if (!again.values || *again.values != *check.values) __builtin_trap();
  } else if (check.problem.empty()) {
    __builtin_trap();  // a refused file always says why
  }
  return 0;
}
