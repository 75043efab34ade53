// The registry of windows and the rules they share: a window is created the first time
// it is shown or one of its controls is touched (its load handler runs then), there is
// never a second instance, and shows, modal shows, hides, destruction, z-order, the
// active child window, the menu bar in force and the keyboard focus are kept here.
// Everything a user does enters through the user* functions, which the Qt view and the
// scenario runner both call; each takes only what the user can reach (refusal), so no
// input gets behind a modal window or a box, and the keys' rule (keyButton) is here too.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/document.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/platform.h"

namespace forms {

// What the view needs to hear to stay in step with the model.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void formShown(Form&) {}
  virtual void formHidden(Form&) {}
  virtual void formDestroyed(Form&) {}
  virtual void formChanged(Form&) {}  // caption, position, topmost
  virtual void zOrderChanged() {}     // children raised, lowered or activated
  virtual void controlChanged(Control&, Prop) {}
  virtual void menuChanged(MenuItem&) {}
  virtual void menuBarChanged() {}
  virtual void focusChanged(Control&) {}
  virtual void ended() {}
};

enum class Key { Enter, Esc };

// What a document kept beside the windows needs to hear of them: the project records
// each window's first values, notices every change of a value it stores, and keeps the
// texts a window's OK confirmed for when that window is closed.
class WindowWatcher {
 public:
  virtual void windowCreated(Form&) {}  // once its load handler has run
  // A control's Text or Value changed, by the program or by the user's typing.
  virtual void valueChanged(Control&) {}
  virtual void textsConfirmed(Form&) {}

 protected:
  ~WindowWatcher() = default;
};

// --- What the user decides ---------------------------------------------------------------
// What a record of the user's decisions hears, as it happens. Everything the user does to
// a window (a click, a key that presses a button, a menu choice, a close, a drop) is an
// act, from actBegins to actEnds; acts nest where a modal window runs inside one. Within
// an act the user clicks check boxes and option buttons and answers the boxes the program
// brings up. What happens outside the user* functions (the program setting values, a
// project being restored) is no act, and no click.
class DecisionListener {
 public:
  virtual void actBegins(Form&) {}
  virtual void actEnds() {}
  // The user clicked a check box or an option button, which is about to change (the
  // click clears the box, or sets it) and to run its handler.
  virtual void choiceClicked(Control&, bool /*clears*/) {}
  virtual void messageAnswered(const MessageBox&, Answer) {}
  // The reply entered on OK; nothing on Cancel.
  virtual void inputAnswered(const InputBox&, const std::optional<std::string>& /*reply*/) {}

 protected:
  ~DecisionListener() = default;
};

class App {
 public:
  using Factory = std::function<std::unique_ptr<Form>(App&)>;

  explicit App(Platform& platform);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Platform& platform() const { return platform_; }
  void setObserver(Observer* observer) { observer_ = observer; }
  Observer* observer() const { return observer_; }

  // --- The windows the program knows -------------------------------------------------
  void registerForm(const std::string& name, Factory factory);
  template <class T>
  void registerForm() {
    registerForm(T::kName, [](App& app) { return std::make_unique<T>(app); });
  }
  bool knows(std::string_view name) const;
  // The names of every window the program has, as registered, in no particular order.
  std::vector<std::string> windowNames() const;
  // The window if it exists; never creates one.
  Form* find(std::string_view name) const;
  // The window, created hidden (load runs) if it does not exist yet; nullptr for a
  // window the program does not have.
  Form* form(std::string_view name);
  template <class T>
  T& form() {
    return static_cast<T&>(*form(T::kName));
  }
  // Every existing window, oldest first.
  std::vector<Form*> forms() const;
  Form* mainForm() const;

  // --- Showing and closing -------------------------------------------------------------
  void show(Form& form);
  bool show(std::string_view name);  // false when the program has no such window
  template <class T>
  T& show() {
    T& f = form<T>();
    show(f);
    return f;
  }
  // Shows the form and returns only when it is no longer shown. A form already open
  // modeless is brought to the front instead, and the call returns at once.
  void showModal(Form& form);
  void hide(Form& form);
  void destroy(Form& form);
  void bringToFront(Form& form);
  void sendToBack(Form& form);
  void setTopmost(Form& form);
  // Ends the program: every window closes.
  void end();
  bool ended() const { return ended_; }

  // --- State --------------------------------------------------------------------------
  Form* activeChild() const;               // front shown child of the main window
  Form* activeWindow() const;              // front shown top-level window (the main window counts)
  std::vector<Form*> childZOrder() const;  // front first
  Form* modalForm() const;                 // innermost modal window shown, if any
  // The menu bar shown now: the active child's own, else the main window's.
  Form* menuBarOwner() const;
  // The user can reach this window's menu bar now: it is the one in force in the main
  // window, or a separate window shows it in its own title area.
  bool menuBarReachable(const Form& form) const;
  MenuItem* findMenuItem(std::string_view name) const;
  Control* focus() const;
  void setFocus(Control& control);

  // --- Talking to the user --------------------------------------------------------------
  Answer message(const MessageBox& box);
  void info(const std::string& text);  // information box: OK, no icon, "KORMIST"
  // Question box: Yes/No, question mark, Yes default. True on Yes.
  bool ask(const std::string& title, const std::string& text);
  // OK returns the entry field's text, Cancel an empty text.
  std::string input(const std::string& prompt, const std::string& defaultText);
  // The same box, telling Cancel apart: the entry on OK, nothing on Cancel.
  std::optional<std::string> inputOrCancel(const std::string& prompt, const std::string& defaultText);
  // The common file dialog; the chosen path, or nothing when the user cancels.
  std::optional<std::string> fileDialog(const FileDialog& dialog);
  void processEvents(int passes) { platform_.processEvents(passes); }
  // A box or dialog counts as up, holding the input, for as long as one of these lives.
  // The boxes above count themselves; a dialog the platform brings up on its own (the
  // print dialog) is held up by one.
  class BoxUp {
   public:
    explicit BoxUp(App& app) : app_(app) { ++app_.boxes_; }
    ~BoxUp() { --app_.boxes_; }
    BoxUp(const BoxUp&) = delete;
    BoxUp& operator=(const BoxUp&) = delete;

   private:
    App& app_;
  };

  // --- What the user can reach ------------------------------------------------------------
  // A box or a modal window is up: it holds the input, and nothing the user does reaches
  // the windows behind it.
  bool inputHeld() const { return boxes_ > 0 || modalForm() != nullptr; }
  // Why the user's input cannot reach the window now, in words; empty when it can. Input
  // reaches a shown window, and while a box or a modal window is up only the innermost of
  // them: "the program has ended", "W is hidden", "a box is open", "the modal window W is
  // open".
  std::string refusal(const Form& form) const;
  // The same for a control, which must be visible and enabled too, with each of its
  // containers: "W.C is disabled", "W.C is inside Frame1, which is hidden".
  std::string refusal(const Control& control) const;
  // The same for a menu item, which must be on a menu bar the user sees, visible and
  // enabled with each of its menus, and no separator.
  std::string refusal(const MenuItem& item) const;
  bool reachable(const Form& form) const { return refusal(form).empty(); }
  bool reachable(const Control& control) const { return refusal(control).empty(); }
  bool reachable(const MenuItem& item) const { return refusal(item).empty(); }

  // The command button that the key on the window presses now: for Enter the command
  // button that has the focus, else the default button (always the default button on a
  // window that sends every Enter to it); for Esc the cancel button. None where that
  // button is missing, hidden or disabled, or the user cannot reach it now.
  Control* keyButton(const Form& form, Key key) const;

  // --- A project file handed to the program ------------------------------------------------
  // The file the program was started with (named on its command line): the main window
  // opens it once it is up, after the splash.
  void setStartFile(std::string path) { startFile_ = std::move(path); }
  // The start file, given out once; empty when there is none (left).
  std::string takeStartFile() { return std::exchange(startFile_, std::string()); }
  // Whether the main window would open this file if the user dropped it there now: never
  // while a modal window or a box holds the input.
  bool acceptsDroppedFile(const std::string& path) const;
  // The user dropped this file on the main window.
  void userDropFile(const std::string& path);

  // --- What the user does -----------------------------------------------------------------
  // Each of these but userMoved (the window system's report) does nothing where refusal()
  // names a reason for the window, control or item it acts on.
  void start(std::string_view firstForm);
  void userClick(Control& control);
  // A double click; on a multi-line text box, `line` is the line of its text it fell on
  // (from 0; -1 when not known), which the control keeps for its handler.
  void userDblClick(Control& control, int line = -1);
  // Typing: replace = select all first. A control that takes no typing (a box that
  // discards it, a table) keeps its text.
  void userType(Control& control, const std::string& chars, bool replace);
  void userChoose(MenuItem& item);
  void userClose(Form& form);
  // The user moved the window to left, top (twips, the outer corner of its frame).
  void userMoved(Form& form, int left, int top);
  void userActivate(Form& form);
  // The key on the window presses keyButton(form, key); false when it pressed none, and
  // the key is left to the control that has the focus.
  bool userPress(Form& form, Key key);
  // A text edited in the view; stored without echo.
  void userEdited(Control& control, std::string text);

  // Runs work as one event: windows destroyed during it are freed when the outermost
  // event ends, so a handler may destroy its own window.
  void dispatch(const std::function<void()>& work);

  // The document kept beside the windows (the project) that hears what happens to them.
  void setWatcher(WindowWatcher* watcher) { watcher_ = watcher; }
  // A window's OK accepted the texts it shows; the watcher keeps them.
  void confirmTexts(Form& form);

  // --- What the user decides -------------------------------------------------------------
  // The one that hears the user's acts, clicks and answers (none: nobody).
  void setDecisionListener(DecisionListener* listener) { decisions_ = listener; }

  // --- Documents to save before the program ends (forms/document.h) ---------------------
  // A document whose changes are asked about before the program ends, with the commands
  // that save it. Documents are asked in ascending `place`, which each owner states where
  // it registers; the owner takes its document off before the document goes.
  void keepBeforeEnd(int place, Document& document, FileCommands& commands);
  void forgetBeforeEnd(const Document& document);
  // Before the program ends: each document with changes asks whether to save them, in
  // order of place. False as soon as the user chooses to stay (Cancel, or Yes whose save
  // did not happen).
  bool saveWorkBeforeEnd();
  // The same for the documents whose place comes after `place` only (those before it
  // have been asked already).
  bool saveWorkAfter(int place);

  // Used by controls and menus to tell the view.
  void notify(Control& control, Prop prop);
  void notify(MenuItem& item);

  // --- Restoring windows as a project file holds them ------------------------------------
  // What a file describes is set without the windows' own handlers: no load, no click, no
  // activation handler, so nothing is asked or shown on the way (Control::restoreValue
  // sets a value so; the other setters of controls and menu items run no handler anyway).
  //
  // The window, created hidden without running its load if it does not exist yet; nullptr
  // for a window the program does not have. The watcher hears nothing of it.
  Form* restoreForm(std::string_view name);
  // Shows or hides the window without running any window's activation handler.
  void restoreShown(Form& form, bool shown);
  // Registers every window the other App has: an App on a RehearsalDesk that tries a
  // restore out before the real windows are touched.
  void registerFormsOf(const App& other);

 private:
  void raise(Form& form);
  void updateActivation(bool runHandlers = true);
  Form& create(const std::string& key);
  std::string keyOf(std::string_view name) const;

  // An act of the user on a window, told to the decision listener while it lasts.
  class Act {
   public:
    Act(App& app, Form& form);
    ~Act();
    Act(const Act&) = delete;
    Act& operator=(const Act&) = delete;

   private:
    App& app_;
    DecisionListener* listener_;
  };

  Platform& platform_;
  Observer* observer_ = nullptr;
  WindowWatcher* watcher_ = nullptr;
  DecisionListener* decisions_ = nullptr;
  std::map<std::string, Factory> factories_;  // by lower-case name
  std::map<std::string, std::unique_ptr<Form>> forms_;
  std::vector<std::unique_ptr<Form>> graveyard_;
  std::vector<Form*> creation_;  // existing windows, oldest first
  std::vector<Form*> childZ_;    // shown children, front first
  std::vector<Form*> topZ_;      // shown top-level windows, front first
  std::vector<Form*> modalStack_;
  Form* activeChild_ = nullptr;
  Form* activeWindow_ = nullptr;
  Form* menuOwner_ = nullptr;
  int depth_ = 0;
  int boxes_ = 0;  // message boxes, input boxes and dialogs up now
  std::string startFile_;
  bool ended_ = false;
  struct KeptDocument {
    int place;
    Document* document;
    FileCommands* commands;
  };
  std::vector<KeptDocument> keptDocuments_;  // in the order they are asked
};

// A desktop for trying a restore out: nobody answers, nothing is shown.
class RehearsalDesk final : public Platform {
 public:
  Answer message(const MessageBox& box) override { return box.defaultButton; }
  std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const FileDialog&) override { return std::nullopt; }
  void runModal(Form&) override {}
  void processEvents(int) override {}
  Size screenSize() const override { return {19200, 15360}; }
};

std::string lower(std::string_view s);
bool sameName(std::string_view a, std::string_view b);

}  // namespace forms
