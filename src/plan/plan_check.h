// Check Plan: what still stands between the project and a plan fit to issue. Each finding
// is one line naming the window concerned, and the window a double click on it opens.
#pragma once

#include <string>
#include <vector>

#include "forms/app.h"
#include "plan/fdocctl.h"

namespace kormist {

struct Finding {
  std::string window;  // the window that answers it, by its registered name
  std::string text;    // one line
};

// The findings of the project as its windows stand, with `values` as Document Control's,
// in this order: a stage chosen in Process Selection (and Assembly, which every plan has)
// whose session is not in Sessions Completed; a feedback detour to an earlier design
// session that was never resumed; a control or record text of the plan that still holds
// only its template; an empty Project Description text; no safety class; a Document
// Control field that the status needs and that is empty. Creates no window: a window
// that does not exist holds nothing to check beyond its session not being completed.
std::vector<Finding> checkPlan(const forms::App& app, const DocumentControl& values);

// Whether the text is a template left as it was: it holds a line, and each of its lines,
// without trailing blanks, is empty or one of the templates' headings ("Control
// Method:", "Recorded Parameters:", ...) with nothing typed after it.
bool holdsOnlyTemplate(const std::string& text);

// "No findings." or the findings one a line, CR LF between them.
std::string findingsText(const std::vector<Finding>& findings);

}  // namespace kormist
