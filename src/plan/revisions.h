// Revisions of the plan: Issue Revision freezes the project as it stands into its file,
// under the Revision label of Document Control, and moves the label on; every export of
// the plan and the decision record's HTML end with the history of the revisions issued.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/project.h"
#include "forms/app.h"
#include "io/record_export.h"

namespace kormist {

// The label after this one: "A" to "Z", then "AA", "AB", ... "AZ", "BA", ... "ZZ", "AAA".
// Empty when the label is not made of the letters A to Z alone.
std::string nextRevisionLabel(const std::string& label);

// The history's columns and one row per revision, oldest first: Rev, Date, Change,
// Prepared by, Approved by.
using HistoryRow = std::array<std::string, 5>;
const HistoryRow& historyHeadings();
std::vector<HistoryRow> revisionHistory(const std::vector<ProjectRevision>& revisions);

// The history as the plan's text exports end with it: "REVISION HISTORY", then the
// headings and a line per revision in columns of blanks (the plan's font is of fixed
// pitch), a change note's line breaks as blanks; "No revision has been issued." while
// there is none.
std::string revisionHistoryBlock(const std::vector<ProjectRevision>& revisions);
// The history as the decision record's HTML ends with it: a table under "Revision
// history", or "No revision has been issued.".
HtmlTable revisionHistoryTable(const std::vector<ProjectRevision>& revisions);

// The project as it stands, as a revision freezes it and a comparison reads it: what Save
// Project writes, and the plan window's text where the window exists.
ProjectContents liveContents(forms::App& app, Project& project);

// Issues the revision under Document Control's label: a complete copy of the project as
// it stands (the plan window's text with it, where the window exists), dated today by the
// program's clock and with the change note; then the label moves on and the status goes
// back to Draft, and the project is saved to `path` with the revision in it. Empty once
// done, else the warning to show; then nothing has changed (the label and status are as
// they were, and the revision is not in the project).
std::string issueRevision(forms::App& app, Project& project, const std::string& note,
                          const std::string& path);

}  // namespace kormist
