// The main window: a multiple-document frame whose menu bar opens every session, the
// plan and the About window, and which saves and opens the project file: from its File
// menu, its recent projects, the file the program was started with, or a project file
// dropped on it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/decision_recorder.h"
#include "app/project.h"
#include "forms/app.h"
#include "forms/common_dialog.h"
#include "forms/document.h"

namespace kormist {

// The order of the questions before the program ends: the project's changes are asked
// about first, then the quality plan's edits. Each document registers at its place.
inline constexpr int kProjectAskedBeforeEnd = 1;
inline constexpr int kPlanAskedBeforeEnd = 2;

class MdiMain : public forms::Form {
 public:
  static constexpr const char* kName = "mdiMain";
  explicit MdiMain(forms::App& app);

  // A hidden strip along the top edge that only carries the file dialog.
  forms::Panel Panel3D1{*this, "Panel3D1"};
  forms::Frame Frame1{*this, "Frame1"};
  forms::CommonDialog CMDialog1{app()};

  forms::MenuItem mnuFile{*this, "mnuFile", "&File"};
  forms::MenuItem mnunew{mnuFile, "mnunew", "&New Project"};
  forms::MenuItem mnuopen{mnuFile, "mnuopen", "&Open Project", "Ctrl+O"};
  forms::MenuItem mnusave{mnuFile, "mnusave", "&Save Project", "Ctrl+S"};
  // The decision record's exports.
  forms::MenuItem mnuRecordSpacer{mnuFile, "mnuRecordSpacer", "-"};
  forms::MenuItem mnurecordhtml{mnuFile, "mnurecordhtml", "Export Decision &Record (HTML)..."};
  forms::MenuItem mnurecordcsv{mnuFile, "mnurecordcsv", "Export Decision Record (&CSV)..."};
  // The plan as a controlled document.
  forms::MenuItem mnuPlanSpacer{mnuFile, "mnuPlanSpacer", "-"};
  forms::MenuItem mnudoccontrol{mnuFile, "mnudoccontrol", "&Document Control..."};
  forms::MenuItem mnurevision{mnuFile, "mnurevision", "&Issue Revision..."};
  // Greyed while the project holds no revision.
  forms::MenuItem mnucomparerev{mnuFile, "mnucomparerev", "Compare with Re&vision..."};
  forms::MenuItem mnucomparefile{mnuFile, "mnucomparefile", "Compare with Project &File..."};
  forms::MenuItem mnucheck{mnuFile, "mnucheck", "Chec&k Plan..."};
  // The last project files opened or saved, most recent first, below a separator of
  // their own; unused ones are hidden, and the separator with them when all are.
  forms::MenuItem mnuRecentSpacer{mnuFile, "mnuRecentSpacer", "-"};
  forms::MenuItem mnuRecent1{mnuFile, "mnuRecent1", "&1"};
  forms::MenuItem mnuRecent2{mnuFile, "mnuRecent2", "&2"};
  forms::MenuItem mnuRecent3{mnuFile, "mnuRecent3", "&3"};
  forms::MenuItem mnuRecent4{mnuFile, "mnuRecent4", "&4"};
  forms::MenuItem mnuSpacer1{mnuFile, "mnuSpacer1", "-"};
  forms::MenuItem mnuext{mnuFile, "mnuext", "E&xit", "Ctrl+Q"};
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

  // The project document; the File menu's commands save and open it.
  Project project{app()};
  // Writes the user's decisions into the project's record as they are made.
  DecisionRecorder recorder{app(), project.record, [this] { project.recorded(); }};

  ~MdiMain() override;
  void load() override;
  void closedByUser() override;
  // A project file dropped anywhere on the main window opens as Open Project opens the
  // file chosen in its dialog.
  bool acceptsDroppedFile(const std::string& path) const override;
  void fileDropped(const std::string& path) override;

  // Once the main window is up: the file the program was started with, if any, opens as
  // Open Project opens the file chosen in its dialog.
  void openStartFile();

  // A new project: the questions whether to save the project's changes and the edited
  // plan first (Cancel at either changes nothing), then every window but this one, Process
  // Selection and Sessions Completed goes, those as a new program shows them.
  void mnunew_Click();
  void mnuopen_Click();
  void mnusave_Click();
  // The decision record as an HTML document or a CSV table, named in a dialog of their
  // own that proposes the project file's name.
  void mnurecordhtml_Click();
  void mnurecordcsv_Click();
  // Document Control, modal.
  void mnudoccontrol_Click();
  // Issue Revision: the change note, the file for a project that has none (Save Project's
  // dialog and question), then the revision frozen into the project file, saved without
  // more questions, and one box that says so.
  void mnurevision_Click();
  // The comparison with a revision the user names (the latest by default), or with a
  // project file chosen in the Open dialog, filled anew in its window at the front.
  void mnucomparerev_Click();
  void mnucomparefile_Click();
  // Check Plan's findings, filled anew, at the front.
  void mnucheck_Click();
  void mnuext_Click();
  void plnfrmt_Click();
  // A recent project chosen from the File menu.
  void mnuRecent_Click(int index);

 private:
  void endProgram();
  // Every way into a project: the question whether to save the project's changes first
  // (Cancel ends it here), then the file `choose` names (nothing: the user cancelled its
  // dialog) opens, then Process Selection ends up as the active child.
  void intoProject(const std::function<std::optional<std::string>()>& choose);
  void bringSelectionToFront();
  // Process Selection, and Sessions Completed in front of the program's other windows.
  void showFirstWindows();

  // The file commands of the project, on the File menu's dialog.
  forms::FileCommands files_{app(), CMDialog1};
  // The file commands of the record's exports, on a dialog of their own, so that Open
  // and Save Project keep the name last chosen in theirs.
  forms::CommonDialog recordDialog_{app()};
  forms::FileCommands recordFiles_{app(), recordDialog_};
  void exportRecord(const forms::FileKind& kind, const std::function<std::string()>& bytes);
  void showRecent(const std::vector<std::string>& paths);
};

}  // namespace kormist
