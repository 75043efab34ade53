// The order of the manufacturing sessions: each completion names the next session in
// Sessions Completed and opens that session's window. The shell names the windows it
// opens by their registered names, which no compiler checks, so every step is driven
// here and the window it opens is looked at by class.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../quiet_desk.h"
#include "app/sescomp.h"
#include "app/session.h"
#include "app/session_kit.h"
#include "forms/app.h"
#include "manufacturing/fqpass.h"
#include "manufacturing/fqpcure.h"
#include "manufacturing/fqpfinsp.h"
#include "manufacturing/fqpfit.h"
#include "manufacturing/fqppuss.h"
#include "manufacturing/fqpst.h"
#include "windows.h"

namespace kormist {
namespace {

struct SessionOrderTest : ::testing::Test {
  QuietDesk platform;
  forms::App app{platform};
  SessionOrderTest() { installWindows(app); }

  template <class W>
  forms::Form* window() {
    return &app.form<W>();
  }
  // The manufacturing session's window shown, if any; never two at once.
  std::optional<forms::Form*> shownSession() {
    forms::Form* sessions[] = {window<Fqpfit>(),  window<Fqpst>(),    window<Fqpass>(),
                               window<Fqpcure>(), window<Fqpfinsp>(), window<Fqppuss>()};
    std::optional<forms::Form*> shown;
    for (forms::Form* session : sessions)
      if (session->shown()) {
        EXPECT_FALSE(shown) << "two sessions are shown";
        shown = session;
      }
    return shown;
  }
};

// With every stage selected, each session hands over to the one after it, and the last to
// the Quality Plan, which opens nothing.
TEST_F(SessionOrderTest, EachSessionOpensTheWindowOfTheSessionItNames) {
  struct Case {
    std::optional<Manufacturing> done;  // none: the first session, after Verification of Design
    const char* next;
    forms::Form* (SessionOrderTest::*window)();  // nullptr: no window opens
  };
  const Case cases[] = {
      {std::nullopt, "Prefitting", &SessionOrderTest::window<Fqpfit>},
      {Manufacturing::Prefitting, "Surface Preparation", &SessionOrderTest::window<Fqpst>},
      {Manufacturing::SurfacePreparation, "Assembly", &SessionOrderTest::window<Fqpass>},
      {Manufacturing::Assembly, "Cure", &SessionOrderTest::window<Fqpcure>},
      {Manufacturing::Cure, "Final Inspection", &SessionOrderTest::window<Fqpfinsp>},
      {Manufacturing::FinalInspection, "Storage & Service", &SessionOrderTest::window<Fqppuss>},
      {Manufacturing::StorageAndService, "Quality Plan", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    for (forms::Form* form : app.forms())
      if (form->shown()) app.hide(*form);
    const NextSession next = c.done ? nextAfter(app, *c.done) : firstManufacturingSession(app);
    completeSession(app, "done", next);
    EXPECT_EQ(app.form<Sescomp>().Text3.text(), c.next);
    if (c.window == nullptr)
      EXPECT_FALSE(shownSession());
    else
      EXPECT_EQ(shownSession(), (this->*c.window)());
  }
}

}  // namespace
}  // namespace kormist
