// How a design can be verified: qualification test, alternative calculation, comparison
// method and design review.
#pragma once

#include "design/reference_window.h"

namespace kormist {

class Fvdmc : public ReferenceWindow {
 public:
  static constexpr const char* kName = "fvdmc";
  explicit Fvdmc(forms::App& app);
};

}  // namespace kormist
