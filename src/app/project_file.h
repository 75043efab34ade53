// The project file (".prj"): 30 records, the five stage values of Process Selection as
// bare digits, then 25 quoted texts of the specification and control windows. One table
// says which control each record comes from and goes to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/app.h"

namespace kormist {

struct ProjectRecord {
  int number;          // 1 to 30
  const char* window;  // the window's name
  const char* control; // the control whose Value (records 1 to 5) or Text it holds
};

inline constexpr int kProjectRecords = 30;
inline constexpr int kStageRecords = 5;

const std::vector<ProjectRecord>& projectRecords();

// The file's text (UTF-8; the writer turns it into the file's code page). A record whose
// window the program does not have is written as an empty text.
std::string composeProject(forms::App& app);

struct ProjectValues {
  std::vector<std::string> values;  // one per record, in order
};

struct ProjectCheck {
  std::optional<ProjectValues> project;
  std::string problem;  // why the text is not a project file
};

// Reads and checks a whole project text without touching any window.
ProjectCheck readProject(std::string_view text);

// Writes the values into their controls, in record order. A stage box that changes runs
// its click handling.
void applyProject(forms::App& app, const ProjectValues& project);

}  // namespace kormist
