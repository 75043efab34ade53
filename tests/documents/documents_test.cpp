// The plan exported by the real Qt writers, offscreen: the Quality Plan Format window's
// Export items write a PDF whose text is the plan as shown, columns included, and an ODF
// text document holding it in the plan's fixed-pitch font. Only the dialogs are
// answered by the test; the writing is the view's own.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../german_messages.h"
#include "app/procseln.h"
#include "forms/app.h"
#include "plan/fquplan.h"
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
  std::optional<std::string> fileDialog(const FileDialog&) override { return chosen; }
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
      if (line.startsWith("Surface Preparation") || line.startsWith("Prefitting") ||
          line.startsWith("Bonding "))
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
    QVERIFY(answered);
    QVERIFY2(view->messages.empty(), view->messages.empty() ? "" : view->messages[0].text.c_str());
    bool ok = false;
    const QString text = run("pdftotext", {"-layout", path, "-"}, &ok);
    QVERIFY(ok);
    QVERIFY2(text.contains(QRegularExpression(R"(Checked by: +J\. Smith & Sons\n)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("CTL/DOC20/40")), qPrintable(text));
  }

  // Save AS, the exports and Print, then Hide and, below a separator, Exit, each with an
  // access key of its own.
  void theFileMenuEndsWithHideAndExit() {
    QCOMPARE(plan->menuItem("mnufile")->caption(), std::string("&File"));
    std::vector<std::string> captions;
    for (const MenuItem* item : plan->menuItem("mnufile")->items()) captions.push_back(item->caption());
    QCOMPARE(captions, (std::vector<std::string>{"&Save AS", "Export P&DF...", "Export &ODT...", "&Print...",
                                                 "H&ide", "-", "E&xit"}));
  }
};

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication application(argc, argv);
  DocumentsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "documents_test.moc"
