// Rules every session shares: the Sessions Completed texts, the stage selection of
// Process Selection, and the feedback detour that sends the user back to an earlier
// session.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "forms/app.h"

namespace kormist {

// A multi-line text: the lines joined by CR LF, with no line break after the last. Every
// multi-line text of the program is written as the list of its lines, one a source line:
//   const std::string kIntroduction = joinLines({
//       "The first line,",
//       "the second.",
//   });
std::string joinLines(std::initializer_list<std::string_view> lines);
// The lines of a text, each without its line end (CR LF or LF); a text with no line break
// is one line, an empty text one empty line.
std::vector<std::string> splitLines(std::string_view text);

// The text without its leading and trailing blanks (spaces, tabs, line breaks).
std::string trimmed(std::string_view text);

// The manufacturing stages the user can remove in Process Selection.
enum class Stage { Prefitting, SurfacePreparation, Cure, FinalInspection, StorageAndService };

// True when the stage's check box in Process Selection is set.
bool stageSelected(forms::App& app, Stage stage);

// Appends CR LF and the session's name to the completed list.
void appendCompleted(forms::App& app, const std::string& session);
// Replaces the whole completed list (Specification Review starts it afresh).
void restartCompleted(forms::App& app, const std::string& session);
// The session to be completed next.
void setNextSession(forms::App& app, const std::string& session);

// Sends the user back to an earlier session: shows it, makes its "Resume" (Command1)
// visible and disables its "Continue" (Command2).
template <class Session>
void enterFeedback(forms::App& app, Session& earlier) {
  app.show(earlier);
  earlier.Command1.setVisible(true);
  earlier.Command2.setEnabled(false);
}

}  // namespace kormist
