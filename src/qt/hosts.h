// The three kinds of window that hold a FormView: the main window (a QMainWindow whose
// central widget is the MDI area), a child window inside the MDI area, and a separate
// top-level window. Each turns the title-bar close and the user's activation into
// calls on the View; none of them decides anything.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class QMdiArea;
class QMenuBar;

namespace kormist::view {

class FormView;
class View;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(View& view);
  ~MainWindow() override;

  QMdiArea* mdiArea() const { return mdi_; }
  // The main window's own controls, in a strip above the MDI area.
  void setFormView(FormView* view);
  FormView* formView() const { return strip_; }
  void updateStrip();
  // The main window's caption, with " - [Child]" after it while the active child is
  // maximized and has a caption. The frame's title is written here only: the maximized
  // children's own way of writing it is switched off (ChildWindow::eventFilter).
  void updateTitle();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  View& view_;
  QMdiArea* mdi_;
  QPointer<FormView> strip_;
  QMetaObject::Connection activated_;
  bool titling_ = false;
};

class ChildWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  ChildWindow(View& view, FormView* formView);
  FormView* formView() const { return formView_; }
  // The title bar it is added to the MDI area with.
  Qt::WindowFlags flags() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  View& view_;
  QPointer<FormView> formView_;
};

class TopWindow : public QWidget {
  Q_OBJECT
 public:
  TopWindow(View& view, FormView* formView);
  FormView* formView() const { return formView_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // Title-bar buttons and on-top state from the form's look.
  void applyFlags(bool topmost);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  View& view_;
  QPointer<FormView> formView_;
  QMenuBar* menuBar_ = nullptr;
};

}  // namespace kormist::view
