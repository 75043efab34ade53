// The checklist of what the design output must cover: the features of the joint, the
// materials and their handling, and the production and operation instructions.
#pragma once

#include "design/reference_window.h"

namespace kormist {

class Vdoput : public ReferenceWindow {
 public:
  static constexpr const char* kName = "vdoput";
  explicit Vdoput(forms::App& app);
};

}  // namespace kormist
