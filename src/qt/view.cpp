#include "qt/view.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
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
}

View::~View() {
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
  main_->setWindowTitle(toQt(form->caption()));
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
    if (main != nullptr) main->mdiArea()->addSubWindow(child);
    child->hide();
  } else {
    auto* window = new TopWindow(*this, view);
    window->setAccessibleName(toQt(form.look().accessibleName));
  }
  return view;
}

void View::placeWindow(Form& form, QWidget& window) {
  const forms::Rect g = form.geometry();
  if (form.kind() == FormKind::Session) return;  // maximized
  int left = pixels(g.left);
  int top = pixels(g.top);
  if (form.kind() == FormKind::Plan && main_ != nullptr) {
    // A child at its own size is moved in as far as it takes to lie inside the frame.
    const QSize area = main_->mdiArea()->viewport()->size();
    left = std::max(0, std::min(left, area.width() - window.width()));
    top = std::max(0, std::min(top, area.height() - window.height()));
  } else if (form.kind() == FormKind::TopLevel && form.topmost()) {
    // The window that stays in front keeps its design place unless that puts it off a
    // smaller screen: then it is moved in just far enough to be seen whole.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(left, top));
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
      const QRect free = screen->availableGeometry();
      const QSize size = window.frameGeometry().size();
      left = std::max(free.left(), std::min(left, free.right() + 1 - size.width()));
      top = std::max(free.top(), std::min(top, free.bottom() + 1 - size.height()));
    }
  }
  window.move(left, top);
}

// The Sessions Completed window, and a modal window while it is open, stay in front.
static bool staysInFront(const Form& form) { return form.topmost() || form.modal(); }

void View::applyTopmost(Form& form, QWidget& window) {
  auto* top = qobject_cast<TopWindow*>(&window);
  if (top == nullptr || top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == staysInFront(form)) return;
  // New window flags hide a shown window; it comes back where it was, at its size.
  const bool visible = top->isVisible();
  const QPoint position = top->pos();
  const QSize size = top->size();
  top->applyFlags(staysInFront(form));
  top->move(position);
  top->resize(size);
  if (visible) top->show();
}

void View::showWindow(Form& form, FormView& view) {
  QWidget* window = view.host();
  if (window == nullptr) return;
  switch (form.kind()) {
    case FormKind::Main:
      placeWindow(form, *window);
      window->show();
      maximizeSessions();
      break;
    case FormKind::Session:
      if (main_ == nullptr || main_->isVisible()) window->showMaximized();
      break;
    case FormKind::Plan:
      window->resize(window->sizeHint());
      placeWindow(form, *window);
      window->show();
      break;
    case FormKind::TopLevel:
      window->setWindowModality(form.modal() ? Qt::ApplicationModal : Qt::NonModal);
      if (auto* top = qobject_cast<TopWindow*>(window)) top->applyFlags(staysInFront(form));
      placeWindow(form, *window);
      window->show();
      break;
  }
  if (forms::Control* focus = form.focusControl())
    if (QWidget* w = view.widget(*focus)) w->setFocus(Qt::OtherFocusReason);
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
  if (appliedFront_ == &form) appliedFront_ = nullptr;
  appliedChildren_.erase(std::remove(appliedChildren_.begin(), appliedChildren_.end(), &form),
                         appliedChildren_.end());
}

void View::formChanged(Form& form) {
  if (!live()) return;
  QWidget* w = window(form);
  if (w == nullptr) return;
  Sync sync(*this);
  w->setWindowTitle(toQt(form.caption()));
  if (form.kind() == FormKind::TopLevel || form.kind() == FormKind::Plan || form.kind() == FormKind::Main)
    placeWindow(form, *w);
  applyTopmost(form, *w);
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

bool View::blockedByModal(const Form& form) const {
  const Form* modal = app_ != nullptr ? app_->modalForm() : nullptr;
  return modal != nullptr && modal != &form;
}

// Qt keeps the user's input away from windows behind a modal one; events sent to them
// by other means are not the user's either.
void View::userClick(forms::Control& control) {
  if (live() && !blockedByModal(control.form())) app_->userClick(control);
}

void View::userDblClick(forms::Control& control) {
  if (live() && !blockedByModal(control.form())) app_->userDblClick(control);
}

void View::userEdited(forms::Control& control, std::string text) {
  if (live()) app_->userEdited(control, std::move(text));
}

void View::userChoose(forms::MenuItem& item) {
  if (live() && app_->modalForm() == nullptr) app_->userChoose(item);
}

void View::userClose(FormView& view) {
  Form* form = view.form();
  if (!live() || form == nullptr || blockedByModal(*form)) return;
  app_->userClose(*form);
}

void View::userPress(FormView& view, forms::Key key) {
  Form* form = view.form();
  if (live() && form != nullptr && !blockedByModal(*form)) app_->userPress(*form, key);
}

void View::windowActivated(FormView& view) {
  Form* form = view.form();
  if (!live() || syncing() || form == nullptr || !form->shown() || blockedByModal(*form)) return;
  appliedFront_ = form;
  if (app_->activeWindow() != form) app_->userActivate(*form);
}

void View::subWindowActivated(QMdiSubWindow* window) {
  auto* child = qobject_cast<ChildWindow*>(window);
  if (!live() || syncing() || child == nullptr || child->formView() == nullptr) return;
  Form* form = child->formView()->form();
  if (form == nullptr || !form->shown() || blockedByModal(*form)) return;
  if (app_->activeChild() != form) app_->userActivate(*form);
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
  if (QWidget* w = window(form); w != nullptr && w->windowModality() != Qt::ApplicationModal) {
    Sync sync(*this);
    const bool visible = w->isVisible();
    if (visible) w->hide();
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

forms::Size View::screenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize size = screen != nullptr ? screen->size() : QSize(640, 480);
  return {twips(size.width()), twips(size.height())};
}

// A list is kept as a settings array (key/size, key/1/value, ...), so any text, line
// breaks included, comes back as one entry. Earlier versions kept the recent projects as
// one text with a line break between paths; such a setting is still read.
std::vector<std::string> View::settingList(const std::string& key) const {
  QSettings settings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST"));
  const QString name = QString::fromStdString(key);
  std::vector<std::string> values;
  const int size = settings.beginReadArray(name);
  for (int i = 0; i < size; ++i) {
    settings.setArrayIndex(i);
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
    settings.setValue(QStringLiteral("value"), QString::fromStdString(values[i]));
  }
  settings.endArray();
}

}  // namespace kormist::view
