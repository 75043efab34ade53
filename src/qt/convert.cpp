#include "qt/convert.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "io/codepage.h"

namespace kormist::view {

// Both conversions go through the text once: QString::replace moves the rest of the text
// along for every line break, which for a text of many megabytes takes seconds.
QString toQt(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  size_t from = 0;
  for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', from)) {
    lines.append(text, from, cr - from).push_back('\n');
    from = cr + 1;
    if (from < text.size() && text[from] == '\n') ++from;
  }
  lines.append(text, from, std::string::npos);
  QString out = QString::fromStdString(lines);
  // Bytes that are no UTF-8 (a file name in another coding, handed over as the system
  // gave it) would show as replacement characters: they show as their Windows-1252
  // characters instead, and everything that is UTF-8 as it is.
  if (out.contains(QChar(QChar::ReplacementCharacter))) {
    std::string readable;
    readable.reserve(lines.size() + lines.size() / 2);
    const char* end = lines.data() + lines.size();
    for (const char* p = lines.data(); p < end;) p += kormist::appendFileChar(readable, p, end, true);
    out = QString::fromStdString(readable);
  }
  return out;
}

std::string fromQt(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  std::string out;
  out.reserve(static_cast<size_t>(utf8.size()) + static_cast<size_t>(utf8.size()) / 16);
  const char* p = utf8.constData();
  const char* end = p + utf8.size();
  while (p < end) {
    const char c = *p;
    if (c == '\r' && p + 1 < end && p[1] == '\n') {
      out += "\r\n";
      p += 2;
    } else if (c == '\n') {
      out += "\r\n";
      ++p;
    } else if (c == '\xE2' && end - p >= 3 && p[1] == '\x80' && (p[2] == '\xA8' || p[2] == '\xA9')) {
      out += "\r\n";  // U+2028 line and U+2029 paragraph separators
      p += 3;
    } else {
      // Up to the next byte that may start a line break, at once.
      const char* next = p + 1;
      while (next < end && *next != '\r' && *next != '\n' && *next != '\xE2') ++next;
      out.append(p, next);
      p = next;
    }
  }
  return out;
}

std::optional<std::string> applyEdit(const std::string& model, int position, int removed,
                                     const QString& added, int documentChars) {
  if (position < 0 || removed < 0) return std::nullopt;
  // Walk the model counting document characters: CR LF is one paragraph break, a code
  // point beyond the basic plane is two UTF-16 units.
  size_t start = std::string::npos, end = std::string::npos;
  long long chars = 0;
  const size_t size = model.size();
  // Eight bytes of plain ASCII (no line break) are eight characters, taken at once.
  const auto plain = [&model](size_t i) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
    std::uint64_t w;
    std::memcpy(&w, model.data() + i, 8);
    const auto hasByte = [](std::uint64_t x) { return ((x - kOnes) & ~x & kHigh) != 0; };
    return (w & kHigh) == 0 && !hasByte(w ^ (kOnes * '\r')) && !hasByte(w ^ (kOnes * '\n'));
  };
  for (size_t i = 0; i <= size;) {
    // Never past the next place to find: the start, then the end of what was replaced.
    const long long target = start == std::string::npos ? position
                             : end == std::string::npos ? static_cast<long long>(position) + removed
                                                        : std::numeric_limits<long long>::max();
    while (i + 8 <= size && chars + 8 <= target && plain(i)) {
      i += 8;
      chars += 8;
    }
    if (chars == position && start == std::string::npos) start = i;
    if (chars == static_cast<long long>(position) + removed && start != std::string::npos) end = i;
    if (i == size) break;
    const auto byte = static_cast<unsigned char>(model[i]);
    size_t length = 1;
    int units = 1;
    if (byte == '\r') {
      if (i + 1 >= size || model[i + 1] != '\n') return std::nullopt;
      length = 2;
    } else if (byte == '\n') {
      return std::nullopt;
    } else if (byte >= 0x80) {
      if (byte >= 0xC2 && byte <= 0xDF)
        length = 2;
      else if (byte >= 0xE0 && byte <= 0xEF)
        length = 3;
      else if (byte >= 0xF0 && byte <= 0xF4)
        length = 4, units = 2;
      else
        return std::nullopt;
      if (i + length > size) return std::nullopt;
      for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(model[i + k]) & 0xC0) != 0x80) return std::nullopt;
    }
    i += length;
    chars += units;
  }
  if (start == std::string::npos || end == std::string::npos) return std::nullopt;
  if (chars - removed + added.size() != documentChars) return std::nullopt;
  std::string text;
  const std::string inserted = fromQt(added);
  text.reserve(size - (end - start) + inserted.size());
  text.append(model, 0, start).append(inserted).append(model, end, std::string::npos);
  return text;
}

int pixels(int twips) { return static_cast<int>(std::lround(twips / double(forms::kTwipsPerPixel))); }

QRect pixels(const forms::Rect& r) {
  return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

int twips(int pixels) { return pixels * forms::kTwipsPerPixel; }

QColor toQColor(const forms::Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

namespace {

// The windows' fonts and the metric twins they are drawn in where they are not installed.
struct Twin {
  const char* family;
  const char* twin;
};
constexpr Twin kTwins[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

// The installed family that draws a window's font: the font itself, else its twin, else
// the name as it stands (fontconfig then finds the closest font). Asked for a family
// that is not installed, Qt first sorts every installed font by closeness to the name
// for fallbacks; asked for an installed one, it goes straight to it.
QString installedFamily(const std::string& name) {
  static QHash<QString, QString> known;
  const QString family = QString::fromStdString(name);
  if (const auto it = known.constFind(family); it != known.constEnd()) return *it;
  // The families really installed (hasFamily would also count fontconfig's aliases).
  static const QStringList installed = QFontDatabase::families();
  const auto isInstalled = [](const QString& f) { return installed.contains(f, Qt::CaseInsensitive); };
  QString drawn = family;
  if (!isInstalled(family))
    for (const Twin& t : kTwins)
      if (family.compare(QLatin1String(t.family), Qt::CaseInsensitive) == 0 &&
          isInstalled(QLatin1String(t.twin)))
        drawn = QLatin1String(t.twin);
  known.insert(family, drawn);
  return drawn;
}

}  // namespace

QFont toQFont(const forms::Font& font) {
  QFont f(installedFamily(font.family));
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

int classicLineHeight(const forms::Font& font) {
  // A classic text box lays the lines of a TrueType font (Times New Roman, Courier New)
  // its ascent and descent apart, each rounded, with no leading; their metric twins have
  // the same metrics. Qt adds the leading and rounds up: 17 pixels a line of Times New
  // Roman 10.5 pt where the classic box takes 15, and the windows' boxes were made for
  // 15. MS Sans Serif is a bitmap font of 13-pixel lines at 8 points, as far apart as Qt
  // lays Liberation Sans at that size: it keeps Qt's spacing.
  const QString family = QString::fromStdString(font.family);
  for (const char* trueType : {"Times New Roman", "Courier New"})
    if (family.compare(QLatin1String(trueType), Qt::CaseInsensitive) == 0)
      return QFontMetrics(toQFont(font)).height();
  return 0;
}

QImage resourcePng(const QString& path) {
  QImageReader reader(path, "PNG");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

void installFontSubstitutions() {
  // Fonts made elsewhere by family name (the exported documents) find the same twins.
  for (const Twin& t : kTwins) QFont::insertSubstitution(QLatin1String(t.family), QLatin1String(t.twin));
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
