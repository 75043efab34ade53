#include "app/qmain.h"

#include <algorithm>

#include "app/procseln.h"
#include "app/sescomp.h"
#include "app/session.h"
#include "io/files.h"
#include "io/record_export.h"
#include "plan/compare.h"
#include "plan/fcheck.h"
#include "plan/fcompare.h"
#include "plan/fdocctl.h"
#include "plan/fquplan.h"
#include "plan/revisions.h"

namespace kormist {

using namespace forms;

MdiMain::MdiMain(App& application) : Form(application, kName, FormKind::Main) {
  declare({.caption = "KORMIST", .at = {1020, 2040, 11160, 8550}});
  Panel3D1.declare({.at = {0, 0, 11160, 195}, .visible = false});
  Frame1.declare({.in = &Panel3D1, .at = {0, 0, 1000, 195}});

  mnunew.onClick = [this] { mnunew_Click(); };
  mnuopen.onClick = [this] { mnuopen_Click(); };
  mnusave.onClick = [this] { mnusave_Click(); };
  mnurecordhtml.onClick = [this] { mnurecordhtml_Click(); };
  mnurecordcsv.onClick = [this] { mnurecordcsv_Click(); };
  mnudoccontrol.onClick = [this] { mnudoccontrol_Click(); };
  mnurevision.onClick = [this] { mnurevision_Click(); };
  mnucomparerev.onClick = [this] { mnucomparerev_Click(); };
  mnucomparefile.onClick = [this] { mnucomparefile_Click(); };
  mnucheck.onClick = [this] { mnucheck_Click(); };
  mnuext.onClick = [this] { mnuext_Click(); };
  procsel.onClick = [this] { app().show<Procseln>(); };
  // The session windows and the About window, by the names the menu table gives them.
  const auto shows = [this](MenuItem& item, const char* window) {
    item.onClick = [this, window] { app().show(window); };
  };
  shows(qdsr, "fqdsr");
  shows(qdsm, "fqdssm");
  shows(qddesin, "Fqddesin");
  shows(qdvd, "fqdvd");
  shows(mnupfit, "fqpfit");
  shows(qppts, "fqpst");
  shows(qpass, "fqpass");
  shows(qpcure, "fqpcure");
  shows(qpfins, "fqpfinsp");
  shows(qppuss, "fqppuss");
  shows(qusys, "ABOUT2");
  plnfrmt.onClick = [this] { plnfrmt_Click(); };
  MenuItem* recent[] = {&mnuRecent1, &mnuRecent2, &mnuRecent3, &mnuRecent4};
  for (int i = 0; i < 4; ++i) recent[i]->onClick = [this, i] { mnuRecent_Click(i); };

  project.showCaption = [this](const std::string& caption) {
    if (caption != this->caption()) setCaption(caption);
  };
  project.showRecent = [this](const std::vector<std::string>& paths) { showRecent(paths); };
  // Compare with Revision is there once the project holds a revision.
  project.showRevisions = [this](bool any) { mnucomparerev.setEnabled(any); };
  // Save Project's last step before its report, wherever the save was asked for.
  files_.afterWriting = [this] { app().show<Procseln>(); };
  app().keepBeforeEnd(kProjectAskedBeforeEnd, project, files_);
  // A project file that restores the whole program asks about an edited plan, after the
  // project's own question, before the plan goes.
  project.beforeClearing = [this] { return app().saveWorkAfter(kProjectAskedBeforeEnd); };
}

MdiMain::~MdiMain() { app().forgetBeforeEnd(project); }

void MdiMain::load() {
  centreOnScreen();
  mnucomparerev.setEnabled(false);
  showFirstWindows();
  project.begin();
}

void MdiMain::showFirstWindows() {
  app().show<Procseln>();
  // Sessions Completed is declared to stay in front before it is first shown, so it
  // comes up as that kind of window at once.
  auto& sessions = app().form<Sescomp>();
  app().setTopmost(sessions);
  app().show(sessions);
}

void MdiMain::mnunew_Click() {
  if (!app().saveWorkBeforeEnd()) return;
  project.startAfresh();
  setCaption(kAppTitle);
  showFirstWindows();
  project.begin();
  // As after the splash: Process Selection in front in the main window, which has the
  // keyboard, not Sessions Completed that was shown again.
  bringSelectionToFront();
}

// Closing the main window ends the program and every window with it, once every
// document's changes (the project's, then an edited plan's) are saved or let go.
void MdiMain::closedByUser() { endProgram(); }

void MdiMain::mnuext_Click() { endProgram(); }

void MdiMain::endProgram() {
  if (app().saveWorkBeforeEnd()) app().destroy(*this);
}

void MdiMain::plnfrmt_Click() {
  app().show("fquplan");
  app().processEvents(500);
  app().show("fquplan");
}

void MdiMain::bringSelectionToFront() {
  auto& selection = app().show<Procseln>();
  app().processEvents(500);
  app().show(selection);
}

void MdiMain::intoProject(const std::function<std::optional<std::string>()>& choose) {
  if (!files_.saveFirst(project)) return;
  if (const std::optional<std::string> path = choose()) files_.open(project, *path);
  bringSelectionToFront();
}

// The question comes before the dialog.
void MdiMain::mnuopen_Click() {
  intoProject([this] { return files_.chooseToOpen(project); });
}

// A file that has gone is reported and taken off the list before anything is asked.
void MdiMain::mnuRecent_Click(int index) {
  const std::vector<std::string> paths = project.recent();
  if (index < 0 || index >= static_cast<int>(paths.size())) return;
  const std::string path = paths[static_cast<size_t>(index)];
  if (!fileExists(path)) {
    project.dropRecent(index);
    files_.warn("The project file " + path +
                " does not exist any more. It has been taken off the list of recent projects.");
    return;
  }
  intoProject([&path] { return path; });
}

void MdiMain::openStartFile() {
  const std::string path = app().takeStartFile();
  if (path.empty() || destroyed()) return;
  intoProject([&path] { return path; });
}

bool MdiMain::acceptsDroppedFile(const std::string& path) const {
  return shown() && Project::isProjectFileName(path);
}

void MdiMain::fileDropped(const std::string& path) {
  intoProject([&path] { return path; });
}

void MdiMain::mnusave_Click() { files_.save(project); }

void MdiMain::mnudoccontrol_Click() { app().form<Fdocctl>().open(); }

void MdiMain::mnucheck_Click() { app().form<Fcheck>().run(); }

// --- Revisions and comparisons ---------------------------------------------------------------

void MdiMain::mnurevision_Click() {
  const std::optional<std::string> note = app().inputOrCancel("Describe the change in this revision:", "");
  if (!note) return;
  const std::string label = documentControlOf(app()).revision;
  if (trimmed(*note).empty()) {
    files_.warn("Revision " + label + " needs a description of the change. Nothing has been issued.");
    return;
  }
  std::string path = project.path();
  if (path.empty()) {
    const std::optional<std::string> chosen = files_.chooseToSave(project.texts().file);
    if (!chosen) return;
    path = *chosen;
  }
  if (const std::string why = issueRevision(app(), project, *note, path); !why.empty()) {
    files_.warn(why);
    return;
  }
  app().message({.text = "Revision " + label + " has been issued and saved in " + fileNameOf(path) + ".",
                 .title = "Issue Revision",
                 .icon = Icon::Information});
}

void MdiMain::mnucomparerev_Click() {
  const std::vector<ProjectRevision>& revisions = project.revisions();
  if (revisions.empty()) return;
  const std::optional<std::string> label =
      app().inputOrCancel("Compare with revision:", revisions.back().label);
  if (!label) return;
  const std::string wanted = trimmed(*label);
  const auto revision = std::find_if(revisions.begin(), revisions.end(),
                                     [&](const ProjectRevision& r) { return sameName(r.label, wanted); });
  if (revision == revisions.end()) {
    std::string labels;
    for (size_t i = 0; i < revisions.size(); ++i)
      labels += (i == 0 ? "" : i + 1 == revisions.size() ? " and " : ", ") + revisions[i].label;
    files_.warn("The project holds no revision \"" + wanted + "\". " +
                (revisions.size() == 1 ? "Its revision is " : "Its revisions are ") + labels + ".");
    return;
  }
  const ProjectRevision frozen = *revision;
  app().form<Fcompare>().show("revision " + frozen.label,
                              compareProjects(app(), liveContents(app(), project), frozen.contents));
}

void MdiMain::mnucomparefile_Click() {
  const std::optional<std::string> path = files_.chooseToOpen(project);
  if (!path) return;
  ProjectContents other;
  if (!files_.read(project, *path, [&] { return project.readContents(*path, other); })) return;
  app().form<Fcompare>().show(fileNameOf(*path), compareProjects(app(), liveContents(app(), project), other));
}

// --- The decision record's exports ---------------------------------------------------------

namespace {

// The path without the extension of its file name: "work/plan" of "work/plan.prj".
std::string stemOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1
             ? path
             : path.substr(0, dot);
}

}  // namespace

void MdiMain::exportRecord(const FileKind& kind, const std::function<std::string()>& bytes) {
  recordDialog_.fileName = project.path().empty() ? std::string() : stemOf(project.path());
  recordFiles_.saveAs(kind, [&](const std::string& path) { return saveFile(path, bytes()); });
}

void MdiMain::mnurecordhtml_Click() {
  static const FileKind html = exportKind("decision record", "HTML Documents (*.html)| *.html", "html");
  exportRecord(html, [this] {
    RecordDocument document = recordDocument(app(), project.record, project.path());
    for (auto& row : documentControlRows(documentControlOf(app())))
      document.description.push_back(std::move(row));
    document.closing = revisionHistoryTable(project.revisions());
    return decisionRecordHtml(document);
  });
}

void MdiMain::mnurecordcsv_Click() {
  static const FileKind csv = exportKind("decision record", "CSV Files (*.csv)| *.csv", "csv");
  exportRecord(csv, [this] { return decisionRecordCsv(recordRows(project.record)); });
}

// The recent projects below "&Save Project" and a separator: "&1 plan.prj" and so on, the
// file's name with the whole path as the item's tooltip; unused items hidden.
void MdiMain::showRecent(const std::vector<std::string>& paths) {
  MenuItem* items[] = {&mnuRecent1, &mnuRecent2, &mnuRecent3, &mnuRecent4};
  for (size_t i = 0; i < std::size(items); ++i) {
    const bool used = i < paths.size();
    std::string caption = "&" + std::to_string(i + 1);
    if (used) {
      std::string shown;
      for (const char c : fileNameOf(paths[i])) shown += c == '&' ? std::string("&&") : std::string(1, c);
      caption += " " + shown;
    }
    items[i]->setCaption(caption);
    items[i]->setToolTip(used ? paths[i] : std::string());
    items[i]->setVisible(used);
    items[i]->setEnabled(used);
  }
  mnuRecentSpacer.setVisible(!paths.empty());
}

}  // namespace kormist
