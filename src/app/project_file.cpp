/*
 * Carries the five stage boxes and the 25 texts between the program's windows and the 30 records
 * of a project file. The table in projectRecords drives both directions, so a record's place there
 * is its place in the file. A save gathers the values first, creating hidden windows where it
 * must, and then formats them; a load is checked whole into ProjectValues before applyProject
 * touches a control. The main window's KeptTexts stands in for windows that are closed, while
 * projectState reads the same values without creating anything.
 */
#include "app/project_file.h"

#include "app/codepage.h"
#include "app/files.h"
#include "app/qmain.h"
#include "app/records.h"

namespace kormist {

// Entry i must hold number i + 1, with the stage records first: putProject and checkProject go by
// position, applyProject by number - 1. Moving an entry would change what existing files mean.
const std::vector<ProjectRecord>& projectRecords() {
  static const std::vector<ProjectRecord> table = {
      {1, "PROCSELN", "Check1"},  {2, "PROCSELN", "Check2"},  {3, "PROCSELN", "Check3"},
      {4, "PROCSELN", "Check4"},  {5, "PROCSELN", "Check5"},  {6, "fqdsr", "performtxt"},
      {7, "fqdsr", "mancondtxt"}, {8, "fqdsr", "safetytxt"},  {9, "adhsfn", "ctltxt"},
      {10, "adhsfn", "namtxt"},   {11, "adhsfn", "Text2"},    {12, "adhsfn", "Text3"},
      {13, "adhsfn", "Text4"},    {14, "adhsfn", "Text5"},    {15, "adhsfn", "Text6"},
      {16, "consfn", "ctltxt"},   {17, "consfn", "namtxt"},   {18, "MatSfn", "ctltxt"},
      {19, "MatSfn", "namtxt"},   {20, "fpfitctl", "ctltxt"}, {21, "fpfitctl", "rcdtxt"},
      {22, "fspctl", "ctltxt"},   {23, "fspctl", "rcdtxt"},   {24, "fappctl", "ctltxt"},
      {25, "fappctl", "rcdtxt"},  {26, "fqpcure", "ctltxt"},  {27, "fqpcure", "rcdtxt"},
      {28, "fbndctl", "bondctl"}, {29, "fbndctl", "bondrcd"}, {30, "fqpfinsp", "finctl"},
  };
  return table;
}

const forms::SharedText* KeptTexts::find(int record) const {
  const auto it = texts_.find(record);
  return it == texts_.end() ? nullptr : &it->second;
}

namespace {

// Goes through app.form, which makes a window that does not exist yet. Code that must leave the
// windows as they are uses app.find instead, as projectState does.
forms::Control* controlOf(forms::App& app, const ProjectRecord& record) {
  if (!app.knows(record.window)) return nullptr;
  forms::Form* form = app.form(record.window);
  return form == nullptr ? nullptr : form->control(record.control);
}

// The main window keeps the texts; without it (a program still at its splash) nothing is kept.
KeptTexts* keptTexts(forms::App& app) {
  auto* frame = dynamic_cast<MdiMain*>(app.find(MdiMain::kName));
  return frame == nullptr ? nullptr : &frame->keptTexts;
}

}  // namespace

// Keeps every text record of the window at once; a window outside the table, or one with stage
// records only, keeps nothing.
void confirmProjectTexts(forms::App& app, const forms::Form& window) {
  KeptTexts* kept = keptTexts(app);
  if (kept == nullptr) return;
  for (const ProjectRecord& record : projectRecords()) {
    if (record.number <= kStageRecords || !forms::sameName(record.window, window.name())) continue;
    if (const forms::Control* control = window.control(record.control))
      kept->keep(record.number, control->sharedText());
  }
}

std::vector<forms::SharedText> projectFileValues(forms::App& app) {
  const KeptTexts* kept = keptTexts(app);
  static const forms::SharedText kNone = forms::shareText({});
  std::vector<forms::SharedText> values;
  values.reserve(kProjectRecords);
  for (const ProjectRecord& record : projectRecords()) {
    if (record.number <= kStageRecords) {
      forms::Control* control = controlOf(app, record);
      // A missing stage box is written as 1, because an empty record would be refused when the
      // file is read back.
      values.push_back(forms::shareText(std::to_string(control != nullptr ? control->value() : 1)));
      continue;
    }
    // This has to be settled before controlOf runs, since that call would create the window and
    // its fresh text would replace the confirmed one.
    const forms::SharedText* closed = nullptr;
    if (kept != nullptr && app.knows(record.window) && app.find(record.window) == nullptr)
      closed = kept->find(record.number);
    if (closed != nullptr) {
      values.push_back(*closed);
      continue;
    }
    forms::Control* control = controlOf(app, record);
    values.push_back(control != nullptr ? control->sharedText() : kNone);
  }
  return values;
}

namespace {

// The records of the values, handed to put(std::string_view) piece by piece.
template <typename Put>
void putProject(const std::vector<forms::SharedText>& values, Put&& put) {
  // Stage values go out bare and texts quoted, which is the very difference checkProject insists
  // on. Each record ends with CR LF, the last included.
  for (size_t i = 0; i < values.size(); ++i) {
    if (static_cast<int>(i) < kStageRecords)
      put(*values[i]);
    else
      putQuoted(*values[i], put);
    put("\r\n");
  }
}

}  // namespace

std::string composeProject(forms::App& app) {
  const std::vector<forms::SharedText> values = projectFileValues(app);
  size_t room = 256;
  // The 4 covers two quotes and CR LF, the sixteenth is slack for what quoting adds: a text of 160
  // bytes reserves 160 + 10 + 4 = 174. A low estimate costs only a reallocation.
  for (const forms::SharedText& value : values) room += value->size() + value->size() / 16 + 4;
  std::string out;
  out.reserve(room);
  putProject(values, [&out](std::string_view piece) { out.append(piece); });
  return out;
}

std::string writeProjectFile(forms::App& app, const std::string& path) {
  const std::vector<forms::SharedText> values = projectFileValues(app);
  // These views point into the strings held by values, which therefore has to live until the write
  // has finished.
  std::vector<std::string_view> texts;
  for (const forms::SharedText& value : values) texts.emplace_back(*value);
  return writeFileFrom(path, [&](ByteSink& sink) {
    FileTextWriter writer(sink, texts);
    putProject(values, writer);
  });
}

ProjectState projectState(const forms::App& app) {
  // One shared pair serves all calls, so reading the stage boxes allocates no text.
  static const forms::SharedText kStageValues[] = {forms::shareText("0"), forms::shareText("1")};
  const auto* frame = dynamic_cast<const MdiMain*>(app.find(MdiMain::kName));
  ProjectState state;
  state.reserve(kProjectRecords);
  for (const ProjectRecord& record : projectRecords()) {
    const bool stage = record.number <= kStageRecords;
    const forms::Form* form = app.find(record.window);
    const forms::Control* control = form == nullptr ? nullptr : form->control(record.control);
    const forms::SharedText* closed = nullptr;
    // A kept text counts only while its window does not exist; a hidden window still answers for
    // itself.
    if (!stage && form == nullptr && frame != nullptr) closed = frame->keptTexts.find(record.number);
    if (control != nullptr)
      state.push_back(stage ? kStageValues[control->value() != 0 ? 1 : 0] : control->sharedText());
    else if (closed != nullptr)
      state.push_back(*closed);
    else
      state.push_back(nullptr);
  }
  return state;
}

bool storedInProject(const forms::Control& control) {
  // An element of a control array is not stored, even when its name and window match a record.
  if (control.index() != -1) return false;
  for (const ProjectRecord& record : projectRecords())
    if (forms::sameName(record.window, control.form().name()) &&
        forms::sameName(record.control, control.name()))
      return true;
  return false;
}

namespace {

// The earliest fault is the one reported: with record 3 malformed and a parse error at record 7,
// the message is about record 3.
ProjectCheck checkProject(Parsed parsed) {
  const size_t count = parsed.records.size();
  // Check the records read before the first fault; report the first bad one.
  for (size_t i = 0; i < count && i < kProjectRecords; ++i) {
    const Record& record = parsed.records[i];
    const std::string number = std::to_string(i + 1);
    if (record.size() != 1) return {std::nullopt, "record " + number + " holds more than one field"};
    const Field& field = record.front();
    // A stage must be a bare 0 or 1, so a quoted "1" is refused; a text must be quoted even when
    // it is empty.
    if (i < kStageRecords) {
      if (field.quoted || (field.value != "0" && field.value != "1"))
        return {std::nullopt, "record " + number + " is not 0 or 1"};
    } else if (!field.quoted) {
      return {std::nullopt, "record " + number + " is not a quoted text"};
    }
  }
  if (parsed.error && static_cast<int>(count) < kProjectRecords)
    return {std::nullopt, "record " + std::to_string(parsed.error->record) + ": " + parsed.error->reason};
  // A parse error that gets this far comes after 30 good records, so it counts as surplus content.
  // Twelve good records without an error give "it holds 12 records instead of 30".
  if (count != static_cast<size_t>(kProjectRecords) || parsed.error)
    return {std::nullopt, count < static_cast<size_t>(kProjectRecords)
                              ? "it holds " + std::to_string(count) + " records instead of 30"
                              : "it holds more than 30 records"};
  ProjectValues values;
  values.values.reserve(parsed.records.size());
  // Exactly 30 records remain here and each passed the one-field check, so front() exists and can
  // be moved from.
  for (Record& record : parsed.records) values.values.push_back(std::move(record.front().value));
  return {std::move(values), {}};
}

}  // namespace

ProjectCheck readProject(std::string_view text) { return checkProject(parseRecords(text)); }

ProjectCheck readProjectFile(std::string_view bytes) { return checkProject(parseFileRecords(bytes)); }

void applyProject(forms::App& app, ProjectValues project) {
  for (const ProjectRecord& record : projectRecords()) {
    // Expects the 30 values of a successful check; a shorter list makes at() throw after earlier
    // records have already been applied.
    std::string& value = project.values.at(static_cast<size_t>(record.number - 1));
    forms::Control* control = controlOf(app, record);
    if (control == nullptr) continue;
    if (record.number <= kStageRecords) {
      control->setValue(value == "1" ? 1 : 0);
      continue;
    }
    // The value is moved away here, so the text to keep is read back from the control below.
    control->setText(forms::shareText(std::move(value)));
    // Session windows hold their texts for good; the others keep what was read until
    // their own OK confirms something else.
    if (KeptTexts* kept = keptTexts(app); kept != nullptr && !control->form().isChild())
      kept->keep(record.number, control->sharedText());
  }
}

}  // namespace kormist
