/*
 * Ties the program's window classes to the window model and to two numbered tables of controls. A
 * table entry holds no pointer to a live control: it pairs a number with a window name and a
 * function that picks the control out of a given form, so the same static tables serve one App
 * after another. Control reaches a field by asking the App for the form by name and then applying
 * that function. The window list and the registration at the end name the same windows in the same
 * order.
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
#include "plan/fcheck.h"
#include "plan/fcompare.h"
#include "plan/fdocctl.h"
#include "plan/fquplan.h"

namespace kormist {

using forms::Control;
using forms::Form;

namespace {

// Declared without a body, so passing anything but a pointer to a data member stops the build.
template <class Member>
struct MemberOf;
// Splits a member pointer type into its parts: for &Fqdsr::safetytxt, Owner is Fqdsr, which lets
// the() find the window's name from the member alone.
template <class Window, class Kind>
struct MemberOf<Kind Window::*> {
  using Owner = Window;
};

// The control `Member` (&Window::control) of its window.
template <auto Member>
ControlOf the() {
  using Window = typename MemberOf<decltype(Member)>::Owner;
  // The lambda captures nothing, since Member is a template argument. The cast yields null when
  // the form is of another class, and the caller gets null instead of a bad member access.
  return {Window::kName, [](Form& form) -> Control* {
            auto* window = dynamic_cast<Window*>(&form);
            return window == nullptr ? nullptr : &(window->*Member);
          }};
}

}  // namespace

// Needs a non-const App because it goes through App::form, while find() works on a const one.
// Either returns null if there is no form or the form is of the wrong class.
Control* ControlOf::get(forms::App& app) const {
  Form* form = app.form(window);
  return form == nullptr ? nullptr : in(*form);
}

Control* ControlOf::find(const forms::App& app) const {
  Form* form = app.find(window);
  return form == nullptr ? nullptr : in(*form);
}

// The address decides, not the control's name: ctltxt exists in Consfn, Adhsfn and several others.
// Testing the window name first skips the lookup for controls of other windows.
bool ControlOf::is(const Control& control) const {
  return forms::sameName(control.form().name(), window) && in(control.form()) == &control;
}

const std::vector<ProjectRecord>& projectRecords() {
  static const std::vector<ProjectRecord> table = {
      {1, the<&Procseln::Check1>()},  {2, the<&Procseln::Check2>()},  {3, the<&Procseln::Check3>()},
      {4, the<&Procseln::Check4>()},  {5, the<&Procseln::Check5>()},  {6, the<&Fqdsr::performtxt>()},
      {7, the<&Fqdsr::mancondtxt>()}, {8, the<&Fqdsr::safetytxt>()},  {9, the<&Adhsfn::ctltxt>()},
      {10, the<&Adhsfn::namtxt>()},   {11, the<&Adhsfn::Text2>()},    {12, the<&Adhsfn::Text3>()},
      {13, the<&Adhsfn::Text4>()},    {14, the<&Adhsfn::Text5>()},    {15, the<&Adhsfn::Text6>()},
      {16, the<&Consfn::ctltxt>()},   {17, the<&Consfn::namtxt>()},   {18, the<&MatSfn::ctltxt>()},
      {19, the<&MatSfn::namtxt>()},   {20, the<&Fpfitctl::ctltxt>()}, {21, the<&Fpfitctl::rcdtxt>()},
      {22, the<&Fspctl::ctltxt>()},   {23, the<&Fspctl::rcdtxt>()},   {24, the<&Fappctl::ctltxt>()},
      {25, the<&Fappctl::rcdtxt>()},  {26, the<&Fqpcure::ctltxt>()},  {27, the<&Fqpcure::rcdtxt>()},
      {28, the<&Fbndctl::bondctl>()}, {29, the<&Fbndctl::bondrcd>()}, {30, the<&Fqpfinsp::finctl>()},
  };
  return table;
}

// Numbers here are separate from those of projectRecords(): Fqpcure::ctltxt is 18 here and 26
// there. Fields 5, 7 and 8 have no control but keep their rows, so number n stays at index n - 1;
// test for an empty entry before using it.
const std::vector<QualityField>& qualityFields() {
  static const std::vector<QualityField> table = {
      {1, the<&Procseln::Text1>()},
      {2, the<&Procseln::Text2>()},
      {3, the<&Procseln::Text3>()},
      {4, the<&Fqdssm::Text2>()},
      {5, std::nullopt},
      {6, the<&Fqdssm::Text3>()},
      {7, std::nullopt},
      {8, std::nullopt},
      {9, the<&Fqdssm::Text4>()},
      {10, the<&Fqpfit::pfitctl>()},
      {11, the<&Fqpfit::pfitrcd>()},
      {12, the<&Fqpst::surfctl>()},
      {13, the<&Fqpst::surfrcd>()},
      {14, the<&Fqpass::dispctl>()},
      {15, the<&Fqpass::disprcd>()},
      {16, the<&Fqpass1::bondctl>()},
      {17, the<&Fqpass1::bondrcd>()},
      {18, the<&Fqpcure::ctltxt>()},
      {19, the<&Fqpcure::rcdtxt>()},
      {20, the<&Fqpfinsp::finctl>()},
      {21, the<&Fqpfinsp::finrcd>()},
      {22, the<&Fqppuss::strctl>()},
      {23, the<&Fqppuss::servctl>()},
  };
  return table;
}

// Nothing ties this list to installWindows(), so a new window has to be added in both places.
const std::vector<const char*>& windowOrder() {
  static const std::vector<const char*> order = {
      Startup::kName,  MdiMain::kName,  Procseln::kName, Sescomp::kName, About2::kName,   Fqdsr::kName,
      Fqdssm::kName,   MatSfn::kName,   Consfn::kName,   Adhsfn::kName,  Fqddesin::kName, Fqdvd::kName,
      Vdoput::kName,   Fvdmc::kName,    Fcorract::kName, Fqpfit::kName,  Fpfitctl::kName, Fqpst::kName,
      Fspctl::kName,   Fqpass::kName,   Fappctl::kName,  Fqpass1::kName, Fbndctl::kName,  Fqpcure::kName,
      Fqpfinsp::kName, Finspctl::kName, Fqppuss::kName,  Fquplan::kName, Fdocctl::kName,  Fcheck::kName,
      Fcompare::kName,
  };
  return order;
}

void installWindows(forms::App& app) {
  // The shell.
  app.registerForm<Startup>();
  app.registerForm<MdiMain>();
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
  app.registerForm<Fdocctl>();
  app.registerForm<Fcheck>();
  app.registerForm<Fcompare>();
}

}  // namespace kormist
