// The file commands that serve every document and export, tried once on each: the project's
// Save Project, the plan's Save AS, its three document exports, its table of operations
// and the decision record's two exports take one road (dialog, naming rule, overwrite
// question, write, report or warning), each with its own texts; and the documents asked
// about before the program ends, in their stated order.
#include "forms/document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "app/qmain.h"
#include "app/startup.h"
#include "design/fqdsr.h"
#include "forms/app.h"
#include "io/files.h"
#include "plan/fquplan.h"
#include "windows.h"

namespace kormist {
namespace {

namespace fs = std::filesystem;
using forms::Answer;
using forms::Buttons;
using forms::Icon;

// Boxes are answered from `answers` in turn (the default button once they run out), file
// dialogs from `chosen` (cancelled once it runs out); both are recorded. The document
// writers write the document's title.
struct Desk : QuietDesk {
  std::vector<forms::MessageBox> boxes;
  std::vector<forms::FileDialog> dialogs;
  std::deque<Answer> answers;
  std::deque<std::string> chosen;

  Answer message(const forms::MessageBox& box) override {
    boxes.push_back(box);
    if (answers.empty()) return box.defaultButton;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> fileDialog(const forms::FileDialog& dialog) override {
    dialogs.push_back(dialog);
    if (chosen.empty()) return std::nullopt;
    std::string path = chosen.front();
    chosen.pop_front();
    return path;
  }
  std::string writeDocument(const std::string& path, forms::DocumentFormat,
                            const forms::TextDocument& document) override {
    return saveFile(path, "document " + document.title);
  }
};

// The program past its splash, in a folder of its own (the plan writes quality.dat there).
struct Program {
  Desk desk;
  forms::App app{desk};
  fs::path folder = fs::temp_directory_path() / ("kormist-document-" + std::to_string(::getpid()));
  fs::path before = fs::current_path();

  explicit Program(bool pastTheSplash = true) {
    fs::create_directories(folder);
    fs::current_path(folder);
    installWindows(app);
    if (!pastTheSplash) return;
    app.start(kFirstWindow);
    app.userClick(app.form<Startup>().Command2);
  }
  ~Program() {
    fs::current_path(before);
    fs::remove_all(folder);
  }
  MdiMain& main() { return app.form<MdiMain>(); }
  Fquplan& plan() {
    app.userChoose(main().plnfrmt);
    return app.form<Fquplan>();
  }
};

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// --- Save As and the exports ------------------------------------------------------------

struct SaveCase {
  const char* what;
  forms::MenuItem& (*item)(Program&);  // the command, with its window up
  const char* filter;
  const char* extension;
  const char* written;  // the report, up to the path
  const char* writtenTitle;
  Icon writtenIcon;
  const char* notWritten;  // the warning, up to the path
  const char* starts;      // the file's first bytes
  // What the chosen name "out.old.name" becomes: a document's Save As cuts it at its
  // first dot, an export appends its extension.
  const char* fromDottedName;
  // The record's exports propose the project's name (none here) every time; the others
  // start with the name chosen last.
  bool proposesProjectName = false;
};

class SaveAs : public ::testing::TestWithParam<SaveCase> {};

const char* const kProjectWritten = "File successfully saved as ";
const char* const kPlanWritten = "File Successfully saved as ";
const char* const kPlanExported = "The quality plan could not be exported as ";
const char* const kRecordExported = "The decision record could not be exported as ";

INSTANTIATE_TEST_SUITE_P(
    EveryDocumentAndExport, SaveAs,
    ::testing::Values(
        SaveCase{"SaveProject", [](Program& p) -> forms::MenuItem& { return p.main().mnusave; },
                 "Text Files (*.prj)| *.prj", "prj", kProjectWritten, "File Saved", Icon::None,
                 "The project could not be saved as ", "1\r\n1\r\n1\r\n1\r\n1\r\n\"", "out.prj"},
        SaveCase{"PlanSaveAs", [](Program& p) -> forms::MenuItem& { return p.plan().mnusaveas; },
                 "Text Files (*.txt)| *.txt", "txt", kPlanWritten, "File saved", Icon::Information,
                 "The quality plan could not be saved as ",
                 "\r\n\r\n Quality Plan/Inspection Checklist No.:", "out.txt"},
        SaveCase{"ExportPdf", [](Program& p) -> forms::MenuItem& { return p.plan().mnuexportpdf; },
                 "PDF Documents (*.pdf)| *.pdf", "pdf", kPlanWritten, "File saved", Icon::Information,
                 kPlanExported, "document Quality Plan", "out.old.name.pdf"},
        SaveCase{"ExportOdt", [](Program& p) -> forms::MenuItem& { return p.plan().mnuexportodt; },
                 "ODF Text Documents (*.odt)| *.odt", "odt", kPlanWritten, "File saved", Icon::Information,
                 kPlanExported, "document Quality Plan", "out.old.name.odt"},
        SaveCase{"ExportHtml", [](Program& p) -> forms::MenuItem& { return p.plan().mnuexporthtml; },
                 "HTML Documents (*.html)| *.html", "html", kPlanWritten, "File saved", Icon::Information,
                 kPlanExported, "document Quality Plan", "out.old.name.html"},
        SaveCase{"ExportCsv", [](Program& p) -> forms::MenuItem& { return p.plan().mnuexportcsv; },
                 "CSV Files (*.csv)| *.csv", "csv", kPlanWritten, "File saved", Icon::Information,
                 "The table of operations could not be exported as ", "\xEF\xBB\xBFOperation,Control Doc.,",
                 "out.old.name.csv"},
        SaveCase{"ExportRecordHtml", [](Program& p) -> forms::MenuItem& { return p.main().mnurecordhtml; },
                 "HTML Documents (*.html)| *.html", "html", kPlanWritten, "File saved", Icon::Information,
                 kRecordExported, "<!DOCTYPE html>\n<html lang=\"en\">", "out.old.name.html", true},
        SaveCase{"ExportRecordCsv", [](Program& p) -> forms::MenuItem& { return p.main().mnurecordcsv; },
                 "CSV Files (*.csv)| *.csv", "csv", kPlanWritten, "File saved", Icon::Information,
                 kRecordExported, "\xEF\xBB\xBFStage,Question,Answer,Advice,Answered,Status\r\n",
                 "out.old.name.csv", true}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.what; });

TEST_P(SaveAs, TakesTheOneRoadWithItsOwnTexts) {
  const SaveCase& c = GetParam();
  Program p;
  forms::MenuItem& item = c.item(p);
  Desk& desk = p.desk;
  const std::string name = std::string("out.") + c.extension;

  // Cancelled: nothing written, nothing said.
  p.app.userChoose(item);
  ASSERT_EQ(desk.dialogs.size(), 1u);
  EXPECT_EQ(desk.dialogs[0].mode, forms::FileDialog::Mode::Save);
  EXPECT_EQ(desk.dialogs[0].filter, c.filter);
  EXPECT_EQ(desk.dialogs[0].filterIndex, 1);
  EXPECT_TRUE(desk.boxes.empty());
  EXPECT_FALSE(fileExists(name));

  // The save-name rule, then the report.
  desk.chosen = {"out.old.name"};
  p.app.userChoose(item);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, std::string(c.written) + c.fromDottedName);
  EXPECT_EQ(contents(c.fromDottedName).rfind(c.starts, 0), 0u) << contents(c.fromDottedName).substr(0, 80);
  fs::remove(c.fromDottedName);
  desk.boxes.clear();
  desk.chosen = {"out"};
  p.app.userChoose(item);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, c.written + name);
  EXPECT_EQ(desk.boxes[0].title, c.writtenTitle);
  EXPECT_EQ(desk.boxes[0].icon, c.writtenIcon);
  EXPECT_EQ(desk.boxes[0].buttons, Buttons::Ok);
  EXPECT_EQ(contents(name).rfind(c.starts, 0), 0u) << contents(name).substr(0, 80);

  // An existing file: the question first; Cancel keeps it, OK replaces it.
  std::ofstream(name, std::ios::binary) << "old";
  desk.boxes.clear();
  desk.chosen = {"out", "out"};
  desk.answers = {Answer::Cancel};
  p.app.userChoose(item);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, "File already exists. Do you want it to be overwritten?");
  EXPECT_EQ(desk.boxes[0].title, "Save File");
  EXPECT_EQ(desk.boxes[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(desk.boxes[0].icon, Icon::Question);
  EXPECT_EQ(contents(name), "old");
  EXPECT_EQ(desk.dialogs.back().fileName, c.proposesProjectName ? "" : "out");
  desk.answers = {Answer::Ok};
  p.app.userChoose(item);
  ASSERT_EQ(desk.boxes.size(), 3u);
  EXPECT_EQ(desk.boxes[1].title, "Save File");
  EXPECT_EQ(desk.boxes[2].text, c.written + name);
  EXPECT_EQ(contents(name).rfind(c.starts, 0), 0u);

  // A write that fails: the warning, no report. What the path holds is not read as the
  // warning's own placeholders.
  desk.boxes.clear();
  desk.chosen = {"no {why} folder/out"};
  p.app.userChoose(item);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, std::string(c.notWritten) + "no {why} folder/" + name +
                                    ": No such file or directory. No file has been changed.");
  EXPECT_EQ(desk.boxes[0].title, "KORMIST");
  EXPECT_EQ(desk.boxes[0].icon, Icon::Warning);
}

// --- Before the program ends --------------------------------------------------------------

struct EndCase {
  const char* what;
  void (*change)(Program&);
  const char* question;
  const char* filter;
  const char* saved;  // the file Yes saves
};

class BeforeTheEnd : public ::testing::TestWithParam<EndCase> {};

INSTANTIATE_TEST_SUITE_P(
    EveryDocument, BeforeTheEnd,
    ::testing::Values(EndCase{"Project", [](Program& p) { p.app.form<Fqdsr>().performtxt.setText("5 kN"); },
                              "Data has changed. Do you wish to save it?", "Text Files (*.prj)| *.prj",
                              "kept.prj"},
                      EndCase{"Plan",
                              [](Program& p) {
                                Fquplan& plan = p.plan();
                                plan.Text1.setText(plan.Text1.text() + "checked");
                                p.app.userChoose(plan.mnuexit);
                              },
                              "The quality plan has been edited and not saved. Do you wish to save it?",
                              "Text Files (*.txt)| *.txt", "kept.txt"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.what; });

TEST_P(BeforeTheEnd, CancelStaysAndYesGoesOnOnlyOnceSaved) {
  const EndCase& c = GetParam();
  Program p;
  c.change(p);
  Desk& desk = p.desk;

  desk.answers = {Answer::Cancel};
  p.app.userChoose(p.main().mnuext);
  ASSERT_EQ(desk.boxes.size(), 1u);
  EXPECT_EQ(desk.boxes[0].text, c.question);
  EXPECT_EQ(desk.boxes[0].title, "Warning");
  EXPECT_EQ(desk.boxes[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(desk.boxes[0].icon, Icon::Warning);
  EXPECT_EQ(desk.boxes[0].defaultButton, Answer::Yes);
  EXPECT_TRUE(desk.dialogs.empty());
  EXPECT_FALSE(p.app.ended());

  // Yes whose dialog is cancelled: still here.
  desk.answers = {Answer::Yes};
  p.app.userChoose(p.main().mnuext);
  ASSERT_EQ(desk.dialogs.size(), 1u);
  EXPECT_EQ(desk.dialogs[0].filter, c.filter);
  EXPECT_FALSE(p.app.ended());

  // Yes, saved: the program ends.
  desk.boxes.clear();
  desk.answers = {Answer::Yes};
  desk.chosen = {"kept"};
  p.app.userChoose(p.main().mnuext);
  EXPECT_TRUE(p.app.ended());
  EXPECT_TRUE(fileExists(c.saved));
  ASSERT_EQ(desk.boxes.size(), 2u);
  EXPECT_NE(desk.boxes[1].text.find("saved as " + std::string(c.saved)), std::string::npos)
      << desk.boxes[1].text;
}

// The plan window made before the main window exists still waits its turn after the project.
TEST(DocumentsBeforeTheEnd, TheProjectIsAskedAboutBeforeThePlanWhicheverWindowCameFirst) {
  Program p(false);
  Fquplan& plan = p.app.form<Fquplan>();
  MdiMain& main = p.main();
  const std::vector<forms::Form*> made = p.app.forms();
  ASSERT_LT(std::find(made.begin(), made.end(), &plan), std::find(made.begin(), made.end(), &main));
  plan.Text1.setText("edited");
  p.app.form<Fqdsr>().performtxt.setText("5 kN");
  p.desk.answers = {Answer::No, Answer::No};
  EXPECT_TRUE(p.app.saveWorkBeforeEnd());
  ASSERT_EQ(p.desk.boxes.size(), 2u);
  EXPECT_EQ(p.desk.boxes[0].text, "Data has changed. Do you wish to save it?");
  EXPECT_EQ(p.desk.boxes[1].text, "The quality plan has been edited and not saved. Do you wish to save it?");
  // A plan window closed has let its text go: it asks nothing any more.
  p.desk.boxes.clear();
  p.app.destroy(plan);
  p.desk.answers = {Answer::No};
  EXPECT_TRUE(p.app.saveWorkBeforeEnd());
  EXPECT_EQ(p.desk.boxes.size(), 1u);
}

}  // namespace
}  // namespace kormist
