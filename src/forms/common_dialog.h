// The common file dialog control of a window: it keeps its filter, filter index and
// the file name last chosen in it, and asks the platform to show the Open or Save As
// dialog.
#pragma once

#include <optional>
#include <string>

#include "forms/platform.h"

namespace forms {

class App;

class CommonDialog {
 public:
  explicit CommonDialog(App& app) : app_(app) {}

  std::string filter;
  int filterIndex = 1;
  std::string fileName;  // the name last chosen; the dialog starts with it

  // The chosen path, remembered in fileName; nothing when the user cancels.
  std::optional<std::string> showOpen() { return run(FileDialog::Mode::Open); }
  std::optional<std::string> showSave() { return run(FileDialog::Mode::Save); }

 private:
  std::optional<std::string> run(FileDialog::Mode mode);
  App& app_;
};

}  // namespace forms
