// The project file's annex: after the 30 classic records, a marker record that names the
// annex and the project format, then records that hold what the 30 records do not: every
// window that exists and whether it is shown, the control properties and menu items that
// differ from the window as declared, what a window keeps beyond its controls, the texts
// kept from closed windows, and the decision record; an end record closes it. Readers of
// the classic format read 30 records and stop. docs/project-file.md describes every record.
//
// This is the codec only (records <-> ProjectAnnex): which windows and controls the names
// stand for is the window model's, which checks them before anything is restored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kormist {

// Format 1 is the classic file of 30 records; format 2 adds the annex; format 3 adds the
// issued revisions to it. A file is written in the lowest format that holds it, so that a
// project with no revision opens in a KORMIST of format 2 too.
inline constexpr int kAnnexFormat = 2;
inline constexpr int kRevisionsFormat = 3;
inline constexpr int kProjectFormat = kRevisionsFormat;  // the newest this program reads
inline constexpr const char* kAnnexMarker = "KORMIST project annex";

// One property of one control that differs from the control as its window declares it.
struct ControlProperty {
  enum class Kind { Caption, Text, Value, Visible, Enabled };
  std::string control;  // its name: "Check1", "Option1(3)"
  Kind kind = Kind::Text;
  std::string text;  // Caption and Text
  int number = 0;    // Value; Visible and Enabled as 0 or 1
  int record = 0;    // the record it was read from (0: not read from a file)
  bool operator==(const ControlProperty& o) const {
    return control == o.control && kind == o.kind && text == o.text && number == o.number;
  }
};

// A menu item whose check mark or greyed state differs from a new window's (unchecked,
// enabled).
struct MenuItemState {
  std::string item;
  bool checked = false;
  bool enabled = true;
  int record = 0;
  bool operator==(const MenuItemState& o) const {
    return item == o.item && checked == o.checked && enabled == o.enabled;
  }
};

// A named text that a window keeps beyond its controls.
struct WindowDatum {
  std::string name;
  std::string value;
  int record = 0;
  bool operator==(const WindowDatum& o) const { return name == o.name && value == o.value; }
};

struct WindowState {
  std::string name;
  bool shown = false;
  std::vector<ControlProperty> properties;
  std::vector<MenuItemState> menu;
  std::vector<WindowDatum> own;
  int record = 0;
  bool operator==(const WindowState& o) const {
    return name == o.name && shown == o.shown && properties == o.properties && menu == o.menu && own == o.own;
  }
};

// A decision's seven texts, in the order the record keeps them: window, subject, stage,
// question, answer, advice, answered.
using DecisionTexts = std::array<std::string, 7>;

struct ProjectAnnex {
  std::vector<WindowState> windows;               // in the window table's order
  std::vector<std::pair<int, std::string>> kept;  // classic record number, text; ascending
  std::vector<DecisionTexts> decisions;           // in the order they were made
  bool operator==(const ProjectAnnex&) const = default;
};

// Everything a project holds, as its file keeps it: the values of the 30 records, the
// annex, and, in an issued revision only, the plan window's text as it stood then (the
// live project's plan text is the plan window's own state in the annex).
struct ProjectContents {
  std::vector<std::string> values;  // one per record; empty where not read
  ProjectAnnex annex;
  std::optional<std::string> plan;
  bool operator==(const ProjectContents&) const = default;
};

// An issued revision: a frozen copy of the project as it stood when it was issued, with
// its label, the day it was issued, the note on what changed, and who had prepared and
// approved it then. A revision holds no revisions; nothing edits one.
struct ProjectRevision {
  std::string label;  // "A", "B", ... "Z", "AA"
  std::string date;   // YYYY-MM-DD
  std::string note;
  std::string prepared;
  std::string approved;
  ProjectContents contents;
  int record = 0;  // the record it begins at (0: not read from a file)
  bool operator==(const ProjectRevision& o) const {
    return label == o.label && date == o.date && note == o.note && prepared == o.prepared &&
           approved == o.approved && contents == o.contents;
  }
};

// Every text the annex and the revisions will write, for choosing the file's coding over
// all of them.
std::vector<std::string_view> annexTexts(const ProjectAnnex& annex,
                                         const std::vector<ProjectRevision>& revisions);

class FileText;
// Appends the annex's records, the marker first, then the revisions, oldest first, and
// the end record last.
void addAnnex(FileText& file, const ProjectAnnex& annex, const std::vector<ProjectRevision>& revisions);

class RecordReader;
struct AnnexRead {
  ProjectAnnex annex;
  std::vector<ProjectRevision> revisions;
  std::string problem;   // why the records are no annex; empty when they are one
  long long format = 0;  // the format the marker names, once it names a newer one than ours
};
// Reads the annex from the record after record 30, its marker, up to its end record and
// any blank lines after it, with the revisions it holds. A record there that is no marker
// makes a file of more than 30 records; a marker of a newer format is reported by its
// format, and nothing after it is read.
AnnexRead readAnnex(RecordReader& reader);

}  // namespace kormist
