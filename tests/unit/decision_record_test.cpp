// The decision record: which decisions a user's clicks and the boxes make, how a later
// answer supersedes an earlier one, and the CSV export read back by a strict reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "app/decision_recorder.h"
#include "app/qmain.h"
#include "app/startup.h"
#include "design/fqdsr.h"
#include "forms/app.h"
#include "io/record_export.h"
#include "io/savename.h"
#include "program.h"
#include "windows.h"

namespace kormist {
namespace {

// --- A strict reader of CSV as RFC 4180 has it ------------------------------------------

// The rows of a file that starts with the UTF-8 byte-order mark and ends every row with
// CR LF; a field is either plain (no comma, quote, CR or LF) or quoted, its quotes
// doubled. Anything else (a lone CR or LF, a quote inside a plain field, text after a
// closing quote, a missing last CR LF) is no CSV: nothing.
std::optional<std::vector<std::vector<std::string>>> readCsv(const std::string& bytes) {
  if (bytes.rfind("\xEF\xBB\xBF", 0) != 0) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  size_t at = 3;
  while (at < bytes.size()) {
    std::string field;
    if (bytes[at] == '"') {
      for (++at;; ++at) {
        if (at >= bytes.size()) return std::nullopt;
        if (bytes[at] == '"') {
          if (at + 1 < bytes.size() && bytes[at + 1] == '"') {
            field += '"';
            ++at;
            continue;
          }
          ++at;
          break;
        }
        field += bytes[at];
      }
    } else {
      while (at < bytes.size() && bytes[at] != ',' && bytes[at] != '\r') {
        if (bytes[at] == '"' || bytes[at] == '\n') return std::nullopt;
        field += bytes[at++];
      }
    }
    row.push_back(std::move(field));
    if (at < bytes.size() && bytes[at] == ',') {
      ++at;
      continue;
    }
    if (bytes.compare(at, 2, "\r\n") != 0) return std::nullopt;
    at += 2;
    rows.push_back(std::move(row));
    row.clear();
  }
  if (!row.empty()) return std::nullopt;
  return rows;
}

TEST(StrictCsv, RefusesWhatIsNoCsv) {
  EXPECT_TRUE(
      readCsv("\xEF\xBB\xBF"
              "a,\"b\r\n\"\"c\"\"\"\r\n"));
  for (const char* bad : {"a\r\n",
                          "\xEF\xBB\xBF"
                          "a",
                          "\xEF\xBB\xBF"
                          "a\n",
                          "\xEF\xBB\xBF"
                          "a\"b\r\n",
                          "\xEF\xBB\xBF"
                          "\"a\"b\r\n",
                          "\xEF\xBB\xBF"
                          "\"a\r\n"})
    EXPECT_FALSE(readCsv(bad)) << bad;
}

TEST(RecordCsv, ReadsBackFieldForFieldWhateverTheTexts) {
  const std::vector<RecordRow> rows{
      {1, "Process Selection", "Process Selection", "Final Inspection (cleared)", "", "2027-03-01 09:15",
       false},
      {2, "Cure", "The following methods are recommended:\r\n- Trained staff.", "Oven log, \"SPC\"",
       "line one\r\nline two\r\n", "2027-03-01 09:16", true},
      {3, "Cure", "=1+2", "-x", "@home \xE2\x89\xA4 \xCE\xB1\xCE\xB2 \xF0\x9F\x98\x80", "2027-03-01 09:17",
       false},
      {4, "Stage", "", "", "lone\rCR and lone\nLF, \"quoted\"", "", false},
  };
  const std::optional<std::vector<std::vector<std::string>>> read = readCsv(decisionRecordCsv(rows));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), rows.size() + 1);
  EXPECT_EQ((*read)[0],
            (std::vector<std::string>{"Stage", "Question", "Answer", "Advice", "Answered", "Status"}));
  for (size_t i = 0; i < rows.size(); ++i) {
    const RecordRow& r = rows[i];
    EXPECT_EQ((*read)[i + 1], (std::vector<std::string>{r.stage, r.question, r.answer, r.advice, r.answered,
                                                        r.superseded ? "superseded" : "current"}))
        << i;
  }
}

TEST(RecordCsv, AnEmptyRecordIsItsHeader) {
  EXPECT_EQ(decisionRecordCsv({}), "\xEF\xBB\xBFStage,Question,Answer,Advice,Answered,Status\r\n");
}

// --- Export names -------------------------------------------------------------------------

TEST(ExportName, AppendsTheExtensionUnlessTheNameEndsWithIt) {
  struct Case {
    const char* chosen;
    const char* written;
  } const cases[] = {
      {"QP-2027.001", "QP-2027.001.pdf"}, {"plan", "plan.pdf"},
      {"plan.pdf", "plan.pdf"},           {"plan.PDF", "plan.PDF"},
      {"plan.Pdf", "plan.Pdf"},           {"planpdf", "planpdf.pdf"},
      {"plan.txt", "plan.txt.pdf"},       {"a.b/plan", "a.b/plan.pdf"},
      {"a.pdf/plan", "a.pdf/plan.pdf"},   {"plan.", "plan..pdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(exportNameFor(c.chosen, "pdf"), c.written) << c.chosen;
  // Save Project and Save AS keep their own rule.
  EXPECT_EQ(saveNameFor("QP-2027.001", "prj"), "QP-2027.prj");
}

// --- Recording --------------------------------------------------------------------------

// Boxes are answered from `answers` (the default button once they run out), input boxes
// from `replies` (Cancel once they run out); the clock reads `clock`.
struct Desk : QuietDesk {
  std::vector<forms::MessageBox> boxes;
  std::vector<forms::Answer> answers;
  std::vector<std::optional<std::string>> replies;
  std::vector<forms::FileDialog> dialogs;
  std::vector<std::string> chosen;
  forms::LocalTime clock{2027, 3, 1, 9, 15};

  forms::Answer message(const forms::MessageBox& box) override {
    boxes.push_back(box);
    if (answers.empty()) return box.defaultButton;
    const forms::Answer a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  std::optional<std::string> input(const forms::InputBox&) override {
    if (replies.empty()) return std::nullopt;
    std::optional<std::string> r = replies.front();
    replies.erase(replies.begin());
    return r;
  }
  std::optional<std::string> fileDialog(const forms::FileDialog& dialog) override {
    dialogs.push_back(dialog);
    if (chosen.empty()) return std::nullopt;
    std::string path = chosen.front();
    chosen.erase(chosen.begin());
    return path;
  }
  forms::LocalTime now() const override { return clock; }
};

struct Program : PastTheSplash<Desk> {
  const DecisionRecord& record() { return app.form<MdiMain>().project.record; }
};

TEST(DecisionRecorder, AClickAndTheQuestionItBringsUpAreTwoRowsWithTheirAdvice) {
  Program p;
  p.desk.answers = {forms::Answer::No};  // keep the stage
  auto& selection = *p.app.form("PROCSELN");
  p.app.userClick(*selection.control("Check2"));
  const std::vector<Decision>& d = p.record().decisions();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].stage, "Process Selection");
  EXPECT_EQ(d[0].question, "Process Selection");
  EXPECT_EQ(d[0].answer, "Surface Preparation (cleared)");
  EXPECT_EQ(d[0].answered, "2027-03-01 09:15");
  // The box's text without its leading blank; its title is not the question.
  EXPECT_EQ(d[1].stage, "Process Selection");
  EXPECT_EQ(d[1].question.rfind("If joints in this application bear a heavy load", 0), 0u) << d[1].question;
  EXPECT_TRUE(d[1].question.ends_with("continue without the surface treatment session?")) << d[1].question;
  EXPECT_EQ(d[1].answer, "No");
  // No kept the stage by setting the box again: the program's doing, no decision.
  EXPECT_EQ(selection.control("Check2")->value(), 1);
}

TEST(DecisionRecorder, ALaterAnswerOfTheSameControlSupersedesTheEarlierOne) {
  Program p;
  Fqdsr& review = p.app.show<Fqdsr>();
  p.app.userClick(review.no);
  p.desk.clock.minute = 30;
  p.app.userClick(review.yes);
  p.app.userClick(review.no);
  const DecisionRecord& r = p.record();
  ASSERT_EQ(r.decisions().size(), 3u);
  EXPECT_EQ(r.decisions()[0].question,
            "Do the specifications conform to;    A- Customer's requirements            "
            "B- Production line requirements       C- Health & safety requirements      "
            "D- Design change specifications        E- Service and maintenance team           "
            "requirements.");
  EXPECT_EQ(r.decisions()[0].advice,
            " Resolve with the concerned body or define a new set of specification(s).");
  EXPECT_EQ(r.decisions()[1].answered, "2027-03-01 09:30");
  EXPECT_EQ(r.status(0), "superseded");
  EXPECT_EQ(r.status(1), "current");
  EXPECT_EQ(r.status(2), "current");
  // A click on the option already selected decides nothing.
  p.app.userClick(review.no);
  EXPECT_EQ(r.decisions().size(), 3u);
}

TEST(DecisionRecorder, InformationBoxesBeforeAnyDecisionOfTheActAreNobodysAdvice) {
  Program p;
  auto& selection = *p.app.form("PROCSELN");
  p.app.userClick(*selection.control("Command1"));  // OK: a notice, then Specification Review
  EXPECT_TRUE(p.record().decisions().empty());
  EXPECT_FALSE(p.desk.boxes.empty());
}

TEST(DecisionRecorder, TheRecordsExportsProposeTheProjectsNameInADialogOfTheirOwn) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("kormist-record-" + std::to_string(::getpid()));
  fs::create_directories(folder / "work.v2");
  Program p;
  MdiMain& main = p.app.form<MdiMain>();
  // Without a project file, nothing.
  p.app.userChoose(main.mnurecordcsv);
  ASSERT_EQ(p.desk.dialogs.size(), 1u);
  EXPECT_EQ(p.desk.dialogs[0].fileName, "");
  EXPECT_EQ(p.desk.dialogs[0].filter, "CSV Files (*.csv)| *.csv");
  const std::string project = (folder / "work.v2" / "plan").string();
  p.desk.chosen = {project};
  p.app.userChoose(main.mnusave);
  ASSERT_EQ(main.project.path(), project + ".prj");
  // With one, its name without the extension, every time; the project's dialog keeps
  // the name chosen in it.
  p.desk.chosen = {(folder / "elsewhere").string()};
  p.app.userChoose(main.mnurecordhtml);
  EXPECT_EQ(p.desk.dialogs.back().fileName, project);
  EXPECT_TRUE(fs::exists(folder / "elsewhere.html"));
  p.app.userChoose(main.mnurecordcsv);
  EXPECT_EQ(p.desk.dialogs.back().fileName, project);
  EXPECT_EQ(p.desk.dialogs.back().filter, "CSV Files (*.csv)| *.csv");
  p.app.userChoose(main.mnuopen);
  EXPECT_EQ(p.desk.dialogs.back().fileName, project);
  EXPECT_EQ(p.desk.dialogs.back().mode, forms::FileDialog::Mode::Open);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace kormist
