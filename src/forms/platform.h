// What the window model needs of the desktop: message and input boxes, the common file
// dialog, a modal loop, pending-event processing, the screen size, and the document
// writers and the printer. The Qt view, the scenario runner and the unit tests each
// implement it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/types.h"

namespace forms {

class Control;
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

// A text to export or print as it is shown: its lines (CR LF between them) in the font
// and with the tab stops (in widths of the digit zero) of the box that shows it.
// `titleBlock` (lines, CR LF after each) goes before the text and `closing` (CR LF before
// each of its lines) after it, in the same font. Paged
// documents (PDF, print) head every page with `header` and the page's number, and draw
// `mark` (if any) across every page, beneath the text, in an opaque light grey.
struct TextDocument {
  std::string title;
  std::string titleBlock;
  std::string text;
  std::string closing;
  Font font;
  int tabStopChars = 8;
  std::string header;
  std::string mark;
  // Everything the document shows, in order.
  std::string whole() const { return titleBlock + text + closing; }
};

enum class DocumentFormat { Pdf, Odt, Html };

// How printing went; `failure` says why when it failed.
struct PrintResult {
  enum class Status { Printed, Cancelled, Failed };
  Status status = Status::Failed;
  std::string failure;
};

// A local time to the minute, as the program's clock reads it.
struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  bool operator==(const LocalTime&) const = default;
};

// "YYYY-MM-DD HH:MM".
std::string toString(const LocalTime& t);
// The time a "YYYY-MM-DD HH:MM" text names, if it is one: a real date of the years 1 to
// 9999 and a time of day.
std::optional<LocalTime> parseLocalTime(std::string_view text);
// The system's clock, in the user's time zone.
LocalTime systemLocalTime();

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
  // What the program's clock reads now: the system's local time, unless a desktop says
  // otherwise (the scenario runner sets its own).
  virtual LocalTime now() const { return systemLocalTime(); }

  // The user's settings, kept between runs of the program: a list of texts under a key,
  // empty for a key never set. The Qt view keeps them in QSettings; by default they live
  // in memory for as long as the platform does.
  virtual std::vector<std::string> settingList(const std::string& key) const {
    const auto it = settings_.find(key);
    return it == settings_.end() ? std::vector<std::string>() : it->second;
  }
  virtual void setSettingList(const std::string& key, const std::vector<std::string>& values) {
    settings_[key] = values;
  }

  // Writes the document to path in the format: empty when written, otherwise why it was
  // not. A desktop without document writers reports that.
  virtual std::string writeDocument(const std::string& /*path*/, DocumentFormat /*format*/,
                                    const TextDocument& /*document*/) {
    return "documents cannot be written on this desktop";
  }
  // The print dialog, then the printer.
  virtual PrintResult printDocument(const TextDocument& /*document*/) {
    return {PrintResult::Status::Failed, "there is no printer on this desktop"};
  }
  // Lets the user search the text of the box, a text box of a shown window, with the
  // desktop's find bar, which goes from match to match by the rule of forms/find.h and
  // changes no text. A desktop without one does nothing.
  virtual void showFindBar(Control& /*box*/) {}

 private:
  std::map<std::string, std::vector<std::string>> settings_;
};

}  // namespace forms
