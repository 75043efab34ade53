// The control windows of the manufacturing sessions (fpfitctl, fspctl, fappctl, fbndctl,
// FINSPCTL) share one shape: a label and a text box for the control method and
// instruction, a label and a text box for the recorded parameters and recording
// instruction, "OK" and "Cancel". Both text boxes start from fixed templates; OK hands
// the two texts to the session window and closes the control window.
//
// What differs from window to window is stated once in its constructor:
//   - the names of its controls (each window declares its own members and its table);
//   - Rules: whether OK refuses an untouched control template, whether Cancel closes the
//     window or only shows a message, whether activation puts the focus into the
//     control text;
//   - deliver(): what OK does on the session window (copy the texts, reveal a question).
//
// A window derived from ControlWindow:
//   class Fpfitctl : public ControlWindow {
//    public:
//     Fpfitctl(forms::App& app);            // table rows, then wire cmdok and Command2
//     forms::TextBox ctltxt{*this, "ctltxt"};
//     ...
//    protected:
//     forms::TextBox& controlText() override { return ctltxt; }
//     forms::TextBox& recordText() override { return rcdtxt; }
//     void deliver() override;              // copy into the session, reveal a question
//   };
// and wires its buttons in its constructor:
//   cmdok.onClick = [this] { cmdok_Click(); };
//   Command2.onClick = [this] { Command2_Click(); };
#pragma once

#include <string>

#include "app/session.h"
#include "forms/app.h"

namespace kormist {

class ControlWindow : public forms::Form {
 public:
  // The two templates, two lines each, every line ending in two blanks.
  static inline const std::string kControlTemplate = joinLines({
      "Control Method:  ",
      "Control Instruction:  ",
  });
  static inline const std::string kRecordTemplate = joinLines({
      "Recorded Parameters:  ",
      "Recording Instruction:  ",
  });
  // The captions of the labels beside the two text boxes. The runs of blanks make the
  // heading and the two items wrap onto lines of their own.
  static constexpr const char* kControlLabel =
      " Use the text box and define:              1- The control method                      2- The "
      "control instruction";
  static constexpr const char* kRecordLabel =
      " Use the text box and define:              1- The recorded parameters              2- The "
      "recording instruction ";
  // The refusal of OK used by the windows that insist on a control method.
  static constexpr const char* kMethodRequired =
      "Control Method must be defined. Otherwise click on the \"Cancel\" button.";

  struct Rules {
    // OK with the control text still exactly the control template shows this message and
    // keeps the window open. None: OK accepts the templates as they are.
    const char* untouchedRefusal = nullptr;
    // Cancel shows this message and keeps the window open (it then closes only by OK or
    // its title bar). None: Cancel closes the window without changing anything.
    const char* cancelRefusal = nullptr;
    // Each activation puts the keyboard focus into the control text.
    bool focusOnActivation = false;
  };

  // Templates into the two text boxes, then centre on the screen.
  void load() override;
  void activated() override;

  // OK: refuses an untouched template if the rules say so; otherwise deliver(), records
  // the confirmed texts for the project file, and destroys the window.
  void cmdok_Click();
  // Cancel: the refusal message, or destroy without changes.
  void Command2_Click();

 protected:
  ControlWindow(forms::App& app, const char* name, Rules rules);

  virtual forms::TextBox& controlText() = 0;
  virtual forms::TextBox& recordText() = 0;
  // Hands the accepted texts to the session window (read them from controlText() and
  // recordText()). The window is destroyed right after.
  virtual void deliver() = 0;

  // Row of one of the two bordered labels: pale blue, black, Times New Roman 10.5 pt bold,
  // word-wrapped.
  static forms::Decl labelRow(forms::Rect at, const char* caption, int tab);
  // Row of "OK" or "Cancel": Times New Roman 12 pt bold.
  static forms::Decl buttonRow(forms::Rect at, const char* caption, int tab);

 private:
  Rules rules_;
};

}  // namespace kormist
