// What the timings share: the program's windows on a desktop, started past the splash
// (its OK clicked at once), as a user who has just started KORMIST has them.
#pragma once

#include "app/startup.h"
#include "forms/app.h"
#include "windows.h"

namespace bench {

inline void startPastTheSplash(forms::App& app) {
  kormist::installWindows(app);
  app.start(kormist::kFirstWindow);
  app.userClick(app.form<kormist::Startup>().Command2);
}

}  // namespace bench
