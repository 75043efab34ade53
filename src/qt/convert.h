// The edge between the window model and Qt: texts (CR LF inside the model, "\n" in Qt
// widgets), twips and pixels, colours, fonts and the common dialog's filter.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "forms/types.h"

namespace kormist::view {

// Model text (UTF-8, CR LF between lines) to widget text ("\n" between lines). A text
// that is not all UTF-8 (a path as the system gave it) shows its other bytes as their
// Windows-1252 characters.
QString toQt(const std::string& text);
// Widget text to model text: every line break becomes CR LF.
std::string fromQt(const QString& text);

// One edit of a text box's document applied to the model's text without converting the
// whole text: `removed` document characters at `position` give way to `added`, and the
// document then holds `documentChars` characters. Nothing when the model's text does not
// map one to one onto the document (a lone CR or LF, bytes that are not UTF-8, a length
// that does not add up); the caller then takes the whole document.
std::optional<std::string> applyEdit(const std::string& model, int position, int removed,
                                     const QString& added, int documentChars);

int pixels(int twips);
QRect pixels(const forms::Rect& twips);
int twips(int pixels);

QColor toQColor(const forms::Rgb& rgb);
QFont toQFont(const forms::Font& font);
// From one line to the next in a classic multi-line text box of the font, in pixels, or
// 0 where Qt's own spacing is the classic one.
int classicLineHeight(const forms::Font& font);

// One of the program's own PNG pictures from its resources, or a null image. The format
// is named and not guessed, so no image plugin is loaded to look at the picture.
QImage resourcePng(const QString& path);

// Font families the windows name that fontconfig does not map by itself.
void installFontSubstitutions();

// "Text Files (*.prj)| *.prj|All Files|*.*" -> {"Text Files (*.prj)", "All Files (*.*)"}.
QStringList nameFilters(const std::string& filter);

}  // namespace kormist::view
