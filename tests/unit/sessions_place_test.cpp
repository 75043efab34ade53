// Where Sessions Completed opens: at its design place until the user moves it, then
// where the user left it, kept in the user's settings from one run to the next.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../quiet_desk.h"
#include "app/sescomp.h"
#include "app/startup.h"
#include "forms/app.h"
#include "windows.h"

namespace kormist {
namespace {

constexpr const char* kPlaceKey = "sessionsCompletedPosition";

// One run of the program on the platform, which keeps the settings between runs: the
// splash's OK opens the main window and Sessions Completed.
struct ProgramRun {
  explicit ProgramRun(forms::Platform& platform) : app(platform) {
    installWindows(app);
    app.start(kFirstWindow);
    app.userClick(app.form<Startup>().Command2);
  }
  Sescomp& sessions() { return static_cast<Sescomp&>(*app.find(Sescomp::kName)); }
  forms::App app;
};

TEST(SessionsPlace, AMoveByTheUserIsWhereItOpensTheNextTime) {
  QuietDesk platform;
  {
    ProgramRun first(platform);
    ASSERT_TRUE(first.sessions().shown());
    EXPECT_EQ(first.sessions().geometry().left, 12405);
    EXPECT_EQ(first.sessions().geometry().top, 5565);
    // Another window's move is not this window's place.
    first.app.userMoved(*first.app.mainForm(), 600, 900);
    EXPECT_TRUE(platform.settingList(kPlaceKey).empty());
    first.app.userMoved(first.sessions(), 3000, 4500);
    EXPECT_EQ(first.sessions().geometry().left, 3000);
    EXPECT_EQ(first.sessions().geometry().top, 4500);
    EXPECT_EQ(platform.settingList(kPlaceKey), (std::vector<std::string>{"3000", "4500"}));
  }
  ProgramRun second(platform);
  EXPECT_EQ(second.sessions().geometry().left, 3000);
  EXPECT_EQ(second.sessions().geometry().top, 4500);
  EXPECT_EQ(second.sessions().geometry().width, 2535);
  EXPECT_EQ(second.sessions().geometry().height, 5205);
  EXPECT_TRUE(second.sessions().topmost());
}

// A window closed by the user and written again later is made afresh: it comes back at
// the user's place too.
TEST(SessionsPlace, AWindowMadeAgainTakesTheUsersPlace) {
  QuietDesk platform;
  ProgramRun run(platform);
  run.app.userMoved(run.sessions(), 150, 300);
  run.app.userClose(run.sessions());
  ASSERT_EQ(run.app.find(Sescomp::kName), nullptr);
  const forms::Rect place = run.app.form<Sescomp>().geometry();
  EXPECT_EQ(place.left, 150);
  EXPECT_EQ(place.top, 300);
}

struct KeptPlace {
  const char* name;
  std::vector<std::string> kept;
  int left;
  int top;
};

void PrintTo(const KeptPlace& place, std::ostream* out) { *out << place.name; }

class SessionsKeptPlace : public ::testing::TestWithParam<KeptPlace> {};

TEST_P(SessionsKeptPlace, OpensThereOrAtItsDesignPlace) {
  QuietDesk platform;
  platform.setSettingList(kPlaceKey, GetParam().kept);
  ProgramRun run(platform);
  EXPECT_EQ(run.sessions().geometry().left, GetParam().left);
  EXPECT_EQ(run.sessions().geometry().top, GetParam().top);
}

// The view keeps the window on the screen; the model takes any two whole numbers, such
// as a place on a screen to the left of the first one.
INSTANTIATE_TEST_SUITE_P(
    Places, SessionsKeptPlace,
    ::testing::Values(KeptPlace{"kept", {"3000", "4500"}, 3000, 4500},
                      KeptPlace{"left_of_the_first_screen", {"-21000", "-150"}, -21000, -150},
                      KeptPlace{"nothing", {}, 12405, 5565}, KeptPlace{"one_number", {"3000"}, 12405, 5565},
                      KeptPlace{"three_numbers", {"3000", "4500", "0"}, 12405, 5565},
                      KeptPlace{"not_a_number", {"3000x", "4500"}, 12405, 5565},
                      KeptPlace{"empty", {"", "4500"}, 12405, 5565},
                      KeptPlace{"blank_first", {" 3000", "4500"}, 12405, 5565},
                      KeptPlace{"too_large", {"99999999999", "4500"}, 12405, 5565}),
    [](const ::testing::TestParamInfo<KeptPlace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kormist
