// The comparison of the project with one of its revisions or with another project file:
// a child of the main window at its designed size with a read-only table of the
// differences (Stage, Item, This project, Other) under a line that counts them, or says
// "No differences."; each comparison fills it anew and brings it to the front. Its own
// menu bar exports the differences as CSV or HTML, hides it (Process Selection comes to
// the front) or ends the program as the main window's Exit does.
#pragma once

#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/common_dialog.h"
#include "forms/document.h"
#include "plan/compare.h"

namespace kormist {

class Fcompare : public forms::Form {
 public:
  static constexpr const char* kName = "fcompare";
  explicit Fcompare(forms::App& app);

  forms::Label sumlbl{*this, "sumlbl"};
  forms::Table difftbl{*this, "difftbl"};
  forms::CommonDialog CMDLOG1{app()};

  forms::MenuItem mnucmpfile{*this, "mnucmpfile", "&File"};
  forms::MenuItem mnucmpcsv{mnucmpfile, "mnucmpcsv", "Export &CSV..."};
  forms::MenuItem mnucmphtml{mnucmpfile, "mnucmphtml", "Export &HTML..."};
  forms::MenuItem mnucmphide{mnucmpfile, "mnucmphide", "H&ide"};
  forms::MenuItem mnuSpacer1{mnucmpfile, "mnuSpacer1", "-"};
  forms::MenuItem mnucmpext{mnucmpfile, "mnucmpext", "E&xit", "Ctrl+Q"};

  // Fills the window with the differences from `other` ("revision A", "plan-old.prj"):
  // its caption "Compare with revision A", and shows it at the front.
  void show(const std::string& other, std::vector<Difference> differences);
  // The keyboard goes to the table, to be read row by row.
  void activated() override;
  const std::vector<Difference>& differences() const { return differences_; }

  void mnucmpcsv_Click();
  void mnucmphtml_Click();
  void mnucmphide_Click();
  void mnucmpext_Click();

  // The comparison is no value of the project: the window keeps it as its own state
  // (what it compares with and the differences), so that comparing is no change.
  bool keepsOwnText(const forms::Control& control) const override { return &control == &difftbl; }
  OwnState ownState() const override;
  std::string restoreOwnState(const OwnState& state, size_t& fault) override;

 private:
  void fill();
  void exportAs(const forms::FileKind& kind, const std::function<std::string()>& bytes);

  std::string other_;
  std::vector<Difference> differences_;
  forms::FileCommands files_{app(), CMDLOG1};
};

// The columns of the comparison, as the window and its exports head them.
const std::vector<std::string>& comparisonColumns();

}  // namespace kormist
