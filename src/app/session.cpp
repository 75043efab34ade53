#include "app/session.h"

#include "app/procseln.h"
#include "app/sescomp.h"

namespace kormist {

std::string joinLines(std::span<const char* const> lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  return out;
}

std::string joinLines(std::initializer_list<const char*> lines) {
  return joinLines(std::span<const char* const>(lines.begin(), lines.size()));
}

bool stageSelected(forms::App& app, Stage stage) {
  auto& selection = app.form<Procseln>();
  return selection.stageBox(stage).value() == 1;
}

void appendCompleted(forms::App& app, const std::string& session) {
  auto& list = app.form<Sescomp>().Text2;
  list.setText(list.text() + "\r\n" + session);
}

void restartCompleted(forms::App& app, const std::string& session) {
  app.form<Sescomp>().Text2.setText(session);
}

void setNextSession(forms::App& app, const std::string& session) {
  app.form<Sescomp>().Text3.setText(session);
}

}  // namespace kormist
