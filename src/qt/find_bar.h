// A find bar for a text box of a window: a small strip along the bottom of the window
// with the text to find, Previous and Next, and a close button. It selects the matches
// in the box by the rule of forms/find.h (Enter goes to the next, Shift+Enter to the
// previous, typing finds from where the selection starts) and changes no text; Esc or
// the close button hides it and gives the box the focus back.
#pragma once

#include <QPointer>
#include <QWidget>

#include "forms/find.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

namespace kormist::view {

class FindBar : public QWidget {
  Q_OBJECT
 public:
  explicit FindBar(QWidget* parent);

  // The box searched from now on.
  void setBox(QTextEdit* box);
  QTextEdit* box() const { return box_; }
  // Shows the bar with the focus in its field, the field's text selected.
  void open();
  // Hides the bar; the box takes the focus.
  void dismiss();

  QLineEdit* field() const { return field_; }
  // What the last search found out (forms::FindStep::status).
  QString status() const;

 signals:
  void shownChanged(bool shown);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Selects the match in the box from its selection's end (forward) or start
  // (backward); `again` searches forward from the selection's start, so that typing
  // keeps a match that still matches.
  void find(forms::FindDirection direction, bool again = false);

  QPointer<QTextEdit> box_;
  QLineEdit* field_;
  QToolButton* previous_;
  QToolButton* next_;
  QLabel* status_;
  QToolButton* close_;
};

}  // namespace kormist::view
