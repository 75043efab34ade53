/*
 * Keeps a window's caption and place and finds its controls and menu items by scanning lists of
 * pointers that the window does not delete. Changes made through setCaption and move reach the
 * App's observer, if there is one, while declare sets the same fields silently. Lookups give null
 * when nothing fits; focusControl falls back on tab order, the button lookups on declaration
 * order.
 */
#include "forms/form.h"

#include <algorithm>
#include <climits>

#include "forms/app.h"

namespace forms {

Form::Form(App& app, std::string name, FormKind kind) : app_(app), name_(std::move(name)), kind_(kind) {}

Form::~Form() = default;

std::string Form::restoreOwnState(const OwnState& state, size_t& fault) {
  if (state.empty()) return {};
  fault = 0;
  return "the window " + name_ + " keeps nothing of its own";
}

void Form::declare(const FormDecl& d) {
  decl_ = d;
  caption_ = d.caption;
  geometry_ = d.at;
}

void Form::setCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (app_.observer()) app_.observer()->formChanged(*this);
}

void Form::move(int left, int top) {
  geometry_.left = left;
  geometry_.top = top;
  if (app_.observer()) app_.observer()->formChanged(*this);
}

void Form::centreOnScreen() {
  const Size screen = app_.platform().screenSize();
  // A window 6000 twips wide on a screen of 19200 gets left 6600; one larger than the screen gets
  // a negative corner.
  move((screen.width - geometry_.width) / 2, (screen.height - geometry_.height) / 2);
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order = controls_;
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    // A negative tab index sorts last: 2, -1, 0 becomes 0, 2, -1. The stable sort leaves equal
    // indexes in declaration order.
    const int ta = a->tabIndex() < 0 ? INT_MAX : a->tabIndex();
    const int tb = b->tabIndex() < 0 ? INT_MAX : b->tabIndex();
    return ta < tb;
  });
  return order;
}

Control* Form::control(std::string_view name, int index) const {
  if (index < 0) {
    // "option1(3)" becomes the name "option1" with index 3, but only when the caller gave no
    // index; anything but digits between the parentheses finds nothing.
    const auto open = name.find('(');
    if (open != std::string_view::npos && name.back() == ')') {
      const std::string digits(name.substr(open + 1, name.size() - open - 2));
      if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return nullptr;
      index = std::stoi(digits);
      name = name.substr(0, open);
    }
  }
  for (Control* c : controls_)
    if (sameName(c->name(), name) && c->index() == index) return c;
  return nullptr;
}

std::vector<Control*> Form::children(const Control* container) const {
  std::vector<Control*> out;
  for (Control* c : controls_)
    if (c->container() == container) out.push_back(c);
  return out;
}

static MenuItem* findIn(const std::vector<MenuItem*>& items, std::string_view name) {
  for (MenuItem* m : items) {
    if (sameName(m->name(), name)) return m;
    // A submenu is searched before the next sibling, so the first item in menu order wins a
    // repeated name.
    if (MenuItem* inner = findIn(m->items(), name)) return inner;
  }
  return nullptr;
}

MenuItem* Form::menuItem(std::string_view name) const { return findIn(menus_, name); }

Control* Form::focusControl() const {
  // A focus_ that cannot take the focus now is passed over, not cleared, so it counts again once
  // it can.
  if (focus_ != nullptr && focus_->canTakeFocus()) return focus_;
  for (Control* c : tabOrder())
    if (c->canTakeFocus()) return c;
  return nullptr;
}

Control* Form::defaultButton() const {
  for (Control* c : controls_)
    if (c->look().isDefault) return c;
  return nullptr;
}

Control* Form::cancelButton() const {
  for (Control* c : controls_)
    if (c->look().isCancel) return c;
  return nullptr;
}

void Form::closedByUser() { app_.destroy(*this); }

}  // namespace forms
