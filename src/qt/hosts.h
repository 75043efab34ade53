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
  // The window menu box and the buttons a maximized child puts into the menu bar: those
  // of the current child while it is maximized, none for a child at its own size or one
  // that offers none. Qt leaves a maximized child's there when a child without them comes
  // to the front, where they would close a window that is not the active one.
  void updateWindowButtons();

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

// How a separate window stands among the program's other windows. The window manager
// keeps a window above the one it is transient for, and a dialog that is transient for
// no window in particular above every window of the program; neither rises above
// another program's windows.
enum class Stacking {
  Alone,     // a window of its own: there is no main window (the splash)
  OverMain,  // a dialog window kept above the main window
  InFront,   // a tool window kept above the main window and raised over the others
  Modal,     // a dialog window kept above every window of the program
};

class TopWindow : public QWidget {
  Q_OBJECT
 public:
  TopWindow(View& view, FormView* formView, Stacking stacking);
  FormView* formView() const { return formView_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // The window type for its stacking and the title-bar buttons from the form's look.
  void applyFlags(Stacking stacking);
  Stacking stacking() const { return stacking_; }

  // Where the view last put the window (the outer corner of its frame), and whether the
  // view still waits for the window manager's frame to see the window whole on screen.
  QPoint placed() const { return placed_; }
  bool awaitsFrame() const { return awaitsFrame_; }
  void setPlaced(QPoint at, bool awaitFrame) {
    placed_ = at;
    awaitsFrame_ = awaitFrame;
  }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  // A window with no minimize button is never left minimized: a window manager that
  // offers Minimize all the same (openbox does, whatever the window's hints say) would
  // hide it where nothing in the program brings it back.
  void changeEvent(QEvent* event) override;

 private:
  View& view_;
  QPointer<FormView> formView_;
  QMenuBar* menuBar_ = nullptr;
  Stacking stacking_ = Stacking::Alone;
  QPoint placed_;
  bool awaitsFrame_ = false;
};

}  // namespace kormist::view
