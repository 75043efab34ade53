/*
 * Writes and reads the part of a project file that follows its classic records: window states,
 * kept texts and decisions, then revisions that each carry project records and an annex body of
 * their own. annexTexts gathers the texts first, because a FileText settles its coding before
 * anything is added; addAnnex then writes the records. readAnnex checks the marker and hands over
 * to readBody, which calls readRevision for a revision, which calls readBody again for that
 * revision's body. These readers share one RecordReader, so each must take exactly its own
 * records. An empty string means success, and the first problem refuses the whole annex.
 */
#include "io/project_annex.h"

#include <charconv>

#include "io/codepage.h"
#include "io/project_file.h"
#include "io/records.h"

namespace kormist {

namespace {

// The first field of each record says what it is.
constexpr std::string_view kWindow = "window";
constexpr std::string_view kCaption = "caption";
constexpr std::string_view kText = "text";
constexpr std::string_view kValue = "value";
constexpr std::string_view kVisible = "visible";
constexpr std::string_view kEnabled = "enabled";
constexpr std::string_view kMenu = "menu";
constexpr std::string_view kOwn = "own";
constexpr std::string_view kKept = "kept";
constexpr std::string_view kDecision = "decision";
constexpr std::string_view kRevision = "revision";
constexpr std::string_view kPlan = "plan";
constexpr std::string_view kRevisionEnd = "revision end";
constexpr std::string_view kEnd = "end";

// The most fields a record has: a decision's keyword and its seven texts.
constexpr size_t kMostFields = 8;

// A kept text names the record it belongs to by number; readBody refuses a number outside 6 to 30.
constexpr int kFirstTextRecord = 6;
constexpr int kLastRecord = 30;

// Both directions use this mapping: addBody writes the keyword, and readBody finds the kind by
// comparing a record's keyword with that of each kind. A new kind therefore also needs an entry in
// readBody's kKinds.
std::string_view keywordOf(ControlProperty::Kind kind) {
  switch (kind) {
    case ControlProperty::Kind::Caption: return kCaption;
    case ControlProperty::Kind::Text: return kText;
    case ControlProperty::Kind::Value: return kValue;
    case ControlProperty::Kind::Visible: return kVisible;
    case ControlProperty::Kind::Enabled: return kEnabled;
  }
  return kText;
}

// Decides which member of a property is in use: text for these two kinds, number for the others.
// addTexts, addBody and readBody must agree on it.
bool isText(ControlProperty::Kind kind) {
  return kind == ControlProperty::Kind::Caption || kind == ControlProperty::Kind::Text;
}

// A record being written: its fields separated by commas, then CR LF.
class Line {
 public:
  // The keyword goes out on construction and CR LF on destruction, so a record ends when its Line
  // does: at the semicolon for an unnamed one, at the closing brace for a named one. Two Lines
  // alive at once on the same file would mix their fields.
  Line(FileText& file, std::string_view keyword) : file_(file) { addQuotedField(file_, keyword); }
  ~Line() { file_.add("\r\n"); }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;
  Line& text(std::string_view text) {
    file_.add(",");
    addQuotedField(file_, text);
    return *this;
  }
  // Numbers are written without quotes, which is how Fields tells them from texts: 12 is a number,
  // "12" a text.
  Line& number(long long n) {
    file_.add(",");
    file_.add(std::to_string(n));
    return *this;
  }

 private:
  FileText& file_;
};

}  // namespace

namespace {

// Must list each text that addBody writes from the annex. One left out would have no say in the
// coding, and a character of it that Windows-1252 lacks could then meet a file already set to that
// code page.
void addTexts(std::vector<std::string_view>& texts, const ProjectAnnex& annex) {
  for (const WindowState& window : annex.windows) {
    texts.push_back(window.name);
    for (const ControlProperty& p : window.properties) {
      texts.push_back(p.control);
      if (isText(p.kind)) texts.push_back(p.text);
    }
    for (const MenuItemState& item : window.menu) texts.push_back(item.item);
    for (const WindowDatum& datum : window.own) {
      texts.push_back(datum.name);
      texts.push_back(datum.value);
    }
  }
  for (const auto& [number, text] : annex.kept) texts.push_back(text);
  for (const DecisionTexts& decision : annex.decisions)
    for (const std::string& text : decision) texts.push_back(text);
}

// The records of an annex's body: its windows, kept texts and decisions.
void addBody(FileText& file, const ProjectAnnex& annex) {
  // A window's record comes before its properties, menu items and own data, since these do not
  // name their window: readBody gives them to the window read last.
  for (const WindowState& window : annex.windows) {
    Line(file, kWindow).text(window.name).number(window.shown ? 1 : 0);
    for (const ControlProperty& p : window.properties) {
      Line line(file, keywordOf(p.kind));
      line.text(p.control);
      if (isText(p.kind))
        line.text(p.text);
      else
        line.number(p.number);
    }
    for (const MenuItemState& item : window.menu)
      Line(file, kMenu).text(item.item).number(item.checked ? 1 : 0).number(item.enabled ? 1 : 0);
    for (const WindowDatum& datum : window.own) Line(file, kOwn).text(datum.name).text(datum.value);
  }
  // Kept texts must be in strictly ascending order of their record numbers here, or readBody
  // refuses the file.
  for (const auto& [number, text] : annex.kept) Line(file, kKept).number(number).text(text);
  for (const DecisionTexts& decision : annex.decisions) {
    Line line(file, kDecision);
    for (const std::string& text : decision) line.text(text);
  }
}

}  // namespace

// The views point into the annex and the revisions, so both must stay alive and unchanged while
// the result is used.
std::vector<std::string_view> annexTexts(const ProjectAnnex& annex,
                                         const std::vector<ProjectRevision>& revisions) {
  std::vector<std::string_view> texts;
  addTexts(texts, annex);
  for (const ProjectRevision& revision : revisions) {
    for (const std::string* text :
         {&revision.label, &revision.date, &revision.note, &revision.prepared, &revision.approved})
      texts.push_back(*text);
    for (const std::string& value : revision.contents.values) texts.push_back(value);
    addTexts(texts, revision.contents.annex);
    if (revision.contents.plan) texts.push_back(*revision.contents.plan);
  }
  return texts;
}

void addAnnex(FileText& file, const ProjectAnnex& annex, const std::vector<ProjectRevision>& revisions) {
  // The format number depends on the content: a project without revisions is marked with
  // kAnnexFormat, one with revisions with kRevisionsFormat.
  Line(file, kAnnexMarker).number(revisions.empty() ? kAnnexFormat : kRevisionsFormat);
  addBody(file, annex);
  for (const ProjectRevision& revision : revisions) {
    Line(file, kRevision)
        .text(revision.label)
        .text(revision.date)
        .text(revision.note)
        .text(revision.prepared)
        .text(revision.approved);
    const std::vector<std::string_view> values(revision.contents.values.begin(),
                                               revision.contents.values.end());
    // The project records stand directly after the revision's header and before its body, because
    // readRevision calls readProjectRecords there, before it looks for any annex keyword.
    addProjectRecords(file, values);
    addBody(file, revision.contents.annex);
    // An empty plan text still gets a record, so that reading it back tells it from a revision
    // without a plan.
    if (revision.contents.plan) Line(file, kPlan).text(*revision.contents.plan);
    Line(file, kRevisionEnd);
  }
  Line(file, kEnd);
}

namespace {

// Reads the fields of one record by what each must be; the first fault is the problem.
class Fields {
 public:
  Fields(Record& record, int number) : record_(record), named_("record " + std::to_string(number)) {}

  // Comes before text() and number(), which index the record without looking at its size.
  bool count(size_t n) {
    if (record_.size() == n) return true;
    return fail(named_ + " holds " + std::to_string(record_.size()) + " fields instead of " +
                std::to_string(n));
  }
  // Moves the text out of the record, so a field can be taken only once. An unquoted field is
  // noted as a problem but its value is still returned; the caller must look at problem() before
  // using it.
  std::string text(size_t at) {
    Field& field = record_[at];
    if (!field.quoted) fail(where(at) + " is not a quoted text");
    return std::move(field.value);
  }
  // The whole field must be one number within the limits, both included. With limits 6 to 30, "30"
  // without its quotes gives 30, while 31, 12x, +7, an empty field and a number too big for long
  // long are refused. A refused field yields the least value, so reading can go on until problem()
  // is checked.
  long long number(size_t at, long long least, long long most) {
    const Field& field = record_[at];
    long long n = 0;
    const char* begin = field.value.data();
    const char* end = begin + field.value.size();
    const auto [stop, error] = std::from_chars(begin, end, n);
    if (field.quoted || field.value.empty() || error != std::errc() || stop != end || n < least || n > most) {
      fail(where(at) + (least == 0 && most == 1 ? " is not 0 or 1"
                                                : " is not a number of " + std::to_string(least) + " to " +
                                                      std::to_string(most)));
      return least;
    }
    return n;
  }
  bool flag(size_t at) { return number(at, 0, 1) == 1; }
  // Later problems are dropped, so several fields can be read in a row and the message still names
  // the first bad one. Returns false so that count() can pass it on.
  bool fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
    return false;
  }
  const std::string& problem() const { return problem_; }
  const std::string& named() const { return named_; }

 private:
  // Positions count from 0 in the code and from 1 in messages: position 2 is "field 3".
  std::string where(size_t at) const { return named_ + ": field " + std::to_string(at + 1); }

  Record& record_;
  std::string named_;
  std::string problem_;
};

// Nine digits fit a 32-bit int, so readBody can cast a control's value without loss.
constexpr long long kMostNumber = 999999999;

}  // namespace

namespace {

// What the body being read belongs to: the project's annex, which ends with "end" and
// holds the revisions, or a revision, which ends with "revision end" and may hold the
// plan's text.
struct Body {
  ProjectAnnex& annex;
  std::vector<ProjectRevision>* revisions;  // the project's annex only
  std::optional<std::string>* plan;         // a revision only
  std::string_view end;
  std::string owner;  // "the annex", "revision A"
};

bool isLabel(const std::string& label) {
  if (label.empty() || label.size() > 8) return false;
  for (const char c : label)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

// Declared ahead because readBody and readRevision call each other. The nesting ends at one level:
// a revision's Body has no revisions list, so a revision record inside it is refused.
std::string readBody(RecordReader& reader, const Body& body);

// A revision from its header record on: the header's texts, its 30 records and its body.
std::string readRevision(RecordReader& reader, Record& record, std::vector<ProjectRevision>& revisions) {
  // Taken now, as the reader's number moves on with the records read below.
  const int number = reader.recordNumber();
  Fields fields(record, number);
  if (!fields.count(6)) return fields.problem();
  // The braces evaluate their fields from left to right, so the problem kept is that of the
  // leftmost bad field.
  ProjectRevision revision{.label = fields.text(1),
                           .date = fields.text(2),
                           .note = fields.text(3),
                           .prepared = fields.text(4),
                           .approved = fields.text(5),
                           .record = number};
  if (!fields.problem().empty()) return fields.problem();
  const std::string named = "record " + std::to_string(number);
  if (!isLabel(revision.label))
    return named + ": the revision label \"" + revision.label.substr(0, 40) +
           "\" is not one to eight letters A to Z";
  for (const ProjectRevision& before : revisions)
    if (before.label == revision.label)
      return named + " issues revision " + revision.label + " a second time";
  if (std::string problem = readProjectRecords(reader, revision.contents.values); !problem.empty())
    return problem;
  // The Body refers to parts of the local revision, which therefore may be moved into the list
  // only after readBody has returned.
  const Body body{.annex = revision.contents.annex,
                  .revisions = nullptr,
                  .plan = &revision.contents.plan,
                  .end = kRevisionEnd,
                  .owner = "revision " + revision.label};
  if (std::string problem = readBody(reader, body); !problem.empty()) return problem;
  revisions.push_back(std::move(revision));
  return {};
}

// The records of a body up to and with its end record.
std::string readBody(RecordReader& reader, const Body& body) {
  Record record;
  // The window that property, menu and own records belong to. Kept, decision, plan and revision
  // records set it back to null, so after one of them such a record needs a new window record
  // first.
  WindowState* window = nullptr;
  for (;;) {
    const RecordReader::Result result = reader.next(record, kMostFields);
    const int number = reader.recordNumber();
    const std::string named = "record " + std::to_string(number);
    if (result == RecordReader::Result::End)
      return body.owner + " has no end record: the file may be cut short";
    if (result == RecordReader::Result::Fault) return named + ": " + reader.fault();
    if (result == RecordReader::Result::TooManyFields)
      return named + " holds more than " + std::to_string(kMostFields) + " fields";
    if (!record[0].quoted) return named + " does not begin with a quoted name";
    Fields fields(record, number);
    const std::string keyword = record[0].value;
    // Only this body's own end counts: "end" inside a revision matches nothing and is refused as
    // no record of that revision.
    if (keyword == body.end) return fields.count(1) ? std::string() : fields.problem();
    if (keyword == kWindow) {
      if (!fields.count(3)) return fields.problem();
      WindowState state{.name = fields.text(1), .shown = fields.flag(2), .record = number};
      if (!fields.problem().empty()) return fields.problem();
      body.annex.windows.push_back(std::move(state));
      // Adding a window may move the earlier ones in memory, so the pointer is set afresh after
      // each push_back.
      window = &body.annex.windows.back();
      continue;
    }
    static const ControlProperty::Kind kKinds[] = {
        ControlProperty::Kind::Caption, ControlProperty::Kind::Text, ControlProperty::Kind::Value,
        ControlProperty::Kind::Visible, ControlProperty::Kind::Enabled};
    const ControlProperty::Kind* kind = nullptr;
    for (const ControlProperty::Kind& k : kKinds)
      if (keyword == keywordOf(k)) kind = &k;
    const bool ofWindow = kind != nullptr || keyword == kMenu || keyword == kOwn;
    if (ofWindow && window == nullptr) return named + " does not follow a window record";
    if (kind != nullptr) {
      if (!fields.count(3)) return fields.problem();
      ControlProperty p{.control = fields.text(1), .kind = *kind, .record = number};
      if (isText(*kind))
        p.text = fields.text(2);
      else if (*kind == ControlProperty::Kind::Value)
        p.number = static_cast<int>(fields.number(2, -kMostNumber, kMostNumber));
      else
        p.number = fields.flag(2) ? 1 : 0;
      if (!fields.problem().empty()) return fields.problem();
      window->properties.push_back(std::move(p));
    } else if (keyword == kMenu) {
      if (!fields.count(4)) return fields.problem();
      MenuItemState item{
          .item = fields.text(1), .checked = fields.flag(2), .enabled = fields.flag(3), .record = number};
      if (!fields.problem().empty()) return fields.problem();
      window->menu.push_back(std::move(item));
    } else if (keyword == kOwn) {
      if (!fields.count(3)) return fields.problem();
      WindowDatum datum{.name = fields.text(1), .value = fields.text(2), .record = number};
      if (!fields.problem().empty()) return fields.problem();
      window->own.push_back(std::move(datum));
    } else if (keyword == kKept) {
      window = nullptr;
      if (!fields.count(3)) return fields.problem();
      const int at = static_cast<int>(fields.number(1, kFirstTextRecord, kLastRecord));
      std::string text = fields.text(2);
      if (!fields.problem().empty()) return fields.problem();
      // Equal numbers are refused too: after a text of record 12, another of 12 or one of 11 fails
      // and 13 passes.
      if (!body.annex.kept.empty() && body.annex.kept.back().first >= at)
        return named + " keeps a text of record " + std::to_string(at) + " out of order";
      body.annex.kept.emplace_back(at, std::move(text));
    } else if (keyword == kDecision) {
      window = nullptr;
      if (!fields.count(1 + std::tuple_size_v<DecisionTexts>)) return fields.problem();
      DecisionTexts decision;
      for (size_t i = 0; i < decision.size(); ++i) decision[i] = fields.text(i + 1);
      if (!fields.problem().empty()) return fields.problem();
      body.annex.decisions.push_back(std::move(decision));
    } else if (keyword == kPlan && body.plan != nullptr) {
      window = nullptr;
      if (!fields.count(2)) return fields.problem();
      // Tests for presence, not for content, so an empty first plan also makes a second one a
      // fault.
      if (body.plan->has_value()) return named + " holds a second plan text for " + body.owner;
      *body.plan = fields.text(1);
      if (!fields.problem().empty()) return fields.problem();
    } else if (keyword == kRevision) {
      window = nullptr;
      if (body.revisions == nullptr) return named + " begins a revision inside " + body.owner;
      if (std::string problem = readRevision(reader, record, *body.revisions); !problem.empty())
        return problem;
    } else {
      return named + " is not a record of " + body.owner;
    }
  }
}

}  // namespace

AnnexRead readAnnex(RecordReader& reader) {
  AnnexRead read;
  // Empties what was read so far, so a caller never gets half an annex beside a problem. The
  // format is left alone, as it may have been set just before.
  const auto refused = [&read](std::string problem) {
    read.annex = {};
    read.revisions.clear();
    read.problem = std::move(problem);
    return std::move(read);
  };
  Record record;
  // The marker: a record that is none is a 31st record of a classic file.
  {
    const RecordReader::Result result = reader.next(record, kMostFields);
    // The keyword is checked before the number of fields, so an unrelated long record is reported
    // as a record too many and not as a faulty marker.
    if (result == RecordReader::Result::Fault || record.empty() || !record[0].quoted ||
        record[0].value != kAnnexMarker)
      return refused("it holds more than 30 records");
    if (result == RecordReader::Result::TooManyFields) return refused("record 31 holds more than 2 fields");
    Fields fields(record, reader.recordNumber());
    if (!fields.count(2)) return refused(fields.problem());
    const long long format = fields.number(1, 1, kMostNumber);
    if (!fields.problem().empty()) return refused(fields.problem());
    // Accepted formats run from kAnnexFormat to kProjectFormat. A higher one is also stored in the
    // result, so the caller can tell a newer format from a damaged file.
    if (format > kProjectFormat) {
      read.format = format;
      return refused("it was saved in project format " + std::to_string(format));
    }
    if (format < kAnnexFormat) return refused("record 31 names project format " + std::to_string(format));
  }
  const Body body{
      .annex = read.annex, .revisions = &read.revisions, .plan = nullptr, .end = kEnd, .owner = "the annex"};
  if (std::string problem = readBody(reader, body); !problem.empty()) return refused(std::move(problem));
  // Blank lines after the end record are no record: an editor may have added one.
  if (!reader.onlyBlankLinesLeft())
    return refused("record " + std::to_string(reader.recordNumber() + 1) + " follows the annex's end record");
  return read;
}

}  // namespace kormist
