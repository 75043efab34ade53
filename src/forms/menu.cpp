/*
 * Builds the menu tree and reports changes to it. An item links itself into its form or its parent
 * on construction, so the parent must exist first, and siblings keep construction order. Setters
 * return early when the value is the same, so the app is notified only of real changes.
 */
#include "forms/menu.h"

#include "forms/app.h"
#include "forms/form.h"

namespace forms {

MenuItem::MenuItem(Form& form, std::string name, std::string caption)
    : form_(form), name_(std::move(name)), caption_(std::move(caption)) {
  form_.add(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption, std::string shortcut)
    : form_(parent.form_),
      parent_(&parent),
      name_(std::move(name)),
      caption_(std::move(caption)),
      shortcut_(std::move(shortcut)) {
  parent.items_.push_back(this);
}

void MenuItem::changed() { form_.app().notify(*this); }

void MenuItem::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed();
}

void MenuItem::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  changed();
}

void MenuItem::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  changed();
}

void MenuItem::setCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  changed();
}

void MenuItem::setToolTip(const std::string& toolTip) {
  if (toolTip == toolTip_) return;
  toolTip_ = toolTip;
  changed();
}

bool MenuItem::choosable() const {
  // Walks from the item up to its top-level menu: an enabled item inside a disabled or hidden menu
  // still cannot be chosen. The separator test applies to the item alone.
  for (const MenuItem* m = this; m != nullptr; m = m->parent_)
    if (!m->enabled_ || !m->visible_) return false;
  return !separator();
}

}  // namespace forms
