// Documents from the windows' texts: PDF through QPdfWriter, ODF text and HTML through
// QTextDocumentWriter, and printing through QPrintDialog and QPrinter. Each sets the text
// in the box's own fixed-pitch font with its tab stops, so the page shows the columns the
// window shows. Pages (PDF and print) take the paper of the user's locale, are PDF/A-1b
// when they go to a PDF file, carry a running header with the page's number, and never
// split a line of the text between two pages.
#include <langinfo.h>
#include <locale.h>

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextLayout>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "io/files.h"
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

int tabStopOf(const forms::TextDocument& source) { return source.tabStopChars > 0 ? source.tabStopChars : 8; }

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

// The document for the writers: one block for each line, in the box's font, its tabs
// stopping where the box's do.
std::unique_ptr<QTextDocument> layOut(const forms::TextDocument& source) {
  auto document = std::make_unique<QTextDocument>();
  document->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(source.title));
  const QFont font = documentFont(source.font);
  document->setDefaultFont(font);

  QTextCharFormat chars;
  chars.setFont(font);
  // The ODF writer names the family of the single-family property.
  chars.setFontFamilies(QStringList{font.family()});
  chars.setProperty(QTextFormat::FontFamily, font.family());
  QTextBlockFormat block;
  const qreal stop = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) * tabStopOf(source);
  QList<QTextOption::Tab> positions;
  for (int i = 1; i <= 12; ++i) positions.append(QTextOption::Tab(stop * i, QTextOption::LeftTab));
  block.setTabPositions(positions);

  QTextCursor cursor(document.get());
  const QStringList lines = linesOf(source.whole());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i == 0)
      cursor.setBlockFormat(block);
    else
      cursor.insertBlock(block, chars);
    cursor.insertText(lines[i], chars);
  }
  return document;
}

// HTML keeps the tabs. Qt writes every paragraph with white-space: pre-wrap and the
// box's font as the body's; the body is told the tab stop too, and a fixed-pitch font to
// fall back on, so that a browser lines the columns up as the window does.
QByteArray htmlOf(const forms::TextDocument& source) {
  const std::unique_ptr<QTextDocument> document = layOut(source);
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QTextDocumentWriter writer(&bytes, QByteArrayLiteral("HTML"));
  if (!writer.write(document.get())) return {};
  QString html = QString::fromUtf8(bytes.data());
  const QString family = QStringLiteral("font-family:'%1';").arg(document->defaultFont().family());
  if (const qsizetype at = html.indexOf(family); at >= 0)
    html.replace(at, family.size(),
                 QStringLiteral("font-family:'%1', monospace; tab-size:%2;")
                     .arg(document->defaultFont().family())
                     .arg(tabStopOf(source)));
  return html.toUtf8();
}

// The paper of the user's locale (LC_PAPER): Letter where it is 216 x 279 mm, else A4.
QPageSize localePaper() {
  const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (paper == static_cast<locale_t>(nullptr)) return QPageSize(QPageSize::A4);
  // The two numbers come as the bits of the pointer nl_langinfo_l returns.
  const auto millimetres = [paper](nl_item item) {
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, paper)));
  };
  const bool letter = millimetres(_NL_PAPER_WIDTH) == 216 && millimetres(_NL_PAPER_HEIGHT) == 279;
  freelocale(paper);
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

// Every page's margin, the header's included.
constexpr qreal kMarginMillimetres = 20;

// The mark across the middle of the page, beneath the text: large, upright, in a light
// grey that is opaque (PDF/A-1b allows no transparency), so the text over it stays black.
void paintMark(QPainter& painter, const QRectF& page, const QString& mark) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(static_cast<int>(page.width() / std::max<qsizetype>(4, mark.size())));
  painter.save();
  painter.setFont(font);
  painter.setPen(QColor(0xD9, 0xD9, 0xD9));
  painter.drawText(QRectF(0, 0, page.width(), page.height()), Qt::AlignCenter, mark);
  painter.restore();
}

// The text set in pages on the device: each line of the text (a block, wrapped at the
// page's width) goes whole onto one page, on a new page when it does not fit in what is
// left of the page; only a line longer than a page is split, at its wrapped lines. Every
// page is headed by the document's header and "page N of M".
void paintPages(QPagedPaintDevice& device, const forms::TextDocument& source) {
  const QFont font = documentFont(source.font);
  QFont headerFont = font;
  headerFont.setBold(false);
  headerFont.setUnderline(false);
  const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const qreal spacing = QFontMetricsF(font, &device).lineSpacing();
  const qreal headerHeight = 2 * QFontMetricsF(headerFont, &device).lineSpacing();
  const qreal bodyHeight = std::max(spacing, page.height() - headerHeight);

  // The lines of the text, each wrapped in its own layout.
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& line : linesOf(source.whole())) {
    auto layout = std::make_unique<QTextLayout>(expandTabs(line, tabStopOf(source)), font, &device);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine piece = layout->createLine(); piece.isValid(); piece = layout->createLine()) {
      piece.setLineWidth(page.width());
      piece.setPosition(QPointF(0, layout->lineCount() * spacing - spacing));
    }
    layout->endLayout();
    layouts.push_back(std::move(layout));
  }

  // Pages of wrapped lines, each with its place on the page.
  struct Placed {
    QTextLine line;
    qreal top;
  };
  std::vector<std::vector<Placed>> pages(1);
  qreal used = 0;
  for (const std::unique_ptr<QTextLayout>& layout : layouts) {
    const int count = layout->lineCount();
    if (used > 0 && used + count * spacing > bodyHeight && count * spacing <= bodyHeight) {
      pages.emplace_back();
      used = 0;
    }
    for (int i = 0; i < count; ++i) {
      if (used > 0 && used + spacing > bodyHeight) {
        pages.emplace_back();
        used = 0;
      }
      pages.back().push_back({layout->lineAt(i), used});
      used += spacing;
    }
  }

  QPainter painter(&device);
  const QString header = QString::fromStdString(source.header);
  const QString mark = QString::fromStdString(source.mark);
  for (size_t n = 0; n < pages.size(); ++n) {
    if (n > 0) device.newPage();
    if (!mark.isEmpty()) paintMark(painter, page, mark);
    painter.setPen(Qt::black);
    painter.setFont(headerFont);
    const QString number = QStringLiteral("page %1 of %2").arg(n + 1).arg(pages.size());
    const QFontMetricsF metrics(headerFont, &device);
    const qreal room = page.width() - metrics.horizontalAdvance(number + QStringLiteral("    "));
    const QRectF top(0, 0, page.width(), metrics.lineSpacing());
    painter.drawText(top, Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(header, Qt::ElideRight, room));
    painter.drawText(top, Qt::AlignRight | Qt::AlignTop, number);
    for (const Placed& placed : pages[n])
      placed.line.draw(&painter, QPointF(0, headerHeight + placed.top - placed.line.y()));
  }
  painter.end();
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
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setTitle(QString::fromStdString(document.title));
    writer.setCreator(QStringLiteral("KORMIST"));
    writer.setPageSize(localePaper());
    writer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    paintPages(writer, document);
  } else if (format == forms::DocumentFormat::Html) {
    const QByteArray html = htmlOf(document);
    if (html.isEmpty()) return "the HTML document could not be made";
    bytes.write(html);
  } else {
    QTextDocumentWriter writer(&bytes, QByteArrayLiteral("ODF"));
    const std::unique_ptr<QTextDocument> laidOut = layOut(document);
    if (!writer.write(laidOut.get())) return "the ODF text document could not be made";
  }
  const QByteArray& data = bytes.data();
  return saveFile(path, std::string_view(data.constData(), static_cast<size_t>(data.size())));
}

forms::PrintResult View::printDocument(const forms::TextDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(document.title));
  printer.setCreator(QStringLiteral("KORMIST"));
  // Printed to a file, the pages are the same PDF/A as the exported ones.
  printer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
  printer.setPageSize(localePaper());
  printer.setPageMargins(
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter);
  // Without a parent, as the other dialogs: above every window of the program. While it
  // is up it holds the input, as the program's boxes do.
  std::optional<forms::App::BoxUp> up;
  if (app_ != nullptr) up.emplace(*app_);
  QPrintDialog dialog(&printer);
  dialog.setWindowTitle(QStringLiteral("Print %1").arg(QString::fromStdString(document.title)));
  if (dialog.exec() != QDialog::Accepted) return {forms::PrintResult::Status::Cancelled, {}};
  if (!printer.isValid()) return {forms::PrintResult::Status::Failed, "the chosen printer cannot be used"};
  paintPages(printer, document);
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
    return {forms::PrintResult::Status::Failed, "the printer reported an error"};
  return {forms::PrintResult::Status::Printed, {}};
}

}  // namespace kormist::view
