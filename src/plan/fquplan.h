// The Quality Plan Format window: when it loads it writes the collected texts into
// "quality.dat", composes the plan for the selected stages and shows it for editing;
// "Save AS" writes the edited plan to a text file, the Export items write it as a PDF,
// ODF text or HTML document and "Print..." sends it to a printer, all as shown in the
// window; "Export Operations Table (CSV)" writes the plan's table of operations with the
// texts the plan was composed from; "Find..." searches the plan; "Hide" shows Process
// Selection and "Exit" ends the program as the main window's Exit does. Every item of
// the File menu has an access key of its own; Hide and Exit come last, below a
// separator.
#pragma once

#include <string>
#include <string_view>

#include "forms/app.h"
#include "forms/common_dialog.h"
#include "forms/document.h"
#include "plan/plan_text.h"

namespace kormist {

inline constexpr const char* kQualityDataFile = "quality.dat";

// The texts of the fields as their windows hold them (creating the windows hidden if
// needed); an always-empty field is an empty text.
QualityTexts collectQualityTexts(forms::App& app);

// An export of the program (the plan's PDF, ODT, HTML and table of operations, the
// decision record's, the comparison's): the extension appended to the name chosen unless
// it is there, "The <what> could not be exported as ..." when the write fails, and the
// plan's Save AS report once written.
forms::FileKind exportKind(const std::string& what, const char* filter, const char* extension);

class Fquplan;

// The plan as a document: the text of its window, the user's edits included, written
// by Save AS. It is changed while the text differs from the plan as composed or last
// saved; its file is the one last saved with Save AS.
class PlanDocument final : public forms::Document {
 public:
  explicit PlanDocument(Fquplan& window) : window_(window) {}
  const forms::DocumentTexts& texts() const override;
  std::string path() const override { return path_; }
  bool changed() const override;
  std::string writeTo(const std::string& path) override;
  // The text as the window shows it now is the plan as composed.
  void composed();

 private:
  Fquplan& window_;
  std::string path_;
  std::string saved_;  // the plan as composed or last saved with Save AS
};

class Fquplan : public forms::Form {
 public:
  static constexpr const char* kName = "fquplan";
  // The name of the own state that holds the plan's text where the user edited it.
  static constexpr const char* kEditedPlanState = "edited plan";
  explicit Fquplan(forms::App& app);
  ~Fquplan() override;

  forms::Label Label1{*this, "Label1"};
  forms::TextBox Text1{*this, "Text1"};
  forms::CommonDialog CMDLOG1{app()};

  forms::MenuItem mnufile{*this, "mnufile", "&File"};
  forms::MenuItem mnusaveas{mnufile, "mnusaveas", "&Save AS", "Ctrl+S"};
  forms::MenuItem mnuexportpdf{mnufile, "mnuexportpdf", "Export P&DF..."};
  forms::MenuItem mnuexportodt{mnufile, "mnuexportodt", "Export &ODT..."};
  forms::MenuItem mnuexporthtml{mnufile, "mnuexporthtml", "Export &HTML..."};
  forms::MenuItem mnuexportcsv{mnufile, "mnuexportcsv", "Export Operations &Table (CSV)..."};
  forms::MenuItem mnuprint{mnufile, "mnuprint", "&Print...", "Ctrl+P"};
  forms::MenuItem mnufind{mnufile, "mnufind", "&Find...", "Ctrl+F"};
  forms::MenuItem mnuexit{mnufile, "mnuexit", "H&ide"};
  forms::MenuItem mnuSpacer1{mnufile, "mnuSpacer1", "-"};
  forms::MenuItem mnuext{mnufile, "mnuext", "E&xit", "Ctrl+Q"};

  // The plan as a document; it is asked about before the program ends, after the project.
  PlanDocument plan{*this};

  void load() override;
  // What the plan was composed from, and its text where the user edited it, with whether
  // that text was saved.
  OwnState ownState() const override;
  std::string restoreOwnState(const OwnState& state, size_t& fault) override;
  bool keepsOwnText(const forms::Control& control) const override { return &control == &Text1; }
  void mnusaveas_Click();
  void mnuexit_Click();
  void mnuext_Click();
  void mnuexportpdf_Click();
  void mnuexportodt_Click();
  void mnuexporthtml_Click();
  void mnuexportcsv_Click();
  void mnuprint_Click();
  void mnufind_Click();

 private:
  void exportPlan(forms::DocumentFormat format);
  forms::TextDocument textDocument() const;
  void proposeExportName();
  std::string proposed_;  // the name the export dialogs proposed last

  // The commands of Save AS and the exports, on the window's file dialog; they also give
  // the window's other warnings.
  forms::FileCommands files_{app(), CMDLOG1};
  // What the plan was composed from: the values the quality data file holds and the
  // stages selected when the window loaded.
  QualityValues values_;
  StageSelection stages_;
};

}  // namespace kormist
