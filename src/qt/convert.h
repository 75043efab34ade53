// The edge between the window model and Qt: texts (CR LF inside the model, "\n" in Qt
// widgets), twips and pixels, colours, fonts and the common dialog's filter.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

#include "forms/types.h"

namespace kormist::view {

// Model text (UTF-8, CR LF between lines) to widget text ("\n" between lines).
QString toQt(const std::string& text);
// Widget text to model text: every line break becomes CR LF.
std::string fromQt(const QString& text);

int pixels(int twips);
QRect pixels(const forms::Rect& twips);
int twips(int pixels);

QColor toQColor(const forms::Rgb& rgb);
QFont toQFont(const forms::Font& font);

// Font families the windows name that fontconfig does not map by itself.
void installFontSubstitutions();

// "Text Files (*.prj)| *.prj|All Files|*.*" -> {"Text Files (*.prj)", "All Files (*.*)"}.
QStringList nameFilters(const std::string& filter);

}  // namespace kormist::view
