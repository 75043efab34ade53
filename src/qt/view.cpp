#include "qt/view.h"

#include <QApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "qt/accessible.h"
#include "qt/convert.h"
#include "qt/dialogs.h"
#include "qt/form_view.h"
#include "qt/hosts.h"

// The resources live in the static view library; their registration must be pulled in.
static void initViewResources() { Q_INIT_RESOURCE(resources); }

namespace kormist::view {

using forms::Form;
using forms::FormKind;

struct View::ModalLoop {
  explicit ModalLoop(const Form* f) : form(f) {}
  const Form* form;
  QEventLoop loop;
  bool done = false;
  void finish() {
    done = true;
    loop.quit();
  }
};

View::View() {
  initViewResources();
  installFontSubstitutions();
  installAccessibility();
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* old, QWidget* now) { onFocusChanged(old, now); });
  qApp->installEventFilter(this);
}

View::~View() {
  qApp->removeEventFilter(this);
  disconnect(focusConnection_);
  ended_ = true;
  for (auto& [form, view] : views_)
    if (view != nullptr) view->detach();
  // Top-level windows have no parent; the main window takes its children with it.
  for (auto& [form, view] : views_) {
    if (view == nullptr || view->host() == nullptr) continue;
    if (qobject_cast<TopWindow*>(view->host())) delete view->host();
  }
  delete main_.data();
  for (QPointer<QWidget>& w : retired_) delete w.data();
}

void View::attach(forms::App& app) {
  app_ = &app;
  app.setObserver(this);
}

FormView* View::formView(const Form& form) const {
  const auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second.data();
}

MainWindow* View::mainWindow() const { return main_; }

QWidget* View::window(const Form& form) const {
  FormView* view = formView(form);
  return view == nullptr ? nullptr : view->host();
}

QWidget* View::widget(const forms::Control& control) const {
  FormView* view = formView(control.form());
  return view == nullptr ? nullptr : view->widget(control);
}

// --- Building windows -------------------------------------------------------------------

MainWindow* View::ensureMainWindow() {
  if (main_ != nullptr) return main_;
  Form* form = app_ != nullptr ? app_->mainForm() : nullptr;
  if (form == nullptr) return nullptr;
  main_ = new MainWindow(*this);
  auto* view = new FormView(*this, *form);
  views_[form] = view;
  main_->setFormView(view);
  main_->updateTitle();
  main_->setAccessibleName(toQt(form->look().accessibleName));
  main_->resize(pixels(form->look().at.width), pixels(form->look().at.height));
  return main_;
}

FormView* View::ensureView(Form& form) {
  if (FormView* existing = formView(form)) return existing;
  if (form.kind() == FormKind::Main) {
    ensureMainWindow();
    return formView(form);
  }
  auto* view = new FormView(*this, form);
  views_[&form] = view;
  if (form.isChild()) {
    MainWindow* main = ensureMainWindow();
    auto* child = new ChildWindow(*this, view);
    child->setWindowTitle(toQt(form.caption()));
    child->setAccessibleName(toQt(form.look().accessibleName));
    if (main != nullptr) main->mdiArea()->addSubWindow(child, child->flags());
    child->hide();
  } else {
    auto* window = new TopWindow(*this, view, stackingOf(form));
    window->setAccessibleName(toQt(form.look().accessibleName));
  }
  return view;
}

Stacking View::stackingOf(const Form& form) {
  if (app_ == nullptr || app_->mainForm() == nullptr || form.kind() == FormKind::Main) return Stacking::Alone;
  if (form.modal()) return Stacking::Modal;
  return form.topmost() ? Stacking::InFront : Stacking::OverMain;
}

// The window type, the modality and the window it is transient for are all set before
// the window is mapped: Qt tells the window manager about them only then, and changing
// the type of a shown window makes its native window again.
void View::prepareTopWindow(Form& form, TopWindow& window) {
  const Stacking stacking = stackingOf(form);
  window.setWindowModality(form.modal() ? Qt::ApplicationModal : Qt::NonModal);
  window.applyFlags(stacking);
  QWindow* parent = nullptr;
  if (stacking == Stacking::OverMain || stacking == Stacking::InFront)
    if (MainWindow* main = ensureMainWindow()) parent = main->windowHandle();
  window.winId();
  if (QWindow* handle = window.windowHandle()) handle->setTransientParent(parent);
}

void View::placeWindow(Form& form, QWidget& window) {
  const forms::Rect g = form.geometry();
  if (form.kind() == FormKind::Session) return;  // maximized
  QPoint at(pixels(g.left), pixels(g.top));
  bool awaitFrame = false;
  if (form.kind() == FormKind::Plan && main_ != nullptr) {
    // A child at its own size is moved in as far as it takes to lie inside the frame.
    const QSize area = main_->mdiArea()->viewport()->size();
    at = {std::max(0, std::min(at.x(), area.width() - window.width())),
          std::max(0, std::min(at.y(), area.height() - window.height()))};
  } else if (const std::optional<forms::Point> beside = form.kind() == FormKind::TopLevel && main_ != nullptr
                                                            ? form.placeBesideMain(desk(window))
                                                            : std::nullopt) {
    // Beside the main window: placed again once both windows are framed.
    at = {pixels(beside->left), pixels(beside->top)};
    awaitFrame = !framed(*main_) || !framed(window);
  } else if (form.kind() == FormKind::TopLevel && form.topmost()) {
    // The window that stays in front keeps its place unless that puts it off a smaller
    // screen: then it is moved in just far enough to be seen whole. Until the window
    // manager has framed the window its frame is not known; it is looked at again then.
    at = onScreen(at, window.frameGeometry().size());
    awaitFrame = window.frameGeometry() == window.geometry();
  }
  if (auto* top = qobject_cast<TopWindow*>(&window)) top->setPlaced(at, awaitFrame);
  window.move(at);
}

bool View::framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// A window's frame on the screen; until the window manager has framed it, a title bar as
// high as Qt draws one is counted above the window.
static QRect frameOf(const QWidget& window) {
  QRect frame = window.frameGeometry();
  if (frame == window.geometry())
    frame.setHeight(frame.height() + window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
  return frame;
}

forms::Desk View::desk(const QWidget& window) const {
  const QRect main = frameOf(*main_);
  const QSize frame = frameOf(window).size();
  const QScreen* screen = main_->screen();
  const QRect free = screen != nullptr ? screen->availableGeometry() : main;
  const auto inTwips = [](const QRect& r) {
    return forms::Rect{twips(r.x()), twips(r.y()), twips(r.width()), twips(r.height())};
  };
  return {inTwips(main), {twips(frame.width()), twips(frame.height())}, inTwips(free)};
}

// The main window has been framed, moved or resized by the window system: its model keeps
// the corner of its frame, and the windows placed beside it that wait for its frame are
// placed again.
void View::mainMoved() {
  if (!live() || main_ == nullptr || !framed(*main_)) return;
  Form* form = app_->mainForm();
  if (form == nullptr) return;
  const QPoint corner = main_->frameGeometry().topLeft();
  app_->userMoved(*form, twips(corner.x()), twips(corner.y()));
  for (Form* other : app_->forms()) {
    auto* top = qobject_cast<TopWindow*>(window(*other));
    if (top != nullptr && other->shown() && top->isVisible() && top->awaitsFrame()) fitFrame(*top);
  }
}

// Where a window whose frame is `frame` big lies whole on the screen, as near to `at` as
// can be.
QPoint View::onScreen(QPoint at, QSize frame) const {
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return at;
  const QRect free = screen->availableGeometry();
  return {std::max(free.left(), std::min(at.x(), free.right() + 1 - frame.width())),
          std::max(free.top(), std::min(at.y(), free.bottom() + 1 - frame.height()))};
}

// Whether the window lies whole on the free part of its screen at its size, with a title
// bar above it: until the window manager has framed it, its frame is taken to be a title
// bar as high as Qt draws one.
bool View::fitsScreen(const QWidget& window) const {
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return true;
  QSize frame = window.frameGeometry().size();
  if (frame == window.size()) frame += QSize(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QSize free = screen->availableGeometry().size();
  return frame.width() <= free.width() && frame.height() <= free.height();
}

void View::applyStacking(Form& form, QWidget& window) {
  auto* top = qobject_cast<TopWindow*>(&window);
  if (top == nullptr || top->stacking() == stackingOf(form)) return;
  // New window flags hide a shown window; it comes back where it was, at its size.
  const bool visible = top->isVisible();
  const QPoint position = top->pos();
  const QSize size = top->size();
  top->hide();
  prepareTopWindow(form, *top);
  top->move(position);
  top->resize(size);
  if (visible) top->show();
}

// The windows that stay in front go back over the program's other windows. Only the
// program's own windows are ever above them, so raising them puts them over no other
// program's windows.
void View::keepInFront() {
  if (!live() || app_->modalForm() != nullptr || QApplication::activeModalWidget() != nullptr) return;
  for (Form* form : app_->forms()) {
    if (!form->topmost() || !form->shown()) continue;
    if (QWidget* w = window(*form); w != nullptr && w->isVisible()) w->raise();
  }
}

void View::scheduleKeepInFront() {
  if (inFrontPending_) return;
  inFrontPending_ = true;
  QTimer::singleShot(0, this, [this] {
    inFrontPending_ = false;
    keepInFront();
  });
}

// A drag of files from the desktop (the file manager) over the main window: all of it is
// the main window's, text boxes included, which would otherwise take a file's path as
// text. The model decides whether the file is one it opens; a drag of anything else, text
// between text boxes included, is left to the widgets. A file is only ever copied, never
// moved: the program reads it, and a move would let the file manager delete it.
bool View::fileDrag(QWidget* target, QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  if (main_ == nullptr || target->window() != main_ || data == nullptr || !data->hasUrls()) return false;
  const QList<QUrl> urls = data->urls();
  if (std::none_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) return false;
  std::string path;
  // The path as the file manager gave it, in bytes: a name that is not in the system's
  // coding comes percent-encoded (QUrl keeps what is no UTF-8 so), and QUrl::toLocalFile
  // would lose its bytes.
  if (urls.size() == 1 && urls.front().isLocalFile())
    path = QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1()).toStdString();
  const Qt::DropAction action = event->possibleActions().testFlag(Qt::CopyAction)   ? Qt::CopyAction
                                : event->possibleActions().testFlag(Qt::LinkAction) ? Qt::LinkAction
                                                                                    : Qt::IgnoreAction;
  const bool taken = live() && !path.empty() && action != Qt::IgnoreAction && app_->acceptsDroppedFile(path);
  if (!taken) {
    event->ignore();
    return true;
  }
  event->setDropAction(action);
  event->accept();
  // The file opens once the drop is over: the file manager waits for the drop to end,
  // and opening may ask questions.
  if (event->type() == QEvent::Drop)
    QTimer::singleShot(0, this, [this, path] {
      if (live()) app_->userDropFile(path);
    });
  return true;
}

// What the view watches in every window and dialog of the program.
bool View::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
      watched->isWidgetType() && fileDrag(static_cast<QWidget*>(watched), static_cast<QDropEvent*>(event)))
    return true;
  // The window manager raises a window that the user presses a mouse button in, also
  // when it is already the active window.
  if (type == QEvent::MouseButtonPress && watched->isWidgetType()) {
    auto* top = qobject_cast<TopWindow*>(static_cast<QWidget*>(watched)->window());
    if (top != nullptr && top->stacking() != Stacking::InFront) scheduleKeepInFront();
  }
  // Alt with a letter is an access key. One that no menu, button or label took reaches
  // the widget with the focus, and a text box would type its letter: it types nothing
  // instead. Open menus still see the letters they choose items by.
  if (type == QEvent::KeyPress &&
      (qobject_cast<QLineEdit*>(watched) != nullptr || qobject_cast<QPlainTextEdit*>(watched) != nullptr ||
       qobject_cast<QTextEdit*>(watched) != nullptr)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
        !key->text().isEmpty() && key->text().front().isPrint())
      return true;
  }
  return QObject::eventFilter(watched, event);
}

void View::showWindow(Form& form, FormView& view) {
  QWidget* window = view.host();
  if (window == nullptr) return;
  switch (form.kind()) {
    case FormKind::Main:
      placeWindow(form, *window);
      // A screen too small for the window at its design size (a small screen, or a large
      // scale factor) gets it maximized: the window manager then keeps its title bar and
      // edges on the screen, which a window merely sized to the screen does not.
      if (fitsScreen(*window))
        window->show();
      else
        window->showMaximized();
      maximizeSessions();
      showWaitingWindows();
      keepInFront();
      break;
    case FormKind::Session:
      if (main_ == nullptr || main_->isVisible()) window->showMaximized();
      break;
    case FormKind::Plan:
      window->resize(window->sizeHint());
      placeWindow(form, *window);
      window->show();
      break;
    case FormKind::TopLevel: {
      auto* top = qobject_cast<TopWindow*>(window);
      if (top == nullptr) break;
      const Stacking stacking = stackingOf(form);
      // The window manager keeps a window above the main window only if it manages the
      // main window already: a modeless window shown while the main window opens waits.
      if (stacking == Stacking::OverMain || stacking == Stacking::InFront) {
        MainWindow* main = ensureMainWindow();
        if (main != nullptr && !main->isVisible()) {
          if (std::find(waiting_.begin(), waiting_.end(), &form) == waiting_.end()) waiting_.push_back(&form);
          return;
        }
      }
      // Placed first: Qt takes a window's place to be that of its frame only if it was
      // placed before its native window was made.
      placeWindow(form, *window);
      prepareTopWindow(form, *top);
      window->show();
      fitFrame(*top);
      if (stacking == Stacking::OverMain) keepInFront();
      break;
    }
  }
  if (forms::Control* focus = form.focusControl())
    if (QWidget* w = view.widget(*focus)) w->setFocus(Qt::OtherFocusReason);
}

void View::showWaitingWindows() {
  std::vector<Form*> waiting;
  waiting.swap(waiting_);
  for (Form* form : waiting)
    if (FormView* view = formView(*form); view != nullptr && form->shown()) showWindow(*form, *view);
}

void View::maximizeSessions() {
  if (main_ == nullptr || app_ == nullptr) return;
  for (Form* child : app_->childZOrder())
    if (child->kind() == FormKind::Session)
      if (QWidget* w = window(*child)) w->showMaximized();
  appliedChildren_.clear();
  applyChildOrder();
}

// --- Observer --------------------------------------------------------------------------

void View::formShown(Form& form) {
  if (!live()) return;
  Sync sync(*this);
  FormView* view = ensureView(form);
  if (view == nullptr) return;
  showWindow(form, *view);
}

void View::formHidden(Form& form) {
  if (!live()) return;
  for (ModalLoop* loop : loops_)
    if (loop->form == &form) loop->finish();
  if (appliedFront_ == &form) appliedFront_ = nullptr;
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &form), waiting_.end());
  QWidget* w = window(form);
  if (w == nullptr) return;
  {
    Sync sync(*this);
    w->hide();
    if (form.isChild()) {
      appliedChildren_.clear();
      applyChildOrder();
    }
  }
  scheduleFrontWindow();
}

void View::formDestroyed(Form& form) {
  for (ModalLoop* loop : loops_)
    if (loop->form == &form) loop->finish();
  FormView* view = formView(form);
  forget(form);
  if (view == nullptr) return;
  view->detach();
  QWidget* w = view->host();
  Sync sync(*this);
  if (appliedMenuOwner_ == &form && main_ != nullptr) {
    main_->menuBar()->clear();
    appliedMenuOwner_ = nullptr;
  }
  if (w != nullptr) {
    w->hide();
    // The window may be the one whose button is being handled: it goes when the event ends.
    w->deleteLater();
    retired_.erase(std::remove(retired_.begin(), retired_.end(), nullptr), retired_.end());
    retired_.emplace_back(w);
  }
  if (form.kind() == FormKind::Main) main_ = nullptr;
}

void View::forget(const Form& form) {
  views_.erase(&form);
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &form), waiting_.end());
  if (appliedFront_ == &form) appliedFront_ = nullptr;
  appliedChildren_.erase(std::remove(appliedChildren_.begin(), appliedChildren_.end(), &form),
                         appliedChildren_.end());
}

void View::formChanged(Form& form) {
  if (!live()) return;
  QWidget* w = window(form);
  if (w == nullptr) return;
  Sync sync(*this);
  if (form.kind() != FormKind::Main) w->setWindowTitle(toQt(form.caption()));
  if (main_ != nullptr && (form.kind() == FormKind::Main || form.isChild())) main_->updateTitle();
  if (form.kind() == FormKind::TopLevel || form.kind() == FormKind::Plan || form.kind() == FormKind::Main)
    placeWindow(form, *w);
  applyStacking(form, *w);
}

void View::zOrderChanged() {
  if (!live()) return;
  Sync sync(*this);
  applyChildOrder();
  scheduleFrontWindow();
}

// The model names its front window once the show, hide or raise is complete, so the
// window is activated when the event that changed the order is done.
void View::scheduleFrontWindow() {
  if (frontPending_) return;
  frontPending_ = true;
  QTimer::singleShot(0, this, [this] {
    frontPending_ = false;
    applyFrontWindow();
  });
}

void View::applyChildOrder() {
  if (main_ == nullptr || app_ == nullptr) return;
  Sync sync(*this);
  std::vector<Form*> order = app_->childZOrder();
  std::vector<const Form*> now(order.begin(), order.end());
  if (now != appliedChildren_) {
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      if (QWidget* w = window(**it)) w->raise();
    appliedChildren_ = now;
  }
  if (order.empty()) return;
  auto* front = qobject_cast<QMdiSubWindow*>(window(*order.front()));
  if (front != nullptr && front->isVisible() && main_->mdiArea()->activeSubWindow() != front)
    main_->mdiArea()->setActiveSubWindow(front);
}

void View::applyFrontWindow() {
  if (!live()) return;
  Form* front = app_->activeWindow();
  if (front == nullptr || front == appliedFront_) return;
  QWidget* w = window(*front);
  if (w == nullptr || !w->isVisible()) return;
  // A message, input or file dialog keeps the keyboard until it is answered.
  if (QWidget* dialog = QApplication::activeModalWidget(); dialog != nullptr && dialog != w) return;
  Sync sync(*this);
  appliedFront_ = front;
  w->raise();
  w->activateWindow();
  keepInFront();
}

void View::controlChanged(forms::Control& control, forms::Prop prop) {
  if (!live()) return;
  FormView* view = formView(control.form());
  if (view == nullptr) return;
  view->apply(control, prop);
  if (prop == forms::Prop::Visible && control.form().kind() == FormKind::Main && main_ != nullptr)
    main_->updateStrip();
}

void View::menuChanged(forms::MenuItem& item) {
  if (!live()) return;
  if (FormView* view = formView(item.form())) view->applyMenu(item);
}

void View::menuBarChanged() {
  if (!live()) return;
  applyMenuBar();
}

void View::applyMenuBar() {
  if (app_ == nullptr) return;
  MainWindow* main = ensureMainWindow();
  if (main == nullptr) return;
  Form* owner = app_->menuBarOwner();
  if (owner == appliedMenuOwner_) return;
  FormView* view = owner != nullptr ? ensureView(*owner) : nullptr;
  Sync sync(*this);
  QMenuBar* bar = main->menuBar();
  bar->clear();
  if (view != nullptr)
    for (QMenu* menu : view->menus()) bar->addMenu(menu);
  appliedMenuOwner_ = owner;
}

void View::focusChanged(forms::Control& control) {
  if (!live()) return;
  QWidget* w = widget(control);
  if (w == nullptr || w->hasFocus()) return;
  Sync sync(*this);
  w->setFocus(Qt::OtherFocusReason);
}

void View::ended() {
  if (ended_) return;
  ended_ = true;
  disconnect(focusConnection_);
  for (ModalLoop* loop : loops_) loop->finish();
  for (auto& [form, view] : views_) {
    if (view == nullptr) continue;
    view->detach();
    if (QWidget* w = view->host()) w->hide();
  }
  if (main_ != nullptr) main_->hide();
  if (quitOnEnd_) QCoreApplication::exit(0);
}

// --- User actions -----------------------------------------------------------------------

// What the user does goes to the model, which takes only what the user can reach: nothing
// behind a modal window or a box, though Qt may hand the view events for such a window.
void View::userClick(forms::Control& control) {
  if (live()) app_->userClick(control);
}

void View::userDblClick(forms::Control& control, int line) {
  if (live()) app_->userDblClick(control, line);
}

void View::userEdited(forms::Control& control, std::string text) {
  if (live()) app_->userEdited(control, std::move(text));
}

void View::userChoose(forms::MenuItem& item) {
  if (live()) app_->userChoose(item);
}

void View::userClose(FormView& view) {
  Form* form = view.form();
  if (live() && form != nullptr) app_->userClose(*form);
}

bool View::userPress(FormView& view, forms::Key key, forms::Control* focus) {
  Form* form = view.form();
  if (!live() || form == nullptr) return false;
  // The key comes from the control Qt has the focus in: the model's focus is put there
  // first, should it have lagged behind (a focus that moved while the view was syncing).
  if (focus != nullptr && &focus->form() == form && focus->canTakeFocus() && form->focusControl() != focus)
    app_->setFocus(*focus);
  return app_->userPress(*form, key);
}

void View::windowActivated(FormView& view) {
  Form* form = view.form();
  if (!live() || syncing() || form == nullptr || !app_->reachable(*form)) return;
  appliedFront_ = form;
  if (app_->activeWindow() != form) app_->userActivate(*form);
  if (!form->topmost()) keepInFront();
}

void View::windowMoved(TopWindow& window) {
  FormView* view = window.formView();
  Form* form = view != nullptr ? view->form() : nullptr;
  if (!live() || syncing() || form == nullptr || !form->shown() || !window.isVisible()) return;
  const QPoint at = window.pos();
  if (at != window.placed()) {
    // Not where the view put it: the user has moved it.
    window.setPlaced(at, false);
    app_->userMoved(*form, twips(at.x()), twips(at.y()));
    return;
  }
  fitFrame(window);
}

// Once the window manager has framed a window that is kept whole on the screen, the
// window is moved in as far as the frame takes it off the screen.
void View::fitFrame(TopWindow& window) {
  if (!window.awaitsFrame() || window.frameGeometry() == window.geometry()) return;
  Form* form = window.formView() != nullptr ? window.formView()->form() : nullptr;
  if (const std::optional<forms::Point> beside =
          form != nullptr && main_ != nullptr ? form->placeBesideMain(desk(window)) : std::nullopt) {
    const QPoint at(pixels(beside->left), pixels(beside->top));
    window.setPlaced(at, !framed(*main_));
    if (at == window.pos()) return;
    Sync sync(*this);
    window.move(at);
    return;
  }
  const QPoint inside = onScreen(window.placed(), window.frameGeometry().size());
  window.setPlaced(inside, false);
  if (inside == window.pos()) return;
  Sync sync(*this);
  window.move(inside);
}

void View::subWindowActivated(QMdiSubWindow* window) {
  auto* child = qobject_cast<ChildWindow*>(window);
  if (!live() || syncing() || child == nullptr || child->formView() == nullptr) return;
  Form* form = child->formView()->form();
  if (form != nullptr && app_->activeChild() != form) app_->userActivate(*form);
}

void View::onFocusChanged(QWidget*, QWidget* now) {
  if (!live() || syncing() || now == nullptr) return;
  for (QWidget* w = now; w != nullptr; w = w->parentWidget()) {
    auto* view = qobject_cast<FormView*>(w);
    if (view == nullptr) continue;
    forms::Control* control = view->controlOf(now);
    if (control != nullptr && view->alive() && control->canTakeFocus() &&
        control->form().focusControl() != control)
      app_->setFocus(*control);
    return;
  }
}

// --- Platform -----------------------------------------------------------------------------

forms::Answer View::message(const forms::MessageBox& box) { return showMessage(box); }

std::optional<std::string> View::input(const forms::InputBox& box) { return showInput(box); }

std::optional<std::string> View::fileDialog(const forms::FileDialog& dialog) {
  return showFileDialog(dialog);
}

void View::runModal(Form& form) {
  if (!live() || !form.shown() || form.destroyed()) return;
  QWidget* w = window(form);
  auto* top = qobject_cast<TopWindow*>(w);
  if (w != nullptr && (w->windowModality() != Qt::ApplicationModal ||
                       (top != nullptr && top->stacking() != stackingOf(form)))) {
    Sync sync(*this);
    const bool visible = w->isVisible();
    if (visible) w->hide();
    if (top != nullptr)
      prepareTopWindow(form, *top);
    else
      w->setWindowModality(Qt::ApplicationModal);
    if (visible) w->show();
  }
  ModalLoop modal(&form);
  loops_.push_back(&modal);
  while (!modal.done && live()) modal.loop.exec(QEventLoop::DialogExec);
  loops_.erase(std::remove(loops_.begin(), loops_.end(), &modal), loops_.end());
}

void View::processEvents(int passes) {
  for (int i = 0; i < passes; ++i) QCoreApplication::processEvents();
}

void View::showFindBar(forms::Control& box) {
  if (!live() || !box.form().shown()) return;
  if (FormView* view = formView(box.form())) view->showFindBar(box);
}

forms::Size View::screenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen != nullptr ? screen->size() : QSize(640, 480);
  return {twips(size.width()), twips(size.height())};
}

// A list is kept as a settings array (key/size, key/1/bytes, ...), each entry its bytes
// percent-encoded, so that any text comes back as one entry, line breaks included, and a
// path comes back in the bytes it was given in also where it is not UTF-8 (QSettings
// keeps text only). Earlier versions kept each entry as text under key/N/value, and
// before that the recent projects as one text with a line break between paths: both are
// still read.
std::vector<std::string> View::settingList(const std::string& key) const {
  QSettings settings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST"));
  const QString name = QString::fromStdString(key);
  std::vector<std::string> values;
  const int size = settings.beginReadArray(name);
  for (int i = 0; i < size; ++i) {
    settings.setArrayIndex(i);
    const QVariant bytes = settings.value(QStringLiteral("bytes"));
    if (bytes.isValid())
      values.push_back(QByteArray::fromPercentEncoding(bytes.toString().toLatin1()).toStdString());
    else
      values.push_back(settings.value(QStringLiteral("value")).toString().toStdString());
  }
  settings.endArray();
  if (size == 0 && settings.value(name).typeId() == QMetaType::QString)
    for (const QString& line : settings.value(name).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      values.push_back(line.toStdString());
  return values;
}

void View::setSettingList(const std::string& key, const std::vector<std::string>& values) {
  if (settingList(key) == values) return;  // the file is written only for a change
  QSettings settings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST"));
  const QString name = QString::fromStdString(key);
  settings.remove(name);
  settings.beginWriteArray(name, static_cast<int>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) {
    settings.setArrayIndex(static_cast<int>(i));
    // Letters, digits, "/", "." and the like stay as they are: the file still reads.
    settings.setValue(QStringLiteral("bytes"),
                      QString::fromLatin1(QByteArray::fromStdString(values[i]).toPercentEncoding("/:~ ")));
  }
  settings.endArray();
}

}  // namespace kormist::view
