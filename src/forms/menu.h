// Menu bars of windows: menus and items with access keys ("&"), separators ("-"),
// shortcut keys, check marks, tooltips and enabled state. Items are members of their
// window, so other windows name them in code (app.form<MdiMain>().qdsm.setChecked(true)).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Form;

class MenuItem {
 public:
  // A top-level menu of the window's menu bar.
  MenuItem(Form& form, std::string name, std::string caption);
  // An item (or submenu) inside a menu, with its shortcut key, if any, in the portable
  // form "Ctrl+O" (modifiers first, joined by "+").
  MenuItem(MenuItem& parent, std::string name, std::string caption, std::string shortcut = {});
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  Form& form() const { return form_; }
  MenuItem* parent() const { return parent_; }
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  bool separator() const { return caption_ == "-"; }
  bool enabled() const { return enabled_; }
  bool checked() const { return checked_; }
  bool visible() const { return visible_; }
  const std::string& shortcut() const { return shortcut_; }
  // Shown when the pointer rests on the item; empty for none.
  const std::string& toolTip() const { return toolTip_; }
  const std::vector<MenuItem*>& items() const { return items_; }

  void setEnabled(bool enabled);
  void setChecked(bool checked);
  void setVisible(bool visible);
  void setCaption(const std::string& caption);
  void setToolTip(const std::string& toolTip);

  // Enabled itself and inside every enclosing menu.
  bool choosable() const;

  std::function<void()> onClick;

 private:
  void changed();

  Form& form_;
  MenuItem* parent_ = nullptr;
  std::string name_;
  std::string caption_;
  std::string shortcut_;
  std::string toolTip_;
  bool enabled_ = true;
  bool checked_ = false;
  bool visible_ = true;
  std::vector<MenuItem*> items_;
};

}  // namespace forms
