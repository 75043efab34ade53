#include "qt/program.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "forms/app.h"
#include "qt/view.h"
#include "windows.h"

namespace kormist::view {

namespace {

// The program icon, if the resources carry one.
QIcon programIcon() {
  QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = it.fileName().toLower();
    if (name.endsWith(QLatin1String(".ico")) || name.startsWith(QLatin1String("icon")) ||
        name.startsWith(QLatin1String("kormist.")))
      return QIcon(path);
  }
  return {};
}

}  // namespace

int runProgram(QApplication& application, int argc, char* argv[],
               const std::function<void(forms::App&, View&)>& started) {
  (void)application;
  QApplication::setApplicationName(QStringLiteral("KORMIST"));
  // The program's windows are drawn in the classic 3-D look, unless the user asks for
  // another style (-style or QT_STYLE_OVERRIDE).
  bool styleAsked = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
  for (int i = 1; i < argc; ++i)
    if (QString::fromLocal8Bit(argv[i]).startsWith(QLatin1String("-style"))) styleAsked = true;
  if (!styleAsked)
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(classic);
  QApplication::setQuitOnLastWindowClosed(false);  // the window model ends the program

  View view;
  const QIcon icon = programIcon();
  if (!icon.isNull()) QApplication::setWindowIcon(icon);

  forms::App app(view);
  view.attach(app);
  kormist::installWindows(app);
  app.start(kormist::kFirstWindow);
  if (started) started(app, view);
  if (app.ended()) return 0;
  return QApplication::exec();
}

}  // namespace kormist::view
