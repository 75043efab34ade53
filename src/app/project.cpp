#include "app/project.h"

#include "app/procseln.h"
#include "io/files.h"
#include "io/savename.h"
#include "windows.h"

namespace kormist {

using namespace forms;

namespace {

constexpr const char* kRecentKey = "recentProjects";
constexpr size_t kRecentCount = 4;

bool isStage(const ProjectRecord& record) { return record.number <= kStageRecords; }

const ProjectRecord* recordOf(const Control& control) {
  if (control.index() != -1) return nullptr;
  for (const ProjectRecord& record : projectRecords())
    if (record.control.is(control)) return &record;
  return nullptr;
}

std::string_view stageValue(const Control& control) { return control.value() != 0 ? "1" : "0"; }

}  // namespace

Project::Project(App& app, CommonDialog& dialog)
    : app_(app), dialog_(dialog), saved_(static_cast<size_t>(kProjectRecords)) {
  app_.setWatcher(this);
}

Project::~Project() { app_.setWatcher(nullptr); }

void Project::begin() {
  snapshot();
  storeRecent(recent());
}

void Project::snapshot() {
  for (size_t i = 0; i < saved_.size(); ++i) {
    const std::optional<std::string_view> now = current(projectRecords()[i]);
    saved_[i] = now ? std::optional<std::string>(*now) : std::nullopt;
  }
}

// --- What the windows hold --------------------------------------------------------------

std::optional<std::string_view> Project::current(const ProjectRecord& record) const {
  if (const Control* control = record.control.find(app_))
    return isStage(record) ? stageValue(*control) : std::string_view(control->text());
  if (isStage(record)) return std::nullopt;
  const auto kept = kept_.find(record.number);
  if (kept != kept_.end()) return std::string_view(kept->second);
  return std::nullopt;
}

std::vector<std::string_view> Project::values() {
  // Every window read is made first, so that no window's load changes a text once taken.
  for (const ProjectRecord& record : projectRecords())
    if (isStage(record) || !kept_.contains(record.number)) record.control.get(app_);
  std::vector<std::string_view> values;
  values.reserve(static_cast<size_t>(kProjectRecords));
  for (const ProjectRecord& record : projectRecords()) {
    const std::optional<std::string_view> now = current(record);
    values.push_back(now ? *now : isStage(record) ? "1" : "");
  }
  return values;
}

void Project::apply(std::vector<std::string> values) {
  for (const ProjectRecord& record : projectRecords()) {
    std::string& value = values.at(static_cast<size_t>(record.number - 1));
    Control* control = record.control.get(app_);
    if (control == nullptr) continue;
    const Form* form = &control->form();
    if (isStage(record)) {
      control->setValue(value == "1" ? 1 : 0);
      continue;
    }
    control->setText(std::move(value));
    // Session windows hold their texts for good; the others keep what was read until
    // their own OK confirms something else.
    if (!form->isChild()) kept_[record.number] = control->text();
  }
}

void Project::windowCreated(Form& window) {
  for (const ProjectRecord& record : projectRecords()) {
    if (!sameName(record.control.window, window.name())) continue;
    if (const Control* control = record.control.in(window))
      firstValues_.try_emplace(record.number, isStage(record) ? stageValue(*control) : control->text());
  }
  updateCaption();
}

void Project::valueChanged(Control& control) {
  if (recordOf(control) != nullptr) updateCaption();
}

void Project::textsConfirmed(Form& window) {
  for (const ProjectRecord& record : projectRecords()) {
    if (isStage(record) || !sameName(record.control.window, window.name())) continue;
    if (const Control* control = record.control.in(window)) kept_[record.number] = control->text();
  }
}

bool Project::changed() const {
  static const std::string kNone;
  for (const ProjectRecord& record : projectRecords()) {
    const std::optional<std::string_view> now = current(record);
    const std::optional<std::string>& then = saved_[static_cast<size_t>(record.number - 1)];
    if (!now && !then) continue;
    // A record that held nothing has the value its window had when it was made.
    const auto first = firstValues_.find(record.number);
    const std::string_view fresh = first == firstValues_.end() ? kNone : first->second;
    if ((now ? *now : fresh) != (then ? std::string_view(*then) : fresh)) return true;
  }
  return false;
}

// --- The file ---------------------------------------------------------------------------

void Project::inFile(const std::string& path) {
  path_ = path;
  snapshot();
  updateCaption();
}

void Project::updateCaption() {
  if (path_.empty() || !showCaption) return;
  showCaption(fileNameOf(path_) + (changed() ? "*" : "") + " - " + kAppTitle);
}

void Project::prepareDialog() {
  dialog_.filter = "Text Files (*.prj)| *.prj";
  dialog_.filterIndex = 1;
}

void Project::warn(const std::string& text) { app_.message({.text = text, .icon = Icon::Warning}); }

bool Project::saveChangesFirst() {
  if (!changed()) return true;
  switch (app_.message({.text = "Data has changed. Do you wish to save it?",
                        .title = "Warning",
                        .buttons = Buttons::YesNoCancel,
                        .icon = Icon::Warning,
                        .defaultButton = Answer::Yes})) {
    case Answer::Yes: return save();
    case Answer::No: return true;
    default: return false;
  }
}

bool Project::save() {
  prepareDialog();
  const std::optional<std::string> chosen = dialog_.showSave();
  if (!chosen) return false;
  const std::string path = saveNameFor(*chosen, "prj");
  if (fileExists(path) && app_.message({.text = "File already exists. Do you want it to be overwritten?",
                                        .title = "Save File",
                                        .buttons = Buttons::OkCancel,
                                        .icon = Icon::Question}) != Answer::Ok)
    return false;
  const std::string bytes = projectFileBytes(values());
  const std::string failure = static_cast<long long>(bytes.size()) > kMaxProjectBytes
                                  ? tooLargeReason(kMaxProjectBytes)
                                  : saveFile(path, bytes);
  if (!failure.empty()) {
    warn("The project could not be saved as " + path + ": " + failure + ". No file has been changed.");
    return false;
  }
  inFile(path);
  remember(path);
  app_.show<Procseln>();
  app_.message({.text = "File successfully saved as " + path, .title = "File Saved"});
  return true;
}

bool Project::open() {
  if (!saveChangesFirst()) return false;
  prepareDialog();
  if (const std::optional<std::string> path = dialog_.showOpen()) openPath(*path);
  return true;
}

bool Project::openRecent(int index) {
  const std::vector<std::string> paths = recent();
  if (index < 0 || index >= static_cast<int>(paths.size())) return false;
  const std::string path = paths[static_cast<size_t>(index)];
  if (!fileExists(path)) {
    std::vector<std::string> kept = paths;
    kept.erase(kept.begin() + index);
    storeRecent(kept);
    warn("The project file " + path +
         " does not exist any more. It has been taken off the list of recent projects.");
    return false;
  }
  if (!saveChangesFirst()) return false;
  openPath(path);
  return true;
}

bool Project::isProjectFileName(const std::string& path) {
  const std::string name = fileNameOf(path);
  return name.size() > 4 && sameName(std::string_view(name).substr(name.size() - 4), ".prj");
}

bool Project::openPath(const std::string& path) {
  // As if it had been chosen in the Open dialog, which starts with it next time.
  dialog_.fileName = path;
  std::optional<std::vector<std::string>> values;
  {
    const FileRead file = readFile(path, kMaxProjectBytes);
    if (!file.bytes) {
      warn("The project file " + path + " could not be opened: " + file.error + ".");
      return false;
    }
    ProjectCheck check = readProjectFile(*file.bytes);
    if (!check.values) {
      warn("The file " + path + " is not a KORMIST project file: " + check.problem +
           ". Nothing has been changed.");
      return false;
    }
    values = std::move(check.values);
  }  // the file's bytes are let go before the windows take the texts
  apply(std::move(*values));
  inFile(path);
  remember(path);
  return true;
}

// --- Recent projects --------------------------------------------------------------------

std::vector<std::string> Project::recent() const {
  std::vector<std::string> paths = app_.platform().settingList(kRecentKey);
  std::erase(paths, std::string());
  if (paths.size() > kRecentCount) paths.resize(kRecentCount);
  return paths;
}

void Project::remember(const std::string& path) {
  std::vector<std::string> paths = recent();
  std::erase(paths, path);
  paths.insert(paths.begin(), path);
  if (paths.size() > kRecentCount) paths.resize(kRecentCount);
  storeRecent(paths);
}

void Project::storeRecent(const std::vector<std::string>& paths) {
  app_.platform().setSettingList(kRecentKey, paths);
  if (showRecent) showRecent(paths);
}

}  // namespace kormist
