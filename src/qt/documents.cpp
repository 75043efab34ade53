// Documents from the windows' texts: PDF through QPdfWriter, ODF text through
// QTextDocumentWriter, and printing through QPrintDialog and QPrinter. Each lays the
// text out in the box's own fixed-pitch font with its tab stops, so the page shows the
// columns the window shows.
#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <memory>

#include "app/files.h"
#include "qt/view.h"

namespace kormist::view {

namespace {

QFont documentFont(const forms::Font& font) {
  QFont f(QString::fromStdString(font.family));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSizeF(font.points > 0 ? font.points : 10.0);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

// The lines of the text, CR LF or LF between them.
QStringList linesOf(const std::string& text) {
  QString all = QString::fromStdString(text);
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return all.split(QLatin1Char('\n'));
}

// A line with its tabs turned into the blanks that reach the next stop: in a fixed-pitch
// font that is the very column the tab reaches, on any device.
QString expandTabs(const QString& line, int every) {
  QString out;
  for (const QChar c : line) {
    if (c == QLatin1Char('\t')) {
      out += QString(every - static_cast<int>(out.size()) % every, QLatin1Char(' '));
    } else {
      out += c;
    }
  }
  return out;
}

enum class Tabs { Keep, Expand };

// The document: one block for each line, in the box's font; kept tabs stop where the
// box's do.
std::unique_ptr<QTextDocument> layOut(const forms::TextDocument& source, Tabs tabs) {
  auto document = std::make_unique<QTextDocument>();
  document->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(source.title));
  const QFont font = documentFont(source.font);
  document->setDefaultFont(font);
  const int every = source.tabStopChars > 0 ? source.tabStopChars : 8;

  QTextCharFormat chars;
  chars.setFont(font);
  // The ODF writer names the family of the single-family property.
  chars.setFontFamilies(QStringList{font.family()});
  chars.setProperty(QTextFormat::FontFamily, font.family());
  QTextBlockFormat block;
  if (tabs == Tabs::Keep) {
    const qreal stop = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) * every;
    QList<QTextOption::Tab> positions;
    for (int i = 1; i <= 12; ++i) positions.append(QTextOption::Tab(stop * i, QTextOption::LeftTab));
    block.setTabPositions(positions);
  }

  QTextCursor cursor(document.get());
  const QStringList lines = linesOf(source.text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i == 0)
      cursor.setBlockFormat(block);
    else
      cursor.insertBlock(block, chars);
    cursor.insertText(tabs == Tabs::Expand ? expandTabs(lines[i], every) : lines[i], chars);
  }
  return document;
}

}  // namespace

std::string View::writeDocument(const std::string& path, forms::DocumentFormat format,
                                const forms::TextDocument& document) {
  // The document is made in memory and saved like the program's other files: put in
  // place only once all of it is written, so a failure leaves any earlier file as it was,
  // and a failure says why in the program's own words.
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  if (format == forms::DocumentFormat::Pdf) {
    QPdfWriter writer(&bytes);
    writer.setTitle(QString::fromStdString(document.title));
    writer.setCreator(QStringLiteral("KORMIST"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The text document keeps a margin of its own on every page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const std::unique_ptr<QTextDocument> laidOut = layOut(document, Tabs::Expand);
    laidOut->print(&writer);
  } else {
    QTextDocumentWriter writer(&bytes, QByteArrayLiteral("ODF"));
    const std::unique_ptr<QTextDocument> laidOut = layOut(document, Tabs::Keep);
    if (!writer.write(laidOut.get())) return "the ODF text document could not be made";
  }
  const QByteArray& data = bytes.data();
  return saveFile(path, std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

forms::PrintResult View::printDocument(const forms::TextDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(document.title));
  printer.setCreator(QStringLiteral("KORMIST"));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  // Without a parent, as the other dialogs: above every window of the program.
  QPrintDialog dialog(&printer);
  dialog.setWindowTitle(QStringLiteral("Print %1").arg(QString::fromStdString(document.title)));
  if (dialog.exec() != QDialog::Accepted) return {forms::PrintResult::Status::Cancelled, {}};
  if (!printer.isValid()) return {forms::PrintResult::Status::Failed, "the chosen printer cannot be used"};
  const std::unique_ptr<QTextDocument> laidOut = layOut(document, Tabs::Expand);
  laidOut->print(&printer);
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
    return {forms::PrintResult::Status::Failed, "the printer reported an error"};
  return {forms::PrintResult::Status::Printed, {}};
}

}  // namespace kormist::view
