// Scenario files as the runner holds them after reading: scenarios made of statements,
// modal blocks nested inside them, and the texts and wildcards that dialog statements
// match. Reading checks every statement, so that a file with a mistake is refused as a
// whole before anything runs.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/platform.h"

namespace scenario {

// A mistake in a scenario file, or a file that cannot be read.
class SyntaxError : public std::runtime_error {
 public:
  SyntaxError(std::string file, int line, const std::string& reason);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  int line_;
  std::string reason_;
};

enum class Op {
  // What the user does.
  Click,
  DblClick,
  Type,
  Append,
  Key,
  Menu,
  Close,
  Activate,
  Press,
  Restart,
  Clock,
  // What another window or another program writes.
  Set,
  WriteFile,
  // Dialogs and modal windows.
  Info,
  Box,
  Question,
  Input,
  OpenDialog,
  SaveDialog,
  PrintDialog,
  Modal,
  // Checks.
  ExpectProp,
  ExpectExists,
  ExpectAbsent,
  ExpectShown,
  ExpectHidden,
  ExpectActive,
  ExpectMenuBar,
  ExpectMenuChecked,
  ExpectMenuUnchecked,
  ExpectMenuEnabled,
  ExpectMenuDisabled,
  ExpectFocus,
  ExpectFileContent,
  ExpectFileStarts,
  ExpectFileAbsent,
  ExpectFileExists,
  ExpectEnded,
};

// A window, a control of it (optionally a member of a control array) and a property.
struct Ref {
  std::string window;
  std::string control;  // empty for a property of the window itself
  int index = -1;
  std::string prop;                 // "Value", "Text", "Caption", "Visible" or "Enabled"
  std::string controlName() const;  // "Option1(3)"
  std::string str() const;          // "adhsfn.Option1(3).Value"
};

// A value written in a set or compared in an expect.
struct Value {
  enum class Type { Number, Flag, Text };
  Type type = Type::Text;
  int number = 0;
  bool flag = false;
  std::string text;
  std::string str() const;  // as the script writes it
};

// One piece of a dialog statement's texts: a string, or "*" that matches anything.
struct Piece {
  bool wildcard = false;
  std::string text;
};

// The texts of a dialog statement in the order written: the strings and wildcards for
// its fields (title and text, prompt and default, ...). Adjacent strings may form one
// field, so the pieces are split into fields only when a dialog is matched.
struct Fields {
  std::vector<Piece> pieces;
  int count = 0;  // how many fields the pieces fill
  // Every way of reading the pieces as `count` fields, the shortest first field first;
  // a field that is nothing matches any value.
  std::vector<std::vector<std::optional<std::string>>> splits() const;
  // True when some split gives exactly these values.
  bool match(const std::vector<std::string>& actual) const;
  std::string str() const;  // the pieces as written
};

struct Statement {
  Op op = Op::Click;
  int line = 0;
  std::string source;  // the statement as written, without indentation

  Ref ref;            // controls, properties, and the window of close/activate/modal/...
  std::string name;   // menu item, file name
  std::string text;   // typed characters, file contents, dialog reply
  bool enter = true;  // press: Enter (else Esc)
  Value value;        // set, expect ==

  Fields fields;  // dialog texts
  bool anyFilter = true;
  std::string filter;  // file dialogs
  forms::Buttons buttons = forms::Buttons::Ok;
  bool anyIcon = false;
  forms::Icon icon = forms::Icon::None;
  forms::Answer answer = forms::Answer::Ok;
  bool cancel = false;  // input and file dialogs answered Cancel

  std::vector<Statement> body;  // modal block
  int endLine = 0;
};

struct Scenario {
  std::string name;
  std::string file;
  int line = 0;
  std::vector<Statement> body;
};

// Reads a scenario file; throws SyntaxError.
std::vector<Scenario> parseFile(const std::string& path);
// Reads scenario text; `file` names it in messages.
std::vector<Scenario> parseText(std::string_view text, const std::string& file);

// A text as a script would write it: in double quotes, with \r, \n, \t, \", \\ and \xNN
// for other control characters and bytes that are not UTF-8.
std::string quote(std::string_view text);

}  // namespace scenario
