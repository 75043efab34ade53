// A table control: the rows the program gives it, fitted to its columns, the Text that
// renders them for the scenario checks and the restored projects, and what the view and
// the project hear when they change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "forms/app.h"

namespace forms {
namespace {

using Rows = std::vector<Table::Row>;

// What the view hears of each control.
struct Heard : Observer {
  // Kept in the order heard; the control's address tells which of the tables a change belongs to.
  std::vector<std::pair<const Control*, Prop>> changes;
  void controlChanged(Control& control, Prop prop) override { changes.emplace_back(&control, prop); }
};

// One window with tables of three, one and two columns, since the column count decides how rows
// are fitted. The last also declares a text whose second line is a cell short.
class Comparison : public Form {
 public:
  static constexpr const char* kName = "comparison";
  explicit Comparison(App& a) : Form(a, kName, FormKind::TopLevel) {
    declare({.at = {0, 0, 6000, 4000}});
    ok.declare({.at = {120, 120, 1200, 375}, .caption = "OK"});
    grid.declare({.at = {120, 600, 5000, 3000}, .columns = {"Property", "Left", "Right"}});
    one.declare({.at = {120, 3700, 2000, 200}, .columns = {"Only"}});
    filled.declare({.at = {2200, 3700, 2000, 200}, .text = "a\tb\r\nc", .columns = {"1", "2"}});
  }
  CommandButton ok{*this, "OK"};
  Table grid{*this, "grid"};
  Table one{*this, "one"};
  Table filled{*this, "filled"};
};

struct TableTest : ::testing::Test {
  QuietDesk platform;
  App app{platform};
  Heard heard;
  TableTest() {
    app.registerForm<Comparison>();
    app.setObserver(&heard);
  }
  Comparison& window() { return app.form<Comparison>(); }
};

TEST_F(TableTest, RowsAreFittedToTheColumnsAndTheTextRendersThem) {
  // Each case gives rows, then states what the table holds after fitting and how that reads as
  // text: cells joined by tabs, rows by CR LF, with no break after the last row. A short row still
  // shows its empty cells, so {"Cure"} in three columns reads "Cure\t\t".
  struct Case {
    const char* what;
    Rows given, held;
    std::string text;
  } cases[] = {
      {"whole rows",
       {{"Cure", "60 C", "80 C"}, {"Gap", "0.1", "0.2"}},
       {{"Cure", "60 C", "80 C"}, {"Gap", "0.1", "0.2"}},
       "Cure\t60 C\t80 C\r\nGap\t0.1\t0.2"},
      {"a short row gets empty cells", {{"Cure"}, {}}, {{"Cure", "", ""}, {"", "", ""}}, "Cure\t\t\r\n\t\t"},
      {"extra cells are dropped", {{"a", "b", "c", "d", "e"}}, {{"a", "b", "c"}}, "a\tb\tc"},
      {"a multi-line cell stays one cell",
       {{"Cure", "1 h\r\n2 h", ""}},
       {{"Cure", "1 h\r\n2 h", ""}},
       "Cure\t1 h\r\n2 h\t"},
      {"no rows", {}, {}, ""},
  };
  Table& grid = window().grid;
  for (const Case& c : cases) {
    grid.setRows(c.given);
    EXPECT_EQ(grid.rows(), c.held) << c.what;
    // The text alone can't tell a break inside a cell from a break between rows, as the multi-line
    // case shows, so the rows are compared as well.
    EXPECT_EQ(grid.text(), c.text) << c.what;
  }
  EXPECT_EQ(grid.columns(), (std::vector<std::string>{"Property", "Left", "Right"}));
}

TEST_F(TableTest, SettingTheTextMakesItsRows) {
  // The way back from text to rows. Fitting applies here too, so the text read back may differ
  // from the text set: "Gap\t0.1" comes back as "Gap\t0.1\t" with its third, empty cell.
  struct Case {
    const char* what;
    std::string text;
    Rows held;
    std::string heldText;
  } cases[] = {
      {"lines at CR LF, cells at tabs",
       "Cure\t60 C\t80 C\r\nGap\t0.1",
       {{"Cure", "60 C", "80 C"}, {"Gap", "0.1", ""}},
       "Cure\t60 C\t80 C\r\nGap\t0.1\t"},
      {"a lone LF stays in its cell", "a\nb\tc", {{"a\nb", "c", ""}}, "a\nb\tc\t"},
      {"an empty last line is a row", "a\t\t\r\n", {{"a", "", ""}, {"", "", ""}}, "a\t\t\r\n\t\t"},
      {"extra cells are dropped", "a\tb\tc\td", {{"a", "b", "c"}}, "a\tb\tc"},
      {"\"\" clears the rows", "", {}, ""},
  };
  Table& grid = window().grid;
  for (const Case& c : cases) {
    // Every case starts from a row that none of them expects, so a text that failed to replace the
    // rows, or "" that failed to clear them, would show.
    grid.setRows({{"old", "old", "old"}});
    grid.setText(c.text);
    EXPECT_EQ(grid.rows(), c.held) << c.what;
    EXPECT_EQ(grid.text(), c.heldText) << c.what;
  }
  // A declared text is the table's first rows, as restoring the declared text makes them.
  Table& filled = window().filled;
  // The declared "a\tb\r\nc" in two columns: the second line has one cell and gets an empty second
  // one.
  const Rows declared{{"a", "b"}, {"c", ""}};
  EXPECT_EQ(filled.rows(), declared);
  EXPECT_EQ(filled.text(), "a\tb\r\nc\t");
  filled.setRows({});
  // The rows are emptied first, so they can only come back from the declared text kept in the
  // control's look.
  filled.setText(filled.look().text);
  EXPECT_EQ(filled.rows(), declared);
}

TEST_F(TableTest, OnlyRowsThatDifferMakeANewEditionAndAreTold) {
  Table& grid = window().grid;
  Table& one = window().one;
  grid.setRows({{"a", "b", "c"}});
  // Forgets what the set-up call reported, so that the first check below hears only later changes.
  heard.changes.clear();
  unsigned long long edition = grid.textEdition();

  // Answers whether anything was heard since the last call, checks that all of it was a Text
  // change of the given control, and empties the list. Each call therefore covers just the steps
  // since the one before.
  const auto told = [&](const Control& c) {
    const bool any = !heard.changes.empty();
    for (const auto& [control, prop] : heard.changes) EXPECT_TRUE(control == &c && prop == Prop::Text);
    heard.changes.clear();
    return any;
  };

  // The same rows, however given, change nothing.
  grid.setRows({{"a", "b", "c"}});
  // The fourth cell is dropped before comparing: three columns leave a, b, c, which the table
  // already holds.
  grid.setRows({{"a", "b", "c", "dropped"}});
  grid.setText("a\tb\tc");
  grid.setText("a\tb\tc\tdropped");
  EXPECT_FALSE(told(grid));
  EXPECT_EQ(grid.textEdition(), edition);

  grid.setRows({{"a", "b", "changed"}});
  EXPECT_TRUE(told(grid));
  EXPECT_NE(grid.textEdition(), edition);
  // Taken again so that the next check measures clearing the rows alone, not the change before it.
  edition = grid.textEdition();

  grid.setText("");
  EXPECT_TRUE(told(grid));
  EXPECT_TRUE(grid.rows().empty());
  EXPECT_NE(grid.textEdition(), edition);

  // Rows that differ though their text is the same still make a new edition.
  one.setRows({{"a\r\nb"}});
  heard.changes.clear();
  edition = one.textEdition();
  // In a table of one column, one row holding "a\r\nb" and two rows "a" and "b" both render as
  // "a\r\nb". Deciding by text would miss this change, so the rows themselves must be compared.
  one.setRows({{"a"}, {"b"}});
  EXPECT_EQ(one.text(), "a\r\nb");
  EXPECT_TRUE(told(one));
  EXPECT_NE(one.textEdition(), edition);
}

TEST_F(TableTest, ATableTakesTheFocusButNoTyping) {
  Comparison& w = app.show<Comparison>();
  w.grid.setRows({{"a", "b", "c"}});
  EXPECT_TRUE(w.grid.canTakeFocus());
  std::vector<Control*> order = w.tabOrder();
  EXPECT_NE(std::find(order.begin(), order.end(), &w.grid), order.end());

  // Read after the rows are set, so any later difference could come only from the user's input.
  const unsigned long long edition = w.grid.textEdition();
  app.userType(w.grid, "typed", true);
  // The second way in for user input, an edited text as a whole, must leave the rows and the
  // edition alone just as typing does.
  app.userEdited(w.grid, "typed");
  EXPECT_EQ(w.grid.text(), "a\tb\tc");
  EXPECT_EQ(w.grid.textEdition(), edition);
  EXPECT_EQ(w.focusControl(), &w.grid);  // typing into it gave it the focus
}

}  // namespace
}  // namespace forms
