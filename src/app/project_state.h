// The whole state of the program's windows as the project file's annex holds it
// (io/project_annex.h): taken from the windows for a save, and given back to them when a
// project is opened, without their own handlers (no load, no click, no activation, no
// box). The 30 classic records carry their own values; the annex holds the rest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/decision_record.h"
#include "forms/app.h"
#include "io/project_annex.h"

namespace kormist {

// The annex of the windows as they stand: every window that exists, in the window
// table's order, whether it is shown, each control property (Caption, Text, Value,
// Visible, Enabled) that differs from the control as declared, except the values the 30
// records hold, the menu items that are checked or greyed (hidden items follow the
// recent projects, not the project), and what a window keeps beyond its controls; the
// texts kept from closed windows whose window exists again (the others are in their
// records), and the decisions. Creates no window.
ProjectAnnex captureAnnex(const forms::App& app, const std::map<int, std::string>& kept,
                          const DecisionRecord& record);

// Every window but the main window goes; the main window's menu items are enabled and
// unchecked, as a new one's (its hidden items, the unused recent projects, stay as they
// are).
void clearWindows(forms::App& app);

// Makes and sets the windows as the records and the annex hold them, on windows cleared
// by clearWindows: each window of the annex made without its load, its controls as
// declared with the annex's properties and the records' values, its menu items and its
// own state; the texts of records whose window does not exist go into `kept`, with the
// annex's kept texts; then the windows shown as they were, with no activation handler.
// Empty once done, else what is wrong, with its record number: the windows are then in
// between, so a file is tried out first (rehearseRestore).
std::string restoreWindows(forms::App& app, const std::vector<std::string>& values, const ProjectAnnex& annex,
                           std::map<int, std::string>& kept);

// Tries restoreWindows out on windows of its own, of the same kinds as app's, so that a
// file that cannot be restored is refused before any real window changes.
std::string rehearseRestore(const forms::App& app, const std::vector<std::string>& values,
                            const ProjectAnnex& annex);

// Decisions as the annex writes them and as the record keeps them.
DecisionTexts textsOf(const Decision& decision);
Decision decisionOf(const DecisionTexts& texts);

}  // namespace kormist
