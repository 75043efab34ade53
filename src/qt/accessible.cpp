#include "qt/accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QMdiSubWindow>

#include "qt/form_view.h"
#include "qt/hosts.h"
#include "qt/widgets.h"

namespace kormist::view {

namespace {

// A check box or an option button. Qt would call an option button outside an exclusive
// group a check box, and its toggle action would change the box without a click, so
// the window would never hear of it; here both are what they are, and toggling clicks.
class AnswerAccessible : public QAccessibleWidget {
 public:
  AnswerAccessible(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        if (!button()->accessibleName().isEmpty()) return button()->accessibleName();
        return QString(button()->text()).remove(QLatin1Char('&'));
      case QAccessible::Accelerator:
        return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
      default: return QAccessibleWidget::text(t);
    }
  }

  QStringList actionNames() const override {
    QStringList names;
    if (button()->isEnabled()) names << toggleAction();
    return names << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != toggleAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // The click comes a moment later, as the user's does: the caller is answered first,
    // even when the window then opens a message box.
    if (button()->isEnabled()) button()->animateClick();
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A child window inside the main window. It is described as Qt describes its child
// windows, but called by its accessible name where it has one: a window whose caption
// is empty (so that the frame's caption stays the program's) is still named.
class ChildWindowAccessible : public QAccessibleWidget {
 public:
  explicit ChildWindowAccessible(QMdiSubWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    if (!subWindow()->accessibleName().isEmpty()) return subWindow()->accessibleName();
    return QString(subWindow()->windowTitle()).remove(QLatin1String("[*]"));
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = !subWindow()->isMinimized();
    state.focused = subWindow()->isAncestorOf(QApplication::focusWidget());
    state.invisible = !subWindow()->isVisible();
    if (const QWidget* area = subWindow()->parentWidget())
      state.offscreen = !area->contentsRect().contains(subWindow()->geometry());
    state.disabled = !subWindow()->isEnabled();
    return state;
  }

  // Its one child is the window's client area.
  int childCount() const override { return subWindow()->widget() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || subWindow()->widget() == nullptr) return nullptr;
    return QAccessible::queryAccessibleInterface(subWindow()->widget());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() != nullptr && child->object() == subWindow()->widget() ? 0
                                                                                                      : -1;
  }

  QRect rect() const override {
    if (subWindow()->isHidden()) return {};
    return {subWindow()->mapToGlobal(QPoint(0, 0)), subWindow()->size()};
  }

 private:
  QMdiSubWindow* subWindow() const { return static_cast<QMdiSubWindow*>(widget()); }
};

QAccessibleInterface* describe(const QString& className, QObject* object) {
  if (className == QLatin1String(OptionWidget::staticMetaObject.className()))
    return new AnswerAccessible(static_cast<OptionWidget*>(object), QAccessible::RadioButton);
  if (className == QLatin1String(CheckBoxWidget::staticMetaObject.className()))
    return new AnswerAccessible(static_cast<CheckBoxWidget*>(object), QAccessible::CheckBox);
  // A frame groups the controls it holds; an option group is the options of one frame
  // (or of the window itself).
  if (className == QLatin1String(FrameBox::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<FrameBox*>(object), QAccessible::Grouping);
  if (className == QLatin1String(ChildWindow::staticMetaObject.className()))
    return new ChildWindowAccessible(static_cast<ChildWindow*>(object));
  return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(describe); }

}  // namespace kormist::view
