#include "qt/hosts.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "qt/convert.h"
#include "qt/form_view.h"
#include "qt/view.h"

namespace kormist::view {

namespace {

// The box that opens a child window's window menu: a bar in a grey square.
QIcon windowMenuIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.fillRect(QRect(1, 1, 14, 14), QColor(192, 192, 192));
  p.setPen(QColor(128, 128, 128));
  p.drawRect(QRect(1, 1, 13, 13));
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(QRect(3, 6, 9, 3));
  return QIcon(pixmap);
}

}  // namespace

MainWindow::MainWindow(View& view) : view_(view) {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  mdi_ = new QMdiArea(central);
  // Session windows open maximized; the plan window keeps its size when activated.
  mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(mdi_, 1);
  setCentralWidget(central);
  // A project file can be dropped anywhere on the window (View::fileDrag decides).
  setAcceptDrops(true);
  // QMdiArea reports activations while it is being destroyed: the connection goes first.
  activated_ = connect(mdi_, &QMdiArea::subWindowActivated, &view_, [this](QMdiSubWindow* window) {
    view_.subWindowActivated(window);
    updateTitle();
    updateWindowButtons();
  });
}

MainWindow::~MainWindow() { disconnect(activated_); }

void MainWindow::setFormView(FormView* formView) {
  strip_ = formView;
  formView->setHost(this);
  auto* layout = static_cast<QVBoxLayout*>(centralWidget()->layout());
  layout->insertWidget(0, formView);
  formView->setFixedHeight(formView->controlsHeight());
  updateStrip();
}

void MainWindow::updateStrip() {
  if (strip_ != nullptr) strip_->setVisible(strip_->anyTopControlVisible() && strip_->controlsHeight() > 0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!view_.live() || strip_ == nullptr) {
    event->accept();
    return;
  }
  // The model decides: closing the main window ends the program.
  event->ignore();
  view_.userClose(*strip_);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::WindowActivate && strip_ != nullptr) view_.windowActivated(*strip_);
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && event->spontaneous())
    view_.mainMoved();
  // QMdiSubWindow writes "title - [child]" from whatever title it saw first, which piles
  // up captions as maximized children take turns: the title is put right after it.
  if (event->type() == QEvent::WindowTitleChange) updateTitle();
  return handled;
}

void MainWindow::updateTitle() {
  if (titling_ || strip_ == nullptr || strip_->form() == nullptr) return;
  QString title = toQt(strip_->form()->caption());
  const QMdiSubWindow* active = mdi_->activeSubWindow();
  if (active != nullptr && active->isMaximized() && !active->windowTitle().isEmpty())
    title += QStringLiteral(" - [%1]").arg(active->windowTitle());
  if (title == windowTitle()) return;
  titling_ = true;
  setWindowTitle(title);
  titling_ = false;
}

void MainWindow::updateWindowButtons() {
  const QMdiSubWindow* current = mdi_->currentSubWindow();
  // Qt puts a maximized child's own buttons in when that child comes to the front.
  if (current != nullptr && current->isMaximized() &&
      current->windowFlags().testFlag(Qt::WindowSystemMenuHint))
    return;
  QMenuBar* bar = menuBar();
  for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
    QWidget* buttons = bar->cornerWidget(corner);
    if (buttons == nullptr) continue;
    buttons->hide();
    bar->setCornerWidget(nullptr, corner);
  }
}

ChildWindow::ChildWindow(View& view, FormView* formView) : view_(view), formView_(formView) {
  setWidget(formView);
  formView->setHost(this);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowIcon(windowMenuIcon());
  // Maximized or restored by the user: the frame's caption names it or not. Not while
  // the windows are being taken down.
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            if (!view_.live()) return;
            MainWindow* main = view_.mainWindow();
            if (main == nullptr) return;
            main->updateTitle();
            // Activation is reported here before the MDI area names the new current child.
            if ((before ^ now).testFlag(Qt::WindowMaximized)) main->updateWindowButtons();
          });
}

Qt::WindowFlags ChildWindow::flags() const {
  // A window that is never closed has no close box and no window menu with a Close, in
  // its title bar or in the menu bar's corner when maximized. Qt gives an MDI child
  // with a minimize or maximize box a window menu too, so it has neither.
  if (formView_ != nullptr && formView_->form() != nullptr && !formView_->form()->look().closable)
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  return {};  // the MDI area's own
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
  // A maximized child writes "title - [child]" into the frame whenever the frame's title
  // changes, even while another child is active; the main window keeps its title itself.
  if (event->type() == QEvent::WindowTitleChange && watched == window()) return false;
  return QMdiSubWindow::eventFilter(watched, event);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
  if (!view_.live() || formView_ == nullptr) {
    event->accept();
    return;
  }
  event->ignore();
  view_.userClose(*formView_);
}

TopWindow::TopWindow(View& view, FormView* formView, Stacking stacking) : view_(view), formView_(formView) {
  formView->setHost(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (!formView->menus().isEmpty()) {
    menuBar_ = new QMenuBar(this);
    for (QMenu* menu : formView->menus()) menuBar_->addMenu(menu);
    layout->setMenuBar(menuBar_);
  }
  layout->addWidget(formView);
  forms::Form* form = formView->form();
  if (form != nullptr && form->look().fixedBorder) {
    formView->setFixedSize(formView->clientSize());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The window takes its size now, so that it is placed at that size before it is shown.
    layout->activate();
  } else {
    formView->setMinimumSize(0, 0);
    resize(layout->sizeHint().expandedTo(formView->clientSize()));
  }
  applyFlags(stacking);
  if (form != nullptr) setWindowTitle(toQt(form->caption()));
}

// Qt names the window it is transient for to the window manager only for a dialog or a
// tool window; a plain window is managed on its own.
void TopWindow::applyFlags(Stacking stacking) {
  stacking_ = stacking;
  forms::Form* form = formView_ != nullptr ? formView_->form() : nullptr;
  Qt::WindowFlags flags =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (stacking) {
    case Stacking::Alone: flags |= Qt::Window; break;
    case Stacking::OverMain:
    case Stacking::Modal: flags |= Qt::Dialog; break;
    case Stacking::InFront: flags |= Qt::Tool; break;
  }
  if (form == nullptr || !form->look().fixedBorder) flags |= Qt::WindowMinMaxButtonsHint;
  if (flags != windowFlags()) setWindowFlags(flags);
}

void TopWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() ||
      windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
    return;
  // The main window minimized takes the windows over it along, and they come back with
  // it. Some window managers (openbox) minimize the main window with the window too: the
  // window asked to be minimized is the one that has the focus.
  if (const QWindow* handle = windowHandle(); handle != nullptr && !isActiveWindow())
    if (const QWindow* over = handle->transientParent();
        over != nullptr && over->windowStates().testFlag(Qt::WindowMinimized))
      return;
  // Shown again once the window system has done with the minimize; the window manager
  // then shows the main window again too, where it had minimized it along.
  QTimer::singleShot(0, this, [this] {
    if (!isMinimized() || !view_.live()) return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
  });
}

void TopWindow::closeEvent(QCloseEvent* event) {
  if (!view_.live() || formView_ == nullptr) {
    event->accept();
    return;
  }
  event->ignore();
  view_.userClose(*formView_);
}

bool TopWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && formView_ != nullptr) view_.windowActivated(*formView_);
  // A move that the window system reports: the window manager framing the window, or
  // the user dragging it.
  if (event->type() == QEvent::Move && event->spontaneous()) view_.windowMoved(*this);
  return handled;
}

}  // namespace kormist::view
