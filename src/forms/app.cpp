/*
 * Turns window operations and user input into changes of a few shared lists: windows by lower-case
 * name, shown windows front first, and the stack of modal ones. A user* function as a rule asks
 * reachable first, then runs its work inside dispatch, so that a handler can destroy its own
 * window. Code that changes what is shown or in front updates the lists first and calls
 * updateActivation last, since that may run handlers which come back into these same methods. Once
 * end has set ended_, showing, asking and user input do nothing.
 */
#include "forms/app.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

namespace forms {

std::string lower(std::string_view s) {
  std::string out(s);
  // std::tolower takes an int and is undefined for negative values other than EOF, so a char above
  // 127 goes through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// lower keeps the length, so names of different sizes are told apart without building two copies.
bool sameName(std::string_view a, std::string_view b) { return a.size() == b.size() && lower(a) == lower(b); }

// Pads to the fixed width that parseLocalTime demands: 5 March 2024, 7:04 becomes "2024-03-05
// 07:04".
std::string toString(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

std::optional<LocalTime> parseLocalTime(std::string_view text) {
  // YYYY-MM-DD HH:MM, every digit written.
  constexpr std::string_view kShape = "dddd-dd-dd dd:dd";
  // With the length equal to the shape's, the shape loop and the fixed offsets read below stay
  // inside the text.
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i)
    if (kShape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != kShape[i])
      return std::nullopt;
  // from_chars needs no terminating null. Its result goes unchecked because the shape loop has
  // already proved these characters to be digits, and four digits at most cannot overflow an int.
  const auto number = [&](size_t at, size_t length) {
    int n = 0;
    std::from_chars(text.data() + at, text.data() + at + length, n);
    return n;
  };
  LocalTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2)};
  // The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be tested before the day: days[t.month - 1] would be read outside the array for
  // month 0 or 13. Nothing here can be negative, since a minus sign fails the shape.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > days[t.month - 1] || t.hour > 23 ||
      t.minute > 59)
    return std::nullopt;
  return t;
}

LocalTime systemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // A time that cannot be converted gives a default LocalTime.
  if (localtime_r(&now, &local) == nullptr) return {};
  // tm_year counts from 1900 and tm_mon from 0, while LocalTime holds the calendar's own numbers.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string toString(Buttons b) {
  switch (b) {
    case Buttons::Ok: return "ok";
    case Buttons::OkCancel: return "okcancel";
    case Buttons::YesNo: return "yesno";
    case Buttons::YesNoCancel: return "yesnocancel";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

std::string toString(Icon i) {
  switch (i) {
    case Icon::None: return "none";
    case Icon::Question: return "question";
    case Icon::Information: return "information";
    case Icon::Warning: return "warning";
    case Icon::Critical: return "critical";
  }
  return "?";
}

std::string toString(Answer a) {
  switch (a) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
  }
  return "?";
}

namespace {
// Does nothing when the form is not in the list, so callers need not look first.
void removeFrom(std::vector<Form*>& list, const Form* form) {
  list.erase(std::remove(list.begin(), list.end(), form), list.end());
}
}  // namespace

App::App(Platform& platform) : platform_(platform) {}

App::~App() {
  // Cleared before any window is freed, so nothing that happens during the teardown is reported to
  // the view.
  observer_ = nullptr;
  graveyard_.clear();
  forms_.clear();
}

std::string App::keyOf(std::string_view name) const { return lower(name); }

void App::registerForm(const std::string& name, Factory factory) {
  // Registering a name again, in whatever case, replaces its factory; a window already made by the
  // old one stays.
  factories_[keyOf(name)] = std::move(factory);
}

bool App::knows(std::string_view name) const { return factories_.count(keyOf(name)) != 0; }

std::vector<std::string> App::windowNames() const {
  std::vector<std::string> names;
  // These are the map's keys, so they come out in lower case.
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

Form* App::find(std::string_view name) const {
  const auto it = forms_.find(keyOf(name));
  return it == forms_.end() ? nullptr : it->second.get();
}

Form* App::form(std::string_view name) {
  if (Form* existing = find(name)) return existing;
  const std::string key = keyOf(name);
  // Tested here because create uses factories_.at, which throws for an unknown key.
  if (factories_.count(key) == 0) return nullptr;
  return &create(key);
}

Form& App::create(const std::string& key) {
  std::unique_ptr<Form> made = factories_.at(key)(*this);
  Form& form = *made;
  // Entered in both lists before load runs: a load handler that asks for its own window by name
  // must find this one, not build a second.
  forms_[key] = std::move(made);
  creation_.push_back(&form);
  dispatch([&form] { form.load(); });
  // Told after load, so the values the watcher sees are those the load handler left.
  if (watcher_) watcher_->windowCreated(form);
  return form;
}

// Returns a copy, so a caller can create or destroy windows while walking it.
std::vector<Form*> App::forms() const { return creation_; }

Form* App::mainForm() const {
  for (Form* f : creation_)
    if (f->kind() == FormKind::Main) return f;
  return nullptr;
}

// Only reorders the lists. The caller must tell the observer and call updateActivation afterwards.
void App::raise(Form& form) {
  if (form.isChild()) {
    removeFrom(childZ_, &form);
    childZ_.insert(childZ_.begin(), &form);
    // Bringing a child forward brings its frame forward too, unless a modal window
    // holds the input.
    Form* main = mainForm();
    // With a modal dialog at the front of topZ_, raising a child reorders childZ_ alone and the
    // dialog stays in front.
    if (main != nullptr && main->shown() && modalStack_.empty()) {
      removeFrom(topZ_, main);
      topZ_.insert(topZ_.begin(), main);
    }
  } else {
    removeFrom(topZ_, &form);
    topZ_.insert(topZ_.begin(), &form);
  }
}

void App::show(Form& form) {
  if (ended_ || form.destroyed()) return;
  // A window already shown is only raised: the observer hears zOrderChanged but no second
  // formShown.
  const bool wasShown = form.shown_;
  form.shown_ = true;
  raise(form);
  if (observer_) {
    if (!wasShown) observer_->formShown(form);
    observer_->zOrderChanged();
  }
  updateActivation();
}

bool App::show(std::string_view name) {
  Form* f = form(name);
  if (f == nullptr) return false;
  show(*f);
  return true;
}

void App::showModal(Form& form) {
  if (ended_ || form.destroyed()) return;
  // A window already open modeless is only brought to the front; the caller goes on.
  if (form.shown_ && !form.modal_) {
    bringToFront(form);
    return;
  }
  // As one event: a window destroyed while the modal loop runs (this one, by its own
  // button) is freed only once the call is over.
  dispatch([&] {
    form.modal_ = true;
    modalStack_.push_back(&form);
    show(form);
    // An activation handler run by show may already have hidden or destroyed the window or ended
    // the program; the modal loop is not entered then.
    if (form.shown() && !ended_) platform_.runModal(form);
    // destroy may have taken the window off the stack already. The form can still be touched here
    // because this dispatch keeps a destroyed window in the graveyard.
    removeFrom(modalStack_, &form);
    form.modal_ = false;
  });
}

void App::hide(Form& form) {
  if (!form.shown_) return;
  form.shown_ = false;
  removeFrom(childZ_, &form);
  removeFrom(topZ_, &form);
  if (observer_) observer_->formHidden(form);
  // The next window in the list becomes the active one, and its activation handler may run before
  // hide returns.
  updateActivation();
}

void App::destroy(Form& form) {
  if (form.destroyed_) return;
  hide(form);
  form.destroyed_ = true;
  removeFrom(creation_, &form);
  removeFrom(modalStack_, &form);
  const auto it = forms_.find(keyOf(form.name()));
  if (it != forms_.end() && it->second.get() == &form) {
    // Moved rather than freed, since one of the window's own handlers may be running. The name is
    // free at once, so the next form call builds a new window. Outside any event, the old one
    // waits for the end of the next outermost dispatch.
    graveyard_.push_back(std::move(it->second));
    forms_.erase(it);
  }
  if (observer_) observer_->formDestroyed(form);
  if (form.kind() == FormKind::Main) {
    end();
    return;
  }
  // With its last window closed the program ends (the splash's Cancel).
  Form* main = mainForm();
  // A splash that shows the main window before destroying itself leaves topZ_ with an entry, so
  // the program goes on; destroyed with nothing else shown, it ends the program.
  if (!form.isChild() && topZ_.empty() && (main == nullptr || !main->shown())) end();
}

void App::bringToFront(Form& form) {
  if (!form.shown_) return;
  raise(form);
  if (observer_) observer_->zOrderChanged();
  updateActivation();
}

void App::sendToBack(Form& form) {
  if (!form.shown_) return;
  std::vector<Form*>& list = form.isChild() ? childZ_ : topZ_;
  removeFrom(list, &form);
  list.push_back(&form);
  if (observer_) observer_->zOrderChanged();
  updateActivation();
}

void App::setTopmost(Form& form) {
  form.topmost_ = true;
  if (observer_) observer_->formChanged(form);
}

void App::end() {
  if (ended_) return;
  // Set before the observer is told, so a call to end from within its handler returns at once. The
  // windows themselves stay in forms_ until the App is destroyed.
  ended_ = true;
  if (observer_) observer_->ended();
}

Form* App::activeChild() const { return activeChild_; }
Form* App::activeWindow() const { return activeWindow_; }
std::vector<Form*> App::childZOrder() const { return childZ_; }
Form* App::modalForm() const {
  // A modal window hidden by its handler stays on the stack until runModal returns; skipping it
  // gives the input back to the one beneath.
  for (auto it = modalStack_.rbegin(); it != modalStack_.rend(); ++it)
    if ((*it)->shown()) return *it;
  return nullptr;
}

Form* App::menuBarOwner() const {
  if (activeChild_ != nullptr && activeChild_->hasMenuBar()) return activeChild_;
  return mainForm();
}

bool App::menuBarReachable(const Form& form) const {
  if (form.destroyed() || !form.hasMenuBar() || !form.shown()) return false;
  if (form.kind() == FormKind::TopLevel) return true;
  const Form* main = mainForm();
  return main != nullptr && main->shown() && menuBarOwner() == &form;
}

MenuItem* App::findMenuItem(std::string_view name) const {
  // The bar in force is searched first, then the main window's, then the windows from oldest to
  // newest, so a name used in several windows means the one in force.
  if (Form* owner = menuBarOwner())
    if (MenuItem* item = owner->menuItem(name)) return item;
  if (Form* main = mainForm())
    if (MenuItem* item = main->menuItem(name)) return item;
  for (Form* f : creation_)
    if (MenuItem* item = f->menuItem(name)) return item;
  return nullptr;
}

void App::updateActivation(bool runHandlers) {
  Form* child = childZ_.empty() ? nullptr : childZ_.front();
  Form* window = topZ_.empty() ? nullptr : topZ_.front();
  const bool childChanged = child != activeChild_;
  const bool windowChanged = window != activeWindow_;
  // Stored before any handler runs: a handler that shows or hides a window calls this method
  // again, and that call must compare with the new state or it would activate the same window
  // twice.
  activeChild_ = child;
  activeWindow_ = window;
  Form* owner = menuBarOwner();
  if (owner != menuOwner_) {
    menuOwner_ = owner;
    if (observer_) observer_->menuBarChanged();
  }
  if (!runHandlers) return;
  if (childChanged && child != nullptr) dispatch([child] { child->activated(); });
  // The main window gets no activation call of its own here; its active child does, when that
  // changes.
  if (windowChanged && window != nullptr && window->kind() != FormKind::Main)
    dispatch([window] { window->activated(); });
}

Control* App::focus() const {
  Form* window = activeWindow_;
  if (window == nullptr) return nullptr;
  // The main window passes the focus on to its active child, so with no child open nothing has the
  // focus.
  if (window->kind() == FormKind::Main) window = activeChild_;
  return window == nullptr ? nullptr : window->focusControl();
}

void App::setFocus(Control& control) {
  // Each window remembers its own focus; setting it in a window behind does not bring that window
  // forward.
  control.form().focus_ = &control;
  if (observer_) observer_->focusChanged(control);
}

void App::notify(Control& control, Prop prop) {
  if (observer_) observer_->controlChanged(control, prop);
  if (watcher_ && (prop == Prop::Text || prop == Prop::Value)) watcher_->valueChanged(control);
}

void App::confirmTexts(Form& form) {
  if (watcher_) watcher_->textsConfirmed(form);
}

void App::notify(MenuItem& item) {
  if (observer_) observer_->menuChanged(item);
}

Answer App::message(const MessageBox& box) {
  // After the end no box comes up and the default button counts as the answer, so ask returns
  // true.
  if (ended_) return box.defaultButton;
  const BoxUp up(*this);
  const Answer answer = platform_.message(box);
  if (decisions_) decisions_->messageAnswered(box, answer);
  return answer;
}

std::optional<std::string> App::fileDialog(const FileDialog& dialog) {
  if (ended_) return std::nullopt;
  const BoxUp up(*this);
  return platform_.fileDialog(dialog);
}

void App::info(const std::string& text) { message({.text = text}); }

bool App::ask(const std::string& title, const std::string& text) {
  return message({.text = text,
                  .title = title,
                  .buttons = Buttons::YesNo,
                  .icon = Icon::Question,
                  .defaultButton = Answer::Yes}) == Answer::Yes;
}

std::string App::input(const std::string& prompt, const std::string& defaultText) {
  // Cancel and an empty entry both come back as an empty text; inputOrCancel tells them apart.
  return inputOrCancel(prompt, defaultText).value_or(std::string());
}

std::optional<std::string> App::inputOrCancel(const std::string& prompt, const std::string& defaultText) {
  if (ended_) return std::nullopt;
  const BoxUp up(*this);
  const InputBox box{.prompt = prompt, .defaultText = defaultText};
  std::optional<std::string> reply = platform_.input(box);
  if (decisions_) decisions_->inputAnswered(box, reply);
  return reply;
}

void App::dispatch(const std::function<void()>& work) {
  // Counts nested events. A click that opens a modal window is at depth 1 and the modal call at 2;
  // a click on its "Close" runs at 3 and destroys it. The window is freed only when the first
  // click returns to 0, after showModal has finished with it. The catch branch keeps the count
  // right when a handler throws.
  ++depth_;
  try {
    work();
  } catch (...) {
    if (--depth_ == 0) graveyard_.clear();
    throw;
  }
  if (--depth_ == 0) graveyard_.clear();
}

void App::start(std::string_view firstForm) {
  dispatch([&] { show(firstForm); });
}

void App::userActivate(Form& form) {
  if (!reachable(form)) return;
  dispatch([&] {
    if (form.isChild()) {
      Form* main = mainForm();
      // The frame comes forward first when another top-level window is in front of it; the check
      // after this then leaves a child that is already active alone.
      if (main != nullptr && activeWindow_ != main) bringToFront(*main);
    }
    if ((form.isChild() ? activeChild_ : activeWindow_) != &form) bringToFront(form);
  });
}

void App::userClick(Control& control) {
  if (!reachable(control)) return;
  // Lives outside the dispatch, so the act ends after the handler and the freeing of destroyed
  // windows. By then the control may be gone, and ending the act touches neither it nor its form.
  const Act act(*this, control.form());
  dispatch([&] {
    userActivate(control.form());
    if (control.canTakeFocus()) setFocus(control);
    switch (control.kind()) {
      case Kind::CheckBox:
        if (decisions_) decisions_->choiceClicked(control, control.value() != 0);
        // A check box with any value but 0 is cleared: 1 and 2 both become 0.
        control.setValue(control.value() != 0 ? 0 : 1);
        break;
      case Kind::OptionButton:
        // A click on the option already selected changes nothing and decides nothing.
        if (decisions_ && control.value() == 0) decisions_->choiceClicked(control, false);
        control.setValue(1);
        break;
      default: control.runClick(); break;
    }
  });
}

void App::userDblClick(Control& control, int line) {
  if (!reachable(control)) return;
  control.lineClicked_ = line;
  const Act act(*this, control.form());
  dispatch([&] {
    userActivate(control.form());
    if (control.onDblClick) control.onDblClick();
  });
}

void App::userType(Control& control, const std::string& chars, bool replace) {
  if (!reachable(control)) return;
  dispatch([&] {
    userActivate(control.form());
    // The focus moves even to a control that takes no typing; only its text is left alone.
    if (control.canTakeFocus()) setFocus(control);
    if (!control.takesTyping()) return;
    // Typing "c" into "ab" gives "abc", or "c" with replace.
    control.setText(replace ? chars : control.text() + chars);
  });
}

void App::userEdited(Control& control, std::string text) {
  if (!control.takesTyping() || !reachable(control)) return;
  control.storeTypedText(std::move(text));
  // Told directly, because going through notify would send the text back to the view it came from.
  if (watcher_) watcher_->valueChanged(control);
}

// An item is chosen from a menu bar the user sees, by a click or by its shortcut key: not
// one of a menu bar that is not shown, nor a hidden or greyed one, nor while a modal
// window or a box holds the input.
void App::userChoose(MenuItem& item) {
  if (!reachable(item)) return;
  const Act act(*this, item.form());
  dispatch([&] {
    if (item.onClick) item.onClick();
  });
}

bool App::acceptsDroppedFile(const std::string& path) const {
  const Form* main = mainForm();
  return main != nullptr && reachable(*main) && main->acceptsDroppedFile(path);
}

void App::userDropFile(const std::string& path) {
  if (!acceptsDroppedFile(path)) return;
  Form* main = mainForm();
  const Act act(*this, *main);
  dispatch([&] { main->fileDropped(path); });
}

void App::userClose(Form& form) {
  if (!form.look().closable || !reachable(form)) return;
  const Act act(*this, form);
  // What closing means is left to the window's closedByUser; nothing is hidden or destroyed here.
  dispatch([&] { form.closedByUser(); });
}

void App::userMoved(Form& form, int left, int top) {
  if (ended_ || form.destroyed()) return;
  // A report of the position the model already holds runs no handler, so only a real change
  // reaches movedByUser.
  if (form.geometry_.left == left && form.geometry_.top == top) return;
  // The window is already there: the view is not told again.
  form.geometry_.left = left;
  form.geometry_.top = top;
  dispatch([&] { form.movedByUser(); });
}

std::string App::refusal(const Form& form) const {
  if (ended_) return "the program has ended";
  if (form.destroyed()) return form.name() + " does not exist";
  if (!form.shown()) return form.name() + " is hidden";
  // A box is above every window, modal ones included.
  if (boxes_ > 0) return "a box is open";
  // The innermost modal window does not refuse itself; every other window is refused while it is
  // shown.
  if (const Form* modal = modalForm(); modal != nullptr && modal != &form)
    return "the modal window " + modal->name() + " is open";
  return {};
}

std::string App::refusal(const Control& control) const {
  if (std::string why = refusal(control.form()); !why.empty()) return why;
  const std::string who = control.form().name() + "." + control.fullName();
  if (!control.visible()) return who + " is hidden";
  if (!control.enabled()) return who + " is disabled";
  // Walks outward from the nearest container, so the reason names the innermost one that is hidden
  // or disabled.
  for (const Control* in = control.container(); in != nullptr; in = in->container()) {
    if (!in->visible()) return who + " is inside " + in->fullName() + ", which is hidden";
    if (!in->enabled()) return who + " is inside " + in->fullName() + ", which is disabled";
  }
  return {};
}

std::string App::refusal(const MenuItem& item) const {
  const Form& form = item.form();
  if (std::string why = refusal(form); !why.empty()) return why;
  if (!menuBarReachable(form)) return "the menu bar of " + form.name() + " is not shown";
  // Starts with the item itself and climbs through its menus, as one hidden or greyed menu cuts
  // off everything below it.
  for (const MenuItem* m = &item; m != nullptr; m = m->parent()) {
    const std::string who = m == &item ? "menu item " + item.name() : item.name() + "'s menu " + m->name();
    if (!m->visible()) return who + " is hidden";
    if (!m->enabled()) return who + " is disabled";
  }
  if (item.separator()) return item.name() + " is a separator";
  return {};
}

Control* App::keyButton(const Form& form, Key key) const {
  Control* button = nullptr;
  if (key == Key::Esc) {
    button = form.cancelButton();
  } else {
    Control* focus = form.focusControl();
    const bool focusedButton = focus != nullptr && focus->kind() == Kind::CommandButton;
    button = focusedButton && !form.look().enterAlwaysPressesDefault ? focus : form.defaultButton();
  }
  // There is no second choice: when the focused button is disabled, Enter presses nothing and does
  // not fall back to the default button.
  return button != nullptr && reachable(*button) ? button : nullptr;
}

bool App::userPress(Form& form, Key key) {
  Control* button = keyButton(form, key);
  if (button != nullptr) userClick(*button);
  return button != nullptr;
}

// --- What the user decides -------------------------------------------------------------------

App::Act::Act(App& app, Form& form) : app_(app), listener_(app.decisions_) {
  if (listener_) listener_->actBegins(form);
}

// The act may have ended the program and its listener with it.
App::Act::~Act() {
  // If the listener was replaced or removed during the act, the old one is not called again, since
  // it may no longer exist.
  if (listener_ && app_.decisions_ == listener_) listener_->actEnds();
}

// --- Documents to save before the program ends ---------------------------------------------

void App::keepBeforeEnd(int place, Document& document, FileCommands& commands) {
  // Taking the document off first means that registering it again moves it to its new place
  // instead of asking about it twice.
  forgetBeforeEnd(document);
  // Finds the first entry with a greater place, so equal places keep the order of registration:
  // adding 10 to 10, 20 puts it between them.
  const auto after = std::find_if(keptDocuments_.begin(), keptDocuments_.end(),
                                  [place](const KeptDocument& kept) { return kept.place > place; });
  keptDocuments_.insert(after, {place, &document, &commands});
}

void App::forgetBeforeEnd(const Document& document) {
  std::erase_if(keptDocuments_, [&](const KeptDocument& kept) { return kept.document == &document; });
}

// Places are compared strictly, so a document must have a place above int's minimum to be asked
// about here.
bool App::saveWorkBeforeEnd() { return saveWorkAfter(std::numeric_limits<int>::min()); }

bool App::saveWorkAfter(int place) {
  // By place in the list as it stands: a save may bring up a window that registers a
  // document or takes one off.
  for (size_t i = 0; i < keptDocuments_.size(); ++i) {
    // A copy, because saveFirst may change the list and leave a reference into it dangling.
    const KeptDocument kept = keptDocuments_[i];
    if (kept.place <= place) continue;
    if (!kept.commands->saveFirst(*kept.document)) return false;
  }
  return true;
}

// --- Restoring windows as a project file holds them ------------------------------------------

Form* App::restoreForm(std::string_view name) {
  if (Form* existing = find(name)) return existing;
  const std::string key = keyOf(name);
  const auto factory = factories_.find(key);
  if (factory == factories_.end()) return nullptr;
  std::unique_ptr<Form> made = factory->second(*this);
  Form& form = *made;
  // Registered just as create does it, but with no load and no word to the watcher, so the values
  // set next come from the project alone.
  forms_[key] = std::move(made);
  creation_.push_back(&form);
  return &form;
}

void App::restoreShown(Form& form, bool shown) {
  // A window already in the wanted state keeps its place in the z-order. Those newly shown go to
  // the front, so showing A and then B leaves B before A.
  if (ended_ || form.destroyed() || form.shown_ == shown) return;
  if (!shown) {
    form.shown_ = false;
    removeFrom(childZ_, &form);
    removeFrom(topZ_, &form);
    if (observer_) observer_->formHidden(form);
  } else {
    form.shown_ = true;
    raise(form);
    if (observer_) {
      observer_->formShown(form);
      observer_->zOrderChanged();
    }
  }
  // The new active windows are recorded although no handler runs, so a later show does not take
  // them for newly activated.
  updateActivation(false);
}

void App::registerFormsOf(const App& other) {
  // The names are already lower-case keys. A factory is handed the App it builds for, so windows
  // made here belong to this App and not to the other.
  for (const auto& [name, factory] : other.factories_) factories_[name] = factory;
}

}  // namespace forms
