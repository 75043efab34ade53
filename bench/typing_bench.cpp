// Typing into a large text: the Prefitting session's control text holds 1 MiB, the user
// types at its end through the real Qt widget (QTest key clicks, offscreen), and the
// time per typed character is measured while the view keeps the model in step.
// Prints one Markdown table row; exits 3 when the target is missed.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextEdit>
#include <QtTest>
#include <cstdio>
#include <string>

#include "desk.h"
#include "forms/app.h"
#include "qt/view.h"
#include "windows.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  kormist::view::View view;
  view.setQuitOnEnd(false);
  forms::App app(view);
  view.attach(app);
  bench::startPastTheSplash(app);

  forms::Form* page = app.form("fqpfit");
  forms::Control* box = page == nullptr ? nullptr : page->control("pfitctl");
  if (box == nullptr) {
    std::fprintf(stderr, "the Prefitting session has no pfitctl text\n");
    return 1;
  }
  app.show(*page);
  const std::string line = "Fit the parts dry and check the gap with a feeler gauge.\r\n";
  std::string text;
  while (text.size() < 1024 * 1024) text += line;
  text.resize(1024 * 1024);
  box->setText(text);
  QApplication::processEvents();

  auto* edit = qobject_cast<QTextEdit*>(view.widget(*box));
  if (edit == nullptr) {
    std::fprintf(stderr, "pfitctl is not drawn as a multi-line text box\n");
    return 1;
  }
  edit->setFocus();
  edit->moveCursor(QTextCursor::End);
  QTest::keyClicks(edit, QStringLiteral("ok "));  // warm-up
  QApplication::processEvents();

  constexpr int kChars = 200;
  const QString typed = QStringLiteral("abcdefghij").repeated(kChars / 10);
  QElapsedTimer clock;
  clock.start();
  for (const QChar c : typed) {
    QTest::keyClick(edit, c.toLatin1());
    QApplication::processEvents();
  }
  const double msPerChar = static_cast<double>(clock.nsecsElapsed()) / 1e6 / kChars;

  const std::string expected = text + "ok " + typed.toStdString();
  if (box->text() != expected) {
    std::fprintf(stderr, "the model does not hold what was typed (%zu bytes instead of %zu)\n",
                 box->text().size(), expected.size());
    return 1;
  }
  const bool met = msPerChar < 2.0;
  std::printf(
      "| Typing into a 1 MiB pfitctl, offscreen (%d characters) | %.3f ms per character | | | < 2 ms | %s "
      "|\n",
      kChars, msPerChar, met ? "met" : "missed");
  return met ? 0 : 3;
}
