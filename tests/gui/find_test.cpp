// The find bar on the real plan window, offscreen: the File menu's Find... opens it at
// the bottom of the window, Enter, Shift+Enter and its buttons go from match to match
// around the plan, and Esc or its close button hide it and give the plan the focus back.
// The plan's text never changes on the way.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/startup.h"
#include "forms/app.h"
#include "plan/fquplan.h"
#include "qt/find_bar.h"
#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/view.h"
#include "support.h"

using namespace forms;
using kormist::view::FindBar;
using kormist::view::View;

class FindTest : public QObject {
  Q_OBJECT

 private:
  QString startFolder;
  QTemporaryDir folder;
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;
  kormist::Fquplan* plan = nullptr;
  QTextEdit* box = nullptr;

  kormist::view::FormView* planView() const { return view->formView(*plan); }
  FindBar* bar() const { return planView()->findBar(); }

  // Find... from the plan's File menu, as the user chooses it.
  void chooseFind() {
    QAction* find = planView()->action(*plan->menuItem("mnufind"));
    QVERIFY(find != nullptr);
    find->trigger();
    QCoreApplication::processEvents();
  }

  // Where the text occurs in the plan, as the user sees it.
  QList<int> occurrences(const QString& text) const {
    QList<int> at;
    const QString shown = box->toPlainText();
    for (int i = shown.indexOf(text, 0, Qt::CaseInsensitive); i >= 0;
         i = shown.indexOf(text, i + 1, Qt::CaseInsensitive))
      at << i;
    return at;
  }

  int selected() const { return box->textCursor().hasSelection() ? box->textCursor().selectionStart() : -1; }

 private slots:
  void initTestCase() {
    guitest::quietOffscreenNotes();
    startFolder = QDir::currentPath();
  }
  void cleanupTestCase() { QDir::setCurrent(startFolder); }

  void init() {
    QVERIFY(folder.isValid());
    QDir::setCurrent(folder.path());  // the plan window writes quality.dat here
    guitest::openProgram(view, app);
    app->userClick(static_cast<kormist::Startup&>(*app->find("startup")).Command2);
    app->show("fquplan");
    QCoreApplication::processEvents();
    plan = static_cast<kormist::Fquplan*>(app->find("fquplan"));
    QVERIFY(plan != nullptr);
    box = qobject_cast<QTextEdit*>(view->widget(plan->Text1));
    QVERIFY(box != nullptr);
    QWidget* top = box->window();
    QApplication::setActiveWindow(top);
    QVERIFY(QTest::qWaitForWindowActive(top));
  }

  void cleanup() { guitest::closeDesk(view, app); }

  // The bar lies below the plan's text, which it never covers: the window grows by it.
  void findOpensTheBarAtTheBottomOfThePlan() {
    QWidget* window = view->window(*plan);
    const QSize before = window->size();
    chooseFind();
    QVERIFY(bar() != nullptr);
    QVERIFY(bar()->isVisible());
    QCOMPARE(QApplication::focusWidget(), bar()->field());
    const QRect barAt = bar()->geometry();
    QCOMPARE(barAt.bottom(), planView()->height() - 1);
    QCOMPARE(barAt.width(), planView()->width());
    QVERIFY(barAt.top() > box->geometry().bottom());
    QCOMPARE(window->size(), QSize(before.width(), before.height() + barAt.height()));
    // Chosen again, it stays where it is, its field's text selected for a new search.
    QTest::keyClicks(bar()->field(), "Bonding");
    chooseFind();
    QCOMPARE(window->size(), QSize(before.width(), before.height() + barAt.height()));
    QCOMPARE(bar()->field()->selectedText(), QStringLiteral("Bonding"));
  }

  // A plan at the bottom of the main window moves up for the bar, so that the bar is in
  // sight, and goes back down when the bar goes.
  void aPlanAtTheBottomMovesUpForTheBar() {
    QWidget* window = view->window(*plan);
    const int room = view->mainWindow()->mdiArea()->viewport()->height();
    QVERIFY(room > window->height() + 40);
    window->move(window->x(), room - window->height());
    const QRect before = window->geometry();
    chooseFind();
    QCOMPARE(window->geometry().bottom(), before.bottom());
    QCOMPARE(window->height(), before.height() + bar()->height());
    QTest::keyClick(bar()->field(), Qt::Key_Escape);
    QCOMPARE(window->geometry(), before);
  }

  void nextAndPreviousGoRoundThePlan() {
    const std::string text = plan->Text1.text();
    const QList<int> at = occurrences("client/insp.");
    QCOMPARE(at.size(), 4);  // Prefitting, Surface Preparation, Adhesive Application, Bonding
    chooseFind();
    QTest::keyClicks(bar()->field(), "client/INSP.");
    QCOMPARE(selected(), at[0]);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("Client/Insp."));
    QTest::keyClick(bar()->field(), Qt::Key_Return);
    QCOMPARE(selected(), at[1]);
    QTest::keyClick(bar()->field(), Qt::Key_Enter);
    QTest::keyClick(bar()->field(), Qt::Key_Return);
    QCOMPARE(selected(), at[3]);
    QCOMPARE(bar()->status(), QString());
    QTest::keyClick(bar()->field(), Qt::Key_Return);
    QCOMPARE(selected(), at[0]);
    QCOMPARE(bar()->status(), QStringLiteral("Continued from the top"));
    QTest::keyClick(bar()->field(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(selected(), at[3]);
    QCOMPARE(bar()->status(), QStringLiteral("Continued from the bottom"));
    // The buttons do the same.
    auto* previous = bar()->findChild<QToolButton*>();
    QVERIFY(previous != nullptr);
    QCOMPARE(previous->text(), QStringLiteral("Previous"));
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(selected(), at[2]);
    QCOMPARE(QString::fromStdString(plan->Text1.text()), QString::fromStdString(text));
    QVERIFY(!plan->plan.changed());  // searching changed nothing: the plan is as composed
  }

  void aTextThatIsNowhereIsReported() {
    chooseFind();
    QTest::keyClicks(bar()->field(), "Bonding");
    const int found = selected();
    QVERIFY(found >= 0);
    QTest::keyClicks(bar()->field(), "xyz");
    QCOMPARE(bar()->status(), QStringLiteral("Not found"));
    QCOMPARE(selected(), found);
  }

  // Esc in the bar, or its close button, hides the bar; the plan has the focus with the
  // match selected, and the window is its own size again.
  void escOrTheCloseButtonHidesTheBar_data() {
    QTest::addColumn<bool>("esc");
    QTest::newRow("Esc") << true;
    QTest::newRow("close button") << false;
  }
  void escOrTheCloseButtonHidesTheBar() {
    QFETCH(bool, esc);
    QWidget* window = view->window(*plan);
    const QSize before = window->size();
    chooseFind();
    QTest::keyClicks(bar()->field(), "Cure");
    const int found = selected();
    QVERIFY(found >= 0);
    if (esc) {
      QTest::keyClick(bar()->field(), Qt::Key_Escape);
    } else {
      QToolButton* close = nullptr;
      for (QToolButton* b : bar()->findChildren<QToolButton*>())
        if (b->accessibleName() == QStringLiteral("Close the find bar")) close = b;
      QVERIFY(close != nullptr);
      QTest::mouseClick(close, Qt::LeftButton);
    }
    QVERIFY(!bar()->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(selected(), found);
    QCOMPARE(window->size(), before);
    QVERIFY(view->mainWindow()->isVisible());  // Esc went no further
    QVERIFY(plan->shown());
  }
};

KORMIST_GUI_TEST_MAIN(FindTest)

#include "find_test.moc"
