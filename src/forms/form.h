// One window of the program: its name, kind, design size and look, its controls in
// declaration order, an optional menu bar, and the load / activation / close handlers
// that each window class may override.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/menu.h"
#include "forms/types.h"

namespace forms {

class App;

enum class FormKind {
  Main,      // the multiple-document frame
  Session,   // child of the main window, opened maximized
  Plan,      // child of the main window at its designed size
  TopLevel,  // a separate window (control, specification, information, notice windows)
};

// The window's own row: caption, design position and size, background, default font.
struct FormDecl {
  std::string caption;
  Rect at{};  // design position and size in twips
  Rgb back = colour::grey;
  Font font = msSansSerif(8.25);
  bool fixedBorder = false;  // fixed dialog border: not resizable, no maximize button
  // The window offers no close (no close box, no Close in its window menu) and the user
  // cannot close it: it stays for as long as the program runs.
  bool closable = true;
  // Enter presses the default button even while another command button has the focus
  // (elsewhere Enter presses the focused command button).
  bool enterAlwaysPressesDefault = false;
  // What assistive technology calls the window, where its caption says nothing (an
  // empty caption); the caption the title bar shows stays as it is.
  std::string accessibleName;
};

class Form {
 public:
  Form(App& app, std::string name, FormKind kind);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  void declare(const FormDecl& d);

  App& app() const { return app_; }
  const std::string& name() const { return name_; }
  FormKind kind() const { return kind_; }
  bool isChild() const { return kind_ == FormKind::Session || kind_ == FormKind::Plan; }
  const FormDecl& look() const { return decl_; }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption);
  Rect geometry() const { return geometry_; }
  void move(int left, int top);
  // Left = (screen width - width) / 2, Top = (screen height - height) / 2.
  void centreOnScreen();

  bool shown() const { return shown_; }
  bool modal() const { return modal_; }
  bool topmost() const { return topmost_; }
  bool destroyed() const { return destroyed_; }

  // Controls in declaration order, and in tab order.
  const std::vector<Control*>& controls() const { return controls_; }
  std::vector<Control*> tabOrder() const;
  // "Check1", "option1(3)": matched without regard to letter case.
  Control* control(std::string_view name, int index = -1) const;
  std::vector<Control*> children(const Control* container) const;

  const std::vector<MenuItem*>& menus() const { return menus_; }
  bool hasMenuBar() const { return !menus_.empty(); }
  MenuItem* menuItem(std::string_view name) const;

  // Where the keyboard focus is (or would be when the window is active).
  Control* focusControl() const;
  Control* defaultButton() const;
  Control* cancelButton() const;

  // Handlers a window may override.
  virtual void load() {}
  virtual void activated() {}
  // The user closes the window from its title bar or window menu. Every window but
  // the main one is destroyed with its answers. Never called for a window that is not
  // closable.
  virtual void closedByUser();
  // The user has moved the window; geometry() holds its new place.
  virtual void movedByUser() {}
  // A separate window that opens beside the main window, not at a place of its own: the
  // corner of its frame on `desk`. Nothing for a window that keeps its own place.
  virtual std::optional<Point> placeBesideMain(const Desk& /*desk*/) const { return std::nullopt; }
  // A file dragged over the main window: whether the window would take it if dropped.
  virtual bool acceptsDroppedFile(const std::string& /*path*/) const { return false; }
  // The user dropped a file that acceptsDroppedFile took.
  virtual void fileDropped(const std::string& /*path*/) {}

  // --- What the window holds beyond its controls (kept in the project file) -------------
  // Named texts that a reopened project needs to give the same window; a window that
  // holds everything in its controls has none.
  using OwnState = std::vector<std::pair<std::string, std::string>>;
  virtual OwnState ownState() const { return {}; }
  // Takes the state back as ownState() gave it, in place of the window's load (App's
  // restoreForm): empty once taken, else what is wrong, with the index of the datum at
  // fault in `fault` (the state's size when one is missing).
  virtual std::string restoreOwnState(const OwnState& state, size_t& fault);
  // A control whose text is part of the window's own state: the project keeps it there,
  // not as the control's Text, and it is no value of the project (the plan's text).
  virtual bool keepsOwnText(const Control& /*control*/) const { return false; }

 private:
  friend class App;
  friend class Control;
  friend class MenuItem;
  void add(Control* control) { controls_.push_back(control); }
  void add(MenuItem* menu) { menus_.push_back(menu); }

  App& app_;
  std::string name_;
  FormKind kind_;
  FormDecl decl_;
  std::string caption_;
  Rect geometry_{};
  std::vector<Control*> controls_;
  std::vector<MenuItem*> menus_;
  Control* focus_ = nullptr;
  bool shown_ = false;
  bool modal_ = false;
  bool topmost_ = false;
  bool destroyed_ = false;
};

}  // namespace forms
