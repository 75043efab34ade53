/*
 * Keeps the run-time state of a window's controls and reports changes of it to the app through
 * changed(). The setters return early on an equal value, while declare() and storeTypedText()
 * write the fields directly and report nothing. A set text passes through the virtual takeText(),
 * which lets a table turn it into rows and hold their rendering instead. Every control draws its
 * text editions from one shared counter.
 */
#include "forms/control.h"

#include <string_view>

#include "forms/app.h"
#include "forms/form.h"

namespace forms {

std::string toString(Kind kind) {
  switch (kind) {
    case Kind::Label: return "label";
    case Kind::TextBox: return "text box";
    case Kind::CheckBox: return "check box";
    case Kind::OptionButton: return "option button";
    case Kind::CommandButton: return "command button";
    case Kind::Frame: return "frame";
    case Kind::Line: return "line";
    case Kind::Picture: return "picture box";
    case Kind::Panel: return "panel";
    case Kind::Table: return "table";
  }
  return "control";
}

Control::Control(Form& form, Kind kind, std::string name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
  // Runs before a derived class is constructed, so a virtual call made on the control from here
  // would reach Control's version, not Table's.
  form_.add(this);
}

namespace {
// The last edition given to a text, program-wide.
unsigned long long lastTextEdition = 0;
}  // namespace

Control& Control::declare(const Decl& d) {
  decl_ = d;
  caption_ = d.caption;
  text_ = d.text;
  textEdition_ = ++lastTextEdition;
  value_ = d.value;
  visible_ = d.visible;
  enabled_ = d.enabled;
  // Comes after decl_ and text_ are set, because a table fits the rows of that text to the
  // declared columns.
  textDeclared();
  return *this;
}

std::string Control::fullName() const {
  if (index_ < 0) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Prop prop) { form_.app().notify(*this, prop); }

void Control::setCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  changed(Prop::Caption);
}

void Control::setText(std::string text) {
  if (text == text_) return;
  takeText(std::move(text));
}

void Control::takeText(std::string text) { holdText(std::move(text)); }

void Control::holdText(std::string text) {
  text_ = std::move(text);
  textEdition_ = ++lastTextEdition;
  changed(Prop::Text);
}

void Control::storeTypedText(std::string text) {
  text_ = std::move(text);
  // The edition advances although nobody is notified, so results kept for the previous text are
  // not reused.
  textEdition_ = ++lastTextEdition;
}

void Control::setValue(int value) {
  if (kind_ == Kind::OptionButton) {
    const int selected = value != 0 ? 1 : 0;
    if (selected == value_) return;
    if (selected == 0) {
      value_ = 0;
      changed(Prop::Value);
      return;
    }
    // Selecting one button clears the others of its group (same window, same container).
    for (Control* other : form_.controls()) {
      if (other != this && other->kind_ == Kind::OptionButton && other->container() == container() &&
          other->value_ != 0) {
        other->value_ = 0;
        other->changed(Prop::Value);
      }
    }
    value_ = 1;
    changed(Prop::Value);
    runClick();
    return;
  }
  if (value == value_) return;
  value_ = value;
  changed(Prop::Value);
  if (kind_ == Kind::CheckBox) runClick();
}

void Control::restoreValue(int value) {
  if (value == value_) return;
  value_ = value;
  changed(Prop::Value);
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  changed(Prop::Visible);
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed(Prop::Enabled);
}

void Control::setFocus() { form_.app().setFocus(*this); }

void Control::runClick() {
  // Calling an empty std::function would throw, so a control without a handler is skipped.
  if (onClick) onClick();
}

// Walks outwards until a control has no container. The containers must not form a loop, or the
// walk would not end.
bool Control::visibleOnScreen() const {
  for (const Control* c = this; c != nullptr; c = c->container())
    if (!c->visible_) return false;
  return true;
}

bool Control::enabledOnScreen() const {
  for (const Control* c = this; c != nullptr; c = c->container())
    if (!c->enabled_) return false;
  return true;
}

bool Control::reachable() const { return form_.shown() && visibleOnScreen() && enabledOnScreen(); }

// Unlike reachable(), this does not ask whether the window is shown.
bool Control::canTakeFocus() const {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
    case Kind::Table: return visibleOnScreen() && enabledOnScreen();
    default: return false;
  }
}

// --- Table ------------------------------------------------------------------------------

namespace {

// The parts of `text` between the separators; "" is one empty part.
std::vector<std::string> split(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  parts.push_back(text.substr(from));
  return parts;
}

// The rows a table's text stands for: its lines, each split into cells; none for "".
std::vector<Table::Row> rowsOf(const std::string& text) {
  std::vector<Table::Row> rows;
  // Without this check, split would turn "" into one row with one empty cell.
  if (text.empty()) return rows;
  for (const std::string& line : split(text, "\r\n")) rows.push_back(split(line, "\t"));
  return rows;
}

}  // namespace

std::vector<Table::Row> Table::fitted(std::vector<Row> rows) const {
  for (Row& row : rows) row.resize(columns().size());
  return rows;
}

std::string Table::rendered(const std::vector<Row>& rows) {
  std::string text;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) text += "\r\n";
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (c > 0) text += '\t';
      text += rows[r][c];
    }
  }
  return text;
}

void Table::setRows(std::vector<Row> rows) {
  // Fitting comes before the comparison: with two columns, {"a"} becomes {"a", ""} and equals a
  // row already held that way.
  rows = fitted(std::move(rows));
  if (rows == rows_) return;
  // Stored before holdText notifies the view, so that rows() already agrees with the new text.
  rows_ = std::move(rows);
  holdText(rendered(rows_));
}

// The text held may differ from the one given: with two columns, "a" is stored as "a\t". Setting
// "a" again passes setText's comparison but stops at the equal rows in setRows.
void Table::takeText(std::string text) { setRows(rowsOf(text)); }

void Table::textDeclared() {
  rows_ = fitted(rowsOf(text()));
  holdDeclaredText(rendered(rows_));
}

}  // namespace forms
