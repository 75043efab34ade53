/*
 * Captures the windows of a running program as an annex and rebuilds them from one. A window is
 * stored as its differences from its declared look, so restoring first resets it to that look and
 * then applies the differences. What the 30 records already hold stays out of the annex, and
 * restoreWindows joins the two again. rehearseRestore runs that same restore on a separate App, so
 * a faulty file can be found out before the real windows are cleared.
 */
#include "app/project_state.h"

#include <set>

#include "app/sescomp.h"
#include "windows.h"

namespace kormist {

using namespace forms;
using Property = ControlProperty::Kind;

namespace {

// The record whose value this property of the control is, if any: the stage boxes' Value
// and the other records' Text are written in the 30 records, not in the annex.
bool inRecords(const Control& control, Property property) {
  // Only the stored property is left out: for a text record's control Text gives true, while
  // Visible or Enabled gives false and still goes into the annex.
  for (const ProjectRecord& record : projectRecords()) {
    if (!record.control.is(control)) continue;
    return property == (record.number <= kStageRecords ? Property::Value : Property::Text);
  }
  return false;
}

void visitItems(const std::vector<MenuItem*>& items, const std::function<void(MenuItem&)>& visit) {
  for (MenuItem* item : items) {
    // A parent is visited before its own items, at any depth.
    visit(*item);
    visitItems(item->items(), visit);
  }
}

// A new window's menu: every item the user may see enabled and unchecked.
void clearMenu(Form& form) {
  visitItems(form.menus(), [](MenuItem& item) {
    // Invisible items are passed over here and in stateOf alike, so their state is neither reset
    // nor saved.
    if (!item.visible()) return;
    item.setEnabled(true);
    item.setChecked(false);
  });
}

// The controls as the window declares them.
void clearControls(Form& form) {
  // Resets the same five properties that stateOf compares. One handled in only one of the two
  // would be lost on saving or linger after a restore.
  for (Control* c : form.controls()) {
    const Decl& look = c->look();
    c->setCaption(look.caption);
    c->setText(look.text);
    c->restoreValue(look.value);
    c->setVisible(look.visible);
    c->setEnabled(look.enabled);
  }
}

WindowState stateOf(const Form& form) {
  WindowState state{.name = form.name(), .shown = form.shown()};
  for (const Control* c : form.controls()) {
    const Decl& look = c->look();
    const auto add = [&](Property kind, const std::string& text, int number) {
      if (!inRecords(*c, kind))
        state.properties.push_back({.control = c->fullName(), .kind = kind, .text = text, .number = number});
    };
    // A control that matches its declaration adds nothing; one declared visible and now hidden
    // adds a single Visible entry with number 0.
    if (c->caption() != look.caption) add(Property::Caption, c->caption(), 0);
    if (c->text() != look.text && !form.keepsOwnText(*c)) add(Property::Text, c->text(), 0);
    if (c->value() != look.value) add(Property::Value, {}, c->value());
    if (c->visible() != look.visible) add(Property::Visible, {}, c->visible() ? 1 : 0);
    if (c->enabled() != look.enabled) add(Property::Enabled, {}, c->enabled() ? 1 : 0);
  }
  visitItems(form.menus(), [&](MenuItem& item) {
    // Checked or disabled items suffice, because clearMenu gives the visible rest their state.
    if (item.visible() && (item.checked() || !item.enabled()))
      state.menu.push_back({.item = item.name(), .checked = item.checked(), .enabled = item.enabled()});
  });
  for (auto& [name, value] : form.ownState()) state.own.push_back({.name = name, .value = value});
  return state;
}

std::string at(int record) { return "record " + std::to_string(record); }

std::string applyWindow(Form& form, const WindowState& state) {
  // The state lists differences only, so anything left from before would survive without this
  // reset. A fault further down returns at once and leaves the window partly filled.
  clearControls(form);
  clearMenu(form);
  for (const ControlProperty& p : state.properties) {
    Control* c = form.control(p.control);
    if (c == nullptr)
      return at(p.record) + " names a control that the window " + form.name() + " does not have (\"" +
             p.control.substr(0, 40) + "\")";
    const bool box = c->kind() == Kind::CheckBox || c->kind() == Kind::OptionButton;
    switch (p.kind) {
      case Property::Caption: c->setCaption(p.text); break;
      case Property::Text: c->setText(p.text); break;
      case Property::Value:
        // Only check boxes and option buttons are limited to 0 and 1; other controls take the
        // number as it stands.
        if (box && p.number != 0 && p.number != 1)
          return at(p.record) + ": the value of " + form.name() + "." + c->fullName() + " is not 0 or 1";
        c->restoreValue(p.number);
        break;
      case Property::Visible: c->setVisible(p.number != 0); break;
      case Property::Enabled: c->setEnabled(p.number != 0); break;
    }
  }
  for (const MenuItemState& m : state.menu) {
    MenuItem* item = form.menuItem(m.item);
    if (item == nullptr)
      return at(m.record) + " names a menu item that the window " + form.name() + " does not have (\"" +
             m.item.substr(0, 40) + "\")";
    item->setChecked(m.checked);
    item->setEnabled(m.enabled);
  }
  Form::OwnState own;
  for (const WindowDatum& datum : state.own) own.emplace_back(datum.name, datum.value);
  size_t fault = 0;
  // own matches state.own entry for entry, so fault indexes both and leads to the record to blame.
  // An index past the end blames the window's own record.
  if (std::string why = form.restoreOwnState(own, fault); !why.empty())
    return at(fault < state.own.size() ? state.own[fault].record : state.record) + ": " + why;
  return {};
}

}  // namespace

// The order of these seven texts must match decisionOf, which tells them apart by position alone.
DecisionTexts textsOf(const Decision& d) {
  return {d.window, d.subject, d.stage, d.question, d.answer, d.advice, d.answered};
}

Decision decisionOf(const DecisionTexts& t) {
  return {.window = t[0],
          .subject = t[1],
          .stage = t[2],
          .question = t[3],
          .answer = t[4],
          .advice = t[5],
          .answered = t[6]};
}

ProjectAnnex captureAnnex(const App& app, const std::map<int, std::string>& kept,
                          const DecisionRecord& record) {
  ProjectAnnex annex;
  // Looks windows up with find, so capturing creates none.
  for (const char* name : windowOrder())
    if (const Form* form = app.find(name)) annex.windows.push_back(stateOf(*form));
  for (const ProjectRecord& r : projectRecords()) {
    const auto text = kept.find(r.number);
    // For a closed window the record itself carries the kept text. Only an existing window needs
    // both: if a text was confirmed as "A" and then edited to "B", the record holds "B" and the
    // annex "A".
    if (text != kept.end() && r.control.find(app) != nullptr) annex.kept.emplace_back(r.number, text->second);
  }
  for (const Decision& decision : record.decisions()) annex.decisions.push_back(textsOf(decision));
  return annex;
}

void clearWindows(App& app) {
  Form* main = app.mainForm();
  for (Form* form : app.forms())
    if (form != main) app.destroy(*form);
  // The main window is not destroyed, so it has to be put back to its declared look by hand.
  if (main != nullptr) {
    clearMenu(*main);
    clearControls(*main);
  }
}

std::string restoreWindows(App& app, const std::vector<std::string>& values, const ProjectAnnex& annex,
                           std::map<int, std::string>& kept) {
  std::set<std::string> seen;
  std::vector<std::pair<Form*, bool>> shown;
  for (const WindowState& state : annex.windows) {
    if (!app.knows(state.name))
      return at(state.record) + " names a window that the program does not have (\"" +
             state.name.substr(0, 40) + "\")";
    // Names are compared in lower case, so two spellings of one window count as a repeat; the
    // second would reset what the first restored.
    if (!seen.insert(lower(state.name)).second)
      return at(state.record) + " names the window " + state.name + " a second time";
    Form& form = *app.restoreForm(state.name);
    if (std::string why = applyWindow(form, state); !why.empty()) return why;
    shown.emplace_back(&form, state.shown);
  }
  // The records follow the windows because applyWindow resets every control and would wipe their
  // values. A text whose window was not restored goes to kept instead of creating that window.
  for (const ProjectRecord& record : projectRecords()) {
    const std::string& value = values.at(static_cast<size_t>(record.number - 1));
    if (record.number <= kStageRecords) {
      // The stage boxes are Process Selection's, which the program always has.
      if (app.restoreForm(record.control.window) == nullptr) continue;
      if (Control* box = record.control.find(app)) box->restoreValue(value == "1" ? 1 : 0);
    } else if (Control* control = record.control.find(app)) {
      control->setText(value);
    } else if (app.knows(record.control.window)) {
      kept[record.number] = value;
    }
  }
  // Runs after the records, so the annex wins where both name a number.
  for (const auto& [number, text] : annex.kept) kept[number] = text;
  // Showing waits until all values are in place. The main window's shown mark is not applied.
  for (const auto& [form, show] : shown)
    if (form->kind() != FormKind::Main) app.restoreShown(*form, show);
  if (Form* sessions = app.find(Sescomp::kName)) app.setTopmost(*sessions);
  return {};
}

std::string rehearseRestore(const App& app, const std::vector<std::string>& values,
                            const ProjectAnnex& annex) {
  // The desk is declared before the App built on it and so outlives it.
  RehearsalDesk desk;
  App rehearsal(desk);
  rehearsal.registerFormsOf(app);
  // Filled by the rehearsal and then dropped; only the message comes back, empty when the restore
  // went through.
  std::map<int, std::string> kept;
  return restoreWindows(rehearsal, values, annex, kept);
}

}  // namespace kormist
