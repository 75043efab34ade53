// The project: the stage selection and the texts that the project file stores, the file
// they were last opened from or saved to, the texts kept from the windows that close
// themselves, and the recent projects. It is a document (forms/document.h): the main
// window's file commands save and open it and ask whether to save its changes; it shows
// nothing itself, and tells the main window what its caption and its list of recent
// projects should show.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/decision_record.h"
#include "forms/app.h"
#include "forms/document.h"
#include "io/project_file.h"
#include "windows.h"

namespace kormist {

class Project final : public forms::Document, public forms::WindowWatcher {
 public:
  // The project of the program's windows.
  explicit Project(forms::App& app);
  ~Project();
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  // The caption the main window shows once the project has a file: "plan.prj - KORMIST",
  // with "*" after the file name while the project has changes.
  std::function<void(const std::string& caption)> showCaption;
  // The recent project files, most recent first.
  std::function<void(const std::vector<std::string>& paths)> showRecent;
  // Whether the project holds revisions, whenever that may have changed (before a save
  // that writes them, after a file or a new project brings others).
  std::function<void(bool any)> showRevisions;

  // Whether a file of this name is one the program opens as a project: its extension
  // is ".prj", in any letter case.
  static bool isProjectFileName(const std::string& path);

  // The windows are open: the project as they stand is the program's new project.
  void begin();
  // A new project, as a new program has it once the splash's OK has opened the main
  // window: every window but the main one goes (the main window shows the first ones
  // again and calls begin()); no file, no kept texts, an empty decision record.
  void startAfresh();

  // Asked before a file with an annex clears the program, once that file is known to
  // restore: whether the program may go on (the plan's question; false on Cancel).
  std::function<bool()> beforeClearing;

  // --- The document -------------------------------------------------------------------
  const forms::DocumentTexts& texts() const override;
  std::string path() const override { return path_; }
  // A value the user can change differs from what the file last opened or saved holds
  // (or from a new program's, before either): a value of the 30 records, a control's Text
  // or Value (but the plan's text, which is a document of its own), a text kept from a
  // closed window, a decision. Which windows exist or are shown is no change.
  bool changed() const override;
  // Writes the project file, the 30 records and the annex of the windows' whole state;
  // it becomes the project's file and the first of the recent projects.
  std::string writeTo(const std::string& path) override;
  // Reads the project file at this path, which becomes the project's file and the first
  // of the recent projects. A classic file of 30 records goes into the windows as they
  // stand (a stage read as 0 asks its question); a file with an annex clears the program
  // as startAfresh does and restores the windows exactly as saved. A file that cannot be
  // read, is no project or cannot be restored changes nothing.
  forms::ReadFailure readFrom(const std::string& path) override;

  // Reads the project file at this path as readFrom does, revisions and all, checking
  // that every window it names could be restored, but into `contents` only: no window
  // and nothing of this project changes. The file does not become the project's.
  forms::ReadFailure readContents(const std::string& path, ProjectContents& contents);

  // What Save Project writes now, but the revisions: the values of the 30 records and
  // the annex of the windows' whole state (the windows of the records are made first).
  ProjectContents contents();

  // --- Revisions ------------------------------------------------------------------------
  // The revisions issued, oldest first, kept in the project file; nothing edits one.
  const std::vector<ProjectRevision>& revisions() const { return revisions_; }
  // Issuing a revision: it is added, and the project saved with it; a save that fails
  // withdraws it again (no other change takes one back).
  void addRevision(ProjectRevision revision);
  void withdrawLatestRevision();

  // The decisions made in the project's windows, kept in its file with them.
  DecisionRecord record;
  // The record has changed: so has the project.
  void recorded() { updateCaption(); }

  // --- Recent projects ------------------------------------------------------------------
  std::vector<std::string> recent() const;
  // Takes the recent project at this place off the list.
  void dropRecent(int index);

  // The values a save writes, one per record: "0"/"1" for the stage boxes, then the
  // texts. A record of a closed window takes its kept text; the window of any other
  // record is created hidden to be read. The texts stay the windows' own.
  std::vector<std::string_view> values();

 private:
  void windowCreated(forms::Form& window) override;
  void valueChanged(forms::Control& control) override;
  void textsConfirmed(forms::Form& window) override;

  // Writes the values of a file into their controls in record order, and takes them as
  // the saved ones. A stage box that changes runs its click handling; the texts of
  // top-level windows are kept as if confirmed there.
  void apply(std::vector<std::string> values);
  // Takes the values as they stand now as the saved ones: those of the 30 records, and
  // the rest (snapshotRest).
  void snapshot();
  void snapshotRest();
  void remember(const std::string& path);
  void storeRecent(const std::vector<std::string>& paths);
  void updateCaption();
  void revisionsChanged();
  // The value a record holds now, without creating a window: its control's, else the
  // text kept for it, else nothing (whatever a new window gives it).
  std::optional<std::string_view> current(const ProjectRecord& record) const;

  // Reads and checks the project file at path (its annex and revisions tried out on
  // windows of their own) into `check`, changing nothing.
  forms::ReadFailure read(const std::string& path, ProjectCheck& check) const;

  forms::App& app_;
  std::string path_;  // empty until the project is opened or saved
  std::vector<ProjectRevision> revisions_;
  // The values the project's file holds (before there is one: the new program's), per
  // record; nothing where the record held nothing then.
  std::vector<std::optional<std::string>> saved_;
  std::map<int, std::string> kept_;         // texts of closed windows, by record number
  std::map<int, std::string> firstValues_;  // what each record's window held when made
  // The rest of the values, as marks of each window's controls' Text and Value, by the
  // window's name in lower case: as saved (windows that existed then), and as each window
  // was first made in this run (once its load had run).
  std::map<std::string, std::vector<size_t>> savedWindows_;
  std::map<std::string, std::vector<size_t>> firstWindows_;
  std::map<int, size_t> savedKept_;
  std::vector<Decision> savedDecisions_;
  bool settling_ = false;  // the windows are taking a file's values: the caption waits
  std::vector<size_t> marksOf(const forms::Form& form) const;
  // The mark of each control's text, with the edition of the text it was worked out from.
  mutable std::unordered_map<const forms::Control*, std::pair<unsigned long long, size_t>> textMarks_;
};

}  // namespace kormist
