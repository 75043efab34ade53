// A desktop with nobody at it, for the tests that drive the windows with no view: every
// message box is answered OK, input boxes and file dialogs are cancelled, a modal window
// returns at once, and the screen is 1280 x 1024 pixels. A test's own desk derives from
// it and answers only what the test looks at.
#pragma once

#include <optional>
#include <string>

#include "forms/platform.h"

struct QuietDesk : forms::Platform {
  forms::Answer message(const forms::MessageBox&) override { return forms::Answer::Ok; }
  std::optional<std::string> input(const forms::InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return std::nullopt; }
  void runModal(forms::Form&) override {}
  void processEvents(int) override {}
  forms::Size screenSize() const override { return {19200, 15360}; }
};
