// Feeds arbitrary text to the scenario-file parser: it either reads scenarios or reports
// a syntax error, and never fails in any other way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenario/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)scenario::parseText(text, "fuzz.scn");
  } catch (const scenario::SyntaxError& error) {
    if (std::string_view(error.what()).find("fuzz.scn:") != 0) __builtin_trap();
  }
  return 0;
}
