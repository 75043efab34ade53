/*
 * Shows a list of differences as a table with a count above it, and exports the same rows as CSV
 * or HTML. show() and restoreOwnState() both set other_ and differences_ and then call fill(),
 * which derives the caption, the count and the table from them. The exports read the table back,
 * so they hold what fill() last put there. ownState() flattens the list into named entries, which
 * restoreOwnState() expects in the same order.
 */
#include "plan/fcompare.h"

#include "app/procseln.h"
#include "app/qmain.h"
#include "io/files.h"
#include "io/record_export.h"
#include "plan/fquplan.h"

namespace kormist {

using namespace forms;

const std::vector<std::string>& comparisonColumns() {
  static const std::vector<std::string> columns = {"Stage", "Item", "This project", "Other"};
  return columns;
}

Fcompare::Fcompare(App& application) : Form(application, kName, FormKind::Plan) {
  declare({.caption = "Compare", .at = {0, 0, 10800, 5400}});
  sumlbl.declare({.at = {120, 90, 10560, 255}, .caption = "No differences."});
  difftbl.declare({.at = {120, 420, 10560, 4860},
                   .columns = comparisonColumns(),
                   .fore = colour::black,
                   .back = colour::white,
                   .accessibleName = "Differences"});
  mnucmpcsv.onClick = [this] { mnucmpcsv_Click(); };
  mnucmphtml.onClick = [this] { mnucmphtml_Click(); };
  mnucmphide.onClick = [this] { mnucmphide_Click(); };
  mnucmpext.onClick = [this] { mnucmpext_Click(); };
}

void Fcompare::show(const std::string& other, std::vector<Difference> differences) {
  other_ = other;
  differences_ = std::move(differences);
  fill();
  app().show(*this);
}

void Fcompare::activated() { difftbl.setFocus(); }

// Has to run after either field changes: the caption, the count and the rows are copies that
// nothing else here refreshes.
void Fcompare::fill() {
  setCaption("Compare with " + other_);
  const size_t n = differences_.size();
  sumlbl.setCaption(n == 0   ? std::string("No differences.")
                    : n == 1 ? std::string("1 difference.")
                             : std::to_string(n) + " differences.");
  std::vector<Table::Row> rows;
  rows.reserve(n);
  // The cells stand in the order of comparisonColumns(), which heads them by position here and in
  // both exports.
  for (const Difference& d : differences_) rows.push_back({d.stage, d.item, d.mine, d.other});
  difftbl.setRows(std::move(rows));
}

// --- Exports ----------------------------------------------------------------------------

void Fcompare::exportAs(const FileKind& kind, const std::function<std::string()>& bytes) {
  // The contents are built when saveAs calls back with a path, not before. The callback holds
  // bytes by reference, so it must not outlive this call.
  files_.saveAs(kind, [&](const std::string& path) { return saveFile(path, bytes()); });
}

void Fcompare::mnucmpcsv_Click() {
  static const FileKind csv = exportKind("comparison", "CSV Files (*.csv)| *.csv", "csv");
  exportAs(csv, [this] { return tableCsv(comparisonColumns(), difftbl.rows()); });
}

void Fcompare::mnucmphtml_Click() {
  static const FileKind html = exportKind("comparison", "HTML Documents (*.html)| *.html", "html");
  exportAs(html, [this] {
    const Project& project = app().form<MdiMain>().project;
    TableDocument document{
        .title = caption(),
        .description = {{"Project file",
                         project.path().empty() ? std::string("(not saved)") : fileNameOf(project.path())},
                        {"Compared with", other_},
                        {"Exported", toString(app().platform().now())}},
        .tables = {{.heading = "Differences",
                    .columns = comparisonColumns(),
                    .rows = difftbl.rows(),
                    .none = "No differences."}}};
    return tableDocumentHtml(document);
  });
}

void Fcompare::mnucmphide_Click() { app().show<Procseln>(); }

// The main window's Exit, with its questions.
void Fcompare::mnucmpext_Click() { app().form<MdiMain>().mnuext_Click(); }

// --- Kept in the project file ---------------------------------------------------------------

Form::OwnState Fcompare::ownState() const {
  OwnState state{{"compared with", other_}};
  for (const Difference& d : differences_) {
    state.emplace_back("stage", d.stage);
    state.emplace_back("item", d.item);
    state.emplace_back("this", d.mine);
    state.emplace_back("other", d.other);
  }
  return state;
}

std::string Fcompare::restoreOwnState(const OwnState& state, size_t& fault) {
  if (state.empty() || state[0].first != "compared with") {
    fault = 0;
    return "the window " + name() + " misses what it compares with";
  }
  static const char* const kCells[] = {"stage", "item", "this", "other"};
  std::vector<Difference> differences;
  // Entry 0 is the header, so the groups of four start at 1, 5, 9. With 7 entries the second group
  // finds "stage" and "item" at 5 and 6 and fails at 7, the size of the state: fault then points
  // just past the last entry.
  for (size_t i = 1; i < state.size(); i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      if (i + c >= state.size() || state[i + c].first != kCells[c]) {
        fault = std::min(i + c, state.size());
        return "the differences of the window " + name() + " are not whole";
      }
    }
    differences.push_back({state[i].second, state[i + 1].second, state[i + 2].second, state[i + 3].second});
  }
  // The window changes only from here on, once every group has passed, so a refused state leaves
  // the earlier comparison as it was.
  other_ = state[0].second;
  differences_ = std::move(differences);
  fill();
  return {};
}

}  // namespace kormist
