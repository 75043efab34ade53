// Every window of the program, registered by name so that any window can show or read
// any other, and the window the program starts with; and the tables that tie the
// program's files to the windows' controls, written with the controls themselves
// (member pointers), so that the compiler checks every window and control they name.
#pragma once

#include <optional>
#include <vector>

#include "io/project_file.h"
#include "io/quality_data.h"

namespace forms {
class App;
class Control;
class Form;
}  // namespace forms

namespace kormist {

inline constexpr const char* kFirstWindow = "startup";

void installWindows(forms::App& app);

// The names of every window the program has, in the order of the window table
// (docs/windows.md): the order the project file lists them in.
const std::vector<const char*>& windowOrder();

// One control of one of the program's windows.
struct ControlOf {
  const char* window;                   // the window's name
  forms::Control* (*in)(forms::Form&);  // the control in that window (nullptr: another kind of window)

  // The control; its window is created hidden if it does not exist yet. Nullptr where
  // the program has no such window.
  forms::Control* get(forms::App& app) const;
  // The control if its window exists; never creates the window.
  forms::Control* find(const forms::App& app) const;
  // Whether this is the control.
  bool is(const forms::Control& control) const;
};

// The project file's records, in order: records 1 to 5 hold the Value of Process
// Selection's stage boxes, the others a control's Text.
struct ProjectRecord {
  int number;  // 1 to 30
  ControlOf control;
};
const std::vector<ProjectRecord>& projectRecords();

// Where each field of the quality data file comes from; fields 5, 7 and 8 come from
// nowhere and are always empty.
struct QualityField {
  int number;  // 1 to 23
  std::optional<ControlOf> source;
};
const std::vector<QualityField>& qualityFields();

}  // namespace kormist
