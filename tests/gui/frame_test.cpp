// The main window's frame with the program's own windows: the caption it shows for the
// project and the active child, and the Process Selection child that offers no close.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/procseln.h"
#include "app/qmain.h"
#include "forms/app.h"
#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/view.h"
#include "support.h"
#include "windows.h"

using namespace forms;
using kormist::view::MainWindow;
using kormist::view::View;

namespace {

// The desktop with its file dialog and message boxes answered at once: the dialog hands
// over `chosen`, every box is answered with its default button.
class AnsweringView : public View {
 public:
  std::string chosen;
  std::vector<std::string> asked;  // the texts of the message boxes, in order
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return chosen; }
  Answer message(const forms::MessageBox& box) override {
    asked.push_back(box.text);
    return box.defaultButton;
  }
};

}  // namespace

class FrameTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<AnsweringView> view;
  std::unique_ptr<App> app;
  QTemporaryDir folder;
  QString previousFolder;

  MainWindow* main() { return view->mainWindow(); }
  QMdiSubWindow* child(const char* name) {
    return qobject_cast<QMdiSubWindow*>(view->window(*app->find(name)));
  }
  void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  void choose(const char* item) {
    MenuItem* menu = app->findMenuItem(item);
    QVERIFY2(menu != nullptr, item);
    view->userChoose(*menu);
    settle();
  }

 private slots:
  void initTestCase() {
    guitest::quietOffscreenNotes();
    QVERIFY(folder.isValid());
    previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());  // quality.dat and saved projects land here
  }
  void cleanupTestCase() { QDir::setCurrent(previousFolder); }

  void init() {
    guitest::openProgram(view, app);
    view->userPress(*view->formView(*app->find("startup")), Key::Enter);
    settle();
    QVERIFY(main() != nullptr && main()->isVisible());
  }

  void cleanup() { guitest::closeDesk(view, app); }

  // --- The caption --------------------------------------------------------------------

  void captionNamesTheMaximizedActiveChildOnly() {
    // Process Selection has no caption: the frame shows its own.
    QCOMPARE(main()->windowTitle(), QStringLiteral("KORMIST"));
    choose("qpcure");
    QCOMPARE(main()->windowTitle(), QStringLiteral("KORMIST - [Cure]"));
    choose("qppuss");
    QCOMPARE(main()->windowTitle(), QStringLiteral("KORMIST - [Pre-use Storage and Service]"));
    // The plan at its own size over the maximized session: no child in the caption.
    choose("plnfrmt");
    QCOMPARE(main()->mdiArea()->activeSubWindow(), child("fquplan"));
    QCOMPARE(main()->windowTitle(), QStringLiteral("KORMIST"));
    // Back to the maximized session (a click on it: the plan's menu bar is the one shown,
    // so the main window's items are out of reach), then one restored to its own size.
    main()->mdiArea()->setActiveSubWindow(child("fqpcure"));
    settle();
    QCOMPARE(main()->windowTitle(), QStringLiteral("KORMIST - [Cure]"));
    child("fqpcure")->showNormal();
    settle();
    QCOMPARE(main()->windowTitle(), QStringLiteral("KORMIST"));
    child("fqpcure")->showMaximized();
    settle();
    QCOMPARE(main()->windowTitle(), QStringLiteral("KORMIST - [Cure]"));
  }

  void captionFollowsEverySaveAndChange() {
    choose("qpcure");
    view->chosen = QDir(folder.path()).filePath(QStringLiteral("plan")).toStdString();
    choose("mnusave");
    // Save Project brings Process Selection to the front: no child in the caption.
    QCOMPARE(main()->windowTitle(), QStringLiteral("plan.prj - KORMIST"));
    choose("qpcure");
    QCOMPARE(main()->windowTitle(), QStringLiteral("plan.prj - KORMIST - [Cure]"));
    // A change marks the file while the session stays in front.
    app->form("fqdsr")->control("performtxt")->setText("5 kN");
    settle();
    QCOMPARE(main()->windowTitle(), QStringLiteral("plan.prj* - KORMIST - [Cure]"));
    app->form("fqdsr")->control("performtxt")->setText("");
    settle();
    QCOMPARE(main()->windowTitle(), QStringLiteral("plan.prj - KORMIST - [Cure]"));
    choose("plnfrmt");
    QCOMPARE(main()->windowTitle(), QStringLiteral("plan.prj - KORMIST"));
  }

  // --- The window buttons in the menu bar ---------------------------------------------

  // The window menu box and the minimize, restore and close buttons that the menu bar
  // shows for a maximized child: those of the active child only, and only those it has.
  // A child that offers none (Process Selection) or is not maximized (the plan) leaves
  // the menu bar without any.
  QStringList menuBarButtons() {
    QStringList shown;
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
      QWidget* box = main()->menuBar()->cornerWidget(corner);
      if (box == nullptr || !box->isVisibleTo(main())) continue;
      if (corner == Qt::TopLeftCorner) shown << QStringLiteral("window menu");
      for (QWidget* button : box->findChildren<QWidget*>())
        if (button->isVisibleTo(main())) shown << button->objectName();
      if (corner == Qt::TopRightCorner && box->isVisibleTo(main())) shown << QStringLiteral("buttons");
    }
    // Anything else drawn over the menu bar's ends that is not one of its menus.
    for (QWidget* w : main()->menuBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisibleTo(main()) && qobject_cast<QMenu*>(w) == nullptr &&
          w != main()->menuBar()->cornerWidget(Qt::TopLeftCorner) &&
          w != main()->menuBar()->cornerWidget(Qt::TopRightCorner))
        shown << QStringLiteral("stray %1").arg(QString::fromLatin1(w->metaObject()->className()));
    return shown;
  }

  void menuBarShowsTheActiveChildsButtonsOnly() {
    QVERIFY(menuBarButtons().isEmpty());
    choose("qdsr");
    QVERIFY(child("fqdsr")->isMaximized());
    QVERIFY(!menuBarButtons().isEmpty());
    app->form("fqdsr")->control("no")->setValue(1);  // its advice is answered at once
    settle();
    choose("procsel");
    QCOMPARE(main()->mdiArea()->activeSubWindow(), child("PROCSELN"));
    QCOMPARE(menuBarButtons().join(QLatin1Char(',')), QString());
    choose("qdsr");
    QVERIFY(!menuBarButtons().isEmpty());
    // The plan at its own size over the maximized session: its own title bar has its
    // buttons, the menu bar has none.
    choose("plnfrmt");
    QCOMPARE(main()->mdiArea()->activeSubWindow(), child("fquplan"));
    QCOMPARE(menuBarButtons().join(QLatin1Char(',')), QString());
    QVERIFY(app->find("fqdsr") != nullptr && child("fqdsr")->isVisible());
  }

  // --- Nothing typed is lost ---------------------------------------------------------

  void planTypedIntoIsSavedBeforeTheProgramEnds() {
    choose("plnfrmt");
    auto* plan = view->widget(*app->find("fquplan")->control("Text1"));
    QVERIFY(plan != nullptr);
    plan->setFocus();
    QTest::keyClick(plan, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(plan, "Approved");
    choose("mnuexit");  // Hide
    view->chosen = QDir(folder.path()).filePath(QStringLiteral("kept")).toStdString();
    main()->close();  // the title bar's close: Yes to the question saves the plan first
    settle();
    QVERIFY(app->ended());
    QVERIFY(!view->asked.empty());
    QCOMPARE(view->asked.front(),
             std::string("The quality plan has been edited and not saved. Do you wish to save it?"));
    QFile saved(QDir(folder.path()).filePath(QStringLiteral("kept.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().endsWith("Approved\r\n"));
  }

  // --- Process Selection ----------------------------------------------------------------

  void processSelectionOffersNoClose() {
    auto& selection = static_cast<kormist::Procseln&>(*app->find("PROCSELN"));
    selection.Text1.setText("QP-7");
    QMdiSubWindow* window = child("PROCSELN");
    QVERIFY(window->isMaximized());
    // Neither a close box nor a window menu that could close it.
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    for (QAction* action :
         window->systemMenu() != nullptr ? window->systemMenu()->actions() : QList<QAction*>())
      QVERIFY2(!(action->isVisible() && action->shortcut() == QKeySequence(QKeySequence::Close)),
               "the window menu offers Close");
    // The keys and a close asked of the window change nothing.
    QApplication::setActiveWindow(main());
    QTest::keyClick(window, Qt::Key_F4, Qt::ControlModifier);
    window->close();
    settle();
    QVERIFY(selection.shown());
    QVERIFY(window->isVisible());
    QCOMPARE(selection.Text1.text(), std::string("QP-7"));
    // A session window keeps its close.
    choose("qdsr");
    QVERIFY(child("fqdsr")->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    child("fqdsr")->close();
    settle();
    QVERIFY(app->find("fqdsr") == nullptr);
  }
};

KORMIST_GUI_TEST_MAIN(FrameTest)

#include "frame_test.moc"
