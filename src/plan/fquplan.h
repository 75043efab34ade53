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

#include <string_view>

#include "forms/app.h"
#include "forms/common_dialog.h"
#include "plan/plan_text.h"

namespace kormist {

inline constexpr const char* kQualityDataFile = "quality.dat";

// The texts of the fields as their windows hold them (creating the windows hidden if
// needed); an always-empty field is an empty text.
QualityTexts collectQualityTexts(forms::App& app);

class Fquplan : public forms::Form {
 public:
  static constexpr const char* kName = "fquplan";
  explicit Fquplan(forms::App& app);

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

  void load() override;
  // An edited plan not saved with Save AS asks whether to save it.
  bool saveBeforeEnd() override;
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
  void warn(const std::string& text);
  // Save AS; true once the plan is written.
  bool savePlan();
  // The save dialog with this filter and the save-name rule for the extension; the
  // name to write, or nothing when the user cancels or will not overwrite a file.
  std::optional<std::string> chooseSaveName(const char* filter, const char* extension);
  void exportPlan(forms::DocumentFormat format);
  // The message that says how an export went: `failure` says why it did not.
  void reportExport(const std::string& what, const std::string& path, const std::string& failure);
  forms::TextDocument document() const;

  std::string saved_;  // the plan as composed or last saved with Save AS
  // What the plan was composed from: the values the quality data file holds and the
  // stages selected when the window loaded.
  QualityValues values_;
  StageSelection stages_;
};

}  // namespace kormist
