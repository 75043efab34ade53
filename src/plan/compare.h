// Comparing the project with one of its revisions or with another project file: the
// differences as rows of Stage, Item, This project, Other. Each value is compared once,
// under the first of these that names it: the stages chosen in Process Selection, the
// Project Description texts, Document Control's values (not the Revision label, which
// always differs), every other text the user types into a window (Item: "window.control",
// Stage: the window's caption; the 30 records' texts whether their window is open or
// not), the current answer of each question of the decision record, Sessions Completed,
// and the plan's text line by line where both sides hold one. What a window shows of
// itself (an introduction, the question it asks now) follows from the answers and is not
// compared. Neither side is composed or restored into the program's windows: each is set
// up on windows of its own.
#pragma once

#include <string>
#include <vector>

#include "forms/app.h"
#include "io/project_annex.h"

namespace kormist {

struct Difference {
  std::string stage;
  std::string item;
  std::string mine;   // this project's value; empty where it has none
  std::string other;  // the other side's
  bool operator==(const Difference&) const = default;
};

// The differences between the two, in the order above. `kinds` is the program whose
// windows the contents name: each side is restored on windows of the same kinds.
std::vector<Difference> compareProjects(const forms::App& kinds, const ProjectContents& mine,
                                        const ProjectContents& other);

// The plan's text as a side holds it: the revision's frozen text, else the text the
// plan window kept because the user edited it; nothing when it holds none.
std::optional<std::string> heldPlanText(const ProjectContents& contents);

// Lines of the two texts that differ, each as (line in this one, line in the other, from
// 1; 0 where the line is not on that side): a line changed in place has both; one added
// only the first; one removed only the second. The lines common to both are matched so
// that as few as possible differ.
struct LineChange {
  size_t mine = 0;
  size_t other = 0;
};
std::vector<LineChange> changedLines(const std::vector<std::string>& mine,
                                     const std::vector<std::string>& other);

}  // namespace kormist
