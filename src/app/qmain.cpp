#include "app/qmain.h"

#include "app/codepage.h"
#include "app/files.h"
#include "app/procseln.h"
#include "app/project_file.h"
#include "app/savename.h"
#include "app/sescomp.h"

namespace kormist {

using namespace forms;

MdiMain::MdiMain(App& application) : Form(application, kName, FormKind::Main) {
  declare({.caption = "KORMIST", .at = {1020, 2040, 11160, 8550}});
  Panel3D1.declare({.at = {0, 0, 11160, 195}, .visible = false});
  Frame1.declare({.in = &Panel3D1, .at = {0, 0, 1000, 195}});

  mnunew.onClick = [this] { app().show<Procseln>(); };
  mnuopen.onClick = [this] { mnuopen_Click(); };
  mnusave.onClick = [this] { mnusave_Click(); };
  mnuext.onClick = [this] { mnuext_Click(); };
  procsel.onClick = [this] { app().show<Procseln>(); };
  // Windows are shown by name: those the program does not have yet show nothing.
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
  app().onValueChanged = [this](Control& control) {
    if (storedInProject(control)) updateCaption();
  };
  app().onCreated = [this](Form& window) {
    for (const ProjectRecord& record : projectRecords()) {
      if (!sameName(record.window, window.name())) continue;
      if (const Control* control = window.control(record.control))
        newWindowValues_.try_emplace(record.number, record.number <= kStageRecords
                                                        ? shareText(std::to_string(control->value()))
                                                        : control->sharedText());
    }
    updateCaption();
  };
}

MdiMain::~MdiMain() {
  app().onValueChanged = nullptr;
  app().onCreated = nullptr;
}

void MdiMain::load() {
  centreOnScreen();
  app().show<Procseln>();
  auto& sessions = app().show<Sescomp>();
  app().setTopmost(sessions);
  savedState_ = projectState(app());
  storeRecent(recentProjects());
}

bool MdiMain::differ(const ProjectState& a, const ProjectState& b) const {
  if (a.size() != b.size()) return true;
  static const std::string kEmpty;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;  // the same text, or nothing in both
    const auto it = newWindowValues_.find(static_cast<int>(i) + 1);
    const std::string& fresh = it == newWindowValues_.end() ? kEmpty : *it->second;
    if ((a[i] ? *a[i] : fresh) != (b[i] ? *b[i] : fresh)) return true;
  }
  return false;
}

bool MdiMain::projectChanged() const { return differ(projectState(app()), savedState_); }

void MdiMain::projectInFile(const std::string& path) {
  projectPath_ = path;
  savedState_ = projectState(app());
  updateCaption();
}

// "plan.prj - KORMIST", with "*" after the file name while the project has changes.
void MdiMain::updateCaption() {
  if (projectPath_.empty()) return;
  const size_t slash = projectPath_.find_last_of('/');
  const std::string name = slash == std::string::npos ? projectPath_ : projectPath_.substr(slash + 1);
  const std::string caption = name + (projectChanged() ? "*" : "") + " - " + kAppTitle;
  if (caption != this->caption()) setCaption(caption);
}

bool MdiMain::saveChangesFirst() {
  if (!projectChanged()) return true;
  switch (app().message({.text = "Data has changed. Do you wish to save it?",
                         .title = "Warning",
                         .buttons = Buttons::YesNoCancel,
                         .icon = Icon::Warning,
                         .defaultButton = Answer::Yes})) {
    case Answer::Yes: return saveProject();
    case Answer::No: return true;
    default: return false;
  }
}

// Closing the main window ends the program and every window with it.
void MdiMain::closedByUser() {
  if (saveChangesFirst()) app().destroy(*this);
}

void MdiMain::mnuext_Click() {
  if (saveChangesFirst()) app().destroy(*this);
}

void MdiMain::plnfrmt_Click() {
  app().show("fquplan");
  app().processEvents(500);
  app().show("fquplan");
}

void MdiMain::prepareDialog() {
  CMDialog1.filter = "Text Files (*.prj)| *.prj";
  CMDialog1.filterIndex = 1;
}

void MdiMain::warn(const std::string& text) { app().message({.text = text, .icon = Icon::Warning}); }

void MdiMain::mnuopen_Click() {
  if (!saveChangesFirst()) return;
  prepareDialog();
  if (const std::optional<std::string> path = CMDialog1.showOpen()) openProject(*path);
  auto& selection = app().show<Procseln>();
  app().processEvents(500);
  app().show(selection);
}

void MdiMain::mnuRecent_Click(int index) {
  const std::vector<std::string> recent = recentProjects();
  if (index < 0 || index >= static_cast<int>(recent.size())) return;
  const std::string path = recent[static_cast<size_t>(index)];
  if (!fileExists(path)) {
    std::vector<std::string> kept = recent;
    kept.erase(kept.begin() + index);
    storeRecent(kept);
    warn("The project file " + path +
         " does not exist any more. It has been taken off the list of recent projects.");
    return;
  }
  if (!saveChangesFirst()) return;
  openProject(path);
  auto& selection = app().show<Procseln>();
  app().processEvents(500);
  app().show(selection);
}

void MdiMain::openProject(const std::string& path) {
  const FileRead file = readWholeFile(path);
  if (!file.bytes) {
    warn("The project file " + path + " could not be opened: " + file.error + ".");
    return;
  }
  ProjectCheck check = readProjectFile(*file.bytes);
  if (!check.project) {
    warn("The file " + path + " is not a KORMIST project file: " + check.problem +
         ". Nothing has been changed.");
    return;
  }
  applyProject(app(), std::move(*check.project));
  projectInFile(path);
  rememberRecent(path);
}

namespace {
constexpr const char* kRecentKey = "recentProjects";
constexpr size_t kRecentCount = 4;
}  // namespace

std::vector<std::string> MdiMain::recentProjects() const {
  std::vector<std::string> paths;
  const std::optional<std::string> stored = app().platform().setting(kRecentKey);
  if (!stored) return paths;
  size_t start = 0;
  while (start <= stored->size() && paths.size() < kRecentCount) {
    const size_t end = stored->find('\n', start);
    const std::string path =
        stored->substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!path.empty()) paths.push_back(path);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return paths;
}

void MdiMain::rememberRecent(const std::string& path) {
  std::vector<std::string> paths = recentProjects();
  std::erase(paths, path);
  paths.insert(paths.begin(), path);
  if (paths.size() > kRecentCount) paths.resize(kRecentCount);
  storeRecent(paths);
}

// Stores the list and shows it in the File menu: "&1 plan.prj" and so on.
void MdiMain::storeRecent(const std::vector<std::string>& paths) {
  std::string stored;
  for (const std::string& path : paths) stored += (stored.empty() ? "" : "\n") + path;
  app().platform().setSetting(kRecentKey, stored);
  MenuItem* items[] = {&mnuRecent1, &mnuRecent2, &mnuRecent3, &mnuRecent4};
  for (size_t i = 0; i < kRecentCount; ++i) {
    const bool used = i < paths.size();
    std::string caption = "&" + std::to_string(i + 1);
    if (used) {
      std::string shown;
      for (const char c : paths[i]) shown += c == '&' ? std::string("&&") : std::string(1, c);
      caption += " " + shown;
    }
    items[i]->setCaption(caption);
    items[i]->setVisible(used);
    items[i]->setEnabled(used);
  }
}

void MdiMain::mnusave_Click() { saveProject(); }

bool MdiMain::saveProject() {
  prepareDialog();
  const std::optional<std::string> chosen = CMDialog1.showSave();
  if (!chosen) return false;
  const std::string path = saveNameFor(*chosen, "prj");
  if (fileExists(path) && app().message({.text = "File already exists. Do you want it to be overwritten?",
                                         .title = "Save File",
                                         .buttons = Buttons::OkCancel,
                                         .icon = Icon::Question}) != Answer::Ok)
    return false;
  const std::string failure = writeProjectFile(app(), path);
  if (!failure.empty()) {
    warn("The project could not be saved as " + path + ": " + failure + ". No file has been changed.");
    return false;
  }
  projectInFile(path);
  rememberRecent(path);
  app().show<Procseln>();
  app().message({.text = "File successfully saved as " + path, .title = "File Saved"});
  return true;
}

}  // namespace kormist
