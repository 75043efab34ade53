/*
 * Keeps the plan's document control values in the controls of one modal window and turns them into
 * text for the plan's exports. values() gathers the controls into a DocumentControl, and the free
 * functions work on that copy. open() takes a snapshot before the window shows; OK drops it once
 * its checks pass, and Cancel puts it back. Code outside the window reads the values through
 * documentControlOf().
 */
#include "plan/fdocctl.h"

#include "plan/plan_check.h"

namespace kormist {

using namespace forms;

std::string DocumentControl::safetyClassName() const {
  return safetyClass >= 1 && safetyClass <= 4 ? "S" + std::to_string(safetyClass) : std::string();
}

std::string safetyClassMeaning(int safetyClass) {
  static const char* const kMeanings[] = {
      "a failure of the joint puts life in danger",
      "a failure may endanger life or greatly harm the environment",
      "injury or harm unlikely; at most a loss of function or comfort",
      "no injury or harm; at most a loss of function or comfort",
  };
  // Classes count from 1 and the table from 0, so class 2 reads entry 1; a number outside 1 to 4
  // gives an empty text instead of a read outside the table.
  return safetyClass >= 1 && safetyClass <= 4 ? kMeanings[safetyClass - 1] : "";
}

std::vector<std::pair<std::string, std::string>> documentControlRows(const DocumentControl& v) {
  const std::string safety =
      v.safetyClass == 0 ? std::string() : v.safetyClassName() + ": " + safetyClassMeaning(v.safetyClass);
  return {{"Revision", v.revision},
          {"Status", v.status()},
          {"Date of issue", v.issued},
          {"Prepared by", v.prepared},
          {"Reviewed by", v.reviewed},
          {"Approved by", v.approver},
          {"Approval date", v.approvalDate},
          {"Safety class", safety},
          {"Reason for the safety class", v.reason},
          {"Bonding coordinator", v.coordinator}};
}

std::string planTitleBlock(const std::vector<std::pair<std::string, std::string>>& description,
                           const DocumentControl& v) {
  std::vector<std::pair<std::string, std::string>> rows = description;
  for (auto& row : documentControlRows(v)) {
    // The date joins the approver's row: name X and date D give "X, on D", and a date without a
    // name gives "on D". Rows are recognised by label, so these two must match
    // documentControlRows().
    if (row.first == "Approval date") continue;
    if (row.first == "Approved by" && !v.approvalDate.empty())
      row.second += (row.second.empty() ? "" : ", ") + std::string("on ") + v.approvalDate;
    rows.push_back(std::move(row));
  }
  std::string out = "QUALITY PLAN\r\n\r\n";
  for (const auto& [label, text] : rows) {
    out += label + ":";
    std::string line;
    bool first = true;
    // Ends one line of the text. A '\r' before the '\n' is dropped, so both kinds of line end come
    // out alike: "a\r\nb" under the label L gives "L: a", then "b" on a line of its own, indented
    // by four spaces.
    const auto flush = [&] {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out += (first ? " " : "\r\n    ") + line;
      first = false;
      line.clear();
    };
    for (const char c : text) {
      if (c == '\n')
        flush();
      else
        line += c;
    }
    // The last line has no '\n' to end it, and an empty text still needs its one empty line after
    // the label.
    flush();
    out += "\r\n";
  }
  return out + "\r\n";
}

std::string planExportName(const std::string& checklistNumber, const DocumentControl& v) {
  std::string name = checklistNumber;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(name.begin());
  if (name.empty()) name = "Quality Plan";
  name += " rev " + v.revision;
  // Runs over the whole name, so the revision is covered too: the number " QP/1 " with revision B
  // gives "QP-1 rev B".
  for (char& c : name)
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos || c == '\r' || c == '\n') c = '-';
  return name;
}

bool isIsoDate(const std::string& text) {
  // The program's clock reads dates in the same way, with the time after them.
  return forms::parseLocalTime(text + " 00:00").has_value();
}

Fdocctl::Fdocctl(App& application) : Form(application, kName, FormKind::TopLevel) {
  declare({.caption = "Document Control", .at = {0, 0, 9015, 6885}, .fixedBorder = true});

  const auto label = [](Rect at, const char* caption) { return Decl{.at = at, .caption = caption}; };
  const auto text = [](Rect at, int tab) {
    return Decl{.at = at, .fore = colour::black, .back = colour::white, .tab = tab};
  };
  constexpr int kLabelLeft = 120, kLabelWidth = 2400, kBoxLeft = 2640, kBoxWidth = 4680, kRow = 420;
  const auto row = [&](Label& l, TextBox& box, int line, const char* caption, int tab) {
    const int top = 120 + line * kRow;
    l.declare(label({kLabelLeft, top + 45, kLabelWidth, 255}, caption));
    box.declare(text({kBoxLeft, top, kBoxWidth, 315}, tab));
  };
  row(revlbl, revtxt, 0, "Revision:", 0);
  // Declared again after row() so that typing is discarded: the label moves through setRevision()
  // and putBack(). The "A" here and the Draft chosen below equal the defaults of DocumentControl,
  // which stand for this window until it exists.
  revtxt.declare({.at = {kBoxLeft, 120, kBoxWidth, 315},
                  .text = "A",
                  .fore = colour::black,
                  .back = colour::paleGrey,
                  .discardsTyping = true,
                  .tab = 0});
  row(issuelbl, issuetxt, 1, "Date of &issue (YYYY-MM-DD):", 1);
  row(preplbl, preptxt, 2, "&Prepared by:", 2);
  row(revwlbl, revwtxt, 3, "Re&viewed by:", 3);
  row(apprlbl, apprtxt, 4, "&Approved by:", 4);
  row(apprdlbl, apprdtxt, 5, "Approval &date (YYYY-MM-DD):", 5);
  row(coordlbl, coordtxt, 6, "Bonding &coordinator:", 6);

  statusfra.declare({.at = {120, 3120, 2400, 1335}, .caption = "Status"});
  draftopt.declare(
      {.in = &statusfra, .at = {180, 360, 2100, 315}, .caption = "Dra&ft", .value = 1, .tab = 7});
  apprvopt.declare({.in = &statusfra, .at = {180, 780, 2100, 315}, .caption = "Appr&oved", .tab = 8});

  classfra.declare({.at = {2640, 3120, 6255, 1815}, .caption = "Safety class"});
  OptionButton* classes[] = {&s1opt, &s2opt, &s3opt, &s4opt};
  for (int i = 0; i < 4; ++i) {
    const std::string caption = "S&" + std::to_string(i + 1) + ": " + safetyClassMeaning(i + 1);
    classes[i]->declare(
        {.in = &classfra, .at = {180, 300 + i * 360, 5955, 315}, .caption = caption, .tab = 9 + i});
  }

  reasonlbl.declare(label({120, 5055, 6000, 255}, "&Reason for the safety class:"));
  reasontxt.declare({.at = {120, 5340, 8775, 1335},
                     .fore = colour::black,
                     .back = colour::white,
                     .multiLine = true,
                     .vScroll = true,
                     .tab = 13});

  cmdok.declare({.at = {7560, 120, 1335, 375}, .caption = "OK", .isDefault = true, .tab = 14});
  cmdcancel.declare({.at = {7560, 600, 1335, 375}, .caption = "Cancel", .isCancel = true, .tab = 15});

  cmdok.onClick = [this] { cmdok_Click(); };
  cmdcancel.onClick = [this] { cmdcancel_Click(); };
}

void Fdocctl::load() { centreOnScreen(); }

void Fdocctl::activated() { issuetxt.setFocus(); }

void Fdocctl::open() {
  held_ = hold();
  app().showModal(*this);
}

// Values are matched to controls by position alone, so the two lists here and those in putBack()
// must keep the same order. A new control goes into both, and the array in Held must grow with
// them.
Fdocctl::Held Fdocctl::hold() const {
  Held held;
  const TextBox* boxes[] = {&revtxt,  &issuetxt, &preptxt,  &revwtxt,
                            &apprtxt, &apprdtxt, &coordtxt, &reasontxt};
  for (size_t i = 0; i < std::size(boxes); ++i) held.texts[i] = boxes[i]->text();
  const OptionButton* options[] = {&draftopt, &apprvopt, &s1opt, &s2opt, &s3opt, &s4opt};
  for (size_t i = 0; i < std::size(options); ++i) held.options[i] = options[i]->value();
  return held;
}

void Fdocctl::putBack(const Held& held) {
  TextBox* boxes[] = {&revtxt, &issuetxt, &preptxt, &revwtxt, &apprtxt, &apprdtxt, &coordtxt, &reasontxt};
  for (size_t i = 0; i < std::size(boxes); ++i) boxes[i]->setText(held.texts[i]);
  OptionButton* options[] = {&draftopt, &apprvopt, &s1opt, &s2opt, &s3opt, &s4opt};
  for (size_t i = 0; i < std::size(options); ++i) options[i]->restoreValue(held.options[i]);
}

DocumentControl Fdocctl::values() const {
  DocumentControl v;
  v.revision = revtxt.text();
  v.issued = issuetxt.text();
  v.prepared = preptxt.text();
  v.reviewed = revwtxt.text();
  v.approver = apprtxt.text();
  v.approvalDate = apprdtxt.text();
  v.coordinator = coordtxt.text();
  v.reason = reasontxt.text();
  v.approved = apprvopt.checked();
  const OptionButton* classes[] = {&s1opt, &s2opt, &s3opt, &s4opt};
  for (int i = 0; i < 4; ++i)
    if (classes[i]->checked()) v.safetyClass = i + 1;
  return v;
}

// values() reads the status from apprvopt alone, so going back to Draft relies on the two options
// of the frame excluding each other.
void Fdocctl::setRevision(const std::string& label, bool approved) {
  revtxt.setText(label);
  (approved ? apprvopt : draftopt).setValue(1);
}

// Empty dates pass the first check, so a draft may leave both out. An approved plan with an
// approver but no approval date gets through the loop and is stopped by the second check.
std::string Fdocctl::refusal(const DocumentControl& v) {
  const std::pair<const char*, const std::string*> dates[] = {{"Date of issue", &v.issued},
                                                              {"Approval date", &v.approvalDate}};
  for (const auto& [label, date] : dates)
    if (!date->empty() && !isIsoDate(*date))
      return std::string(label) + " must be a real date written YYYY-MM-DD.";
  if (v.approved && (v.approver.empty() || v.approvalDate.empty()))
    return "An approved plan needs the name of the approver and the date of approval.";
  return {};
}

void Fdocctl::cmdok_Click() {
  const DocumentControl v = values();
  // Returning here leaves held_ in place and the window open, so Cancel can still undo the edits
  // after a refusal; answering No to the question below does the same.
  if (const std::string why = refusal(v); !why.empty()) {
    app().message({.text = why, .title = "Document Control", .icon = Icon::Warning});
    return;
  }
  if (v.approved) {
    // Findings do not stop approval, they only call for a confirmation; a draft is accepted
    // without running the check.
    const size_t open = checkPlan(app(), v).size();
    if (open > 0 && !app().ask("Document Control", "The plan has " + std::to_string(open) +
                                                       (open == 1 ? " open finding" : " open findings") +
                                                       ". Approve it anyway?"))
      return;
  }
  held_.reset();
  app().hide(*this);
}

void Fdocctl::cmdcancel_Click() {
  // held_ is empty unless open() showed the window; then there is nothing to put back and the
  // controls stay as they are.
  if (held_) putBack(*held_);
  held_.reset();
  app().hide(*this);
}

void Fdocctl::closedByUser() { cmdcancel_Click(); }

DocumentControl documentControlOf(const App& app) {
  const Form* form = app.find(Fdocctl::kName);
  // A cast of null gives null, so a window that does not exist ends in the defaults. An existing
  // one is read from its live controls, which while it is open include edits not yet confirmed by
  // OK.
  const auto* window = dynamic_cast<const Fdocctl*>(form);
  return window == nullptr ? DocumentControl{} : window->values();
}

}  // namespace kormist
