/*
 * Searches the text box it was given and shows each match as that box's selection, so the
 * selection is also the place the next search starts from. Typing, the buttons and Enter all lead
 * to find(), which passes the text as UTF-8 to forms::findStep and converts the byte offsets it
 * returns into Qt's positions. open() and dismiss() report changes of visibility through
 * shownChanged, which FormView uses to resize its window and place the bar. A box must be set
 * before a search can do anything.
 */
#include "qt/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <string_view>

#include "qt/convert.h"

namespace kormist::view {

namespace {

// A position in the text (in UTF-16 units, as Qt counts) as bytes of its UTF-8, and back.
size_t bytesBefore(const QString& text, int position) {
  // In "aé€b" position 3 lies after characters of 1, 2 and 3 bytes, so the result is 6.
  return static_cast<size_t>(QStringView(text).left(position).toUtf8().size());
}

// The inverse of bytesBefore: 6 bytes of "aé€b" give position 3. The offset must fall between two
// characters, or the cut one is decoded as a replacement character.
int positionOf(const QByteArray& utf8, size_t bytes) {
  return static_cast<int>(QString::fromUtf8(utf8.constData(), static_cast<qsizetype>(bytes)).size());
}

// The view owns nothing; the byte array must outlive its use.
std::string_view viewOf(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

}  // namespace

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setPalette(QPalette());  // the desktop's colours, not the window's
  setAccessibleName(QStringLiteral("Find"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(4);
  auto* label = new QLabel(toQt(forms::kFindLabel), this);
  field_ = new QLineEdit(this);
  field_->setAccessibleName(QStringLiteral("Text to find"));
  field_->setClearButtonEnabled(true);
  label->setBuddy(field_);
  previous_ = new QToolButton(this);
  previous_->setText(toQt(forms::kFindPrevious));
  next_ = new QToolButton(this);
  next_->setText(toQt(forms::kFindNext));
  status_ = new QLabel(this);
  close_ = new QToolButton(this);
  close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close_->setAutoRaise(true);
  close_->setToolTip(toQt(forms::kFindClose));
  close_->setAccessibleName(QStringLiteral("Close the find bar"));
  layout->addWidget(label);
  layout->addWidget(field_);
  layout->addWidget(previous_);
  layout->addWidget(next_);
  layout->addWidget(status_, 1);
  layout->addWidget(close_);
  field_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);

  connect(field_, &QLineEdit::textEdited, this, [this] { find(forms::FindDirection::Forward, true); });
  connect(next_, &QToolButton::clicked, this, [this] { find(forms::FindDirection::Forward); });
  connect(previous_, &QToolButton::clicked, this, [this] { find(forms::FindDirection::Backward); });
  connect(close_, &QToolButton::clicked, this, &FindBar::dismiss);
  // Hidden explicitly, so that showing the parent does not show the bar and the first open()
  // counts as a change.
  hide();
}

// box_ is a QPointer and turns null when the box is destroyed, hence the null checks in dismiss()
// and find().
void FindBar::setBox(QTextEdit* box) { box_ = box; }

void FindBar::open() {
  // Opening a visible bar only returns the focus to the field. A second shownChanged(true) would
  // make FormView enlarge the window again.
  const bool was = isVisible();
  show();
  raise();
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
  if (!was) emit shownChanged(true);
}

void FindBar::dismiss() {
  if (!isVisible()) return;
  status_->clear();
  // Hidden before the signal, because FormView's handlers look at whether the bar is hidden. The
  // focus goes to the box last, after hiding has taken it from the field.
  hide();
  emit shownChanged(false);
  if (box_ != nullptr) box_->setFocus(Qt::OtherFocusReason);
}

QString FindBar::status() const { return status_->text(); }

void FindBar::keyPressEvent(QKeyEvent* event) {
  // Enter on the keypad carries the keypad modifier; masking it out makes both Enter keys act
  // alike.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_Escape:
      if (modifiers == Qt::NoModifier) {
        dismiss();
        // Returning without the base class keeps the event accepted, so it does not travel on to
        // FormView, where Esc can press the cancel button.
        return;
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter stays in the bar: the window's default button is not pressed.
      if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        find(modifiers == Qt::ShiftModifier ? forms::FindDirection::Backward : forms::FindDirection::Forward);
        return;
      }
      break;
    default: break;
  }
  QWidget::keyPressEvent(event);
}

void FindBar::find(forms::FindDirection direction, bool again) {
  status_->clear();
  if (box_ == nullptr) return;
  // Positions in the plain text agree with the cursor's, as each paragraph break counts as one
  // character in both.
  const QString text = box_->toPlainText();
  const QByteArray bytes = text.toUtf8();
  QTextCursor cursor = box_->textCursor();
  // The field's UTF-8 is a temporary that lives until this call has finished, long enough for the
  // view of it.
  const forms::FindStep step = forms::findStep(viewOf(bytes), viewOf(field_->text().toUtf8()),
                                               bytesBefore(text, cursor.selectionStart()),
                                               bytesBefore(text, cursor.selectionEnd()), direction, again);
  status_->setText(toQt(step.status));
  // Without a match the selection stays as it was; only the status changes.
  if (!step.match) return;
  // The first call drops the old selection and sets the anchor, the second extends from it. In
  // "aé€b" a match at byte 3 of length 3 selects from position 2 to 3.
  cursor.setPosition(positionOf(bytes, step.match->start));
  cursor.setPosition(positionOf(bytes, step.match->start + step.match->length), QTextCursor::KeepAnchor);
  // textCursor() returned a copy, so the box shows the selection only once the cursor is set back.
  box_->setTextCursor(cursor);
  box_->ensureCursorVisible();
}

}  // namespace kormist::view
