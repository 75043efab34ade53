#include "qt/convert.h"

#include <QRegularExpression>
#include <cmath>

namespace kormist::view {

QString toQt(const std::string& text) {
  QString out = QString::fromStdString(text);
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

std::string fromQt(const QString& text) {
  QString out = text;
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
  out.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
  out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return out.toStdString();
}

int pixels(int twips) { return static_cast<int>(std::lround(twips / double(forms::kTwipsPerPixel))); }

QRect pixels(const forms::Rect& r) {
  return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

int twips(int pixels) { return pixels * forms::kTwipsPerPixel; }

QColor toQColor(const forms::Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QFont toQFont(const forms::Font& font) {
  QFont f(QString::fromStdString(font.family));
  // The windows are laid out in twips at 96 pixels to the inch: sizes in pixels keep
  // the text in proportion to the controls whatever the screen's resolution, and whole
  // pixel glyph widths make the texts wrap where the layout expects them to.
  if (font.points > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

void installFontSubstitutions() {
  // "Times New Roman" and "Courier New" find their metric twins through fontconfig;
  // the old bitmap font of the dialogs needs to be named.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QStringList nameFilters(const std::string& filter) {
  if (filter.empty()) return {};
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList patterns;
    if (i + 1 < parts.size())
      for (const QString& p :
           parts[i + 1].split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts))
        patterns << p;
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    const QString list = patterns.join(QLatin1Char(' '));
    // A description that already shows its patterns in parentheses shows the real ones.
    static const QRegularExpression shown(QStringLiteral("^(.*?)\\s*\\(([^()]*[*.?][^()]*)\\)$"));
    const QRegularExpressionMatch m = shown.match(description);
    const QString base = m.hasMatch() ? m.captured(1) : description;
    out << (base.isEmpty() ? list : base + QStringLiteral(" (") + list + QLatin1Char(')'));
  }
  return out;
}

}  // namespace kormist::view
