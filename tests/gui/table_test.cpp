// A table control in the view: its headings and cells as the model holds them, wrapped
// and as high as their texts, kept in step with the model's rows, never edited by the
// user, read by assistive technology as one table, and reached and walked with the keys.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "forms/app.h"
#include "qt/convert.h"
#include "qt/view.h"
#include "qt/widgets.h"
#include "support.h"

using namespace forms;
using kormist::view::TableBox;
using kormist::view::View;

namespace {

class GridMain : public Form {
 public:
  static constexpr const char* kName = "gmain";
  explicit GridMain(App& application) : Form(application, kName, FormKind::Main) {
    declare({.caption = "Grid Main", .at = {0, 0, 9000, 7500}});
  }
};

// Tab order: ok, grid, materials, notes, cancel.
class GridWindow : public Form {
 public:
  static constexpr const char* kName = "gwindow";
  explicit GridWindow(App& application) : Form(application, kName, FormKind::TopLevel) {
    declare({.caption = "Grid", .at = {600, 600, 7500, 6000}});
    ok.declare({.at = {120, 120, 1200, 375}, .caption = "OK", .isDefault = true});
    grid.declare({.at = {120, 600, 7000, 3000},
                  .columns = {"Property", "Left", "Right", "Source"},
                  .font = courierNew(10),
                  .accessibleName = "Compared adhesives"});
    label.declare({.at = {120, 3700, 2000, 255}, .caption = "&Materials:"});
    materials.declare({.at = {120, 4000, 7000, 900}, .columns = {"Material"}});
    notes.declare({.at = {120, 5000, 7000, 375}});
    cancel.declare({.at = {1500, 120, 1200, 375}, .caption = "Cancel", .isCancel = true});
    ok.onClick = [this] { pressed += "ok "; };
    cancel.onClick = [this] { pressed += "cancel "; };
  }
  CommandButton ok{*this, "ok"};
  Table grid{*this, "grid"};
  Label label{*this, "label"};
  Table materials{*this, "materials"};
  TextBox notes{*this, "notes"};
  CommandButton cancel{*this, "cancel"};
  std::string pressed;
};

const std::string kLong =
    "A long text that cannot stand on one line of a column, so the column wraps it onto several lines";

const std::vector<Table::Row> kRows{
    {"Cure", "60 C, 1 h", "80 C, 30 min", "data sheet"},
    {"Gap", "0.1 mm\r\n0.2 mm\r\n0.3 mm", "0.1 mm", "data sheet"},
    {"Note", "none", kLong, "trial"},
};

QString cellOf(const TableBox* table, int row, int column) {
  return table->model()->index(row, column).data().toString();
}

}  // namespace

class TableTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<View> view;
  std::unique_ptr<App> app;

  GridWindow& showWindow() {
    app->show("gmain");
    auto& w = static_cast<GridWindow&>(*app->form("gwindow"));
    w.grid.setRows(kRows);
    app->show(w);
    QCoreApplication::processEvents();
    return w;
  }
  TableBox* tableOf(const Control& c) { return qobject_cast<TableBox*>(view->widget(c)); }

  // The window made active and the focus put on the control: its widget once it has the
  // focus, or nullptr when it does not get it.
  QWidget* focusOn(Control& control) {
    QWidget* top = view->widget(control)->window();
    if (!QTest::qWaitForWindowExposed(top)) return nullptr;
    bool active = false;
    for (int attempt = 0; attempt < 5 && !active; ++attempt) {
      top->raise();
      top->activateWindow();
      QApplication::setActiveWindow(top);
      active = QTest::qWaitForWindowActive(top, 2000);
    }
    if (!active) return nullptr;
    app->setFocus(control);
    QWidget* wanted = view->widget(control);
    return QTest::qWaitFor([wanted] { return QApplication::focusWidget() == wanted; }) ? wanted : nullptr;
  }

 private slots:
  void initTestCase() { guitest::quietOffscreenNotes(); }

  void init() {
    guitest::openDesk(view, app);
    app->registerForm<GridMain>();
    app->registerForm<GridWindow>();
  }

  void cleanup() { guitest::closeDesk(view, app); }

  void showsTheHeadingsAndRowsAndFollowsTheModel() {
    GridWindow& w = showWindow();
    TableBox* table = tableOf(w.grid);
    QVERIFY(table != nullptr);
    QCOMPARE(table->font(), kormist::view::toQFont(courierNew(10)));
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->model()->columnCount(), 4);
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Property"));
    QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Right"));
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(cellOf(table, 0, 2), QStringLiteral("80 C, 30 min"));
    QCOMPARE(cellOf(table, 1, 1), QStringLiteral("0.1 mm\n0.2 mm\n0.3 mm"));
    QCOMPARE(cellOf(table, 2, 2), QString::fromStdString(kLong));

    // Every row is as high as its texts: a cell of three lines, a long text wrapped.
    const int line = table->fontMetrics().lineSpacing();
    QVERIFY(table->rowHeight(0) < 2 * line);
    QVERIFY(table->rowHeight(1) >= 3 * line);
    QVERIFY(table->rowHeight(2) >= 2 * line);
    // The last column takes the width the others leave.
    const QHeaderView* top = table->horizontalHeader();
    int widths = 0;
    for (int column = 0; column < 4; ++column) widths += top->sectionSize(column);
    QCOMPARE(widths, table->viewport()->width());

    w.grid.setRows({{"Only", "one"}});
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(cellOf(table, 0, 1), QStringLiteral("one"));
    QCOMPARE(cellOf(table, 0, 2), QString());
    QVERIFY(table->rowHeight(0) < 2 * line);
    w.grid.setText("");
    QCOMPARE(table->model()->rowCount(), 0);
  }

  void theUserCannotChangeIt() {
    GridWindow& w = showWindow();
    TableBox* table = tableOf(w.grid);
    QVERIFY(focusOn(w.grid) != nullptr);
    table->setCurrentIndex(table->model()->index(0, 1));
    const unsigned long long edition = w.grid.textEdition();
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_X})
      QTest::keyClick(table, key);
    QTest::keyClicks(table, "typed");
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                       table->visualRect(table->currentIndex()).center());
    QCoreApplication::processEvents();
    QVERIFY(table->findChildren<QLineEdit*>().isEmpty());  // no editor opened
    QCOMPARE(w.grid.rows(), kRows);
    QCOMPARE(w.grid.textEdition(), edition);
    QVERIFY(!(table->model()->flags(table->model()->index(0, 1)) & Qt::ItemIsEditable));
  }

  void readsAsOneTableToAssistiveTechnology() {
    GridWindow& w = showWindow();
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(view->widget(w.grid));
    QVERIFY(described != nullptr);
    QCOMPARE(described->role(), QAccessible::Table);
    QCOMPARE(described->text(QAccessible::Name), QStringLiteral("Compared adhesives"));
    QAccessibleTableInterface* table = described->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->columnDescription(1), QStringLiteral("Left"));
    QAccessibleInterface* cell = table->cellAt(0, 2);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("80 C, 30 min"));
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    const QString heading = headers.first()->text(QAccessible::Name);
    // Qt makes these header cells for the caller and keeps them nowhere: handing them to its
    // cache is the way to have them deleted.
    for (QAccessibleInterface* header : headers)
      QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QCOMPARE(heading, QStringLiteral("Right"));
    // Rows the program sets later are read too.
    w.grid.setRows({{"Cure", "60 C", "80 C"}});
    QCOMPARE(table->rowCount(), 1);
    // A table that declares no name is named by the label before it.
    QAccessibleInterface* materials = QAccessible::queryAccessibleInterface(view->widget(w.materials));
    QCOMPARE(materials->text(QAccessible::Name), QStringLiteral("Materials:"));
  }

  void tabReachesItAndTheArrowsWalkItsCells() {
    GridWindow& w = showWindow();
    QWidget* ok = focusOn(w.ok);
    QVERIFY(ok != nullptr);
    auto* table = tableOf(w.grid);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(w.focusControl(), &w.grid);

    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentIndex(), table->model()->index(1, 1));
    QVERIFY(table->selectionModel()->isRowSelected(1, {}));
    // Ctrl+C copies the selected rows, a cell's line breaks and all.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Gap\t0.1 mm\n0.2 mm\n0.3 mm\t0.1 mm\tdata sheet"));

    // Tab leaves the table for the next control, not the next cell.
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view->widget(w.materials));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), table);
    // Enter and Esc are still the window's keys: they press its default and cancel buttons.
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(focusOn(w.grid) != nullptr);
    QTest::keyClick(table, Qt::Key_Escape);
    QCOMPARE(w.pressed, std::string("ok cancel "));
  }

  void fillsThousandsOfRowsQuickly() {
    app->show("gmain");
    GridWindow& w = app->show<GridWindow>();
    QTest::qWait(100);
    std::vector<Table::Row> rows;
    for (int r = 0; r < 5000; ++r) {
      const std::string n = std::to_string(r);
      const std::string cell = "Cell " + n + " of forty characters or thereabouts";
      rows.push_back({cell, r % 3 == 0 ? cell + "\r\nsecond line\r\nthird line" : cell, cell, cell});
    }
    QElapsedTimer timer;
    timer.start();
    w.grid.setRows(rows);
    // Until the table has settled: the rows fitted again once the scroll bar has come.
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    const qint64 ms = timer.elapsed();
    QCOMPARE(tableOf(w.grid)->model()->rowCount(), 5000);
    QVERIFY2(ms < 2000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
  }
};

KORMIST_GUI_TEST_MAIN(TableTest)

#include "table_test.moc"
