// A desktop with nobody at it, for the tests that drive the windows with no view: every
// message box is answered OK, input boxes and file dialogs are cancelled, a modal window
// returns at once, and the screen is 1280 x 1024 pixels. A test's own desk derives from
// it and answers only what the test looks at.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "forms/platform.h"

struct QuietDesk : forms::Platform {
  forms::Answer message(const forms::MessageBox&) override { return forms::Answer::Ok; }
  std::optional<std::string> input(const forms::InputBox&) override { return std::nullopt; }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return std::nullopt; }
  void runModal(forms::Form&) override {}
  void processEvents(int) override {}
  forms::Size screenSize() const override { return {19200, 15360}; }
};

// A desk for the tests of the file commands: its file dialogs hand out the paths queued
// for them (and are cancelled once none is left), its message boxes are kept and answered
// OK (so an "already exists" question is answered overwrite), and the question whether to
// save changes first is answered No and not kept.
struct QueuedPathsDesk : QuietDesk {
  std::deque<std::string> paths;
  std::vector<forms::MessageBox> shown;

  forms::Answer message(const forms::MessageBox& box) override {
    if (box.buttons == forms::Buttons::YesNoCancel) return forms::Answer::No;
    shown.push_back(box);
    return forms::Answer::Ok;
  }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override {
    if (paths.empty()) return std::nullopt;
    std::string path = paths.front();
    paths.pop_front();
    return path;
  }

  std::vector<forms::MessageBox> warnings() const {
    std::vector<forms::MessageBox> found;
    for (const forms::MessageBox& box : shown)
      if (box.icon == forms::Icon::Warning) found.push_back(box);
    return found;
  }
};
