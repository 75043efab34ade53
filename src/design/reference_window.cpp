#include "design/reference_window.h"

namespace kormist {

using namespace forms;

ReferenceWindow::ReferenceWindow(App& application, const char* name, const std::string& text)
    : Form(application, name, FormKind::TopLevel), text_(text) {
  Command1.onClick = [this] { Command1_Click(); };
}

Decl ReferenceWindow::textRow(Rect at) const {
  return {.at = at,
          .fore = colour::black,
          .back = colour::paleGrey,
          .font = timesNewRoman(10.5),
          .multiLine = true,
          .vScroll = true,
          .discardsTyping = true,
          .tab = 0,
          .accessibleName = look().caption};
}

Decl ReferenceWindow::closeRow(Rect at) { return {.at = at, .caption = "Close", .isCancel = true, .tab = 1}; }

void ReferenceWindow::load() {
  Text1.setText(text_);
  centreOnScreen();
}

// "Close" (or Esc): the window goes with its scroll position; the menu item that opened
// it then returns.
void ReferenceWindow::Command1_Click() { app().destroy(*this); }

}  // namespace kormist
