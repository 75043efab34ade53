#include "windows.h"

#include "app/about2.h"
#include "app/procseln.h"
#include "app/qmain.h"
#include "app/sescomp.h"
#include "app/startup.h"
#include "design/fcorract.h"
#include "design/fqdvd.h"
#include "design/fvdmc.h"
#include "design/vdoput.h"
#include "forms/app.h"
#include "plan/fquplan.h"

namespace kormist {

void installWindows(forms::App& app) {
  // The shell.
  app.registerForm<Startup>();
  app.registerForm<MdiMain>();
  app.registerForm<Procseln>();
  app.registerForm<Sescomp>();
  app.registerForm<About2>();

  // Quality for Design.
  app.registerForm<Fqdvd>();
  app.registerForm<Vdoput>();
  app.registerForm<Fvdmc>();
  app.registerForm<Fcorract>();

  // Quality for Manufacturing.

  // The quality plan.
  app.registerForm<Fquplan>();
}

}  // namespace kormist
