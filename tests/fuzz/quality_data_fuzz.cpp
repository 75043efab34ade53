// Feeds arbitrary bytes to the quality data reader and composes a plan from what it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "plan/fquplan.h"
#include "plan/plan_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const kormist::QualityValues values = kormist::readQualityData(bytes);
  kormist::QualityTexts texts;
  for (size_t i = 0; i < values.size(); ++i) texts[i] = values[i];
  // Values that were read come back the same through the writer, but for the fields
  // that are always written empty.
  kormist::QualityValues expected = values;
  for (const int k : {5, 7, 8}) expected[static_cast<size_t>(k - 1)].clear();
  if (kormist::readQualityData(kormist::qualityDataBytes(texts)) != expected) __builtin_trap();
  (void)kormist::composePlan(texts, {});
  (void)kormist::composePlan(texts, {.prefitting = false, .cure = false, .storageAndService = false});
  return 0;
}
