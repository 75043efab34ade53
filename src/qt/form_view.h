// One window's client area, built from the window's controls: every control becomes a
// Qt widget placed at its design rectangle (twips / 15 logical pixels) inside its
// container, with the control's colours and font. The form view keeps the widgets in
// step with the model and hands the user's clicks, double clicks, edits and keys back
// to the App; it holds no behaviour of any window.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "forms/app.h"

class QAction;
class QMenu;

namespace kormist::view {

class FindBar;
class View;

class FormView : public QWidget {
  Q_OBJECT
 public:
  FormView(View& view, forms::Form& form, QWidget* parent = nullptr);
  ~FormView() override;

  // The model window, or nullptr once it has been destroyed.
  forms::Form* form() const { return form_; }
  bool alive() const { return form_ != nullptr; }
  // Cuts the link to the model: nothing is read or reported any more.
  void detach();

  // The window that holds this client area (main window, MDI child or top-level window).
  QWidget* host() const { return host_; }
  void setHost(QWidget* host) { host_ = host; }

  QWidget* widget(const forms::Control& control) const;
  // The control a widget (or one of its inner widgets) draws, if any.
  forms::Control* controlOf(const QWidget* widget) const;

  // The window's design size, grown to hold every control, in pixels.
  QSize clientSize() const { return clientSize_; }
  // The client size, and the find bar's height below it while the bar is shown.
  QSize sizeHint() const override;
  // Height of the controls that sit directly on the window (the main window's strip).
  int controlsHeight() const { return controlsHeight_; }
  // True when a control that sits directly on the window is visible.
  bool anyTopControlVisible() const;

  // Model -> widget.
  void apply(forms::Control& control, forms::Prop prop);
  void applyMenu(forms::MenuItem& item);
  void applyAllMenus();

  // The find bar along the bottom of the window, searching the text box `box` (a
  // multi-line one); the window grows to hold it while it is shown.
  void showFindBar(const forms::Control& box);
  FindBar* findBar() const { return findBar_; }

  // The window's own menus, built from its menu bar, in order.
  const QList<QMenu*>& menus() const { return menus_; }
  QAction* action(const forms::MenuItem& item) const {
    return actions_.value(const_cast<forms::MenuItem*>(&item));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* build(forms::Control& control);
  static int lineAt(QWidget* w, QPoint at);
  QWidget* containerWidget(forms::Control& control);
  void applyLook(forms::Control& control, QWidget* widget);
  void applyColours(forms::Control& control, QWidget* widget);
  void applyText(forms::Control& control, QWidget* widget);
  void applyCaption(forms::Control& control, QWidget* widget);
  void applyValue(forms::Control& control, QWidget* widget);
  // Its declared accessible name, else its caption, a question box's question, or for a
  // text box or a table the label before it.
  QString accessibleName(const forms::Control& control) const;
  void applyAccessibleName(forms::Control& control, QWidget* widget);
  void applyAccessibleDescription(forms::Control& control, QWidget* widget);
  void placeGeometry(forms::Control& control, QWidget* widget);
  void stackInTableOrder();
  void setTabOrder();
  void buildMenus();
  void fillMenu(QMenu* menu, forms::MenuItem& item);
  void placeFindBar();
  // The window grows by the find bar's height as it is shown, and shrinks as it goes.
  void fitHostToFindBar(bool shown);
  void clicked(forms::Control& control);
  void edited(forms::Control& control, const QString& text);

  View& view_;
  forms::Form* form_;
  QPointer<QWidget> host_;
  QHash<const forms::Control*, QWidget*> widgets_;
  QHash<const QObject*, forms::Control*> controls_;
  QList<QMenu*> menus_;
  QHash<forms::MenuItem*, QAction*> actions_;
  QSize clientSize_;
  int controlsHeight_ = 0;
  FindBar* findBar_ = nullptr;
  // How much the window grew for the find bar, and from where to where it moved up.
  int grownBy_ = 0;
  int movedFrom_ = 0;
  int movedTo_ = 0;
  bool swallowRelease_ = false;  // the release that ends a double click
};

}  // namespace kormist::view
