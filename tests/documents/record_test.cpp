// The decision record's HTML export read back: by a strict XML reader (every element
// closed, every text escaped, each cell the decision's very text), by Qt's HTML reader,
// and by a browser (headless Chromium) that prints it to PDF on A4 and on Letter, where
// no word may stand outside the page. A screenshot and the PDFs of a sample record stay
// in the build folder (record-sample.*) for the eye.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

#include "io/record_export.h"

namespace kormist {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// What a cell shows: the text with its line breaks as LF.
QString shown(const std::string& text) {
  // CRLF goes first: were the lone CR replaced before it, "a\r\nb" would become "a\n\nb" and each
  // line break would count twice. A CR that is left after that stands alone, as in "lone\rCR", and
  // becomes one LF.
  QString s = q(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

// Builds a fresh record on each call, so a test may change its own copy. The texts are chosen to
// be hard to carry through HTML: markup characters, both kinds of quotes, non-ASCII signs, runs of
// blanks, a tab, and line breaks as CRLF and as a lone CR.
RecordDocument sample() {
  RecordDocument d;
  d.title = "Decision Record";
  d.description = {{"Quality Plan/Inspection Checklist No.", "QP-2027.001 <draft>"},
                   {"Adhesive Bonding Application", "Wing rib & spar \"A\" \xE2\x89\xA4 2 mm"},
                   {"Inspecting Authority", "J. O'Brien"}};
  d.projectFile = "wing rib.prj";
  d.exported = "2027-03-01 10:00";
  const std::string longQuestion =
      "Do the specifications conform to;    A- Customer's requirements            B- Production line "
      "requirements       C- Health & safety requirements      D- Design change specifications        E- "
      "Service and maintenance team           requirements.";
  // Row 3 is superseded and stands before row 4, the current answer to the same question, so an
  // export that kept the stored order would fail the test of the cells. Row 6 holds one unbroken
  // word that has to wrap inside its column.
  d.sections = {
      {"Process Selection",
       {{1, "Process Selection", "Process Selection", "Final Inspection (cleared)", "", "2027-03-01 09:15",
         false},
        {2, "Process Selection", "Are you sure that no final inspection is required for this application?",
         "Yes", "", "2027-03-01 09:15", false}}},
      {"Specification Review",
       {{3, "Specification Review", longQuestion, "No",
         " Resolve with the concerned body or define a new set of specification(s).", "2027-03-01 09:20",
         true},
        {4, "Specification Review", longQuestion, "Yes",
         "The Specification Review session has been completed.\r\nNow go on to Selection of Materials.",
         "2027-03-01 09:21", false}}},
      {"Cure",
       {{5, "Cure",
         "The following methods are recommended:\r\n- Pre-qualified procedures.\r\n- Monitor the required "
         "parameters with SPC.\r\n- Trained staff.",
         "Oven log <SPC> & \"chart\" 'B'", "1 < 2 && 3 > 2\r\n\tindented\r\nlone\rCR", "2027-03-01 09:30",
         false},
        {6, "Cure", "2- Has any quality control been applied to this process?",
         "AVeryLongAnswerWithoutAnyBlankThatMustStillWrapInsideItsColumnRatherThanRunOffThePage", "",
         "2027-03-01 09:31", false}}},
  };
  // The literal with the degree sign is split before "C>" because C is a hex digit: written in one
  // piece, the escape \xB0 would run on and take the C in.
  d.closing = HtmlTable{.heading = "Revision history",
                        .columns = {"Rev", "Date", "Change", "Prepared by", "Approved by"},
                        .rows = {{"A", "2027-02-01", "First issue", "J. O'Brien", ""},
                                 {"B", "2027-03-01",
                                  "Cure <60 \xC2\xB0"
                                  "C> & \"new\" primer",
                                  "J. O'Brien", "K. Roe"}},
                        .none = "No revision has been issued."};
  return d;
}

// Writes the bytes as they are, replacing a file of that name, and returns its path; an empty path
// means that the file could not be opened.
QString writeSample(const QDir& folder, const QString& name, const std::string& html) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(html.data(), static_cast<qint64>(html.size()));
  return path;
}

// Sets *ok on every call, so it must be checked before the next call overwrites it. It is false
// when the program does not start, runs longer than 120 seconds, crashes or exits with a code
// other than 0; what was written to standard output is returned even then.
QString run(const QString& program, const QStringList& arguments, bool* ok) {
  QProcess process;
  process.start(program, arguments);
  *ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
  if (!*ok) qWarning() << program << process.readAllStandardError().left(2000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class RecordHtmlTest : public QObject {
  Q_OBJECT

 private slots:
  // Every element opens and closes in order, and the cells hold the texts exactly.
  void aStrictReaderReadsEveryTextBack() {
    // The expected cells below are built from this same record, so a change to the sample's texts
    // needs no change there; the headings and the table classes are written out and do.
    const RecordDocument d = sample();
    const QByteArray bytes = QByteArray::fromStdString(decisionRecordHtml(d));
    QXmlStreamReader xml(bytes);
    QStringList cells;
    QStringList headings;
    QStringList tables;
    QString title;
    // The elements open at this point, innermost last: a start adds a name and an end takes the
    // last one off.
    QStringList open;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement()) {
        open << xml.name().toString();
        const QString name = xml.name().toString();
        if (name == "td" || name == "h2" || name == "title") {
          // This reads on past the element's own end tag, which the loop therefore never sees, so
          // the name is taken off the stack here. IncludeChildElements takes in the text of nested
          // elements, which would otherwise be an error.
          const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
          open.removeLast();
          if (name == "td") cells << text;
          if (name == "h2") headings << text;
          if (name == "title") title = text;
        } else if (name == "table") {
          tables << xml.attributes().value("class").toString();
        }
      } else if (xml.isEndElement()) {
        open.removeLast();
      }
    }
    // atEnd() is also true after an error, so leaving the loop does not prove that the whole file
    // was read. This comes before the check of the stack, so that broken markup is reported with
    // its reason and line.
    QVERIFY2(!xml.hasError(),
             qPrintable(xml.errorString() + " at line " + QString::number(xml.lineNumber())));
    QVERIFY(open.isEmpty());
    QCOMPARE(title, "Decision Record");
    QCOMPARE(headings,
             QStringList({"Process Selection", "Specification Review", "Cure", "Revision history"}));
    // One table for the description, one for each section's current decisions, a further one where
    // a section has superseded decisions (only Specification Review here), and the closing table.
    QCOMPARE(tables,
             QStringList({"project", "decisions", "decisions", "decisions superseded", "decisions", "rows"}));
    // The project's description, its file and the time of the export come first.
    QStringList expected;
    // Only the values are expected: the labels must not be td cells, or the two lists would
    // differ.
    for (const auto& [label, text] : d.description) expected << shown(text);
    expected << "wing rib.prj"
             << "2027-03-01 10:00";
    // Then each section's current decisions, then its superseded ones.
    for (const RecordSection& section : d.sections) {
      // Two passes over the section, current rows first: Specification Review gives row 4, then
      // row 3, whose answer reads "No" with "(superseded)" on a line of its own.
      for (const bool superseded : {false, true})
        for (const RecordRow& row : section.rows) {
          if (row.superseded != superseded) continue;
          expected << QString::number(row.number) << shown(row.question)
                   << shown(row.answer) + (superseded ? "\n(superseded)" : "") << shown(row.advice)
                   << shown(row.answered);
        }
    }
    // Then the revision history, a row per revision.
    for (const std::vector<std::string>& row : d.closing->rows)
      for (const std::string& cell : row) expected << shown(cell);
    QCOMPARE(cells, expected);
  }

  // The comparison's document: its head, then the differences, or what says there are none.
  void aTableDocumentReadsBackAndSaysWhenItIsEmpty() {
    TableDocument d{.title = "Compare with revision A",
                    .description = {{"Project file", "rv.prj"}, {"Compared with", "revision A"}},
                    .tables = {{.heading = "Differences",
                                .columns = {"Stage", "Item", "This project", "Other"},
                                .rows = {{"Quality Plan", "line 3", "a < b\r\nc", "a & b"}},
                                .none = "No differences."}}};
    QXmlStreamReader xml(QByteArray::fromStdString(tableDocumentHtml(d)));
    QStringList cells;
    QStringList heads;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      // Without IncludeChildElements any element nested in a cell is an error, so this also checks
      // that these cells hold nothing but text. The reader then stands at the td's end, so the th
      // test below does not match it.
      if (xml.name() == QLatin1String("td")) cells << xml.readElementText();
      if (xml.name() == QLatin1String("th")) heads << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(heads, QStringList({"Project file", "Compared with", "Stage", "Item", "This project", "Other"}));
    QCOMPARE(cells, QStringList({"rv.prj", "revision A", "Quality Plan", "line 3", "a < b\nc", "a & b"}));
    // With no rows left the text of `none` has to appear, and the column captions, "This project"
    // among them, have to go.
    d.tables[0].rows.clear();
    QTextDocument document;
    document.setHtml(q(tableDocumentHtml(d)));
    QVERIFY(document.toPlainText().contains("No differences."));
    QVERIFY(!document.toPlainText().contains("This project"));
  }

  // Qt's HTML reader, as a mail program or an office suite would read the file.
  void qtsHtmlReaderShowsTheTexts() {
    QTextDocument document;
    document.setHtml(q(decisionRecordHtml(sample())));
    const QString text = document.toPlainText();
    for (const char* part :
         {"Decision Record", "QP-2027.001 <draft>", "Wing rib & spar \"A\" \xE2\x89\xA4 2 mm", "J. O'Brien",
          "wing rib.prj", "Oven log <SPC> & \"chart\" 'B'", "1 < 2 && 3 > 2", "(superseded)"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }

  void anEmptyRecordSaysSo() {
    RecordDocument d = sample();
    // Only the sections and the file name are emptied; the description and the closing table stay,
    // so the message has to appear although the document still has other content.
    d.sections.clear();
    d.projectFile.clear();
    QTextDocument document;
    document.setHtml(q(decisionRecordHtml(d)));
    QVERIFY(document.toPlainText().contains("No decisions have been recorded."));
    QVERIFY(document.toPlainText().contains("(not saved)"));
  }

  // Chromium prints the record on A4 and on Letter: every word of it is in the PDF, and
  // none stands beyond the page's right margin. The screenshot is for the eye.
  void aBrowserPrintsItOnA4AndLetter() {
    const QString chromium = QStandardPaths::findExecutable("chromium");
    QVERIFY2(!chromium.isEmpty(), "chromium is not installed (make test installs it)");
    // A throwaway profile, so that the result does not depend on the settings of the user's own
    // browser and leaves them alone.
    QTemporaryDir profile;
    QVERIFY(profile.isValid());
    const QDir out(QDir::currentPath());
    const std::string html = decisionRecordHtml(sample());
    // Shared by the screenshot and both prints. Without --no-pdf-header-footer the browser's own
    // date, title and address lines would be counted among the record's words below.
    const QStringList common{"--headless",
                             "--no-sandbox",
                             "--disable-gpu",
                             "--no-first-run",
                             "--disable-background-networking",
                             "--disable-component-update",
                             "--disable-sync",
                             "--user-data-dir=" + profile.path(),
                             "--no-pdf-header-footer"};
    bool ok = false;
    const QString page = writeSample(out, "record-sample.html", html);
    QVERIFY(!page.isEmpty());
    run(chromium,
        common + QStringList{"--window-size=1100,1400", "--screenshot=" + out.filePath("record-sample.png"),
                             QUrl::fromLocalFile(page).toString()},
        &ok);
    QVERIFY(ok);
    QVERIFY(QFileInfo(out.filePath("record-sample.png")).size() > 0);
    struct Paper {
      const char* name;
      const char* size;
      double widthPoints;
    };
    // Widths in points, 72 to the inch: A4 is 210 mm / 25.4 * 72 = 595.3, Letter 8.5 * 72 = 612.
    for (const Paper paper : {Paper{"a4", "A4", 595.3}, Paper{"letter", "letter", 612.0}}) {
      // The paper as a printer's settings would choose it.
      std::string onPaper = html;
      // Placed last in the head, the rule follows the record's own styles and so prevails over an
      // earlier page size. The page must contain "</head>": insert() throws if find() does not
      // find it.
      onPaper.insert(onPaper.find("</head>"),
                     std::string("<style>@page { size: ") + paper.size + "; }</style>\n");
      const QString source = writeSample(out, QString("record-sample-%1.html").arg(paper.name), onPaper);
      const QString pdf = out.filePath(QString("record-sample-%1.pdf").arg(paper.name));
      // A PDF left by an earlier run would otherwise pass for this one if the browser wrote none.
      QFile::remove(pdf);
      run(chromium, common + QStringList{"--print-to-pdf=" + pdf, QUrl::fromLocalFile(source).toString()},
          &ok);
      QVERIFY(ok);
      const QString info = run("pdfinfo", {pdf}, &ok);
      QVERIFY(ok);
      const QRegularExpression size(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)");
      const QRegularExpressionMatch m = size.match(info);
      QVERIFY2(m.hasMatch(), qPrintable(info));
      // Two points allow for rounding and still tell the papers apart, which differ by almost 17.
      QVERIFY2(qAbs(m.captured(1).toDouble() - paper.widthPoints) < 2, qPrintable(info));
      // Every word inside the page, its right margin included, at the size the style
      // sheet gives it (a browser shrinks a page that is too wide to fit), and every word
      // of the record's texts among them.
      const QString boxes = run("pdftotext", {"-bbox", pdf, "-"}, &ok);
      QVERIFY(ok);
      // Captures the top, the right edge, the bottom and the text of a word, in that order. The
      // REGEX delimiter is needed because the pattern itself contains )" and would end a plain raw
      // string.
      const QRegularExpression word(
          R"REGEX(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)REGEX");
      QSet<QString> printed;
      QList<double> heights;
      int words = 0;
      for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        ++words;
        QString text = w.captured(4);
        heights << w.captured(3).toDouble() - w.captured(1).toDouble();
        // &amp; comes last: decoded first, a text such as "&amp;lt;" would become "&lt;" and then
        // wrongly "<".
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&apos;", "'")
            .replace("&amp;", "&");
        printed << text;
        // The right edge may reach 565.3 points on A4 and 582 on Letter, which keeps 30 points of
        // margin free.
        QVERIFY2(w.captured(2).toDouble() <= paper.widthPoints - 30,
                 qPrintable(QString(paper.name) + ": " + w.captured(0)));
      }
      // If the pattern matched nothing, the loop above would have checked nothing, and the median
      // below would index an empty list.
      QVERIFY(words > 100);
      std::sort(heights.begin(), heights.end());
      // The median, so that a few large headings or small notes do not decide; a page shrunk to
      // fit would lower every height and this with them.
      QVERIFY2(heights[heights.size() / 2] > 9.0, qPrintable(QString::number(heights[heights.size() / 2])));
      const RecordDocument d = sample();
      QStringList texts{q(d.title), q(d.projectFile), q(d.exported)};
      for (const auto& [label, text] : d.description) texts << q(label) << q(text);
      for (const RecordSection& section : d.sections) {
        texts << q(section.stage);
        // Row 6 is left out because its long answer is broken over several lines, so the PDF holds
        // pieces of it and not the whole word.
        for (const RecordRow& row : section.rows)
          if (row.number != 6) texts << q(row.question) << q(row.answer) << q(row.advice) << q(row.answered);
      }
      // Compared word by word, since wrapping in the columns mixes the lines of neighbouring
      // cells; this checks that each word is present, not its place or how often it occurs.
      for (const QString& text : texts)
        for (const QString& w : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
          QVERIFY2(printed.contains(w), qPrintable(QString(paper.name) + ": " + w));
    }
  }
};

}  // namespace kormist

// Stands outside the namespace because it defines main(), hence the qualified class name.
QTEST_MAIN(kormist::RecordHtmlTest)
#include "record_test.moc"
