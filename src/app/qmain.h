// The main window: a multiple-document frame whose menu bar opens every session, the
// plan and the About window, and which saves and opens the project file.
#pragma once

#include "app/project_file.h"
#include "forms/app.h"
#include "forms/common_dialog.h"

namespace kormist {

class MdiMain : public forms::Form {
 public:
  static constexpr const char* kName = "mdiMain";
  explicit MdiMain(forms::App& app);
  ~MdiMain() override;

  // A hidden strip along the top edge that only carries the file dialog.
  forms::Panel Panel3D1{*this, "Panel3D1"};
  forms::Frame Frame1{*this, "Frame1"};
  forms::CommonDialog CMDialog1{app()};

  forms::MenuItem mnuFile{*this, "mnuFile", "&File"};
  forms::MenuItem mnunew{mnuFile, "mnunew", "&New Project"};
  forms::MenuItem mnuopen{mnuFile, "mnuopen", "&Open Project"};
  forms::MenuItem mnusave{mnuFile, "mnusave", "&Save Project"};
  // The last project files opened or saved, most recent first; unused ones are hidden.
  forms::MenuItem mnuRecent1{mnuFile, "mnuRecent1", "&1"};
  forms::MenuItem mnuRecent2{mnuFile, "mnuRecent2", "&2"};
  forms::MenuItem mnuRecent3{mnuFile, "mnuRecent3", "&3"};
  forms::MenuItem mnuRecent4{mnuFile, "mnuRecent4", "&4"};
  forms::MenuItem mnuSpacer1{mnuFile, "mnuSpacer1", "-"};
  forms::MenuItem mnuext{mnuFile, "mnuext", "E&xit"};
  forms::MenuItem qd{*this, "qd", "Quality for &Design"};
  forms::MenuItem procsel{qd, "procsel", "Process &Selection"};
  forms::MenuItem qdsr{qd, "qdsr", "S&pecification Review"};
  forms::MenuItem qdsm{qd, "qdsm", "S&election of Materials"};
  forms::MenuItem qddesin{qd, "qddesin", "&Design"};
  forms::MenuItem qdvd{qd, "qdvd", "&Verification of Design"};
  forms::MenuItem qm{*this, "qm", "Quality for &Manufacturing"};
  forms::MenuItem mnupfit{qm, "mnupfit", "&Prefitting"};
  forms::MenuItem qppts{qm, "qppts", "&Surface Preparation"};
  forms::MenuItem qpass{qm, "qpass", "&Assembly"};
  forms::MenuItem qpcure{qm, "qpcure", "&Cure"};
  forms::MenuItem qpfins{qm, "qpfins", "&Final Inspection"};
  forms::MenuItem qppuss{qm, "qppuss", "&Pre-use Storage && Service"};
  forms::MenuItem Quplan{*this, "Quplan", "Quality &Plan"};
  forms::MenuItem plnfrmt{Quplan, "plnfrmt", "Quality &Plan"};
  forms::MenuItem Help{*this, "Help", "&Help"};
  forms::MenuItem qusys{Help, "qusys", "&About KORMIST"};

  // The project texts of the windows that close themselves, kept between saves.
  KeptTexts keptTexts;

  void load() override;
  void closedByUser() override;

  void mnuopen_Click();
  void mnusave_Click();
  void mnuext_Click();
  void plnfrmt_Click();

  // A recent project chosen from the File menu.
  void mnuRecent_Click(int index);
  // The recent project files, most recent first, as the user's settings keep them.
  std::vector<std::string> recentProjects() const;

  // The project file last opened or saved; empty before the first.
  const std::string& projectPath() const { return projectPath_; }
  // A value the project file stores differs from the last Open Project or Save Project
  // (or from a new program's, before either).
  bool projectChanged() const;
  // Before the project is left behind: a changed project asks whether to save it. True
  // when the program may go on (saved, or the user chose not to save).
  bool saveChangesFirst();

 private:
  void prepareDialog();
  void warn(const std::string& text);
  // Save Project; true once the file is written.
  bool saveProject();
  // The project as it stands is the one in the file at this path.
  void projectInFile(const std::string& path);
  void updateCaption();
  void openProject(const std::string& path);
  void rememberRecent(const std::string& path);
  void storeRecent(const std::vector<std::string>& paths);

  // Whether two states of the project differ; a record that holds nothing in one of
  // them has the value its window had when it was created.
  bool differ(const ProjectState& a, const ProjectState& b) const;

  std::string projectPath_;
  ProjectState savedState_;  // shares the texts; holds no copies
  std::map<int, forms::SharedText> newWindowValues_;  // by record number
};

}  // namespace kormist
