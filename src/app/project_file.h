// The project file (".prj"): 30 records, the five stage values of Process Selection as
// bare digits, then 25 quoted texts of the specification and control windows. One table
// says which control each record comes from and goes to.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/app.h"

namespace kormist {

struct ProjectRecord {
  int number;           // 1 to 30
  const char* window;   // the window's name
  const char* control;  // the control whose Value (records 1 to 5) or Text it holds
};

inline constexpr int kProjectRecords = 30;
inline constexpr int kStageRecords = 5;

const std::vector<ProjectRecord>& projectRecords();

// What the project file remembers of the windows that close themselves (the
// specification and control windows, whose OK or Cancel destroys them): per record, the
// text last confirmed in the window or read into it from a project file. A save takes
// these texts while such a window is closed, so closing it loses nothing that was
// confirmed; a window that is open or hidden gives its own texts.
class KeptTexts {
 public:
  // Keeps the text itself, shared with the window that gave it: no copy is made.
  void keep(int record, forms::SharedText text) { texts_[record] = std::move(text); }
  const forms::SharedText* find(int record) const;

 private:
  std::map<int, forms::SharedText> texts_;
};

// The window's OK: the project file keeps the texts of its records as they stand now.
void confirmProjectTexts(forms::App& app, const forms::Form& window);

// What a save writes, one value per record: "0"/"1" for the stage boxes, then the texts.
// A record whose window the program does not have is an empty text; a record of a closed
// window takes its kept text, else the window is created hidden to be read. The texts are
// shared with their windows, not copied.
std::vector<forms::SharedText> projectFileValues(forms::App& app);

// The file's text (UTF-8; the writer turns it into the file's code page).
std::string composeProject(forms::App& app);

// Saves the project to the file at path the way writeFileFrom writes (empty on success,
// else the system's reason): its bytes are encodeFileText(composeProject(app)), written
// as they are made.
std::string writeProjectFile(forms::App& app, const std::string& path);

// The values a save would write now, one per record ("0"/"1" for the stage boxes), read
// without creating any window and without copying a text: a record whose window does
// not exist and keeps no text holds nothing (null), meaning whatever a new window gives it.
using ProjectState = std::vector<forms::SharedText>;
ProjectState projectState(const forms::App& app);

// True when the control is one whose Value or Text the project file stores.
bool storedInProject(const forms::Control& control);

struct ProjectValues {
  std::vector<std::string> values;  // one per record, in order
};

struct ProjectCheck {
  std::optional<ProjectValues> project;
  std::string problem;  // why the text is not a project file
};

// Reads and checks a whole project text without touching any window.
ProjectCheck readProject(std::string_view text);
// The same check on a file's bytes, decoded from the file's code page on the way.
ProjectCheck readProjectFile(std::string_view bytes);

// Writes the values into their controls, in record order, taking the texts over rather
// than copying them. A stage box that changes runs its click handling. The texts of
// top-level windows are kept as if confirmed there.
void applyProject(forms::App& app, ProjectValues project);

}  // namespace kormist
