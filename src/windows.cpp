#include "windows.h"

#include "app/about2.h"
#include "app/procseln.h"
#include "app/qmain.h"
#include "app/sescomp.h"
#include "app/startup.h"
#include "forms/app.h"

namespace kormist {

void installWindows(forms::App& app) {
  // The shell.
  app.registerForm<Startup>();
  app.registerForm<MdiMain>();
  app.registerForm<Procseln>();
  app.registerForm<Sescomp>();
  app.registerForm<About2>();

  // Quality for Design.

  // Quality for Manufacturing.

  // The quality plan.
}

}  // namespace kormist
