/*
 * Hands the window classes of the app, design, manufacturing and plan folders to a forms::App as
 * template arguments of registerForm, which needs each class's header here, so code that only
 * installs the windows can include windows.h alone.
 */
#include "windows.h"

#include "app/about2.h"
#include "app/procseln.h"
#include "app/qmain.h"
#include "app/sescomp.h"
#include "app/startup.h"
#include "design/adhsfn.h"
#include "design/consfn.h"
#include "design/fcorract.h"
#include "design/fqddesin.h"
#include "design/fqdsr.h"
#include "design/fqdssm.h"
#include "design/fqdvd.h"
#include "design/fvdmc.h"
#include "design/matsfn.h"
#include "design/vdoput.h"
#include "forms/app.h"
#include "manufacturing/fappctl.h"
#include "manufacturing/fbndctl.h"
#include "manufacturing/finspctl.h"
#include "manufacturing/fpfitctl.h"
#include "manufacturing/fqpass.h"
#include "manufacturing/fqpass1.h"
#include "manufacturing/fqpcure.h"
#include "manufacturing/fqpfinsp.h"
#include "manufacturing/fqpfit.h"
#include "manufacturing/fqppuss.h"
#include "manufacturing/fqpst.h"
#include "manufacturing/fspctl.h"
#include "plan/fquplan.h"

namespace kormist {

// Runs before App::start, which is given only a window's name (kFirstWindow); the document tests
// repeat this pair for every new App. The signature also fits scenario::Runner::Installer.
void installWindows(forms::App& app) {
  // The shell.
  app.registerForm<Startup>();
  app.registerForm<MdiMain>();
  // The document tests look this window up as "PROCSELN" and static_cast the result to Procseln,
  // unchecked, so registering another class under that name would break them without a compile
  // error.
  app.registerForm<Procseln>();
  app.registerForm<Sescomp>();
  app.registerForm<About2>();

  // Quality for Design.
  app.registerForm<Fqdsr>();
  app.registerForm<Fqdssm>();
  app.registerForm<MatSfn>();
  app.registerForm<Consfn>();
  app.registerForm<Adhsfn>();
  app.registerForm<Fqddesin>();
  app.registerForm<Fqdvd>();
  app.registerForm<Vdoput>();
  app.registerForm<Fvdmc>();
  app.registerForm<Fcorract>();

  // Quality for Manufacturing.
  app.registerForm<Fqpfit>();
  app.registerForm<Fpfitctl>();
  app.registerForm<Fqpst>();
  app.registerForm<Fspctl>();
  app.registerForm<Fqpass>();
  app.registerForm<Fappctl>();
  app.registerForm<Fqpass1>();
  app.registerForm<Fbndctl>();
  app.registerForm<Fqpcure>();
  app.registerForm<Fqpfinsp>();
  app.registerForm<Finspctl>();
  app.registerForm<Fqppuss>();

  // The quality plan.
  app.registerForm<Fquplan>();
}

}  // namespace kormist
