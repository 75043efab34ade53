/*
 * Carries out parsed scenarios against a forms::App and reports which passed. Each scenario gets a
 * fresh working directory and an Execution, which performs the statements and is also the Platform
 * the program calls back. When an action brings up a dialog, the callback takes the next statement
 * from the shared cursor as its answer; a modal window runs its own block of statements before the
 * callback returns. A mismatch is thrown as a Failure and becomes the result's message. The
 * working directory belongs to the whole process, so scenarios run one after another.
 */
#include "scenario/runner.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "forms/app.h"
#include "io/files.h"

namespace scenario {

namespace {

namespace fs = std::filesystem;
using forms::Answer;
using forms::Buttons;
using forms::Control;
using forms::Form;
using forms::Icon;
using forms::MenuItem;

// Why a scenario stopped: the line of the script and what went wrong there.
struct Failure {
  // The type does not derive from std::exception, so handlers for that let it pass, and
  // Runner::run can tell a failed expectation from an exception of the program.
  int line;
  std::string what;
};

// Where a long text first differs from another, with a little of both around it:
// "from byte 40: expected "...", found "..."". Nothing for short texts, which are
// shown whole anyway.
std::string differsAt(const std::string& expected, const std::string& actual) {
  if (expected.size() <= 40 && actual.size() <= 40) return {};
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // Up to 10 bytes before the difference are shown, 30 in all: a difference at byte 50 shows bytes
  // 40 to 69, counted from 0.
  const size_t from = at > 10 ? at - 10 : 0;
  const auto part = [&](const std::string& s) {
    // Both texts share the first at bytes, so from reaches the size only when the text is empty.
    return from >= s.size() ? std::string("(end)") : quote(s.substr(from, 30));
  };
  return "from byte " + std::to_string(at) + ": expected " + part(expected) + ", found " + part(actual);
}

std::string difference(const std::string& expected, const std::string& actual) {
  const std::string at = differsAt(expected, actual);
  return at.empty() ? at : " (they differ " + at + ")";
}

// Uses the shortest keyword that describes the box, under the same conditions by which message()
// accepts info and question, so the failure text names the kind of statement that would fit. An OK
// box with another title comes out as box.
std::string render(const forms::MessageBox& box) {
  if (box.buttons == Buttons::Ok && box.icon == Icon::None && box.title == forms::kAppTitle)
    return "info " + quote(box.text);
  if (box.buttons == Buttons::YesNo && box.icon == Icon::Question)
    return "question " + quote(box.title) + " " + quote(box.text);
  return "box " + forms::toString(box.buttons) + " " + forms::toString(box.icon) + " " + quote(box.title) +
         " " + quote(box.text);
}

std::string render(const forms::InputBox& box) {
  std::string out = "input " + quote(box.prompt) + " " + quote(box.defaultText);
  // The script cannot give a title, and input() refuses any but the standard one, so the message
  // has to show it as the cause.
  if (box.title != forms::kAppTitle) out += " titled " + quote(box.title);
  return out;
}

std::string render(const forms::FileDialog& dialog) {
  return std::string(dialog.mode == forms::FileDialog::Mode::Open ? "open-dialog " : "save-dialog ") +
         quote(dialog.filter);
}

std::string nameOf(const Control& c) { return c.form().name() + "." + c.fullName(); }

std::string nameOf(const Form* form) { return form == nullptr ? "none" : form->name(); }

// Keeps a result on one line, since a scenario's name may hold line breaks written as \n. Unlike
// quote() it leaves quotes and backslashes as they are.
std::string printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

// One scenario being carried out. It is the program's Platform too: what the program
// brings up is answered from the statements that follow the running one.
class Execution : public forms::Platform {
 public:
  // All three are kept by reference and must outlive the Execution.
  Execution(const Runner::Installer& install, const std::string& firstWindow, const Scenario& scenario)
      : install_(install), firstWindow_(firstWindow), scenario_(scenario) {}
  // Destroys the App while the other members still exist. Left to the implicit order, clock_ would
  // go first, being declared after app_, and a call of now() during the App's destruction would
  // read a dead member.
  ~Execution() override { app_.reset(); }

  void run() {
    line_ = scenario_.line;
    // Set before start(), because a dialog the program brings up while starting is answered from
    // the first statements. A failure that no statement causes is put at the scenario's own line
    // until then.
    cursor_ = {&scenario_.body, 0, nullptr};
    start();
    runBlock();
  }

  // The line of the statement being carried out, for failures that no statement causes.
  int line() const { return line_; }

  // --- Platform ---------------------------------------------------------------------------

  Answer message(const forms::MessageBox& box) override {
    // Rendered before a statement is taken, so that answering() can report it when none is left.
    const std::string shown = render(box);
    const Statement& s = answering(shown);
    // The size must agree with the count the parser gave to fields(), one for info and two for the
    // others, or match() can never succeed.
    const std::vector<std::string> actual =
        s.op == Op::Info ? std::vector<std::string>{box.text} : std::vector<std::string>{box.title, box.text};
    bool same = false;
    switch (s.op) {
      case Op::Info:
        same = box.buttons == Buttons::Ok && box.icon == Icon::None && box.title == forms::kAppTitle;
        break;
      case Op::Question: same = box.buttons == Buttons::YesNo && box.icon == Icon::Question; break;
      case Op::Box: same = box.buttons == s.buttons && (s.anyIcon || box.icon == s.icon); break;
      default: mismatch(s, shown);
    }
    if (!same || !s.fields.match(actual)) mismatch(s, shown, hint(s, actual, s.op != Op::Info));
    // The parser allows info no answer but OK, so s.answer need not be read.
    return s.op == Op::Info ? Answer::Ok : s.answer;
  }

  std::optional<std::string> input(const forms::InputBox& box) override {
    const std::string shown = render(box);
    const Statement& s = answering(shown);
    if (s.op != Op::Input) mismatch(s, shown);
    const std::vector<std::string> actual{box.prompt, box.defaultText};
    if (box.title != forms::kAppTitle || !s.fields.match(actual)) mismatch(s, shown, hint(s, actual, false));
    // Cancelling is no value at all, which keeps it apart from an empty reply.
    if (s.cancel) return std::nullopt;
    return s.text;
  }

  std::optional<std::string> fileDialog(const forms::FileDialog& dialog) override {
    const std::string shown = render(dialog);
    const Statement& s = answering(shown);
    const Op wanted = dialog.mode == forms::FileDialog::Mode::Open ? Op::OpenDialog : Op::SaveDialog;
    if (s.op != wanted) mismatch(s, shown);
    // The filter has to be equal byte for byte unless the statement accepts any.
    if (!s.anyFilter && s.filter != dialog.filter) mismatch(s, shown, difference(s.filter, dialog.filter));
    if (s.cancel) return std::nullopt;
    return s.text;
  }

  // Exports write a small file that names the format and holds the text as it came, so
  // a scenario can check the name, the contents and that an error is reported.
  std::string writeDocument(const std::string& path, forms::DocumentFormat format,
                            const forms::TextDocument& document) override {
    const char* kind = format == forms::DocumentFormat::Pdf   ? "pdf"
                       : format == forms::DocumentFormat::Odt ? "odt"
                                                              : "html";
    // Takes no statement from the script, so an export needs no answer there. What saveFile
    // returns goes back to the program.
    return kormist::saveFile(path, std::string("scenario export (") + kind + ")\r\n" + document.text);
  }

  forms::PrintResult printDocument(const forms::TextDocument& document) override {
    const std::string shown = "print-dialog for " + quote(document.title);
    const Statement& s = answering(shown);
    if (s.op != Op::PrintDialog) mismatch(s, shown);
    if (s.cancel) return {forms::PrintResult::Status::Cancelled, {}};
    // Nothing is printed; the program is just told the outcome the script chose.
    return {forms::PrintResult::Status::Printed, {}};
  }

  void runModal(Form& form) override {
    const std::string shown = "modal " + form.name();
    const Statement& s = answering(shown);
    if (s.op != Op::Modal || !forms::sameName(s.ref.window, form.name())) mismatch(s, shown);
    // answering() has already moved past the modal statement, so this copy points at what follows
    // the block.
    const Cursor outer = cursor_;
    cursor_ = {&s.body, 0, &s};
    // The program is still inside its call to show the window. It gets control back when the
    // block's statements are used up, even if the window closed earlier.
    runBlock();
    cursor_ = outer;
    // The block must have closed the window or ended the program by its last statement, so the
    // failure is put at the line of its end.
    if (form.shown() && !app_->ended())
      fail(s.endLine, "expected " + form.name() + " to be closed at end, but it is still shown");
  }

  void processEvents(int) override {}

  forms::Size screenSize() const override { return kScreen; }
  // The scenario's clock: what its last clock statement set, across restarts too.
  forms::LocalTime now() const override { return clock_; }

 private:
  // A place in one list of statements. runBlock() and answering() both advance next, so a
  // statement is used once, as an action or as an answer.
  struct Cursor {
    const std::vector<Statement>* list = nullptr;
    size_t next = 0;
    const Statement* modal = nullptr;  // the modal block being run, if any
  };

  [[noreturn]] void fail(int line, const std::string& what) { throw Failure{line, what}; }

  void start() {
    app_ = std::make_unique<forms::App>(*this);
    install_(*app_);
    if (!app_->knows(firstWindow_))
      fail(line_, "the program has no window " + firstWindow_ + " to start with");
    app_->start(firstWindow_);
  }

  void runBlock() {
    while (cursor_.next < cursor_.list->size()) {
      // The position moves on before the statement runs, so a dialog it brings up takes the
      // statement after it. cursor_ is read afresh on each round, because answers may have used up
      // further statements.
      const Statement& s = (*cursor_.list)[cursor_.next++];
      const int outer = line_;
      line_ = s.line;
      execute(s);
      // After a modal block this puts line_ back to the action that opened the window. When
      // something is thrown the reset is skipped, and line() still gives the statement that was
      // running, which Runner::run reports.
      line_ = outer;
    }
  }

  // The statement that must answer what the program has just brought up.
  const Statement& answering(const std::string& shown) {
    // Within a modal block the statements after its end cannot serve as answers; they belong to
    // the outer cursor.
    if (cursor_.next >= cursor_.list->size()) {
      if (cursor_.modal != nullptr)
        fail(line_, "this came up with no statement left before the end of modal " +
                        cursor_.modal->ref.window + " (line " + std::to_string(cursor_.modal->endLine) +
                        ") to answer it: " + shown);
      fail(line_, "this came up with no statement left in the scenario to answer it: " + shown);
    }
    // Any kind of statement may come back; the callers compare s.op and call mismatch().
    return (*cursor_.list)[cursor_.next++];
  }

  [[noreturn]] void mismatch(const Statement& s, const std::string& shown, const std::string& detail = {}) {
    // A statement such as click is no answer but the action the script wanted next, and the
    // wording says so.
    const bool answers = s.op == Op::Info || s.op == Op::Box || s.op == Op::Question || s.op == Op::Input ||
                         s.op == Op::OpenDialog || s.op == Op::SaveDialog || s.op == Op::PrintDialog ||
                         s.op == Op::Modal;
    fail(s.line, std::string(answers ? "expected " : "expected to go on with ") + s.source +
                     ", but this came up: " + shown + detail);
  }

  // Names the first field of a dialog that differs, read the way the script most likely
  // meant it (a title is one string; a default entry is the last one).
  std::string hint(const Statement& s, const std::vector<std::string>& actual, bool titleFirst) {
    const auto splits = s.fields.splits();
    if (splits.empty()) return {};
    // The first split has the shortest first field, the last the longest. "A" "B" "C" is therefore
    // read as title A and text BC for a box, but as prompt AB and default entry C for an input.
    const auto& split = titleFirst ? splits.front() : splits.back();
    static const char* const kTitleText[] = {"title", "text"};
    static const char* const kPromptDefault[] = {"prompt", "default entry"};
    for (size_t i = 0; i < split.size() && i < actual.size(); ++i) {
      // A wildcard cannot differ, so it is passed over.
      if (!split[i] || *split[i] == actual[i]) continue;
      const char* field = s.op == Op::Info ? "text" : s.op == Op::Input ? kPromptDefault[i] : kTitleText[i];
      const std::string at = differsAt(*split[i], actual[i]);
      return std::string(" (the ") + field + " differs" + (at.empty() ? "" : " " + at) + ")";
    }
    return {};
  }

  // --- Reaching what a user can reach -----------------------------------------------------
  // The program says what the user cannot reach, and why; the script failing there says so.

  void running(const Statement& s) {
    if (app_->ended()) fail(s.line, s.source + ": the program has ended");
  }

  // An empty refusal means that the user can get there; otherwise its text becomes the failure.
  void reachable(const Statement& s, const std::string& refusal) {
    if (!refusal.empty()) fail(s.line, s.source + ": " + refusal);
  }

  // Checks that the program runs, then that the window exists, then that the user can reach it, so
  // the message names the most basic obstacle.
  Form& reachWindow(const Statement& s, const std::string& name) {
    running(s);
    Form* form = app_->find(name);
    if (form == nullptr) fail(s.line, s.source + ": " + name + " does not exist");
    reachable(s, app_->refusal(*form));
    return *form;
  }

  Control& reachControl(const Statement& s) {
    Form& form = reachWindow(s, s.ref.window);
    Control* c = form.control(s.ref.control, s.ref.index);
    if (c == nullptr) fail(s.line, s.source + ": " + form.name() + " has no control " + s.ref.controlName());
    reachable(s, app_->refusal(*c));
    return *c;
  }

  // --- Statements -------------------------------------------------------------------------

  void execute(const Statement& s) {
    // Actions are checked for reach first and performed through dispatch() after that. The lambdas
    // capture by reference, so they must have run by the time dispatch() returns.
    switch (s.op) {
      case Op::Click: {
        Control& c = reachControl(s);
        app_->dispatch([&] { app_->userClick(c); });
        break;
      }
      case Op::DblClick: {
        Control& c = reachControl(s);
        app_->dispatch([&] { app_->userDblClick(c); });
        break;
      }
      case Op::Type:
      case Op::Append:
      case Op::Key: {
        Control& c = reachControl(s);
        if (c.kind() != forms::Kind::TextBox)
          fail(s.line,
               s.source + ": " + nameOf(c) + " is a " + forms::toString(c.kind()) + ", not a text box");
        // The last argument is true for type and false for append and key, which take the same
        // path here.
        app_->dispatch([&] { app_->userType(c, s.text, s.op == Op::Type); });
        break;
      }
      case Op::Menu: choose(s); break;
      case Op::Close: {
        Form& form = reachWindow(s, s.ref.window);
        app_->dispatch([&] { app_->userClose(form); });
        break;
      }
      case Op::Activate: {
        Form& form = reachWindow(s, s.ref.window);
        app_->dispatch([&] { app_->userActivate(form); });
        break;
      }
      case Op::Press: {
        // A key that presses no button here does nothing, as on the desktop.
        Form& form = reachWindow(s, s.ref.window);
        app_->dispatch([&] { app_->userPress(form, s.enter ? forms::Key::Enter : forms::Key::Esc); });
        break;
      }
      case Op::Restart:
        // The old App is gone before start() makes the new one; a plain assignment would have both
        // alive for a moment. The parser keeps restart out of modal blocks, so no runModal() call
        // of the old App is still waiting.
        app_.reset();
        start();
        break;
      // The parser has refused texts that parseLocalTime cannot read, so the fallback serves to
      // unwrap the optional.
      case Op::Clock: clock_ = forms::parseLocalTime(s.text).value_or(forms::LocalTime{}); break;
      case Op::Set: set(s); break;
      case Op::WriteFile: writeFile(s); break;
      // Statements of these kinds are normally taken by the callbacks above. Reaching one here
      // means that the program brought up nothing for it to answer.
      case Op::Info:
      case Op::Box:
      case Op::Question:
      case Op::Input:
      case Op::OpenDialog:
      case Op::SaveDialog:
      case Op::PrintDialog: fail(s.line, "expected " + s.source + ", but nothing came up"); break;
      case Op::Modal: {
        std::string what = "nothing came up";
        // A window that is open without having come through runModal() gets a message of its own,
        // since "nothing came up" would mislead.
        if (Form* form = findForm(s.ref.window); form != nullptr && form->shown())
          what = form->name() + " is open, but not as a modal window brought up by the last action";
        fail(s.line, "expected modal " + s.ref.window + ", but " + what);
      }
      default: check(s); break;
    }
  }

  void choose(const Statement& s) {
    running(s);
    Form* owner = app_->menuBarOwner();
    // The owner may be hidden or have no bar, so this is settled before an item is looked up.
    if (owner == nullptr || !owner->shown() || !owner->hasMenuBar())
      fail(s.line, s.source + ": no menu bar is shown");
    MenuItem* item = owner->menuItem(s.name);
    if (item == nullptr) {
      // Looks through the other windows just to explain the failure; an item found there is not
      // chosen.
      if (MenuItem* elsewhere = app_->findMenuItem(s.name))
        fail(s.line, s.source + ": " + elsewhere->name() + " is on the menu bar of " +
                         elsewhere->form().name() + ", but the menu bar shown is " + owner->name() + "'s");
      fail(s.line, s.source + ": the menu bar of " + owner->name() + " has no item " + s.name);
    }
    reachable(s, app_->refusal(*item));
    app_->dispatch([&] { app_->userChoose(*item); });
  }

  void set(const Statement& s) {
    running(s);
    // Unlike click or type this asks for no refusal, so a script can change a control that the
    // user cannot reach.
    app_->dispatch([&] {
      Form* form = app_->form(s.ref.window);
      if (form == nullptr) fail(s.line, s.source + ": the program has no window " + s.ref.window);
      // The parser lets the control be empty with Caption alone, so the property needs no test.
      if (s.ref.control.empty()) {
        form->setCaption(s.value.text);
        return;
      }
      Control* c = form->control(s.ref.control, s.ref.index);
      if (c == nullptr)
        fail(s.line, s.source + ": " + form->name() + " has no control " + s.ref.controlName());
      // The parser has matched the value's type to the property, so the member read in each branch
      // below is the one it filled. For Value a flag becomes 1 or 0.
      const Value& v = s.value;
      if (s.ref.prop == "Value")
        c->setValue(v.type == Value::Type::Flag ? (v.flag ? 1 : 0) : v.number);
      else if (s.ref.prop == "Text")
        c->setText(v.text);
      else if (s.ref.prop == "Caption")
        c->setCaption(v.text);
      else if (s.ref.prop == "Visible")
        c->setVisible(v.flag);
      else if (s.ref.prop == "Enabled")
        c->setEnabled(v.flag);
    });
  }

  void writeFile(const Statement& s) {
    std::error_code error;
    const fs::path path(s.name);
    // An error here is not examined, because opening the file then fails and is reported.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) fail(s.line, s.source + ": the file cannot be written: " + kormist::systemMessage(errno));
    out.write(s.text.data(), static_cast<std::streamsize>(s.text.size()));
    // Closing writes out what is still buffered, so a late write error shows in the state tested
    // next.
    out.close();
    if (!out) fail(s.line, s.source + ": the file cannot be written");
  }

  // --- Checks -----------------------------------------------------------------------------

  // The window if it exists; once the program has ended, no window does.
  Form* findForm(const std::string& name) const { return app_->ended() ? nullptr : app_->find(name); }

  // Returns the window or throws, so callers use the reference at once. The text in what is the
  // wanted state in words, for the message.
  Form& existing(const Statement& s, const std::string& what) {
    Form* form = findForm(s.ref.window);
    if (form == nullptr)
      fail(s.line, "expected " + what + ", but " + s.ref.window + " does not exist" +
                       (app_->ended() ? " (the program has ended)" : ""));
    return *form;
  }

  Control& existingControl(const Statement& s, const std::string& what) {
    Form& form = existing(s, what);
    Control* c = form.control(s.ref.control, s.ref.index);
    if (c == nullptr)
      fail(s.line, "expected " + what + ", but " + form.name() + " has no control " + s.ref.controlName());
    return *c;
  }

  void check(const Statement& s) {
    const std::string& w = s.ref.window;
    switch (s.op) {
      case Op::ExpectProp: checkProp(s); break;
      case Op::ExpectExists: existing(s, w + " to exist"); break;
      case Op::ExpectAbsent:
        if (Form* form = findForm(w))
          fail(s.line,
               "expected " + w + " absent, but it exists (" + (form->shown() ? "shown" : "hidden") + ")");
        break;
      case Op::ExpectShown:
        if (!existing(s, w + " shown").shown()) fail(s.line, "expected " + w + " shown, but it is hidden");
        break;
      case Op::ExpectHidden:
        if (existing(s, w + " hidden").shown()) fail(s.line, "expected " + w + " hidden, but it is shown");
        break;
      case Op::ExpectActive: {
        Form& form = existing(s, w + " active");
        // Child windows have an active one of their own, so the kind of the form decides which of
        // the two is asked.
        Form* active = form.isChild() ? app_->activeChild() : app_->activeWindow();
        if (active != &form)
          fail(s.line, "expected " + w + " active, but the active " +
                           (form.isChild() ? "child window" : "window") + " is " + nameOf(active));
        break;
      }
      case Op::ExpectMenuBar: {
        // An ended program is not asked for its menu bar and counts as showing none.
        Form* owner = app_->ended() ? nullptr : app_->menuBarOwner();
        if (owner == nullptr || !owner->shown() || !owner->hasMenuBar())
          fail(s.line, "expected the menu bar of " + w + ", but no menu bar is shown");
        if (!forms::sameName(owner->name(), w))
          fail(s.line,
               "expected the menu bar of " + w + ", but the menu bar shown is " + owner->name() + "'s");
        break;
      }
      case Op::ExpectMenuChecked:
      case Op::ExpectMenuUnchecked:
      case Op::ExpectMenuEnabled:
      case Op::ExpectMenuDisabled: checkMenu(s); break;
      case Op::ExpectFocus: {
        Control& c = existingControl(s, "the focus in " + s.ref.str());
        const Control* focus = app_->focus();
        // Addresses are compared, so a control of the same name in another window does not pass.
        if (focus != &c)
          fail(s.line, "expected the focus in " + s.ref.str() + ", but it is " +
                           (focus == nullptr ? std::string("nowhere") : "in " + nameOf(*focus)));
        break;
      }
      case Op::ExpectFileContent:
      case Op::ExpectFileStarts: checkFile(s); break;
      case Op::ExpectFileAbsent: {
        std::error_code error;
        // symlink_status does not follow links, so a link that leads nowhere still counts as
        // present. For a missing file st says not found, which exists() reads as false.
        const fs::file_status st = fs::symlink_status(s.name, error);
        if (fs::exists(st))
          fail(s.line, "expected file " + quote(s.name) + " absent, but " +
                           (fs::is_directory(st) ? "there is a folder of that name" : "it exists"));
        break;
      }
      case Op::ExpectFileExists: {
        std::error_code error;
        // status follows links, so a link that leads nowhere counts as missing here.
        const fs::file_status st = fs::status(s.name, error);
        if (!fs::exists(st))
          fail(s.line, "expected file " + quote(s.name) + " to exist, but there is no such file");
        if (fs::is_directory(st))
          fail(s.line, "expected file " + quote(s.name) + " to exist, but it is a folder");
        break;
      }
      case Op::ExpectEnded:
        if (!app_->ended()) {
          std::string open;
          for (Form* form : app_->forms())
            if (form->shown()) open += (open.empty() ? "" : ", ") + form->name();
          fail(s.line, "expected the program to have ended, but it is running" +
                           (open.empty() ? std::string() : " (shown: " + open + ")"));
        }
        break;
      default: break;
    }
  }

  void checkProp(const Statement& s) {
    const std::string what = s.ref.str() + " == " + s.value.str();
    const Value& v = s.value;
    if (s.ref.control.empty()) {
      const Form& form = existing(s, what);
      if (form.caption() != v.text)
        fail(s.line, "expected " + what + ", but it is " + quote(form.caption()) +
                         difference(v.text, form.caption()));
      return;
    }
    const Control& c = existingControl(s, what);
    std::string actual;
    bool same = false;
    if (s.ref.prop == "Value") {
      const bool option = c.kind() == forms::Kind::OptionButton;
      actual = option ? (c.value() != 0 ? "true" : "false") : std::to_string(c.value());
      // Against a flag the value counts by being nonzero, against a number it must be equal: a
      // value of 2 passes == true and fails == 1.
      same = v.type == Value::Type::Flag ? (c.value() != 0) == v.flag : c.value() == v.number;
    } else if (s.ref.prop == "Text" || s.ref.prop == "Caption") {
      const std::string& text = s.ref.prop == "Text" ? c.text() : c.caption();
      actual = quote(text) + difference(v.text, text);
      same = text == v.text;
    } else {
      const bool flag = s.ref.prop == "Visible" ? c.visible() : c.enabled();
      actual = flag ? "true" : "false";
      same = flag == v.flag;
    }
    if (!same) fail(s.line, "expected " + what + ", but it is " + actual);
  }

  void checkMenu(const Statement& s) {
    static const char* const kStates[] = {"checked", "unchecked", "enabled", "disabled"};
    // Gives 0 to 3 as an index into kStates, which needs the four ExpectMenu operations to stand
    // next to each other in the enum, in the order of that array.
    const int wanted = static_cast<int>(s.op) - static_cast<int>(Op::ExpectMenuChecked);
    const std::string what = "menu item " + s.name + " " + kStates[wanted];
    const MenuItem* item = app_->ended() ? nullptr : app_->findMenuItem(s.name);
    if (item == nullptr)
      fail(s.line, "expected " + what + ", but there is no menu item " + s.name +
                       (app_->ended() ? " (the program has ended)" : ""));
    // 0 and 1 ask about the check mark, 2 and 3 about being enabled. For ExpectMenuDisabled wanted
    // is 3, so the test is enabled() == false.
    const bool holds = wanted < 2 ? item->checked() == (wanted == 0) : item->enabled() == (wanted == 2);
    if (!holds)
      fail(s.line, "expected " + what + ", but it is " +
                       (wanted < 2 ? (item->checked() ? "checked" : "unchecked")
                                   : (item->enabled() ? "enabled" : "disabled")));
  }

  // The file holds exactly the statement's bytes, or (starts) begins with them.
  void checkFile(const Statement& s) {
    const bool starts = s.op == Op::ExpectFileStarts;
    const std::string what = "file " + quote(s.name) + (starts ? " starts " : " == ") + quote(s.text);
    std::error_code error;
    // Tested before opening, since a folder can open as a stream and would then look like an empty
    // file.
    if (fs::is_directory(s.name, error)) fail(s.line, "expected " + what + ", but it is a folder");
    std::ifstream in(s.name, std::ios::binary);
    if (!in) fail(s.line, "expected " + what + ", but there is no such file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string held = bytes.str();
    if (starts ? !held.starts_with(s.text) : held != s.text) {
      // A file that begins as expected and goes on is shown only as far as the expectation.
      const std::string shown =
          starts && held.size() > s.text.size() + 40 ? held.substr(0, s.text.size() + 40) : held;
      // For a starts check with 10 expected bytes, a file longer than 50 is cut to its first 50,
      // and the message says "starts" because the rest is not shown.
      fail(s.line, "expected " + what + ", but it " + (shown.size() < held.size() ? "starts " : "holds ") +
                       quote(shown) + difference(s.text, held));
    }
  }

  const Runner::Installer& install_;
  const std::string& firstWindow_;
  const Scenario& scenario_;
  std::unique_ptr<forms::App> app_;
  // Swapped for the block's own cursor in runModal() and put back afterwards.
  Cursor cursor_;
  int line_ = 0;
  forms::LocalTime clock_;  // 2000-01-01 00:00 until a clock statement
};

// A fresh empty folder under the system's temporary folder, made the working directory
// for as long as it lives, then removed.
class WorkingDirectory {
 public:
  WorkingDirectory() {
    std::error_code error;
    previous_ = fs::current_path(error);
    std::string pattern = (fs::temp_directory_path(error) / "kormist-scenario-XXXXXX").string();
    // mkdtemp makes the folder and writes its unique name over the X's in place, so the pattern
    // has to be writable and is copied to path_ afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error(std::string("cannot make a working directory: ") +
                               kormist::systemMessage(errno));
    path_ = pattern;
    if (::chdir(path_.c_str()) != 0) {
      // Saved first, because remove_all may change errno. The folder is removed here since no
      // destructor runs for an object whose constructor throws.
      const int e = errno;
      fs::remove_all(path_, error);
      throw std::runtime_error(std::string("cannot enter the working directory: ") +
                               kormist::systemMessage(e));
    }
  }
  ~WorkingDirectory() {
    std::error_code error;
    // Goes back before removing, so the process is not left standing in a deleted folder. If it
    // cannot go back, the folder is kept.
    if (::chdir(previous_.c_str()) != 0) return;
    fs::remove_all(path_, error);
  }
  // A copy would change directory and remove the same folder a second time.
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  fs::path previous_;
  fs::path path_;
};

}  // namespace

Runner::Runner(Installer install, std::string firstWindow)
    : install_(std::move(install)), firstWindow_(std::move(firstWindow)) {}

Result Runner::run(const Scenario& scenario) const {
  Result result{.name = scenario.name};
  const auto failed = [&](int line, const std::string& what) {
    result.failure = scenario.file + ":" + std::to_string(line) + ": " + what;
  };
  try {
    // Declared before the Execution and so destroyed after it: the App shuts down while its files
    // are still there.
    WorkingDirectory directory;
    Execution execution(install_, firstWindow_, scenario);
    // A try of its own keeps execution alive in the handlers, which ask it for the current line.
    try {
      execution.run();
      // Set after run() has returned, so whatever is thrown leaves it untouched.
      result.passed = true;
    } catch (const Failure& f) {
      failed(f.line, f.what);
    } catch (const std::exception& e) {
      failed(execution.line(), std::string("the program failed: ") + e.what());
    } catch (...) {
      failed(execution.line(), "the program failed with an unknown exception");
    }
  } catch (const std::exception& e) {
    // Catches a working directory that could not be set up. No statement has run then, so the
    // scenario's own line is given.
    failed(scenario.line, e.what());
  }
  return result;
}

// Returns 0 when no scenario failed, 1 when at least one did, and 2 when a file could not be read
// or parsed. Files without scenarios give "0 passed, 0 failed" and 0.
int Runner::runFiles(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) const {
  std::vector<Scenario> scenarios;
  // All files are read before a scenario runs, so one call reports the first error of each bad
  // file, and a single bad file keeps everything from running.
  bool readable = true;
  for (const std::string& file : files) {
    try {
      std::vector<Scenario> read = parseFile(file);
      for (Scenario& s : read) scenarios.push_back(std::move(s));
    } catch (const SyntaxError& e) {
      err << e.what() << '\n';
      readable = false;
    }
  }
  if (!readable) return 2;
  int passed = 0, failed = 0;
  for (const Scenario& s : scenarios) {
    const Result r = run(s);
    if (r.passed) {
      ++passed;
      out << "ok " << printable(r.name) << '\n';
    } else {
      ++failed;
      out << "FAIL " << printable(r.name) << ": " << r.failure << '\n';
    }
    // Flushed each time, so the results so far are out even if a later scenario brings the process
    // down.
    out.flush();
  }
  out << passed << " passed, " << failed << " failed" << std::endl;
  return failed == 0 ? 0 : 1;
}

}  // namespace scenario
