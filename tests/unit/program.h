// The program as a user finds it once the splash's OK is pressed, on a desk of the test's
// own: every window installed, the splash shown and its OK clicked, so that the main
// window stands with Process Selection and Sessions Completed.
#pragma once

#include "app/qmain.h"
#include "app/startup.h"
#include "forms/app.h"
#include "windows.h"

template <class Desk>
struct PastTheSplash {
  Desk desk;
  forms::App app{desk};
  PastTheSplash() {
    kormist::installWindows(app);
    app.start(kormist::kFirstWindow);
    app.userClick(app.form<kormist::Startup>().Command2);
  }
  kormist::MdiMain& main() { return app.form<kormist::MdiMain>(); }
};
