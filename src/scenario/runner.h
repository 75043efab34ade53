// The scenario runner: carries out scenarios against the window model with no display.
// Each scenario gets a fresh program in a fresh empty working directory; the user's
// actions go through the same App entry points the real windows use, and every message
// box, input box, file dialog and modal window that the program brings up is answered
// by the script's next statement.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "forms/types.h"
#include "scenario/script.h"

namespace forms {
class App;
}

namespace scenario {

// The screen the model is laid out on: 1280 x 1024 pixels.
inline constexpr forms::Size kScreen{1280 * forms::kTwipsPerPixel, 1024 * forms::kTwipsPerPixel};

struct Result {
  std::string name;
  bool passed = false;
  std::string failure;  // "FILE:LINE: what was expected, what happened"
};

class Runner {
 public:
  // Registers the program's windows with a fresh App.
  using Installer = std::function<void(forms::App&)>;

  Runner(Installer install, std::string firstWindow);

  Result run(const Scenario& scenario) const;

  // Reads every file first (a file that cannot be read or has a mistake is reported on
  // `err` and nothing runs: 2), then runs every scenario, reporting each on `out` and
  // closing with "N passed, N failed": 0 when all passed, 1 otherwise.
  int runFiles(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) const;

 private:
  Installer install_;
  std::string firstWindow_;
};

}  // namespace scenario
