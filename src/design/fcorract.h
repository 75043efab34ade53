// What the corrective action group of a design change is responsible for and what it
// decides.
#pragma once

#include "design/reference_window.h"

namespace kormist {

class Fcorract : public ReferenceWindow {
 public:
  static constexpr const char* kName = "fcorract";
  explicit Fcorract(forms::App& app);
};

}  // namespace kormist
