// Texts that can be read whole: the windows' boxes hold the lines they were designed
// for (their lines lie as far apart as the classic text boxes laid them, not Qt's wider
// spacing), and a display-only box whose text still runs past its end scrolls with the
// mouse wheel, though it takes neither the focus nor a click.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/startup.h"
#include "design/fqddesin.h"
#include "design/fqdvd.h"
#include "forms/app.h"
#include "manufacturing/fqpfit.h"
#include "qt/view.h"
#include "support.h"
#include "windows.h"

using namespace forms;
using kormist::view::View;

class ReadingTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

  // The box as shown in its window; Verification of Design's assessment line holds
  // `assessment` lines (the method of the Design session, then verification lines).
  QAbstractScrollArea* shown(const QString& window, const QString& box, int assessment = 1) {
    if (window == "fqdvd") {
      app->form<kormist::Fqddesin>().qfd.setValue(1);
      TextBox& line = app->form<kormist::Fqdvd>().Text5;
      for (int i = 1; i < assessment; ++i)
        line.setText(line.text() + "\r\nDesign is verified by: Design Review");
    }
    Form* form = app->form(window.toStdString());
    app->show(*form);
    QCoreApplication::processEvents();
    return qobject_cast<QAbstractScrollArea*>(view->widget(*form->control(box.toStdString())));
  }

  // Notches of the mouse wheel over the middle of the box, delivered as Qt delivers the
  // mouse's: to the widget under the pointer, then to its parents while none takes it.
  // (Qt passes on only the wheel that comes from the window system, not one a test
  // sends, so the test walks up the parents itself.)
  static void turnWheel(QAbstractScrollArea* box, int notches) {
    const QPoint pointer = box->viewport()->mapToGlobal(box->viewport()->rect().center());
    for (QWidget* w = box->viewport(); w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
      QWheelEvent wheel(w->mapFromGlobal(QPointF(pointer)), QPointF(pointer), QPoint(),
                        QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      if (QApplication::sendEvent(w, &wheel) && wheel.isAccepted()) return;
    }
  }

 private slots:
  void initTestCase() { guitest::quietOffscreenNotes(); }
  void init() {
    guitest::openProgram(view, app);
    app->userClick(app->form<kormist::Startup>().Command2);  // "&OK": the main window
  }

  void cleanup() { guitest::closeDesk(view, app); }

  // With nothing to scroll, every line of the text is in sight.
  void designedBoxesShowAllTheirLines_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("Specification Review's conformity question") << "fqdsr"
                                                                << "Text3";
    QTest::newRow("Selection of Materials' introduction") << "fqdssm"
                                                          << "Text1";
    QTest::newRow("Process Selection's introduction") << "PROCSELN"
                                                      << "Text4";
    QTest::newRow("Design's introduction") << "Fqddesin"
                                           << "Text1";
    QTest::newRow("Verification of Design's assessment line") << "fqdvd"
                                                              << "Text5";
  }
  void designedBoxesShowAllTheirLines() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QAbstractScrollArea* area = shown(window, box);
    QVERIFY(area != nullptr);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
  }

  // A classic text box lays the lines of a TrueType font their ascent and descent apart,
  // each rounded, without leading: Times New Roman's are 1825 and 443 of its 2048 units
  // to the em, Courier New's 1705 and 615. MS Sans Serif, a bitmap font, has 13-pixel
  // lines at 8 points, as Qt spaces its stand-in.
  void linesLieAsInTheClassicBoxes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("pitch");
    const auto trueType = [](double points, int ascent, int descent) {
      const double pixels = std::lround(points * 96.0 / 72.0);
      return static_cast<int>(std::lround(pixels * ascent / 2048.0) + std::lround(pixels * descent / 2048.0));
    };
    QTest::newRow("Times New Roman 10.5 pt") << "fqdsr"
                                             << "Text3" << trueType(10.5, 1825, 443);
    QTest::newRow("Times New Roman 12 pt") << "fqdsr"
                                           << "Text1" << trueType(12, 1825, 443);
    QTest::newRow("Times New Roman 9 pt") << "fqpst"
                                          << "Text1" << trueType(9, 1825, 443);
    QTest::newRow("MS Sans Serif 8.25 pt") << "MatSfn"
                                           << "ctltxt" << 13;
  }
  void linesLieAsInTheClassicBoxes() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, pitch);
    auto* edit = qobject_cast<QTextEdit*>(shown(window, box));
    QVERIFY(edit != nullptr);
    int lines = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
      lines += block.layout()->lineCount();
    QVERIFY(lines > 1);
    QCOMPARE(edit->document()->size().height(), lines * pitch + 2 * edit->document()->documentMargin());
  }

  // Typed and pasted lines lie as far apart as the others.
  void typedAndPastedLinesKeepTheSpacing() {
    auto* edit = qobject_cast<QTextEdit*>(shown("fqpfit", "pfitctl"));
    QVERIFY(edit != nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "Visual check");
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("by the operator\nof every part\nbefore bonding"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(app->form<kormist::Fqpfit>().pfitctl.text(),
             std::string("Visual check\r\nby the operator\r\nof every part\r\nbefore bonding"));
    QCOMPARE(edit->document()->blockCount(), 4);
    QCOMPARE(edit->document()->size().height(),
             4 * QFontMetrics(edit->font()).height() + 2 * edit->document()->documentMargin());
  }

  void theWheelScrollsADisplayOnlyBoxThatOverflows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("assessment");
    QTest::newRow("Assembly's introduction") << "fqpass"
                                             << "Text1" << 1;
    QTest::newRow("Verification of Design's assessment and verification lines") << "fqdvd"
                                                                                << "Text5" << 3;
  }
  void theWheelScrollsADisplayOnlyBoxThatOverflows() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(int, assessment);
    QAbstractScrollArea* area = shown(window, box, assessment);
    QVERIFY(area != nullptr);
    QVERIFY(!area->isEnabled());
    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    turnWheel(area, -1);  // towards the end
    QCOMPARE(bar->value(), bar->maximum());
    turnWheel(area, 1);
    QCOMPARE(bar->value(), 0);
    // The box stays display-only: it took neither the focus nor a click.
    QVERIFY(!area->hasFocus());
    QVERIFY(!area->isEnabled());
  }
};

KORMIST_GUI_TEST_MAIN(ReadingTest)

#include "reading_test.moc"
