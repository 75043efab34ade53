// The few widgets Qt does not have as the program's windows draw them: a label that
// reports clicks, a frame with its caption in its own font, a drawn line, a multi-line
// text box whose lines lie as far apart as the windows were designed for, a read-only
// table, and the check box and option button that describe themselves to assistive
// technology (accessible.h).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

namespace kormist::view {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void pressed();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A rectangle with an etched edge and, unless it is empty, a caption set into its top
// edge. Controls inside it are placed relative to its top left corner.
class FrameBox : public QWidget {
  Q_OBJECT
 public:
  explicit FrameBox(QWidget* parent = nullptr);
  void setTitle(const QString& title);
  QString title() const { return title_; }

 signals:
  void pressed();
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QString title_;
};

// A straight line between two points of its parent, in the widget's text colour.
class LineWidget : public QWidget {
  Q_OBJECT
 public:
  explicit LineWidget(QWidget* parent = nullptr);
  // End points in the parent's pixels; the widget covers their bounding box.
  void setLine(QPoint from, QPoint to, int width);
  QPoint from() const { return from_; }
  QPoint to() const { return to_; }
  int lineWidth() const { return width_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_;
  QPoint to_;
  int width_ = 1;
};

// A multi-line text box of plain text whose lines can lie a given distance apart, the
// classic text box's (convert.h: classicLineHeight), rather than Qt's own spacing. Typed
// and pasted lines take the spacing of the line they go into.
class TextBoxEdit : public QTextEdit {
  Q_OBJECT
 public:
  explicit TextBoxEdit(QWidget* parent = nullptr);
  // Replaces the whole text.
  void setText(const QString& text);
  // From one line to the next, in pixels; 0 is Qt's own spacing for the font.
  void setLineHeight(int pixels);
  // What one line of scrolling moves, in pixels.
  int lineStep() const;

 signals:
  // The text has changed (typed, pasted, cut, undone or set): `removed` characters at
  // `position` gave way to `added`. Spacing the lines changes no text and says nothing.
  void edited(int position, int removed, int added);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void spaceLines();
  int lineHeight_ = 0;
  bool spacing_ = false;
};

// A check box of a window.
class CheckBoxWidget : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBoxWidget(QWidget* parent = nullptr);
};

// An option button of a window. The model keeps the option groups (the options of one
// container), so Qt's own exclusive groups are off.
class OptionWidget : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionWidget(QWidget* parent = nullptr);
};

class TableCells;

// A table of plain texts under column headings that the user reads and cannot change:
// it selects whole rows, wraps long and multi-line cells, makes every row as high as
// its texts and gives the last column the width the others leave. Arrows move from cell
// to cell, Tab moves on to the next control, Ctrl+C copies the selected rows (cells
// joined by tabs, a line a row). Assistive technology reads it as Qt's table, named by
// the widget's accessible name, with the headings as its column headers.
class TableBox : public QTableView {
  Q_OBJECT
 public:
  explicit TableBox(QWidget* parent = nullptr);
  // The headings, which also say how many columns there are; the columns share the
  // width the table has then.
  void setColumns(const QStringList& headings);
  // Replaces the rows, each one text a column.
  void setRows(QList<QStringList> rows);
  // The selected rows as Ctrl+C copies them.
  QString selectedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fitRows();
  void fitRowsLater();
  TableCells* cells_;
  bool fitPending_ = false;
};

}  // namespace kormist::view
