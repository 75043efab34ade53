#include "forms/common_dialog.h"

#include "forms/app.h"

namespace forms {

std::optional<std::string> CommonDialog::run(FileDialog::Mode mode) {
  if (app_.ended()) return std::nullopt;
  std::optional<std::string> chosen = app_.platform().fileDialog(
      {.mode = mode, .filter = filter, .filterIndex = filterIndex, .fileName = fileName});
  if (chosen) fileName = *chosen;
  return chosen;
}

}  // namespace forms
