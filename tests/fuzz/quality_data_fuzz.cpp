// Feeds arbitrary bytes to the quality data reader and composes a plan from what it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "plan/fquplan.h"
#include "plan/plan_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const kormist::QualityValues values = kormist::readQualityData(bytes);
  // Values that were read come back the same through the writer.
  if (kormist::readQualityData(kormist::encodeQualityData(values)) != values) __builtin_trap();
  (void)kormist::composePlan(values, {});
  (void)kormist::composePlan(values, {.prefitting = false, .cure = false, .storageAndService = false});
  return 0;
}
