#include "qt/program.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include "forms/app.h"
#include "qt/convert.h"
#include "qt/style.h"
#include "qt/view.h"
#include "windows.h"

namespace kormist::view {

namespace {

// The program icon for the title bars and the task switcher, in the sizes they use. The
// desktop's menus and launchers take the larger ones from the icon theme (make install).
QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    const QImage image = resourcePng(QStringLiteral(":/icons/kormist-%1.png").arg(size));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QByteArray platformsFor(bool x11Display, bool waylandDisplay) {
  if (x11Display) return "xcb;wayland";
  if (waylandDisplay) return "wayland;xcb";
  return {};
}

void choosePlatform(CommandLine& line) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || line.platformAsked) return;
  const QByteArray platforms = platformsFor(line.displayAsked || !qEnvironmentVariableIsEmpty("DISPLAY"),
                                            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
  if (platforms.isEmpty()) {
    line.exitStatus = 1;
    line.error =
        QStringLiteral("KORMIST needs a graphical desktop: neither DISPLAY nor WAYLAND_DISPLAY is set.\n");
    return;
  }
  qputenv("QT_QPA_PLATFORM", platforms);
}

int runProgram(const CommandLine& line, const std::function<void(forms::App&, View&)>& started) {
  // The application's name is the X11 window class, which the menu entry names too.
  QApplication::setApplicationName(QStringLiteral("KORMIST"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
  // The program's windows are drawn in the classic 3-D look, unless the user asks for
  // another style (-style or QT_STYLE_OVERRIDE).
  if (!line.styleAsked && !qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE")) {
    if (QStyle* classic = kormist::view::classicStyle()) QApplication::setStyle(classic);
    // With the classic look go the menus, title bars and message boxes of its day, in the
    // system font the windows were designed with (MS Sans Serif 8 pt, or its metric twin).
    QApplication::setFont(toQFont(forms::msSansSerif(8.25)));
  }
  QApplication::setQuitOnLastWindowClosed(false);  // the window model ends the program

  View view;
  const QIcon icon = programIcon();
  if (!icon.isNull()) QApplication::setWindowIcon(icon);

  forms::App app(view);
  view.attach(app);
  kormist::installWindows(app);
  if (!line.projectFile.empty()) app.setStartFile(line.projectFile);
  app.start(kormist::kFirstWindow);
  if (started) started(app, view);
  if (app.ended()) return 0;
  return QApplication::exec();
}

}  // namespace kormist::view
