// What the window model needs of the desktop: message and input boxes, the common file
// dialog, a modal loop, pending-event processing and the screen size. The Qt view, the
// scenario runner and the unit tests each implement it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "forms/types.h"

namespace forms {

class Form;

inline constexpr const char* kAppTitle = "KORMIST";

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Question, Information, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBox {
  std::string text;
  std::string title = kAppTitle;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  Answer defaultButton = Answer::Ok;
};

struct InputBox {
  std::string prompt;
  std::string title = kAppTitle;
  std::string defaultText;
};

// The common file dialog. The filter is "description|pattern" pairs joined by "|".
struct FileDialog {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  std::string filter;
  int filterIndex = 1;
  std::string fileName;  // the name it starts with
};

std::string toString(Buttons b);
std::string toString(Icon i);
std::string toString(Answer a);

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Answer message(const MessageBox& box) = 0;
  // The text of the entry field on OK; nothing on Cancel.
  virtual std::optional<std::string> input(const InputBox& box) = 0;
  // The chosen path; nothing when the user cancels.
  virtual std::optional<std::string> fileDialog(const FileDialog& dialog) = 0;
  // Returns once the form is no longer shown.
  virtual void runModal(Form& form) = 0;
  virtual void processEvents(int passes) = 0;
  // Screen size in twips.
  virtual Size screenSize() const = 0;

  // The user's settings, kept between runs of the program: a text under a key, nothing
  // for a key never set. The Qt view keeps them in QSettings; by default they live in
  // memory for as long as the platform does.
  virtual std::optional<std::string> setting(const std::string& key) const {
    const auto it = settings_.find(key);
    return it == settings_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  virtual void setSetting(const std::string& key, const std::string& value) { settings_[key] = value; }

 private:
  std::map<std::string, std::string> settings_;
};

}  // namespace forms
