// Reading scenario files: one statement per line, strings with escapes, modal blocks.

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/files.h"
#include "scenario/script.h"

namespace scenario {

namespace {

// Keywords, states, answers and property names are compared through this copy, so CLICK and click
// read the same. The cast is needed because std::tolower is undefined for the negative values a
// signed char gives from byte 0x80 up.
std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A line of 0 or less marks an error about the file as a whole, as when parseFile cannot open it,
// so the number is left out: "a.txt: reason" against "a.txt:7: reason".
std::string formatError(const std::string& file, int line, const std::string& reason) {
  if (line <= 0) return file + ": " + reason;
  return file + ":" + std::to_string(line) + ": " + reason;
}

// For a String, text holds the decoded characters without the quotes. The kind is what tells a
// quoted "*" or "->" from the bare sign, so callers test kind and not just text.
struct Token {
  enum class Kind { Word, String, Star, Arrow, Equals };
  Kind kind;
  std::string text;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The tokens of a line; `length` becomes the length of the line without its comment.
std::vector<Token> tokenize(std::string_view line, const std::string& file, int lineNo, size_t& length) {
  length = line.size();
  std::vector<Token> tokens;
  size_t i = 0;
  // Carriage return is not a blank here: parse() takes one off the line's end, and one elsewhere
  // becomes part of a word.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    // Within the quotes #, ->, == and blanks are plain characters, since this branch runs up to
    // the closing quote before the tests below see them.
    if (line[i] == '"') {
      std::string text;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i];
        if (c == '"') {
          closed = true;
          ++i;
          break;
        }
        if (c != '\\') {
          text += c;
          ++i;
          continue;
        }
        // A backslash as the last character has nothing to escape; leaving the loop with closed
        // still false reports an unclosed string.
        if (i + 1 >= line.size()) break;
        const char e = line[i + 1];
        switch (e) {
          case 'r': text += '\r'; break;
          case 'n': text += '\n'; break;
          case 't': text += '\t'; break;
          case '"': text += '"'; break;
          case '\\': text += '\\'; break;
          case 'x': {
            // Both positions are checked against the line's end before they are read, and a
            // missing digit counts as a bad one. For \x41 hi is 4 and lo is 1, giving 4 * 16 + 1 =
            // 65, the letter A.
            const int hi = i + 2 < line.size() ? hexDigit(line[i + 2]) : -1;
            const int lo = i + 3 < line.size() ? hexDigit(line[i + 3]) : -1;
            if (hi < 0 || lo < 0)
              throw SyntaxError(file, lineNo, "\\x must be followed by two hexadecimal digits");
            text += static_cast<char>(hi * 16 + lo);
            // Skips the two digits; the shared step after the switch skips the backslash and the
            // x.
            i += 2;
            break;
          }
          default:
            throw SyntaxError(
                file, lineNo,
                std::string("unknown escape \\") + e + " (use \\r, \\n, \\t, \\\", \\\\ or \\xNN)");
        }
        i += 2;
      }
      if (!closed) throw SyntaxError(file, lineNo, "the string is not closed with \"");
      tokens.push_back({Token::Kind::String, std::move(text)});
      continue;
    }
    // Tested at the start of a token, so the # in a#b belongs to the word.
    if (line[i] == '#') {  // a comment to the end of the line
      length = i;
      break;
    }
    if (line.compare(i, 2, "->") == 0) {
      tokens.push_back({Token::Kind::Arrow, "->"});
      i += 2;
      continue;
    }
    if (line.compare(i, 2, "==") == 0) {
      tokens.push_back({Token::Kind::Equals, "=="});
      i += 2;
      continue;
    }
    // The branches above have ruled out a blank, a quote, #, -> and == at this position, so the
    // loop takes at least one character and the scan moves on. A word ends before -> and == even
    // without a blank: W.C.Text=="x" gives a Word, an Equals and a String.
    const size_t start = i;
    while (i < line.size() && !blank(line[i]) && line[i] != '"' && line.compare(i, 2, "->") != 0 &&
           line.compare(i, 2, "==") != 0)
      ++i;
    std::string word(line.substr(start, i - start));
    // A braced list is evaluated left to right, so the comparison sees the word before it is moved
    // from.
    tokens.push_back({word == "*" ? Token::Kind::Star : Token::Kind::Word, std::move(word)});
  }
  return tokens;
}

std::string describe(const Token& t) {
  switch (t.kind) {
    case Token::Kind::String: return "the string " + quote(t.text);
    case Token::Kind::Star: return "*";
    default: return "\"" + t.text + "\"";
  }
}

// A name may start with a digit. Refusing the empty string is how parseRef catches the missing
// part in "W..Text".
bool isName(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Reads the tokens of one statement.
class Line {
 public:
  // The file name is kept by reference and must outlive the Line; the Parser passes its own file_,
  // which does.
  Line(std::vector<Token> tokens, const std::string& file, int line)
      : tokens_(std::move(tokens)), file_(file), line_(line) {}

  [[noreturn]] void fail(const std::string& reason) const { throw SyntaxError(file_, line_, reason); }

  bool done() const { return pos_ >= tokens_.size(); }
  size_t left() const { return tokens_.size() - pos_; }
  // Looks ahead without consuming and gives null past the last token, so next() needs no bounds
  // test of its own.
  const Token* peek(size_t ahead = 0) const {
    return pos_ + ahead < tokens_.size() ? &tokens_[pos_ + ahead] : nullptr;
  }
  bool next(Token::Kind kind, size_t ahead = 0) const {
    const Token* t = peek(ahead);
    return t != nullptr && t->kind == kind;
  }

  std::string word(const std::string& what) {
    if (!next(Token::Kind::Word)) fail("expected " + what + found());
    return tokens_[pos_++].text;
  }

  // One or more adjacent strings, joined.
  std::string string(const std::string& what) {
    // Adjacent strings merge, so "ab" "cd" is the single value abcd. A caller that needs two
    // separate strings in a row cannot read the first with this method.
    if (!next(Token::Kind::String)) fail("expected " + what + " (a string in double quotes)" + found());
    std::string text;
    while (next(Token::Kind::String)) text += tokens_[pos_++].text;
    return text;
  }

  void arrow(const std::string& what) {
    if (!next(Token::Kind::Arrow)) fail("expected -> and " + what + found());
    ++pos_;
  }

  // Serves optional parts such as the -> after info. A mismatch leaves the position alone, so the
  // caller can try something else.
  bool take(Token::Kind kind) {
    if (!next(kind)) return false;
    ++pos_;
    return true;
  }

  // Strings and wildcards up to "->" or the end of the line, for `count` fields.
  Fields fields(int count, const std::string& what) {
    Fields f;
    f.count = count;
    // A star is exactly one field. A run of adjacent strings is one field or up to as many as it
    // has strings, since nothing marks the border between, say, title and text. So stars + runs is
    // the fewest fields possible and stars + strings the most.
    int stars = 0, runs = 0, strings = 0;
    bool inRun = false;
    while (next(Token::Kind::String) || next(Token::Kind::Star)) {
      const Token& t = tokens_[pos_++];
      if (t.kind == Token::Kind::Star) {
        ++stars;
        inRun = false;
        f.pieces.push_back({true, {}});
      } else {
        ++strings;
        if (!inRun) ++runs;
        inRun = true;
        f.pieces.push_back({false, t.text});
      }
    }
    // For count 2, "a" "b" "c" can be 1 to 3 fields and passes, a lone "a" is 1 and fails, and *
    // "a" * is 3 and fails. Passing means that Fields::splits() finds at least one division.
    if (stars + strings < count || stars + runs > count)
      fail("expected " + what + " (each a string or *)" + found());
    return f;
  }

  void end() const {
    if (!done()) fail("unexpected " + describe(tokens_[pos_]) + " after the statement");
  }

  std::string found() const {
    return done() ? ", found the end of the line" : ", found " + describe(tokens_[pos_]);
  }

 private:
  std::vector<Token> tokens_;
  const std::string& file_;
  int line_;
  size_t pos_ = 0;
};

// A relative path that does not climb out of the working directory.
bool insideWorkingDirectory(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    const std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Judges the text alone and not the disk, so a/../b is refused although it would stay inside.
    // An empty part comes from a doubled slash, as in a//b.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

// Matches without regard to case and rewrites prop to the listed spelling, so caption becomes
// Caption. parseValue and the runner compare the property exactly and rely on this.
bool canonicalProp(std::string& prop) {
  for (const char* known : {"Value", "Text", "Caption", "Visible", "Enabled"}) {
    if (lowered(prop) == lowered(known)) {
      prop = known;
      return true;
    }
  }
  return false;
}

// "W.C", "W.C(3)", and with a property "W.C.Prop" (or "W.Caption" for the window's own).
Ref parseRef(const std::string& word, bool withProp, const Line& line) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = word.find('.', start);
    parts.push_back(word.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  const std::string shape = withProp ? "WINDOW.CONTROL.PROPERTY" : "WINDOW.CONTROL";
  Ref ref;
  // Stays 1 while parts[1] names a control and becomes 0 for the two-part form, where ref.control
  // is left empty.
  size_t control = 1;
  if (withProp && parts.size() == 2) {
    control = 0;  // a property of the window itself
  } else if (parts.size() != (withProp ? 3u : 2u)) {
    line.fail("expected " + shape + ", found \"" + word + "\"");
  }
  ref.window = parts[0];
  if (!isName(ref.window)) line.fail("\"" + ref.window + "\" is not a window name (in \"" + word + "\")");
  if (control == 1) {
    std::string name = parts[1];
    const size_t open = name.find('(');
    if (open != std::string::npos) {
      // Takes what stands between the parentheses: for List(12) open is 4 and the size 8, so 8 - 4
      // - 2 = 2 characters. For a name ending in ( the length wraps to a huge number, substr stops
      // at the end, and the empty result is refused below.
      const std::string digits = name.substr(open + 1, name.size() - open - 2);
      if (name.back() != ')' || digits.empty() || digits.size() > 6 ||
          digits.find_first_not_of("0123456789") != std::string::npos)
        line.fail("\"" + name + "\" is not a control name; a member of a control array is written Name(3)");
      // At most six digits get here, so the number fits an int and std::stoi cannot throw.
      ref.index = std::stoi(digits);
      name = name.substr(0, open);
    }
    if (!isName(name)) line.fail("\"" + parts[1] + "\" is not a control name (in \"" + word + "\")");
    ref.control = name;
  }
  if (withProp) {
    ref.prop = parts.back();
    if (!canonicalProp(ref.prop))
      line.fail("unknown property \"" + parts.back() + "\" (use Value, Text, Caption, Visible or Enabled)");
    // Comes after canonicalProp, so that W.caption passes while W.Text is refused.
    if (ref.control.empty() && ref.prop != "Caption")
      line.fail("expected " + shape + ", found \"" + word + "\" (a window has only its Caption)");
  }
  return ref;
}

std::string windowName(Line& line) {
  const std::string name = line.word("a window name");
  if (!isName(name)) line.fail("\"" + name + "\" is not a window name");
  return name;
}

// The token's form sets the type, then the property in ref decides whether that type fits. So ref
// has to come from parseRef first, with its property already in the canonical spelling.
Value parseValue(Line& line, const Ref& ref) {
  Value v;
  if (line.next(Token::Kind::String)) {
    v.type = Value::Type::Text;
    v.text = line.string("a value");
  } else if (line.next(Token::Kind::Word)) {
    const std::string w = line.word("a value");
    const std::string l = lowered(w);
    if (l == "true" || l == "false") {
      v.type = Value::Type::Flag;
      v.flag = l == "true";
    } else if (!w.empty() && w.size() < 7 && w.find_first_not_of("0123456789") == std::string::npos) {
      // Fewer than seven digits keep std::stoi in range, with 999999 as the largest number. A sign
      // or a decimal point leads to the failure below.
      v.type = Value::Type::Number;
      v.number = std::stoi(w);
    } else {
      line.fail("\"" + w + "\" is not a value (use 0, 1, true, false or a string)");
    }
  } else {
    line.fail("expected a value (0, 1, true, false or a string)" + line.found());
  }
  if (ref.prop == "Text" || ref.prop == "Caption") {
    if (v.type != Value::Type::Text)
      line.fail(ref.prop + " is a text: write it as a string in double quotes");
  } else if (ref.prop == "Visible" || ref.prop == "Enabled") {
    // For these two properties 0 and 1 become flags, so the runner reads v.flag alone. Another
    // number stays a Number and fails the next test.
    if (v.type == Value::Type::Number && (v.number == 0 || v.number == 1)) {
      v = Value{.type = Value::Type::Flag, .flag = v.number == 1};
    }
    if (v.type != Value::Type::Flag) line.fail(ref.prop + " is true or false");
  } else if (v.type == Value::Type::Text) {
    line.fail("Value is 0 or 1 for a check box, true or false for an option button");
  }
  return v;
}

std::string aBox(forms::Buttons buttons) {
  const std::string name = forms::toString(buttons);
  return (name[0] == 'o' ? "an " : "a ") + name + " box";
}

// The word must be an answer at all, and the box must have that button: No is a known answer but
// is refused for an okcancel box. The mistake is thus reported while reading, before a scenario
// runs.
forms::Answer parseAnswer(Line& line, forms::Buttons buttons) {
  const std::string w = line.word("the answer (OK, Cancel, Yes or No)");
  const std::string l = lowered(w);
  forms::Answer a;
  if (l == "ok")
    a = forms::Answer::Ok;
  else if (l == "cancel")
    a = forms::Answer::Cancel;
  else if (l == "yes")
    a = forms::Answer::Yes;
  else if (l == "no")
    a = forms::Answer::No;
  else
    line.fail("\"" + w + "\" is not an answer (use OK, Cancel, Yes or No)");
  bool offered = false;
  switch (buttons) {
    case forms::Buttons::Ok: offered = a == forms::Answer::Ok; break;
    case forms::Buttons::OkCancel: offered = a == forms::Answer::Ok || a == forms::Answer::Cancel; break;
    case forms::Buttons::YesNo: offered = a == forms::Answer::Yes || a == forms::Answer::No; break;
    case forms::Buttons::YesNoCancel: offered = a != forms::Answer::Ok; break;
  }
  if (!offered) line.fail(aBox(buttons) + " has no " + forms::toString(a) + " button");
  return a;
}

// "-> "REPLY"" or "-> cancel".
void parseReply(Line& line, Statement& s) {
  // The bare word means cancel, while the string "cancel" is an ordinary reply.
  if (line.next(Token::Kind::Word) && lowered(line.peek()->text) == "cancel") {
    line.word("cancel");
    s.cancel = true;
  } else {
    s.text = line.string("the reply or cancel");
  }
}

// Turns one file into scenarios. While open_ is empty a statement goes into the last scenario,
// otherwise into the innermost open modal block. The first error throws, so a file yields all its
// scenarios or none. A Parser serves for one parse, as the result is moved out.
class Parser {
 public:
  explicit Parser(std::string file) : file_(std::move(file)) {}

  std::vector<Scenario> parse(std::string_view text) {
    // A UTF-8 byte order mark would otherwise stick to the first word and make its keyword
    // unknown.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNo = 0;
    size_t start = 0;
    // Runs for start equal to the size too, so empty text, or what follows a final newline, is one
    // more empty line, which statement() ignores. Without a further newline start ends up one past
    // the size and the loop stops.
    while (start <= text.size()) {
      size_t stop = text.find('\n', start);
      if (stop == std::string_view::npos) stop = text.size();
      std::string_view raw = text.substr(start, stop - start);
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      ++lineNo;
      statement(raw, lineNo);
      start = stop + 1;
    }
    closeScenario();
    return std::move(scenarios_);
  }

 private:
  void closeScenario() {
    if (!open_.empty()) {
      // Names the innermost open block, at the line where it began.
      const Statement& m = *open_.back();
      throw SyntaxError(file_, m.line, "modal " + m.ref.window + " has no end");
    }
  }

  void statement(std::string_view raw, int lineNo) {
    size_t length = 0;
    std::vector<Token> tokens = tokenize(raw, file_, lineNo, length);
    if (tokens.empty()) return;
    std::string source(raw.substr(0, length));
    // There is at least one token, so both searches find a non-blank character. The trimmed text
    // is what the runner quotes in its failure messages.
    source.erase(0, source.find_first_not_of(" \t\v\f"));
    source.erase(source.find_last_not_of(" \t\v\f") + 1);
    Line line(std::move(tokens), file_, lineNo);
    if (!line.next(Token::Kind::Word)) line.fail("a statement starts with a word" + line.found());
    const std::string keyword = lowered(line.word("a statement"));

    if (keyword == "scenario") {
      closeScenario();
      Scenario sc;
      sc.name = line.string("the scenario's name");
      line.end();
      sc.file = file_;
      sc.line = lineNo;
      scenarios_.push_back(std::move(sc));
      return;
    }
    if (scenarios_.empty()) line.fail("\"" + keyword + "\" comes before the first scenario \"...\" line");

    if (keyword == "end") {
      line.end();
      if (open_.empty()) line.fail("end without modal");
      // The runner names this line when the window is still shown at the end of its block, or when
      // a dialog finds no statement left to answer it.
      open_.back()->endLine = lineNo;
      open_.pop_back();
      return;
    }

    Statement s;
    s.line = lineNo;
    s.source = source;
    read(keyword, line, s);
    line.end();
    std::vector<Statement>& body = open_.empty() ? scenarios_.back().body : open_.back()->body;
    body.push_back(std::move(s));
    // The pointer leads into a vector that can reallocate, yet it holds while the block is open:
    // new statements then go into this block or one inside it, and closeScenario() lets no new
    // scenario begin. The enclosing vector next grows after end has popped the pointer.
    if (body.back().op == Op::Modal) open_.push_back(&body.back());
  }

  // Fills s from the words after the keyword, in the order they are written. Leftover tokens are
  // the caller's matter, whose line.end() refuses them.
  void read(const std::string& keyword, Line& line, Statement& s) {
    using forms::Answer;
    using forms::Buttons;
    using forms::Icon;
    if (keyword == "click" || keyword == "dblclick") {
      s.op = keyword == "click" ? Op::Click : Op::DblClick;
      s.ref = parseRef(line.word("WINDOW.CONTROL"), false, line);
    } else if (keyword == "type" || keyword == "append" || keyword == "key") {
      s.op = keyword == "type" ? Op::Type : keyword == "append" ? Op::Append : Op::Key;
      s.ref = parseRef(line.word("WINDOW.CONTROL"), false, line);
      s.text = line.string("the characters to type");
    } else if (keyword == "menu") {
      s.op = Op::Menu;
      s.name = line.word("a menu item name");
      if (!isName(s.name)) line.fail("\"" + s.name + "\" is not a menu item name");
    } else if (keyword == "close" || keyword == "activate") {
      s.op = keyword == "close" ? Op::Close : Op::Activate;
      s.ref.window = windowName(line);
    } else if (keyword == "press") {
      s.op = Op::Press;
      s.ref.window = windowName(line);
      const std::string key = lowered(line.string("\"Enter\" or \"Esc\""));
      if (key != "enter" && key != "esc") line.fail("press takes \"Enter\" or \"Esc\"");
      s.enter = key == "enter";
    } else if (keyword == "restart") {
      s.op = Op::Restart;
      // A restart destroys the App, which must not happen while the runner is still inside one of
      // its modal calls.
      if (!open_.empty()) line.fail("restart cannot stand inside a modal block");
    } else if (keyword == "clock") {
      s.op = Op::Clock;
      s.text = line.string("the local time \"YYYY-MM-DD HH:MM\"");
      // Checked here so that a wrong time is an error in reading; the runner parses the same text
      // again when the statement runs.
      if (!forms::parseLocalTime(s.text))
        line.fail("clock takes a real local time written \"YYYY-MM-DD HH:MM\", not " + quote(s.text));
    } else if (keyword == "set") {
      s.op = Op::Set;
      s.ref = parseRef(line.word("WINDOW.CONTROL.PROPERTY"), true, line);
      s.value = parseValue(line, s.ref);
    } else if (keyword == "write") {
      s.op = Op::WriteFile;
      if (lowered(line.word("file")) != "file") line.fail("expected write file \"NAME\" \"CONTENT\"");
      if (!line.next(Token::Kind::String)) line.fail("expected the file's name (a string)" + line.found());
      // Takes a single token by hand, because line.string() would join the name with the contents
      // that follow it.
      s.name = line.peek()->text;
      line.take(Token::Kind::String);
      if (!insideWorkingDirectory(s.name))
        line.fail("write file takes a relative path inside the working directory, not " + quote(s.name));
      s.text = line.string("the file's contents");
    } else if (keyword == "info") {
      s.op = Op::Info;
      s.fields = line.fields(1, "the message text");
      if (line.take(Token::Kind::Arrow)) s.answer = parseAnswer(line, forms::Buttons::Ok);
    } else if (keyword == "box") {
      s.op = Op::Box;
      const std::string b = lowered(line.word("the buttons (ok, okcancel, yesno or yesnocancel)"));
      if (b == "ok")
        s.buttons = Buttons::Ok;
      else if (b == "okcancel")
        s.buttons = Buttons::OkCancel;
      else if (b == "yesno")
        s.buttons = Buttons::YesNo;
      else if (b == "yesnocancel")
        s.buttons = Buttons::YesNoCancel;
      else
        line.fail("\"" + b + "\" is not a set of buttons (use ok, okcancel, yesno or yesnocancel)");
      // The first star after the buttons stands for the icon; one for the title comes next, as in
      // box ok * * "text".
      if (line.take(Token::Kind::Star)) {
        s.anyIcon = true;
      } else {
        const std::string i =
            lowered(line.word("the icon (none, question, information, warning, critical or *)"));
        if (i == "none")
          s.icon = Icon::None;
        else if (i == "question")
          s.icon = Icon::Question;
        else if (i == "information")
          s.icon = Icon::Information;
        else if (i == "warning")
          s.icon = Icon::Warning;
        else if (i == "critical")
          s.icon = Icon::Critical;
        else
          line.fail("\"" + i + "\" is not an icon (use none, question, information, warning, critical or *)");
      }
      s.fields = line.fields(2, "the title and the text");
      // A box with just OK may leave the answer out; with more buttons the script has to say which
      // one is pressed.
      if (line.take(Token::Kind::Arrow)) {
        s.answer = parseAnswer(line, s.buttons);
      } else if (s.buttons != Buttons::Ok) {
        line.fail(aBox(s.buttons) + " needs its answer: -> " +
                  (s.buttons == Buttons::OkCancel ? "OK or -> Cancel" : "Yes or -> No"));
      }
    } else if (keyword == "question") {
      s.op = Op::Question;
      s.buttons = Buttons::YesNo;
      s.icon = Icon::Question;
      s.fields = line.fields(2, "the title and the text");
      line.arrow("the answer Yes or No");
      s.answer = parseAnswer(line, Buttons::YesNo);
    } else if (keyword == "input") {
      s.op = Op::Input;
      s.fields = line.fields(2, "the prompt and the default entry");
      line.arrow("the reply (a string) or cancel");
      parseReply(line, s);
    } else if (keyword == "open-dialog" || keyword == "save-dialog") {
      s.op = keyword == "open-dialog" ? Op::OpenDialog : Op::SaveDialog;
      if (line.take(Token::Kind::Star)) {
        s.anyFilter = true;
      } else if (line.next(Token::Kind::String)) {
        s.anyFilter = false;
        s.filter = line.string("the filter");
      }
      line.arrow("the chosen path (a string) or cancel");
      parseReply(line, s);
    } else if (keyword == "print-dialog") {
      s.op = Op::PrintDialog;
      line.arrow("print or cancel");
      const std::string reply = lowered(line.word("print or cancel"));
      if (reply == "cancel")
        s.cancel = true;
      else if (reply != "print")
        line.fail("\"" + reply + "\" is not an answer to the print dialog (use print or cancel)");
    } else if (keyword == "modal") {
      s.op = Op::Modal;
      s.ref.window = windowName(line);
    } else if (keyword == "expect") {
      readExpect(line, s);
    } else {
      line.fail("unknown statement \"" + keyword + "\"");
    }
  }

  void readExpect(Line& line, Statement& s) {
    const auto keywordIs = [&](const char* k) {
      return line.next(Token::Kind::Word) && lowered(line.peek()->text) == k;
    };
    // ended, menubar, menu, focus and file could be window names too, so each counts as a keyword
    // only when the rest of the line has the right shape. left() includes the keyword: "expect
    // menu Save checked" has 3 words, while "expect menu shown" has 2 and goes on to the window
    // states.
    if (keywordIs("ended") && line.left() == 1) {
      line.word("ended");
      s.op = Op::ExpectEnded;
    } else if (keywordIs("menubar") && line.left() == 2) {
      line.word("menubar");
      s.op = Op::ExpectMenuBar;
      s.ref.window = windowName(line);
    } else if (keywordIs("menu") && line.left() == 3) {
      line.word("menu");
      s.name = line.word("a menu item name");
      const std::string state = lowered(line.word("checked, unchecked, enabled or disabled"));
      if (state == "checked")
        s.op = Op::ExpectMenuChecked;
      else if (state == "unchecked")
        s.op = Op::ExpectMenuUnchecked;
      else if (state == "enabled")
        s.op = Op::ExpectMenuEnabled;
      else if (state == "disabled")
        s.op = Op::ExpectMenuDisabled;
      else
        line.fail("\"" + state + "\" is not a menu item state (use checked, unchecked, enabled or disabled)");
    } else if (keywordIs("focus") && line.left() == 2) {
      line.word("focus");
      s.op = Op::ExpectFocus;
      s.ref = parseRef(line.word("WINDOW.CONTROL"), false, line);
    } else if (keywordIs("file") && line.next(Token::Kind::String, 1)) {
      // The string after the word sets this apart from "expect file exists", which asks about a
      // window called file.
      line.word("file");
      s.name = line.string("the file's name");
      if (line.take(Token::Kind::Equals)) {
        s.op = Op::ExpectFileContent;
        s.text = line.string("the file's contents");
      } else {
        const std::string state = lowered(line.word("==, starts, absent or exists"));
        if (state == "absent") {
          s.op = Op::ExpectFileAbsent;
        } else if (state == "exists") {
          s.op = Op::ExpectFileExists;
        } else if (state == "starts") {
          s.op = Op::ExpectFileStarts;
          s.text = line.string("the file's first bytes");
        } else {
          line.fail("expected == \"CONTENT\", starts \"CONTENT\", absent or exists after the file's name");
        }
      }
    } else if (line.next(Token::Kind::Word) && line.next(Token::Kind::Equals, 1)) {
      s.op = Op::ExpectProp;
      // The reference is read first, because parseValue judges the value by its property.
      s.ref = parseRef(line.word("WINDOW.CONTROL.PROPERTY"), true, line);
      line.take(Token::Kind::Equals);
      s.value = parseValue(line, s.ref);
    } else if (line.next(Token::Kind::Word) && line.next(Token::Kind::Word, 1)) {
      s.ref.window = windowName(line);
      const std::string state = lowered(line.word("a window state"));
      if (state == "exists")
        s.op = Op::ExpectExists;
      else if (state == "absent")
        s.op = Op::ExpectAbsent;
      else if (state == "shown")
        s.op = Op::ExpectShown;
      else if (state == "hidden")
        s.op = Op::ExpectHidden;
      else if (state == "active")
        s.op = Op::ExpectActive;
      else
        line.fail("\"" + state + "\" is not a window state (use exists, absent, shown, hidden or active)");
    } else {
      line.fail(
          "expected one of: expect W.C.Prop == VALUE, expect W exists/absent/shown/hidden/active, expect "
          "menubar "
          "W, expect menu ITEM checked/unchecked/enabled/disabled, expect focus W.C, expect file \"NAME\" "
          "..., "
          "expect ended");
    }
  }

  std::string file_;
  std::vector<Scenario> scenarios_;
  std::vector<Statement*> open_;  // modal blocks not yet ended, innermost last
};

}  // namespace

// The base class is initialised first, so formatError reads file before it is moved into file_.
SyntaxError::SyntaxError(std::string file, int line, const std::string& reason)
    : std::runtime_error(formatError(file, line, reason)),
      file_(std::move(file)),
      line_(line),
      reason_(reason) {}

// A negative index means that the control is not a member of a control array.
std::string Ref::controlName() const {
  return index < 0 ? control : control + "(" + std::to_string(index) + ")";
}

std::string Ref::str() const {
  std::string out = window;
  if (!control.empty()) out += "." + controlName();
  if (!prop.empty()) out += "." + prop;
  return out;
}

std::string Value::str() const {
  switch (type) {
    case Type::Number: return std::to_string(number);
    case Type::Flag: return flag ? "true" : "false";
    case Type::Text: return quote(text);
  }
  return {};
}

namespace {
using Split = std::vector<std::optional<std::string>>;

// Tries each way to divide the pieces from at onwards into the fields still missing. The whole
// recursion shares current: a field is pushed, the rest is tried, and the field is popped, so each
// call leaves it as found. A division counts when fields and pieces run out together.
void splitFrom(const std::vector<Piece>& pieces, size_t at, size_t fields, Split& current,
               std::vector<Split>& out) {
  if (current.size() == fields) {
    if (at == pieces.size()) out.push_back(current);
    return;
  }
  if (at == pieces.size()) return;
  if (pieces[at].wildcard) {
    current.emplace_back(std::nullopt);
    splitFrom(pieces, at + 1, fields, current, out);
    current.pop_back();
    return;
  }
  std::string joined;
  // Gives this field one string, then two, and so on up to the next wildcard. Two fields from "a"
  // "b" "c" give a, bc and then ab, c. The first split thus has the shortest first field and the
  // last the longest, an order the runner's hint() depends on.
  for (size_t j = at; j < pieces.size() && !pieces[j].wildcard; ++j) {
    joined += pieces[j].text;
    current.emplace_back(joined);
    splitFrom(pieces, j + 1, fields, current, out);
    current.pop_back();
  }
}
}  // namespace

std::vector<Split> Fields::splits() const {
  std::vector<Split> out;
  Split current;
  splitFrom(pieces, 0, static_cast<size_t>(count), current, out);
  return out;
}

// One fitting split is enough, so "a" "b" "c" matches title ab with text c as well as title a with
// text bc. A field without a value fits anything, and comparing the sizes first keeps actual[i] in
// range.
bool Fields::match(const std::vector<std::string>& actual) const {
  for (const Split& split : splits()) {
    bool all = split.size() == actual.size();
    for (size_t i = 0; all && i < split.size(); ++i) all = !split[i] || *split[i] == actual[i];
    if (all) return true;
  }
  return false;
}

std::string Fields::str() const {
  std::string out;
  for (const Piece& p : pieces) {
    if (!out.empty()) out += ' ';
    out += p.wildcard ? "*" : quote(p.text);
  }
  return out;
}

// Writes the text as the script would, using escapes that tokenize() reads back to the same bytes.
std::string quote(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\r': out += "\\r"; continue;
      case '\n': out += "\\n"; continue;
      case '\t': out += "\\t"; continue;
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      default: break;
    }
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      continue;
    }
    // A complete UTF-8 sequence stays as it is; any other byte is written \xNN.
    size_t length = 0;
    // The first byte tells the length. Bytes 0x80 to 0xC1 and those from 0xF5 up start no UTF-8
    // sequence and keep length 0.
    if (c >= 0xC2 && c <= 0xDF)
      length = 2;
    else if (c >= 0xE0 && c <= 0xEF)
      length = 3;
    else if (c >= 0xF0 && c <= 0xF4)
      length = 4;
    // The sequence must fit in the text, and its later bytes must have the form 10xxxxxx. C3 A9
    // passes, as A9 & C0 is 80; a C3 at the very end fails and is written \xC3.
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (valid) {
      out.append(text.substr(i, length));
      // The loop's own ++i accounts for the last byte.
      i += length - 1;
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "\"";
}

std::vector<Scenario> parseText(std::string_view text, const std::string& file) {
  return Parser(file).parse(text);
}

std::vector<Scenario> parseFile(const std::string& path) {
  std::error_code error;
  // A folder can open as a stream on Linux and fail only when read, so it is tested for first. A
  // path that does not exist gives false here and is reported by the open below.
  if (std::filesystem::is_directory(path, error))
    throw SyntaxError(path, 0, "cannot be read: it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SyntaxError(path, 0, std::string("cannot be read: ") + kormist::systemMessage(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets the fail bit of bytes and not the bad bit of in, so it passes and yields no
  // scenarios.
  if (in.bad()) throw SyntaxError(path, 0, "cannot be read");
  return parseText(bytes.str(), path);
}

}  // namespace scenario
