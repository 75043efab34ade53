// The plan exported by the real Qt writers, offscreen: the Quality Plan Format window's
// Export items write a PDF whose text is the plan as shown, columns included, and an ODF
// text document holding it in the plan's fixed-pitch font. Only the dialogs are
// answered by the test; the writing is the view's own.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "../german_messages.h"
#include "app/procseln.h"
#include "app/qmain.h"
#include "forms/app.h"
#include "plan/fdocctl.h"
#include "plan/fquplan.h"
#include "plan/revisions.h"
#include "qt/view.h"
#include "windows.h"

using namespace forms;

namespace {

// The view with its dialogs answered: the save dialog chooses `chosen`, message boxes
// are kept and answered OK.
class AnsweredView : public kormist::view::View {
 public:
  std::string chosen;
  std::vector<MessageBox> messages;

  Answer message(const MessageBox& box) override {
    messages.push_back(box);
    return Answer::Ok;
  }
  std::optional<std::string> fileDialog(const FileDialog& dialog) override {
    proposed.push_back(dialog.fileName);
    return chosen;
  }
  std::vector<std::string> proposed;  // the name each file dialog started with
};

// A program's output, or a failure naming it.
QString run(const QString& program, const QStringList& arguments, bool* ok) {
  QProcess process;
  process.start(program, arguments);
  *ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
  if (!*ok) qWarning() << program << arguments << process.readAllStandardError();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class DocumentsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<AnsweredView> view;
  std::unique_ptr<App> app;
  kormist::Fquplan* plan = nullptr;

  QTemporaryDir locales;  // en_US.UTF-8, made for the paper tests
  bool haveLetterLocale = false;

  // Prints the plan through the print dialog, answered with printing to the file at path;
  // false when the dialog did not come up as expected.
  bool printTo(const QString& path) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      // Without a printer the dialog offers printing to a file: the user names the file.
      auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      if (file == nullptr) return;
      file->setText(path);
      answered = true;
      dialog->accept();
    });
    view->messages.clear();
    app->userChoose(*plan->menuItem("mnuprint"));
    return answered;
  }

  // The plan's pages as a PDF at path, exported or printed to the file.
  bool pagesTo(bool printed, const QString& path) {
    if (printed) return printTo(path);
    exportAs("mnuexportpdf", QFileInfo(path).fileName());
    return !view->messages.empty() && view->messages.back().title == "File saved";
  }

  // Exports the plan to `name` in the folder through the window's menu item.
  QString exportAs(const char* item, const QString& name) {
    view->chosen = folder.filePath(name).toStdString();
    view->messages.clear();
    MenuItem* menu = plan->menuItem(item);
    if (menu == nullptr) return {};
    app->userChoose(*menu);
    return folder.filePath(name);
  }

 private slots:
  void initTestCase() {
    QVERIFY(locales.isValid());
    // The paper of en_US is Letter; the machine may lack the locale, so it is made here.
    QProcess make;
    make.start("localedef", {"-i", "en_US", "-f", "UTF-8", locales.filePath("en_US.UTF-8")});
    haveLetterLocale = make.waitForFinished(60000) && QFile::exists(locales.filePath("en_US.UTF-8/LC_PAPER"));
  }

  void init() {
    QVERIFY(folder.isValid());
    QDir::setCurrent(folder.path());  // quality.dat goes here
    view = std::make_unique<AnsweredView>();
    view->setQuitOnEnd(false);
    app = std::make_unique<App>(*view);
    view->attach(*app);
    kormist::installWindows(*app);
    app->start(kormist::kFirstWindow);
    app->userClick(*app->find("startup")->control("Command2"));
    auto* selection = static_cast<kormist::Procseln*>(app->find("PROCSELN"));
    QVERIFY(selection != nullptr);
    app->userType(selection->Text1, "QP/IC-0042", true);
    app->userType(selection->Text2, "Bonded door panel", true);
    app->show("fquplan");
    plan = static_cast<kormist::Fquplan*>(app->find("fquplan"));
    QVERIFY(plan != nullptr);
    // The user's own line goes out with the plan.
    app->userEdited(plan->Text1, plan->Text1.text() + "Checked by:\tJ. Smith & Sons");
  }

  void cleanup() {
    app.reset();
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void thePdfHoldsThePlanInItsColumns() {
    const QString path = exportAs("mnuexportpdf", "plan");
    QCOMPARE(view->messages.size(), size_t{1});
    QCOMPARE(view->messages[0].text,
             "File Successfully saved as " + folder.filePath("plan.pdf").toStdString());
    QVERIFY(QFile::exists(path + ".pdf"));
    bool ok = false;
    const QString text = run("pdftotext", {"-layout", path + ".pdf", "-"}, &ok);
    QVERIFY(ok);
    // pdftotext sets out the columns by their places on the page, in blanks of its own.
    for (const char* shown : {R"(Quality Plan/Inspection Checklist No\.: +QP/IC-0042\n)",
                              R"(Adhesive Bonding Application: +Bonded door panel\n)",
                              R"(Checked by: +J\. Smith & Sons\n)", R"(CTL/DOC20/70- Storage and Service\n)",
                              R"(Adhesive Application +CTL/DOC20/30 +Client/Insp\. +RCD/DOC20/30\n)"})
      QVERIFY2(text.contains(QRegularExpression(shown)), qPrintable(QString(shown) + " in\n" + text));
    // Rows with one, two and three tabs before the document number reach one column.
    QList<qsizetype> columns;
    for (const QString& line : text.split('\n'))
      if ((line.startsWith("Surface Preparation") || line.startsWith("Prefitting") ||
           line.startsWith("Bonding ")) &&
          line.contains("CTL/DOC20/"))
        columns << line.indexOf("CTL/DOC20/");
    QCOMPARE(columns.size(), 3);
    QVERIFY(columns[0] > 19);
    QCOMPARE(columns[1], columns[0]);
    QCOMPARE(columns[2], columns[0]);
  }

  void theOdtIsAnOdfTextHoldingThePlanInItsFont() {
    const QString path = exportAs("mnuexportodt", "plan.odt");
    QCOMPARE(view->messages.size(), size_t{1});
    QCOMPARE(view->messages[0].title, std::string("File saved"));
    bool ok = false;
    run("unzip", {"-tq", path}, &ok);
    QVERIFY(ok);
    QCOMPARE(run("unzip", {"-p", path, "mimetype"}, &ok), QString("application/vnd.oasis.opendocument.text"));
    const QString content = run("unzip", {"-p", path, "content.xml"}, &ok);
    QVERIFY(ok);
    QVERIFY2(content.contains("Quality Plan/Inspection Checklist No.:"), qPrintable(content.left(2000)));
    QVERIFY(content.contains("QP/IC-0042"));
    QVERIFY(content.contains("Storage &amp; Service"));
    QVERIFY(content.contains("J. Smith &amp; Sons"));
    QVERIFY(content.contains("<text:tab/>"));
    QVERIFY(content.contains(R"(fo:font-family="Courier New")"));
    QVERIFY(content.contains("style:tab-stop"));
  }

  // The HTML holds the plan's very text, tabs included, in its fixed-pitch font with the
  // window's tab stop, every blank kept, so a browser shows the columns; read back by
  // Qt's own HTML reader, it is the plan as shown.
  void theHtmlHoldsThePlanInItsColumnsAndFont() {
    app->userEdited(plan->Text1, plan->Text1.text() + "\r\nGap \xE2\x89\xA4 0.2 mm <checked>\tOK");
    const QString path = exportAs("mnuexporthtml", "plan.htm");
    QCOMPARE(view->messages.size(), size_t{1});
    QCOMPARE(view->messages[0].text,
             "File Successfully saved as " + folder.filePath("plan.htm.html").toStdString());
    QFile file(path + ".html");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString html = QString::fromUtf8(bytes);
    QVERIFY2(html.contains("<meta charset=\"utf-8\" />"), bytes.left(400).constData());
    QVERIFY(html.contains("<title>Quality Plan</title>"));
    QVERIFY(html.contains("p, li { white-space: pre-wrap; }"));
    const QRegularExpressionMatch body = QRegularExpression("<body style=\"([^\"]*)\">").match(html);
    QVERIFY(body.hasMatch());
    for (const char* style :
         {"font-family:'Courier New', monospace;", "tab-size:8;", "font-size:9.75pt;", "font-weight:700;"})
      QVERIFY2(body.captured(1).contains(style), qPrintable(body.captured(1)));
    QVERIFY(html.contains(">Surface Preparation\tCTL/DOC20/20\tClient/Insp.\tRCD/DOC20/20</p>"));
    QVERIFY(html.contains(">Bonding\t\t\tCTL/DOC20/40\tClient/Insp.\tRCD/DOC20/40</p>"));
    QVERIFY(html.contains("Gap \xE2\x89\xA4 0.2 mm &lt;checked&gt;\tOK</p>"));
    QTextDocument back;
    back.setHtml(html);
    const std::string titleBlock =
        kormist::planTitleBlock({{"Quality Plan/Inspection Checklist No.", "QP/IC-0042"},
                                 {"Adhesive Bonding Application", "Bonded door panel"},
                                 {"Inspecting Authority", ""}},
                                kormist::DocumentControl{});
    QCOMPARE(back.toPlainText(),
             QString::fromStdString(titleBlock + plan->Text1.text() + kormist::revisionHistoryBlock({}))
                 .replace("\r\n", "\n"));
  }

  void aFailedExportIsReportedAndChangesNothing() {
    // A folder stands where the document would go: it cannot be replaced by a file.
    QVERIFY(QDir(folder.path()).mkpath("kept.odt"));
    QFile inside(folder.filePath("kept.odt/inside"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("earlier");
    inside.close();
    exportAs("mnuexportodt", "kept");
    QVERIFY(!view->messages.empty());
    QVERIFY(view->messages.back().icon == Icon::Warning);
    QVERIFY2(view->messages.back().text.starts_with("The quality plan could not be exported as " +
                                                    folder.filePath("kept.odt").toStdString() + ": "),
             view->messages.back().text.c_str());
    for (const MessageBox& box : view->messages) QVERIFY(box.title != "File saved");
    QVERIFY(inside.open(QIODevice::ReadOnly));
    QCOMPARE(inside.readAll(), QByteArray("earlier"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).filter("kept"), QStringList());
  }

  // The system's reason is English, like the rest of the warning, on a German desktop.
  void aFailedExportSaysWhyInEnglish_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("PDF into a missing folder") << "mnuexportpdf"
                                               << "gone/plan"
                                               << "No such file or directory";
    QTest::newRow("ODF text under a file") << "mnuexportodt"
                                           << "notes.txt/plan"
                                           << "Not a directory";
    QTest::newRow("PDF onto a folder") << "mnuexportpdf"
                                       << "taken"
                                       << "Is a directory";
  }
  void aFailedExportSaysWhyInEnglish() {
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QString, why);
    QVERIFY(QDir(folder.path()).mkpath("taken.pdf"));
    QFile notes(folder.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    const GermanMessages german;
    QVERIFY2(GermanMessages::spoken(), GermanMessages::missing());
    const QString path = exportAs(item.toLatin1().constData(), name);
    const QString file = path + (item == "mnuexportpdf" ? ".pdf" : ".odt");
    QVERIFY(!view->messages.empty());
    QCOMPARE(
        QString::fromStdString(view->messages.back().text),
        "The quality plan could not be exported as " + file + ": " + why + ". No file has been changed.");
  }

  // Print goes through Qt's own print dialog; answered with printing to a PDF file, the
  // printed pages hold the plan.
  void printingSendsThePlanToThePrinterChosen() {
    const QString path = folder.filePath("printed.pdf");
    QVERIFY(printTo(path));
    QVERIFY2(view->messages.empty(), view->messages.empty() ? "" : view->messages[0].text.c_str());
    bool ok = false;
    const QString text = run("pdftotext", {"-layout", path, "-"}, &ok);
    QVERIFY(ok);
    QVERIFY2(text.contains(QRegularExpression(R"(Checked by: +J\. Smith & Sons\n)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("CTL/DOC20/40")), qPrintable(text));
  }

  // The pages are of the paper that the user's locale names (LC_PAPER), exported and
  // printed to a file alike: Letter where that paper is 216 x 279 mm, A4 elsewhere.
  void thePagesTakeTheLocalesPaper_data() {
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("size");
    QTest::newRow("exported, C") << false << "C"
                                 << "595 x 842 pts";
    QTest::newRow("exported, en_US") << false << "en_US.UTF-8"
                                     << "612 x 792 pts";
    QTest::newRow("exported, a locale the system lacks") << false << "xx_XX.UTF-8"
                                                         << "595 x 842 pts";
    QTest::newRow("printed, C") << true << "C"
                                << "595 x 842 pts";
    QTest::newRow("printed, en_US") << true << "en_US.UTF-8"
                                    << "612 x 792 pts";
  }
  void thePagesTakeTheLocalesPaper() {
    QFETCH(bool, printed);
    QFETCH(QString, paper);
    QFETCH(QString, size);
    if (paper.startsWith("en_US") && !haveLetterLocale)
      QSKIP("localedef could not make the en_US.UTF-8 locale, whose paper is Letter");
    const QByteArray all = qgetenv("LC_ALL"), kept = qgetenv("LC_PAPER"), path = qgetenv("LOCPATH");
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", paper.toUtf8());
    qputenv("LOCPATH", locales.path().toUtf8());
    const QString file = folder.filePath("paper.pdf");
    const bool written = pagesTo(printed, file);
    const auto restore = [](const char* name, const QByteArray& value) {
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    };
    restore("LC_ALL", all);
    restore("LC_PAPER", kept);
    restore("LOCPATH", path);
    QVERIFY(written);
    bool ok = false;
    const QString info = run("pdfinfo", {file}, &ok);
    QVERIFY(ok);
    QVERIFY2(info.contains(QRegularExpression("Page size: +" + size)), qPrintable(info));
  }

  // A plan of several pages: every page is headed by the plan's number and its own
  // number of all, a line of the plan wrapped at the page's width never runs on from one
  // page to the next, and the file is PDF/A-1b.
  void everyPageIsHeadedAndNoLineIsSplit_data() {
    QTest::addColumn<bool>("printed");
    QTest::newRow("exported") << false;
    QTest::newRow("printed") << true;
  }
  void everyPageIsHeadedAndNoLineIsSplit() {
    QFETCH(bool, printed);
    // Lines of one, two and three rows on the page, in turn.
    std::string text = plan->Text1.text();
    const int lines = 90;
    for (int n = 0; n < lines; ++n) {
      std::string words;
      for (int w = 0; w < (n % 3) * 18; ++w) words += "word ";
      text += "\r\nSTART-" + std::to_string(n) + " " + words + "END-" + std::to_string(n);
    }
    app->userEdited(plan->Text1, text);
    const QString file = folder.filePath("pages.pdf");
    QVERIFY(pagesTo(printed, file));

    bool ok = false;
    const QString meta = run("pdfinfo", {"-meta", file}, &ok);
    QVERIFY(ok);
    QVERIFY2(meta.contains(R"(pdfaid:part="1")") && meta.contains(R"(pdfaid:conformance="B")"),
             qPrintable(meta));
    // PDF/A's output intent: the sRGB profile the colours are given in.
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.contains("/OutputIntents") && bytes.contains("/S/GTS_PDFA1") && bytes.contains("sRGB"));
    const QRegularExpressionMatch count =
        QRegularExpression(R"(\nPages: +(\d+)\n)").match(run("pdfinfo", {file}, &ok));
    QVERIFY(count.hasMatch());
    const int pages = count.captured(1).toInt();
    QVERIFY2(pages >= 3, qPrintable(count.captured(0)));

    const QStringList shown = run("pdftotext", {"-layout", file, "-"}, &ok).split('\f');
    QVERIFY(ok);
    QVERIFY(shown.size() >= pages);
    std::vector<int> pageOf(lines, 0);
    for (int p = 0; p < pages; ++p) {
      const QString first = shown[p].trimmed().section('\n', 0, 0);
      const QRegularExpression header(
          QStringLiteral(R"(^Quality Plan QP/IC-0042 - Revision A - Draft +page %1 of %2$)")
              .arg(p + 1)
              .arg(pages));
      QVERIFY2(header.match(first).hasMatch(), qPrintable(QString("page %1: %2").arg(p + 1).arg(first)));
      for (int n = 0; n < lines; ++n) {
        const bool start = shown[p].contains(QRegularExpression(QStringLiteral(R"(\bSTART-%1\b)").arg(n)));
        const bool end = shown[p].contains(QRegularExpression(QStringLiteral(R"(\bEND-%1\b)").arg(n)));
        QVERIFY2(start == end, qPrintable(QString("line %1 is split on page %2").arg(n).arg(p + 1)));
        if (start) {
          QCOMPARE(pageOf[n], 0);  // and is shown once
          pageOf[n] = p + 1;
        }
      }
    }
    QCOMPARE(std::count(pageOf.begin(), pageOf.end(), 0), 0);
  }

  // The title block heads the first page; a draft is marked "DRAFT" on every page, an
  // approved plan on none; the header names the revision and the status.
  void theTitleBlockAndTheDraftMark_data() {
    QTest::addColumn<bool>("approved");
    QTest::newRow("draft") << false;
    QTest::newRow("approved") << true;
  }
  void theTitleBlockAndTheDraftMark() {
    QFETCH(bool, approved);
    auto& control = app->form<kormist::Fdocctl>();
    control.preptxt.setText("J. Smith");
    control.apprtxt.setText("R. Adams");
    control.apprdtxt.setText("2024-05-03");
    control.s2opt.setValue(1);
    control.reasontxt.setText("A failed door panel\r\nfalls on the street.");
    if (approved) control.apprvopt.setValue(1);
    std::string text = plan->Text1.text();
    for (int n = 0; n < 120; ++n) text += "\r\nline " + std::to_string(n);
    app->userEdited(plan->Text1, text);
    const QString file = folder.filePath("marked.pdf");
    QVERIFY(pagesTo(false, file));
    bool ok = false;
    const QStringList pages = run("pdftotext", {"-layout", file, "-"}, &ok).split('\f', Qt::SkipEmptyParts);
    QVERIFY(ok);
    QVERIFY(pages.size() >= 2);
    const QString status = approved ? "Approved" : "Draft";
    for (const char* shown :
         {R"(\n *QUALITY PLAN\n)", R"(\nQuality Plan/Inspection Checklist No\.: QP/IC-0042\n)",
          R"(\nRevision: A\n)", R"(\nApproved by: R\. Adams, on 2024-05-03\n)",
          R"(\nSafety class: S2: a failure may endanger life or greatly harm the environment\n)",
          R"(\nReason for the safety class: A failed door panel\n +falls on the street\.\n)"})
      QVERIFY2(pages[0].contains(QRegularExpression(shown)), qPrintable(QString(shown) + " in\n" + pages[0]));
    QVERIFY(pages[0].contains(QRegularExpression("\nStatus: " + status + "\n")));
    for (qsizetype p = 0; p < pages.size(); ++p) {
      QVERIFY2(pages[p].contains("DRAFT") != approved, qPrintable(pages[p]));
      QVERIFY(pages[p].trimmed().startsWith("Quality Plan QP/IC-0042 - Revision A - " + status));
    }
  }

  // Every export and the print end with the revision history: a line per revision issued,
  // oldest first.
  void everyExportEndsWithTheRevisionHistory() {
    kormist::Project& project = app->form<kormist::MdiMain>().project;
    project.addRevision({.label = "A", .date = "2027-01-03", .note = "First issue", .prepared = "J. Smith"});
    project.addRevision({.label = "B",
                         .date = "2027-02-01",
                         .note = "Cure at 60 C",
                         .prepared = "J. Smith",
                         .approved = "R. Adams"});
    const QRegularExpression history(
        R"(REVISION HISTORY\s+Rev +Date +Change +Prepared by +Approved by\s+A +2027-01-03 +First issue +J\. Smith\s+)"
        R"(B +2027-02-01 +Cure at 60 C +J\. Smith +R\. Adams\s*$)");
    bool ok = false;
    exportAs("mnuexportpdf", "history.pdf");
    const QString pdf = run("pdftotext", {"-layout", folder.filePath("history.pdf"), "-"}, &ok);
    QVERIFY(ok);
    QVERIFY2(pdf.contains(history), qPrintable(pdf.right(600)));
    QVERIFY(printTo(folder.filePath("printed.pdf")));
    const QString printed = run("pdftotext", {"-layout", folder.filePath("printed.pdf"), "-"}, &ok);
    QVERIFY(ok);
    QVERIFY2(printed.contains(history), qPrintable(printed.right(600)));
    exportAs("mnuexporthtml", "history.html");
    QFile html(folder.filePath("history.html"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    QTextDocument back;
    back.setHtml(QString::fromUtf8(html.readAll()));
    QVERIFY2(back.toPlainText().contains(history), qPrintable(back.toPlainText().right(600)));
    exportAs("mnuexportodt", "history.odt");
    const QString content = run("unzip", {"-p", folder.filePath("history.odt"), "content.xml"}, &ok);
    QVERIFY(ok);
    QVERIFY(content.contains("REVISION HISTORY"));
    QVERIFY(content.indexOf("First issue") < content.indexOf("Cure at 60 C"));
  }

  // The export dialogs propose the plan's number and revision, the characters a file name
  // cannot hold as "-", until the user chooses a name of their own.
  void theExportDialogsProposeTheNumberAndRevision() {
    view->proposed.clear();
    exportAs("mnuexportpdf", "QP-IC-0042 rev A.pdf");
    app->form<kormist::Fdocctl>().revtxt.setText("B");
    exportAs("mnuexporthtml", "mine");
    exportAs("mnuexportodt", "other");
    const std::string inFolder = folder.path().toStdString() + "/";
    QCOMPARE(view->proposed, (std::vector<std::string>{"QP-IC-0042 rev A", inFolder + "QP-IC-0042 rev B",
                                                       folder.filePath("mine").toStdString()}));
  }

  // Save AS, the exports, Print and Find, then Hide and, below a separator, Exit, each
  // with an access key of its own.
  void theFileMenuEndsWithHideAndExit() {
    QCOMPARE(plan->menuItem("mnufile")->caption(), std::string("&File"));
    std::vector<std::string> captions;
    for (const MenuItem* item : plan->menuItem("mnufile")->items()) captions.push_back(item->caption());
    QCOMPARE(captions, (std::vector<std::string>{"&Save AS", "Export P&DF...", "Export &ODT...",
                                                 "Export &HTML...", "Export Operations &Table (CSV)...",
                                                 "&Print...", "&Find...", "H&ide", "-", "E&xit"}));
  }
};

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  DocumentsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "documents_test.moc"
