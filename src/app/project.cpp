/*
 * Moves a project between the windows and its file, and tells whether the present state differs
 * from the last snapshot. kept_ holds texts that must outlast their windows, and current() falls
 * back on it when a control does not exist. A save gathers values and annex, writes them and takes
 * a new snapshot; an open finishes its checks before it applies anything, then takes a snapshot of
 * the result. changed() compares the two states, with first-seen values standing in where one side
 * holds nothing, and the caption's asterisk follows from it.
 */
#include "app/project.h"

#include <functional>

#include "app/project_state.h"
#include "io/files.h"
#include "windows.h"

namespace kormist {

using namespace forms;

namespace {

constexpr const char* kRecentKey = "recentProjects";
constexpr size_t kRecentCount = 4;

bool isStage(const ProjectRecord& record) { return record.number <= kStageRecords; }

std::string_view stageValue(const Control& control) { return control.value() != 0 ? "1" : "0"; }

// std::hash may give other values in another run of the program, so marks serve comparison within
// one run and have no place in a file.
size_t mark(std::string_view text) { return std::hash<std::string_view>()(text); }

}  // namespace

// The marks of the values a user can change in the window: each control's Text and Value,
// but a text the window keeps as its own (the plan's). A text's mark is worked out once
// for each edition of it, so that a keystroke does not go through every text of a large
// project again.
std::vector<size_t> Project::marksOf(const Form& form) const {
  std::vector<size_t> marks;
  marks.reserve(form.controls().size() * 2);
  for (const Control* c : form.controls()) {
    size_t text = 0;
    if (!form.keepsOwnText(*c)) {
      // A new cache entry starts with mark 0, so the first look works the mark out whatever the
      // edition says.
      auto& [edition, known] = textMarks_[c];
      if (edition != c->textEdition() || known == 0) {
        edition = c->textEdition();
        known = mark(c->text()) | 1;  // never 0, which stands for a kept text
      }
      text = known;
    }
    marks.push_back(text);
    marks.push_back(static_cast<size_t>(c->value()));
  }
  return marks;
}

Project::Project(App& app) : app_(app), saved_(static_cast<size_t>(kProjectRecords)) {
  app_.setWatcher(this);
}

Project::~Project() { app_.setWatcher(nullptr); }

void Project::begin() {
  snapshot();
  // Storing the list just read drops its blanks, cuts it to kRecentCount and passes it to
  // showRecent.
  storeRecent(recent());
}

void Project::snapshot() {
  for (size_t i = 0; i < saved_.size(); ++i) {
    const std::optional<std::string_view> now = current(projectRecords()[i]);
    // Copied, because current() returns a view whose text may change with the next edit. No value
    // means that neither a control nor kept_ held one.
    saved_[i] = now ? std::optional<std::string>(*now) : std::nullopt;
  }
  snapshotRest();
}

// Leaves saved_ alone. After a classic file, apply has put the file's own values there, and a full
// snapshot would replace them with what the windows made of them.
void Project::snapshotRest() {
  savedWindows_.clear();
  for (const Form* form : app_.forms()) savedWindows_[lower(form->name())] = marksOf(*form);
  savedKept_.clear();
  for (const auto& [number, text] : kept_) savedKept_[number] = mark(text);
  savedDecisions_ = record.decisions();
}

// Takes no snapshot, so changed() still compares with the old one until the caller takes a new
// one, as readFrom does.
void Project::startAfresh() {
  clearWindows(app_);
  kept_.clear();
  record.clear();
  revisions_.clear();
  revisionsChanged();
  path_.clear();
}

void Project::addRevision(ProjectRevision revision) {
  revisions_.push_back(std::move(revision));
  revisionsChanged();
}

void Project::withdrawLatestRevision() {
  if (!revisions_.empty()) revisions_.pop_back();
  revisionsChanged();
}

void Project::revisionsChanged() {
  if (showRevisions) showRevisions(!revisions_.empty());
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
    // A stage without a control counts as "1", another record without a value as empty.
    values.push_back(now ? *now : isStage(record) ? "1" : "");
  }
  return values;
}

void Project::apply(std::vector<std::string> values) {
  for (const ProjectRecord& record : projectRecords()) {
    const size_t at = static_cast<size_t>(record.number - 1);
    // Record 5 is at index 4. The list needs an entry for each record, since at() throws on a
    // shorter one.
    std::string& value = values.at(at);
    Control* control = record.control.get(app_);
    if (control == nullptr) {
      // A record of a window this program does not have: it stays as it was.
      const std::optional<std::string_view> now = current(record);
      saved_[at] = now ? std::optional<std::string>(*now) : std::nullopt;
      continue;
    }
    // What the file holds is the saved value, whatever the window makes of it: a stage
    // the file removes but the user keeps is a change.
    saved_[at] = value;
    const Form* form = &control->form();
    if (isStage(record)) {
      control->setValue(value == "1" ? 1 : 0);
      continue;
    }
    // The move empties value, so saved_ had to take its copy before. kept_ reads the text back
    // from the control, which may not be exactly what the file held.
    control->setText(std::move(value));
    // Session windows hold their texts for good; the others keep what was read until
    // their own OK confirms something else.
    if (!form->isChild()) kept_[record.number] = control->text();
  }
}

void Project::windowCreated(Form& window) {
  // try_emplace leaves an existing entry alone, so a window made again does not replace the values
  // of its first creation.
  firstWindows_.try_emplace(lower(window.name()), marksOf(window));
  for (const ProjectRecord& record : projectRecords()) {
    if (!sameName(record.control.window, window.name())) continue;
    if (const Control* control = record.control.in(window))
      firstValues_.try_emplace(record.number, isStage(record) ? stageValue(*control) : control->text());
  }
  updateCaption();
}

// The whole state is compared afresh, so typing a change back also takes the asterisk away.
void Project::valueChanged(Control& /*control*/) { updateCaption(); }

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
  if (record.decisions() != savedDecisions_) return true;
  // With equal sizes, one pass over kept_ is enough: a number dropped since the snapshot means
  // another was added, and the pass finds that one.
  if (kept_.size() != savedKept_.size()) return true;
  for (const auto& [number, text] : kept_) {
    const auto then = savedKept_.find(number);
    if (then == savedKept_.end() || then->second != mark(text)) return true;
  }
  // A window that does not exist holds what it held when it was first made; one never
  // made, or made only by a restore, holds nothing to compare.
  std::map<std::string, std::vector<size_t>> now;
  for (const Form* form : app_.forms()) now[lower(form->name())] = marksOf(*form);
  const auto held = [this](const std::map<std::string, std::vector<size_t>>& windows,
                           const std::string& name) -> const std::vector<size_t>* {
    for (const auto* from : {&windows, &firstWindows_})
      if (const auto found = from->find(name); found != from->end()) return &found->second;
    return nullptr;
  };
  const auto differs = [&](const std::string& name) {
    const std::vector<size_t>* a = held(now, name);
    const std::vector<size_t>* b = held(savedWindows_, name);
    // A window without marks on one side cannot be compared and counts as unchanged.
    return a != nullptr && b != nullptr && *a != *b;
  };
  for (const auto& [name, marks] : now)
    if (differs(name)) return true;
  // Covers windows gone since the snapshot. Their first-made marks stand for the present, so a
  // window that was saved with edits counts as changed once it no longer exists.
  for (const auto& [name, marks] : savedWindows_)
    if (!now.contains(name) && differs(name)) return true;
  return false;
}

// --- The file ---------------------------------------------------------------------------

const DocumentTexts& Project::texts() const {
  static const DocumentTexts texts{
      .file = {.filter = "Text Files (*.prj)| *.prj",
               .extension = "prj",
               .notWritten = "The project could not be saved as {path}: {why}. No file has been changed.",
               .written = {.text = "File successfully saved as {path}", .title = "File Saved"}},
      .saveFirst = {.text = "Data has changed. Do you wish to save it?",
                    .title = "Warning",
                    .buttons = Buttons::YesNoCancel,
                    .icon = Icon::Warning,
                    .defaultButton = Answer::Yes},
      .notOpened = "The project file {path} could not be opened: {why}.",
      .notOfKind = "The file {path} is not a KORMIST project file: {why}. Nothing has been changed.",
  };
  return texts;
}

void Project::updateCaption() {
  // While settling_ is set, windows and snapshot are between two projects and a comparison would
  // mean nothing.
  if (path_.empty() || !showCaption || settling_) return;
  showCaption(fileNameOf(path_) + (changed() ? "*" : "") + " - " + kAppTitle);
}

ProjectContents Project::contents() {
  ProjectContents contents;
  for (const std::string_view value : values()) contents.values.emplace_back(value);
  contents.annex = captureAnnex(app_, kept_, record);
  return contents;
}

std::string Project::writeTo(const std::string& path) {
  const std::vector<std::string_view> records = values();
  const ProjectAnnex annex = captureAnnex(app_, kept_, record);
  const std::string bytes = projectFileBytes(records, &annex, revisions_);
  // read() applies the same limit, so a project too large to be opened again is refused before the
  // target is touched.
  std::string failure = static_cast<long long>(bytes.size()) > kMaxProjectBytes
                            ? tooLargeReason(kMaxProjectBytes)
                            : saveFile(path, bytes);
  // A failed save leaves path, snapshot and recent list as they were, so the project still counts
  // as changed.
  if (!failure.empty()) return failure;
  path_ = path;
  snapshot();
  updateCaption();
  remember(path);
  return {};
}

bool Project::isProjectFileName(const std::string& path) {
  // Needs at least one character before the extension: "a.prj" passes, ".prj" does not.
  const std::string name = fileNameOf(path);
  return name.size() > 4 && sameName(std::string_view(name).substr(name.size() - 4), ".prj");
}

ReadFailure Project::read(const std::string& path, ProjectCheck& check) const {
  FileRead file = readFile(path, kMaxProjectBytes);
  if (!file.bytes) return {.why = std::move(file.error)};
  check = readProjectFile(*file.bytes);
  // Tested before the values, so that a newer format gets its own message and not the one for a
  // file of another kind.
  if (check.newerFormat != 0)
    return {.why = "This project was saved by a newer KORMIST (project format " +
                   std::to_string(check.newerFormat) + "); this KORMIST reads format " +
                   std::to_string(kProjectFormat) + ". Nothing has been changed.",
            .whole = true};
  if (!check.values) return {.why = std::move(check.problem), .notOfKind = true};
  if (check.annex)
    if (std::string why = rehearseRestore(app_, *check.values, *check.annex); !why.empty())
      return {.why = std::move(why), .notOfKind = true};
  // A revision is only ever read, but what it names must be windows this program has.
  for (const ProjectRevision& revision : check.revisions)
    if (std::string why = rehearseRestore(app_, revision.contents.values, revision.contents.annex);
        !why.empty())
      return {.why = std::move(why), .notOfKind = true};
  return {};
}

// Reads a project without applying it to the windows. On failure contents stays untouched; a
// classic file yields an empty annex.
ReadFailure Project::readContents(const std::string& path, ProjectContents& contents) {
  ProjectCheck check;
  if (ReadFailure failure = read(path, check); !failure.why.empty()) return failure;
  contents = {.values = std::move(*check.values), .annex = check.annex.value_or(ProjectAnnex{})};
  return {};
}

ReadFailure Project::readFrom(const std::string& path) {
  std::optional<std::vector<std::string>> values;
  std::optional<ProjectAnnex> annex;
  std::vector<ProjectRevision> revisions;
  {
    ProjectCheck check;
    if (ReadFailure failure = read(path, check); !failure.why.empty()) return failure;
    values = std::move(check.values);
    annex = std::move(check.annex);
    revisions = std::move(check.revisions);
  }  // the file's bytes are let go before the windows take the texts
  // The last point at which the open can be called off, since nothing has been changed yet. It is
  // asked only for a file with an annex, because a classic file is applied without clearing the
  // windows.
  if (annex && beforeClearing && !beforeClearing()) return {.cancelled = true};
  settling_ = true;
  if (!annex) {
    apply(std::move(*values));
    snapshotRest();
  } else {
    // Must come before the restore, as it empties kept_ and the record.
    startAfresh();
    restoreWindows(app_, *values, *annex, kept_);
    std::vector<Decision> decisions;
    for (const DecisionTexts& texts : annex->decisions) decisions.push_back(decisionOf(texts));
    record.restore(std::move(decisions));
  }
  // The revisions are the file's: a classic file has none.
  revisions_ = std::move(revisions);
  revisionsChanged();
  // Has to follow record.restore, or the decisions just read would count as unsaved changes.
  if (annex) snapshot();
  settling_ = false;
  path_ = path;
  updateCaption();
  remember(path);
  return {};
}

// --- Recent projects --------------------------------------------------------------------

std::vector<std::string> Project::recent() const {
  std::vector<std::string> paths = app_.platform().settingList(kRecentKey);
  std::erase(paths, std::string());
  if (paths.size() > kRecentCount) paths.resize(kRecentCount);
  return paths;
}

void Project::dropRecent(int index) {
  std::vector<std::string> paths = recent();
  // The index may come from a list that has since become shorter.
  if (index < 0 || index >= static_cast<int>(paths.size())) return;
  paths.erase(paths.begin() + index);
  storeRecent(paths);
}

void Project::remember(const std::string& path) {
  std::vector<std::string> paths = recent();
  // Erasing first moves a known path to the front instead of listing it twice: a, b, c, d becomes
  // c, a, b, d for c, and e, a, b, c for a new e.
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
