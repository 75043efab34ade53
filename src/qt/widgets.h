// The few widgets Qt does not have as the program's windows draw them: a label that
// reports clicks, a frame with its caption in its own font, a drawn line, and the check
// box and option button that describe themselves to assistive technology (accessible.h).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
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

}  // namespace kormist::view
