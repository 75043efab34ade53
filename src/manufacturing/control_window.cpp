/*
 * Runs the shared life of a control window: load() fills in the templates, OK hands the texts over
 * and destroys the window, and Cancel either destroys it or only shows a message. The derived
 * class supplies the text boxes and deliver(), while Rules selects the variations.
 */
#include "manufacturing/control_window.h"

#include "app/session.h"

namespace kormist {

using namespace forms;

ControlWindow::ControlWindow(App& application, const char* name, Rules rules)
    : Form(application, name, FormKind::TopLevel), rules_(rules) {}

void ControlWindow::load() {
  controlText().setText(kControlTemplate);
  recordText().setText(kRecordTemplate);
  centreOnScreen();
}

void ControlWindow::activated() {
  if (rules_.focusOnActivation) controlText().setFocus();
}

void ControlWindow::cmdok_Click() {
  // The comparison is exact, so even one added blank counts as an edit and lets OK through.
  if (rules_.untouchedRefusal != nullptr && controlText().text() == kControlTemplate) {
    app().info(rules_.untouchedRefusal);
    return;
  }
  // The texts must be delivered and confirmed while the window still exists, so destroy comes
  // last.
  deliver();
  // What OK accepted is what Save Project writes while the window is closed.
  app().confirmTexts(*this);
  app().destroy(*this);
}

void ControlWindow::Command2_Click() {
  if (rules_.cancelRefusal != nullptr) {
    app().info(rules_.cancelRefusal);
    return;
  }
  app().destroy(*this);
}

Decl ControlWindow::labelRow(Rect at, const char* caption, int tab) {
  return Decl{.at = at,
              .caption = caption,
              .fore = colour::black,
              .back = colour::questionBlue,
              .font = timesNewRoman(10.5),
              .border = true,
              .wordWrap = true,
              .tab = tab};
}

Decl ControlWindow::buttonRow(Rect at, const char* caption, int tab) {
  return Decl{.at = at, .caption = caption, .font = timesNewRoman(12), .tab = tab};
}

}  // namespace kormist
