// The project: the stage selection and the texts that the project file stores, the file
// they were last opened from or saved to, the texts kept from the windows that close
// themselves, the recent projects and the question whether to save changes first. The
// main window's File menu runs its commands; it tells the main window what its caption
// and its list of recent projects should show.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/app.h"
#include "forms/common_dialog.h"
#include "io/project_file.h"
#include "windows.h"

namespace kormist {

class Project final : public forms::WindowWatcher {
 public:
  // The project of the program's windows; `dialog` is the file dialog its commands use.
  Project(forms::App& app, forms::CommonDialog& dialog);
  ~Project();
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  // The caption the main window shows once the project has a file: "plan.prj - KORMIST",
  // with "*" after the file name while the project has changes.
  std::function<void(const std::string& caption)> showCaption;
  // The recent project files, most recent first.
  std::function<void(const std::vector<std::string>& paths)> showRecent;

  // Whether a file of this name is one the program opens as a project: its extension
  // is ".prj", in any letter case.
  static bool isProjectFileName(const std::string& path);

  // The windows are open: the project as they stand is the program's new project.
  void begin();

  // Save Project: the file dialog, the save-name rule, the question before a file is
  // overwritten, then the file. True once it is written.
  bool save();
  // Open Project: the question whether to save changes, the file dialog, then the file.
  // False when the user chose to stay with the project as it is.
  bool open();
  // Opens the project file at this path, as Open Project does with the file chosen in
  // its dialog: the records go into their windows (a stage read as 0 asks its question),
  // a file that cannot be opened or is no project is reported and changes nothing, and
  // the file becomes the dialog's remembered name and the first of the recent projects.
  // True once the project is read. Open Project, the recent projects, the start file and
  // a dropped file all open through this.
  bool openPath(const std::string& path);
  // Opens the recent project at this place of the list; a file that has gone is
  // reported and taken off the list. False when nothing was opened or tried.
  bool openRecent(int index);

  // A value the project file stores differs from the last Open Project or Save Project
  // (or from a new program's, before either).
  bool changed() const;
  // Before the project is left behind: a changed project asks whether to save it. True
  // when the program may go on (saved, or the user chose not to save).
  bool saveChangesFirst();

  std::vector<std::string> recent() const;

  // The values a save writes, one per record: "0"/"1" for the stage boxes, then the
  // texts. A record of a closed window takes its kept text; the window of any other
  // record is created hidden to be read. The texts stay the windows' own.
  std::vector<std::string_view> values();

 private:
  void windowCreated(forms::Form& window) override;
  void valueChanged(forms::Control& control) override;
  void textsConfirmed(forms::Form& window) override;

  void prepareDialog();
  void warn(const std::string& text);
  // Writes the values into their controls in record order. A stage box that changes runs
  // its click handling; the texts of top-level windows are kept as if confirmed there.
  void apply(std::vector<std::string> values);
  // The project as it stands is the one in the file at this path.
  void inFile(const std::string& path);
  // Takes the values as they stand now as the saved ones.
  void snapshot();
  void remember(const std::string& path);
  void storeRecent(const std::vector<std::string>& paths);
  void updateCaption();
  // The value a record holds now, without creating a window: its control's, else the
  // text kept for it, else nothing (whatever a new window gives it).
  std::optional<std::string_view> current(const ProjectRecord& record) const;

  forms::App& app_;
  forms::CommonDialog& dialog_;
  std::string path_;  // empty until the project is opened or saved
  // The values when the project was last opened or saved, per record; nothing where
  // the record held nothing then.
  std::vector<std::optional<std::string>> saved_;
  std::map<int, std::string> kept_;         // texts of closed windows, by record number
  std::map<int, std::string> firstValues_;  // what each record's window held when made
};

}  // namespace kormist
