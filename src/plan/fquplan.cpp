#include "plan/fquplan.h"

#include <unistd.h>

#include "app/procseln.h"
#include "app/qmain.h"
#include "app/session.h"
#include "io/files.h"
#include "io/plan_file.h"
#include "plan/fdocctl.h"
#include "plan/revisions.h"
#include "windows.h"

namespace kormist {

using namespace forms;

QualityTexts collectQualityTexts(App& app) {
  // Every window is made first, so that no window's load changes a text once taken.
  std::array<const Control*, kQualityFields> controls{};
  for (const QualityField& f : qualityFields())
    if (f.source) controls[static_cast<size_t>(f.number - 1)] = f.source->get(app);
  QualityTexts texts;
  for (size_t i = 0; i < texts.size(); ++i)
    if (controls[i] != nullptr) texts[i] = controls[i]->text();
  return texts;
}

namespace {

std::string currentFolder() {
  std::string buffer(4096, '\0');
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
  // Going through c_str cuts the string at the terminating null, so the result has the length of
  // the path and not of the 4096-byte buffer. A path that does not fit makes getcwd fail and gives
  // "." instead.
  return buffer.c_str();
}

}  // namespace

Fquplan::Fquplan(App& application) : Form(application, kName, FormKind::Plan) {
  declare({.caption = "Quality Plan Format", .at = {1950, 2610, 10695, 6555}, .back = colour::grey});
  Label1.declare({.at = {0, 0, 10455, 375},
                  .caption = "QUALITY PLAN",
                  .back = colour::white,
                  .font = Font{"MS Sans Serif", 13.5, true, false, true},
                  .align = Align::Center,
                  .tab = 1});
  // The plan's table lines up its columns at tab stops, so Tab types a tab here.
  Text1.declare({.at = {0, 360, 10695, 6135},
                 .font = courierNew(9.75, true),
                 .multiLine = true,
                 .vScroll = true,
                 .tab = 0,
                 .tabStopChars = 8,
                 .typesTab = true});
  mnusaveas.onClick = [this] { mnusaveas_Click(); };
  mnuexit.onClick = [this] { mnuexit_Click(); };
  mnuext.onClick = [this] { mnuext_Click(); };
  mnuexportpdf.onClick = [this] { mnuexportpdf_Click(); };
  mnuexportodt.onClick = [this] { mnuexportodt_Click(); };
  mnuexporthtml.onClick = [this] { mnuexporthtml_Click(); };
  mnuexportcsv.onClick = [this] { mnuexportcsv_Click(); };
  mnuprint.onClick = [this] { mnuprint_Click(); };
  mnufind.onClick = [this] { mnufind_Click(); };
  app().keepBeforeEnd(kPlanAskedBeforeEnd, plan, files_);
}

Fquplan::~Fquplan() { app().forgetBeforeEnd(plan); }

// Composing the plan from the texts just written to the quality data file. Every text
// reads back from that file exactly as it was written, so the plan is what the file
// holds, and an old file left in the folder is never mistaken for this project's. The
// values are kept for the table of operations that the plan exports.
void Fquplan::load() {
  const QualityTexts texts = collectQualityTexts(app());
  const std::string failure = saveFile(kQualityDataFile, qualityDataBytes(texts));
  if (!failure.empty())
    files_.warn(std::string("The quality data file ") + kQualityDataFile + " could not be written in " +
                currentFolder() + ": " + failure + ".");
  for (size_t i = 0; i < texts.size(); ++i) values_[i] = texts[i];

  stages_ = {
      .prefitting = stageSelected(app(), Stage::Prefitting),
      .surfacePreparation = stageSelected(app(), Stage::SurfacePreparation),
      .cure = stageSelected(app(), Stage::Cure),
      .finalInspection = stageSelected(app(), Stage::FinalInspection),
      .storageAndService = stageSelected(app(), Stage::StorageAndService),
  };
  Text1.setText(composePlan(textsOf(values_), stages_));
  plan.composed();
  CMDLOG1.fileName.clear();
}

// --- What the plan keeps in the project file ------------------------------------------------

namespace {

constexpr const char* kValuePrefix = "quality data ";
constexpr const char* kStages = "stages";
constexpr const char* kPlanSaved = "edited plan saved";

std::string stageDigits(const StageSelection& s) {
  std::string digits;
  for (const bool selected :
       {s.prefitting, s.surfacePreparation, s.cure, s.finalInspection, s.storageAndService})
    digits += selected ? '1' : '0';
  return digits;
}

}  // namespace

// The values that are not empty, the stages, and the text only where it is not the plan
// as composed.
Form::OwnState Fquplan::ownState() const {
  OwnState state;
  for (size_t i = 0; i < values_.size(); ++i)
    if (!values_[i].empty()) state.emplace_back(kValuePrefix + std::to_string(i + 1), values_[i]);
  state.emplace_back(kStages, stageDigits(stages_));
  if (Text1.text() != composePlan(textsOf(values_), stages_)) {
    state.emplace_back(kEditedPlanState, Text1.text());
    state.emplace_back(kPlanSaved, plan.changed() ? "0" : "1");
  }
  return state;
}

std::string Fquplan::restoreOwnState(const OwnState& state, size_t& fault) {
  QualityValues values;
  std::optional<StageSelection> stages;
  const std::string* edited = nullptr;
  bool saved = false;
  for (size_t i = 0; i < state.size(); ++i) {
    const auto& [name, value] = state[i];
    fault = i;
    if (name.starts_with(kValuePrefix)) {
      const std::string number = name.substr(std::string_view(kValuePrefix).size());
      size_t field = 0;
      for (const char c : number)
        field = c >= '0' && c <= '9' && field < 1000 ? field * 10 + (c - '0') : 1000;
      if (number.empty() || number[0] == '0' || field < 1 || field > values.size())
        return "the plan has no " + name;
      values[field - 1] = value;
    } else if (name == kStages) {
      if (value.size() != 5 || value.find_first_not_of("01") != std::string::npos)
        return "the plan's stages are not five digits 0 or 1";
      stages =
          StageSelection{value[0] == '1', value[1] == '1', value[2] == '1', value[3] == '1', value[4] == '1'};
    } else if (name == kEditedPlanState) {
      edited = &value;
    } else if (name == kPlanSaved) {
      if (value != "0" && value != "1") return "whether the plan was saved is not 0 or 1";
      saved = value == "1";
    } else {
      return "the plan keeps no \"" + name.substr(0, 40) + "\"";
    }
  }
  fault = state.size();
  if (!stages) return "the plan's stages are missing";
  values_ = std::move(values);
  stages_ = *stages;
  Text1.setText(composePlan(textsOf(values_), stages_));
  plan.composed();
  if (edited != nullptr) {
    Text1.setText(*edited);
    if (saved) plan.composed();
  }
  return {};
}

// --- The plan as a document ----------------------------------------------------------------

namespace {

// What Save AS and every export report once the file is written.
const MessageBox kWritten{
    .text = "File Successfully saved as {path}", .title = "File saved", .icon = Icon::Information};

}  // namespace

FileKind exportKind(const std::string& what, const char* filter, const char* extension) {
  return {.filter = filter,
          .extension = extension,
          .notWritten = "The " + what + " could not be exported as {path}: {why}. No file has been changed.",
          .written = kWritten,
          .naming = FileKind::Naming::Export};
}

const DocumentTexts& PlanDocument::texts() const {
  static const DocumentTexts texts{
      .file = {.filter = "Text Files (*.txt)| *.txt",
               .extension = "txt",
               .notWritten =
                   "The quality plan could not be saved as {path}: {why}. No file has been changed.",
               .written = kWritten},
      .saveFirst = {.text = "The quality plan has been edited and not saved. Do you wish to save it?",
                    .title = "Warning",
                    .buttons = Buttons::YesNoCancel,
                    .icon = Icon::Warning,
                    .defaultButton = Answer::Yes},
  };
  return texts;
}

// A plan window the user has closed has let its text go.
bool PlanDocument::changed() const { return !window_.destroyed() && window_.Text1.text() != saved_; }

std::string PlanDocument::writeTo(const std::string& path) {
  std::string failure = saveFile(path, planFileBytes(window_.Text1.text()));
  if (!failure.empty()) return failure;
  path_ = path;
  saved_ = window_.Text1.text();
  return {};
}

void PlanDocument::composed() { saved_ = window_.Text1.text(); }

void Fquplan::mnusaveas_Click() { files_.save(plan); }

// --- Exports: Save AS's road with other writers ----------------------------------------------

// The plan as shown under its title block, its pages headed by the plan's number as
// composed, its revision and status; a draft is marked as one on every page.
TextDocument Fquplan::textDocument() const {
  const Decl& look = Text1.look();
  const DocumentControl control = documentControlOf(app());
  const std::vector<std::pair<std::string, std::string>> description = {
      {"Quality Plan/Inspection Checklist No.", values_[0]},
      {"Adhesive Bonding Application", values_[1]},
      {"Inspecting Authority", values_[2]}};
  return {.title = "Quality Plan",
          .titleBlock = planTitleBlock(description, control),
          .text = Text1.text(),
          .closing = revisionHistoryBlock(app().form<MdiMain>().project.revisions()),
          .font = look.font.value_or(this->look().font),
          .tabStopChars = look.tabStopChars,
          .header = "Quality Plan" + (values_[0].empty() ? "" : " " + values_[0]) + " - Revision " +
                    control.revision + " - " + control.status(),
          .mark = control.approved ? "" : "DRAFT"};
}

// The export dialogs propose the plan's number and revision, in the folder last chosen,
// unless the user chose a name of their own in the dialog since.
void Fquplan::proposeExportName() {
  const std::string& now = CMDLOG1.fileName;
  const size_t slash = now.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : now.substr(0, slash + 1);
  std::string name = now.substr(folder.size());
  if (const size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  if (!now.empty() && name != proposed_ && now.substr(folder.size()) != proposed_) return;
  proposed_ = planExportName(values_[0], documentControlOf(app()));
  CMDLOG1.fileName = folder + proposed_;
}

void Fquplan::exportPlan(DocumentFormat format) {
  static const FileKind pdf = exportKind("quality plan", "PDF Documents (*.pdf)| *.pdf", "pdf");
  static const FileKind odt = exportKind("quality plan", "ODF Text Documents (*.odt)| *.odt", "odt");
  static const FileKind html = exportKind("quality plan", "HTML Documents (*.html)| *.html", "html");
  proposeExportName();
  files_.saveAs(
      format == DocumentFormat::Pdf   ? pdf
      : format == DocumentFormat::Odt ? odt
                                      : html,
      [&](const std::string& path) { return app().platform().writeDocument(path, format, textDocument()); });
}

void Fquplan::mnuexportpdf_Click() { exportPlan(DocumentFormat::Pdf); }

void Fquplan::mnuexportodt_Click() { exportPlan(DocumentFormat::Odt); }

void Fquplan::mnuexporthtml_Click() { exportPlan(DocumentFormat::Html); }

// The table of operations of the plan as composed: the user's edits of the plan's text
// are not in it.
void Fquplan::mnuexportcsv_Click() {
  static const FileKind csv = exportKind("table of operations", "CSV Files (*.csv)| *.csv", "csv");
  files_.saveAs(csv, [this](const std::string& path) {
    return saveFile(path, operationsTableCsv(textsOf(values_), stages_));
  });
}

void Fquplan::mnufind_Click() { app().platform().showFindBar(Text1); }

void Fquplan::mnuprint_Click() {
  const PrintResult result = app().platform().printDocument(textDocument());
  if (result.status == PrintResult::Status::Failed)
    files_.warn("The quality plan could not be printed: " + result.failure + ".");
}

// Does not ask about unsaved edits; that question belongs to saveBeforeEnd.
void Fquplan::mnuexit_Click() { app().show<Procseln>(); }

// The main window's Exit, with its questions: the project's changes first, then this plan.
void Fquplan::mnuext_Click() { app().form<MdiMain>().mnuext_Click(); }

}  // namespace kormist
