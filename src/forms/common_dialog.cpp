/*
 * Hands the control's current settings to App::fileDialog; a cancel leaves fileName as it was for
 * the next call.
 */
#include "forms/common_dialog.h"

#include "forms/app.h"

namespace forms {

std::optional<std::string> CommonDialog::run(FileDialog::Mode mode) {
  std::optional<std::string> chosen =
      app_.fileDialog({.mode = mode, .filter = filter, .filterIndex = filterIndex, .fileName = fileName});
  if (chosen) fileName = *chosen;
  return chosen;
}

}  // namespace forms
