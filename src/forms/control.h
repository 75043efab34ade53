// A control of a window: its identity, its designed look and its run-time properties
// (Caption, Text, Value, Visible, Enabled). Setting a property tells the view; setting a
// check box's or option button's Value runs its click handler the way the program's
// rules say.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/types.h"

namespace forms {

class Form;
class Control;

// One row of a window's control table. The fields follow the columns of the window
// descriptions: container, position, caption or text, colours, font, then flags.
// Write them as designated initialisers in this order.
struct Decl {
  Control* in = nullptr;  // frame or panel that holds the control; none = the window
  Rect at{};              // Left, Top, Width, Height in twips
  Segment line{};         // for lines: X1, Y1 to X2, Y2
  int lineWidth = 1;      // for lines, in pixels
  std::string caption;
  std::string text;
  std::vector<std::string> columns;  // table: its column headings, left to right
  std::optional<Rgb> fore;
  std::optional<Rgb> back;
  std::optional<Font> font;  // none = the window's font
  bool border = false;       // single-line border
  Align align = Align::Left;
  bool multiLine = false;
  bool vScroll = false;
  bool wordWrap = false;
  bool transparent = false;     // label drawn without its own background
  bool discardsTyping = false;  // typed characters are thrown away; scrolls and selects
  bool isDefault = false;       // Enter presses it
  bool isCancel = false;        // Esc presses it
  int value = 0;                // check box 0/1, option button 0/1 (selected)
  bool visible = true;
  bool enabled = true;
  int tab = -1;           // tab index; -1 = after the others, in declaration order
  std::string picture;    // picture box: name of the bitmap in the resources
  int tabStopChars = 0;   // text box: a tab stop every so many characters (0 = the default)
  bool typesTab = false;  // multi-line text box: Tab types a tab instead of moving the focus
  bool noBorder = false;  // text box drawn without its border
  bool question = false;  // text box that holds a question: its text is what it asks
  // An answer (a "Yes" or "No" box, an option of a question): the question box it
  // answers, which it lies over or beside.
  Control* answers = nullptr;
  // What assistive technology calls a control that no caption or label before it names
  // (an introduction, a display box); empty = named by its caption or that label.
  std::string accessibleName;
};

class Control {
  friend class App;

 public:
  Control(Form& form, Kind kind, std::string name, int index = -1);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  // Applies a row of the window's control table.
  Control& declare(const Decl& d);

  // Identity.
  Form& form() const { return form_; }
  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 unless a member of a control array
  std::string fullName() const;         // "Option1(3)" or "Check1"
  Control* container() const { return decl_.in; }
  const Decl& look() const { return decl_; }
  int tabIndex() const { return decl_.tab; }

  // Run-time properties.
  const std::string& caption() const { return caption_; }
  const std::string& text() const { return text_; }
  // Tells this text apart from every other text any control of the program has held: it
  // changes with every change of the text, and no two changes anywhere give the same one.
  // What was worked out from a text can be kept until its edition changes.
  unsigned long long textEdition() const { return textEdition_; }
  int value() const { return value_; }
  bool checked() const { return value_ != 0; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }

  void setCaption(const std::string& caption);
  // A text equal to the one there changes nothing and tells no one.
  void setText(std::string text);
  // Check box: a different value runs the click handler. Option button: 1 selects it,
  // clears the others of its container and runs its click handler if it was not
  // selected; 0 clears it and runs nothing.
  void setValue(int value);
  void setVisible(bool visible);
  void setEnabled(bool enabled);
  void setFocus();

  // Visible and enabled with every container, on a shown window: what a user can reach.
  bool reachable() const;
  bool visibleOnScreen() const;
  bool enabledOnScreen() const;
  bool canTakeFocus() const;

  // Event handlers, wired by the window in its constructor.
  std::function<void()> onClick;
  std::function<void()> onDblClick;

  // The line of the text that the last double click fell on, from 0; -1 when not known.
  int lineClicked() const { return lineClicked_; }

  // Runs the click handler as the user's click does after toggling (check box) or
  // selecting (option button).
  void runClick();

  // Used by the view when the user edits the text: stores it without echoing back.
  void storeTypedText(std::string text);
  // Whether what the user types goes into the text: not for a box that discards typing,
  // and never for a table, which only the program fills.
  bool takesTyping() const { return kind_ != Kind::Table && !decl_.discardsTyping; }

  // Restoring a window as a project file holds it (forms/app.h): the Value is set as it
  // was saved, and tells the view, but runs no click handler and clears no other option.
  void restoreValue(int value);

 protected:
  // A kind whose text renders something else it holds (a table's rows) takes a text given
  // to it into what it holds and then holds the rendering with holdText: takeText gets a
  // set text that differs from the one there, textDeclared the declared one (already the
  // control's text, with a new edition). A control holds the text as given.
  virtual void takeText(std::string text);
  virtual void textDeclared() {}
  // Holds `text` as a new edition of the control's text and tells the view.
  void holdText(std::string text);
  // Replaces the text that textDeclared found, without telling anyone: the window is
  // still being declared.
  void holdDeclaredText(std::string text) { text_ = std::move(text); }

 private:
  void changed(Prop prop);

  Form& form_;
  Kind kind_;
  std::string name_;
  int index_;
  Decl decl_;
  std::string caption_;
  std::string text_;
  unsigned long long textEdition_ = 0;
  int value_ = 0;
  int lineClicked_ = -1;
  bool visible_ = true;
  bool enabled_ = true;
};

// Typed controls, so that a window's members say what they are.
#define FORMS_CONTROL_KIND(Type, K)                                                                        \
  class Type : public Control {                                                                            \
   public:                                                                                                 \
    Type(Form& form, std::string name, int index = -1) : Control(form, Kind::K, std::move(name), index) {} \
  };
FORMS_CONTROL_KIND(Label, Label)
FORMS_CONTROL_KIND(TextBox, TextBox)
FORMS_CONTROL_KIND(CheckBox, CheckBox)
FORMS_CONTROL_KIND(OptionButton, OptionButton)
FORMS_CONTROL_KIND(CommandButton, CommandButton)
FORMS_CONTROL_KIND(Frame, Frame)
FORMS_CONTROL_KIND(Line, Line)
FORMS_CONTROL_KIND(PictureBox, Picture)
FORMS_CONTROL_KIND(Panel, Panel)
#undef FORMS_CONTROL_KIND

// A table the program fills and the user reads: rows of cells under the declared column
// headings (Decl::columns), one cell a column. Its Text renders the rows, the cells of a
// row joined by a tab and the rows by CR LF, with no heading line ("" with no rows);
// setting the Text (setText, as a restored project does) makes the rows of that text,
// split at CR LF and then at tabs. A cell holding a tab or CR LF of its own therefore
// comes back from its Text as more cells or rows. The user never types into it.
class Table : public Control {
 public:
  using Row = std::vector<std::string>;
  Table(Form& form, std::string name, int index = -1) : Control(form, Kind::Table, std::move(name), index) {}

  const std::vector<std::string>& columns() const { return look().columns; }
  const std::vector<Row>& rows() const { return rows_; }
  // Replaces the rows, each made one cell a column: a short row gets empty cells, extra
  // cells are dropped. Rows equal to those there change nothing and tell no one; any
  // other rows make a new edition of the text and tell the view.
  void setRows(std::vector<Row> rows);

 protected:
  void takeText(std::string text) override;
  void textDeclared() override;

 private:
  // The rows made one cell a column, and the text that renders them.
  std::vector<Row> fitted(std::vector<Row> rows) const;
  static std::string rendered(const std::vector<Row>& rows);

  std::vector<Row> rows_;
};

// A control array: several controls sharing one name, told apart by index.
template <class T>
class ControlArray {
 public:
  ControlArray(Form& form, const std::string& name, int count, int first = 0) : first_(first) {
    for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<T>(form, name, first + i));
  }
  T& operator()(int index) { return *items_.at(static_cast<size_t>(index - first_)); }
  const T& operator()(int index) const { return *items_.at(static_cast<size_t>(index - first_)); }
  int size() const { return static_cast<int>(items_.size()); }
  int first() const { return first_; }
  // Wires one handler for every member; it receives the member's index.
  void onClick(const std::function<void(int)>& handler) {
    for (auto& item : items_) {
      const int index = item->index();
      item->onClick = [handler, index] { handler(index); };
    }
  }

 private:
  int first_;
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace forms
