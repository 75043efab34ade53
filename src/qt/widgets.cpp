/*
 * Gives the windows' widgets their painting, mouse signals, line spacing and table behaviour. The
 * label and the frame turn left presses into signals, while the drawn line lets the mouse through
 * to what lies under it. The text box reports edits from its document's change signal and mutes
 * that signal while it spaces its lines. The table keeps its texts in a small model: replacing
 * headings or rows resets the model and fits the row heights at once, whereas a column that
 * changes width queues one later fit.
 */
#include "qt/widgets.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace kormist::view {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit pressed();
}

// Qt's default handler for a double click calls mousePressEvent, so the second press emits
// pressed() again before doubleClicked(): a whole double click gives pressed, pressed,
// doubleClicked.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  QLabel::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {}

void FrameBox::setTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  update();
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  const bool captioned = !title_.isEmpty();
  // The top edge runs through the middle of the caption: with a font 16 pixels high it is drawn at
  // y = 8. Without a caption it lies at 0.
  const int top = captioned ? fm.height() / 2 : 0;
  const QRect edge = rect().adjusted(0, top, -1, -1);
  // Etched edge: a dark line with a light one inside it.
  p.setPen(palette().color(QPalette::Dark));
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so both rectangles
  // are shrunk to stay inside the widget. In a box 100 wide the dark line spans x 0 to 98 and the
  // light one 1 to 99.
  p.drawRect(edge.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(edge.adjusted(1, 1, 0, 0));
  if (!captioned) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  const QRect textRect = fm.boundingRect(QRect(8, 0, width() - 16, fm.height()), flags, title_);
  // Wipes the edge behind the caption, with two pixels to spare on either side, so it must come
  // after the edge and before the text.
  p.fillRect(textRect.adjusted(-2, 0, 2, 0), palette().color(backgroundRole()));
  style()->drawItemText(&p, textRect, flags, palette(), isEnabled(), title_, QPalette::WindowText);
}

void FrameBox::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit pressed();
}

void FrameBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
  // The bounding box of a slanting line covers much more than the line: clicks there go to the
  // widget below, and no background is painted over it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void LineWidget::setLine(QPoint from, QPoint to, int width) {
  from_ = from;
  to_ = to;
  width_ = std::max(1, width);
  // Half the pen's width, rounded up, plus one pixel: 2 for width 1, 3 for width 3. A level line
  // has almost no height of its own and would be cut off without it.
  const int margin = (width_ + 1) / 2 + 1;
  const QRect box = QRect(from_, to_).normalized().adjusted(-margin, -margin, margin, margin);
  setGeometry(box);
  // Two diagonals of the same box have equal geometry, so setGeometry alone would not repaint when
  // one replaces the other.
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pen(palette().color(QPalette::WindowText), width_);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  // The end points are kept in the parent's pixels; taking off pos() makes them the widget's own.
  // From (10, 20) to (50, 20) at width 1 the widget starts at (8, 18) and the line at (2, 2).
  p.drawLine(from_ - pos(), to_ - pos());
}

TextBoxEdit::TextBoxEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  // contentsChange also fires for changes of format, hence the check of spacing_.
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
    if (!spacing_) emit edited(position, removed, added);
  });
  verticalScrollBar()->setSingleStep(lineStep());
}

void TextBoxEdit::setText(const QString& text) {
  setPlainText(text);
  // The new text's blocks don't carry the fixed height, so it is applied again.
  if (lineHeight_ > 0) spaceLines();
}

void TextBoxEdit::setLineHeight(int pixels) {
  if (pixels != lineHeight_) {
    lineHeight_ = pixels;
    spaceLines();
  }
  verticalScrollBar()->setSingleStep(lineStep());
}

int TextBoxEdit::lineStep() const {
  return lineHeight_ > 0 ? lineHeight_ : QFontMetrics(font()).lineSpacing();
}

void TextBoxEdit::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  // Matters while lineHeight_ is 0, when the step follows the font; a fixed height stays the step.
  if (event->type() == QEvent::FontChange) verticalScrollBar()->setSingleStep(lineStep());
}

void TextBoxEdit::spaceLines() {
  QTextBlockFormat spaced;
  if (lineHeight_ > 0)
    spaced.setLineHeight(lineHeight_, QTextBlockFormat::FixedHeight);
  else
    spaced.setLineHeight(0, QTextBlockFormat::SingleHeight);
  // Spacing is no step the user could undo: the undo history starts after it (it is
  // empty anyway once a text has been set).
  const bool undo = document()->isUndoRedoEnabled();
  document()->setUndoRedoEnabled(false);
  spacing_ = true;
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(spaced);
  spacing_ = false;
  document()->setUndoRedoEnabled(undo);
}

CheckBoxWidget::CheckBoxWidget(QWidget* parent) : QCheckBox(parent) { setCheckable(true); }

OptionWidget::OptionWidget(QWidget* parent) : QRadioButton(parent) {
  // Qt then neither clears the other options nor holds a clicked one: a second click unchecks it,
  // so a group's states have to be set from outside.
  setAutoExclusive(false);
  setCheckable(true);
}

// The texts a table box shows: read-only cells under horizontal headings.
class TableCells : public QAbstractTableModel {
 public:
  explicit TableCells(QObject* parent) : QAbstractTableModel(parent) {}

  void setColumns(const QStringList& headings) {
    beginResetModel();
    headings_ = headings;
    endResetModel();
  }
  void setRows(QList<QStringList> rows) {
    // The reset also makes the view drop its selection and current cell.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  const QStringList& row(int row) const { return rows_.at(row); }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : int(headings_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    // A row's cells start on the same line, however many lines each of them has.
    if (role == Qt::TextAlignmentRole)
      return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    if (role != Qt::DisplayRole) return {};
    const QStringList& cells = rows_.at(index.row());
    // A row may have fewer cells than there are headings: with two cells under four headings, the
    // last two columns show empty text.
    return index.column() < cells.size() ? cells.at(index.column()) : QString();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= headings_.size())
      return QAbstractTableModel::headerData(section, orientation, role);
    return headings_.at(section);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  QStringList headings_;
  QList<QStringList> rows_;
};

TableBox::TableBox(QWidget* parent) : QTableView(parent), cells_(new TableCells(this)) {
  setModel(cells_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setTabKeyNavigation(false);
  setWordWrap(true);
  setTextElideMode(Qt::ElideNone);
  // A wrapped row can be higher than the view; scrolling by whole rows would jump past parts of
  // it.
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  // A column that changes its width (the user drags its edge, the vertical scroll bar
  // comes or goes) changes how its texts wrap: the rows are fitted again once, when the
  // columns have settled.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TableBox::fitRowsLater);
}

void TableBox::setColumns(const QStringList& headings) {
  cells_->setColumns(headings);
  const int count = int(headings.size());
  if (count > 1) {
    // The last column is left to the stretching: three headings in 400 pixels give 133, 133 and
    // the remaining 134.
    const int share = std::max(1, viewport()->width() / count);
    for (int column = 0; column + 1 < count; ++column) horizontalHeader()->resizeSection(column, share);
  }
  fitRows();
}

void TableBox::setRows(QList<QStringList> rows) {
  cells_->setRows(std::move(rows));
  fitRows();
}

// Qt's own measure of every cell, through the item delegate that draws it, so that a
// row is exactly as high as its drawn texts: about 25 ms a thousand rows of four cells.
void TableBox::fitRows() {
  // Cleared before the rows are measured, so that a width change caused by this fit can queue
  // another.
  fitPending_ = false;
  resizeRowsToContents();
}

void TableBox::fitRowsLater() {
  if (fitPending_) return;
  fitPending_ = true;
  QMetaObject::invokeMethod(this, &TableBox::fitRows, Qt::QueuedConnection);
}

QString TableBox::selectedText() const {
  QModelIndexList selected = selectionModel()->selectedRows();
  // The selection lists rows in no promised order; indexes sort by row first, so rows picked as 5,
  // then 2 are copied as 2, 5.
  std::sort(selected.begin(), selected.end());
  QStringList lines;
  for (const QModelIndex& index : selected) lines << cells_->row(index.row()).join(QLatin1Char('\t'));
  return lines.join(QLatin1Char('\n'));
}

void TableBox::keyPressEvent(QKeyEvent* event) {
  // Handled before the base class, which would copy just the current cell. With nothing selected
  // the clipboard keeps its content, yet the key is still taken.
  if (event == QKeySequence::Copy) {
    if (selectionModel()->hasSelection()) QApplication::clipboard()->setText(selectedText());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace kormist::view
