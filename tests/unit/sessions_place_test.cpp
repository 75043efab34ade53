// Where Sessions Completed opens: beside the main window, where the screen has room for
// it, until the user moves it; then where the user left it from the main window, kept in
// the user's settings from one run to the next. Always whole on the screen.
#include <gtest/gtest.h>

#include <optional>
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

constexpr const char* kPlaceKey = "sessionsCompletedFromMain";
constexpr int px = forms::kTwipsPerPixel;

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

// 1280 x 1024 with the main window centred and framed by openbox, in twips.
const forms::Desk kDesk{.mainFrame = {268 * px, 227 * px, 746 * px, 596 * px},
                        .frame = {173 * px, 370 * px},
                        .free = {0, 0, 1280 * px, 1024 * px}};

struct Placing {
  const char* name;
  forms::Desk desk;
  std::optional<forms::Point> kept;
  forms::Point expected;  // in pixels
};

void PrintTo(const Placing& placing, std::ostream* out) { *out << placing.name; }

class SessionsPlacing : public ::testing::TestWithParam<Placing> {};

// The design places of the two windows put Sessions Completed 759, 235 pixels from the
// main window's corner.
TEST_P(SessionsPlacing, BesideTheMainWindowOrWhereTheUserLeftIt) {
  const forms::Point at = sessionsPlace(GetParam().desk, GetParam().kept, {11385, 3525});
  EXPECT_EQ(at.left, GetParam().expected.left * px);
  EXPECT_EQ(at.top, GetParam().expected.top * px);
}

INSTANTIATE_TEST_SUITE_P(
    Desks, SessionsPlacing,
    ::testing::Values(
        // 8 pixels right of the main window's frame, tops level.
        Placing{"beside", kDesk, std::nullopt, {268 + 746 + 8, 227}},
        Placing{
            "beside_on_a_wide_screen",
            {{588 * px, 255 * px, 746 * px, 596 * px}, {173 * px, 370 * px}, {0, 0, 1920 * px, 1080 * px}},
            std::nullopt,
            {1342, 255}},
        // Just room: the frame's right edge on the screen's.
        Placing{"just_room",
                {{0, 0, 1099 * px, 596 * px}, {173 * px, 370 * px}, {0, 0, 1280 * px, 1024 * px}},
                std::nullopt,
                {1107, 0}},
        // No room to the right: at the design offset from the main window.
        Placing{"no_room",
                {{0, 0, 1100 * px, 596 * px}, {173 * px, 370 * px}, {0, 0, 1280 * px, 1024 * px}},
                std::nullopt,
                {759, 235}},
        // The main window maximized at twice the size (960 x 540 logical pixels, a panel
        // of 20 at the top): at the design offset, moved up onto the screen.
        Placing{"maximized_at_200_percent",
                {{0, 20 * px, 960 * px, 520 * px}, {173 * px, 370 * px}, {0, 20 * px, 960 * px, 520 * px}},
                std::nullopt,
                {759, 20 + 520 - 370}},
        // The free area need not start at the screen's corner (a panel on the left).
        Placing{"panel_on_the_left",
                {{-40 * px, 100 * px, 746 * px, 596 * px},
                 {173 * px, 370 * px},
                 {48 * px, 0, 1232 * px, 1024 * px}},
                {{-300 * px, 0}},
                {48, 100}},
        // The user's place from the main window's corner, wherever the main window is.
        Placing{"kept", kDesk, {{-180 * px, 40 * px}}, {268 - 180, 227 + 40}},
        Placing{"kept_beyond_the_screen", kDesk, {{2000 * px, 2000 * px}}, {1280 - 173, 1024 - 370}},
        // A screen lower than the window: its top edge stays on the screen.
        Placing{"screen_too_small",
                {{0, 0, 300 * px, 200 * px}, {173 * px, 370 * px}, {0, 0, 320 * px, 240 * px}},
                std::nullopt,
                {320 - 173, 0}}),
    [](const ::testing::TestParamInfo<Placing>& info) { return std::string(info.param.name); });

TEST(SessionsPlace, AMoveByTheUserIsKeptFromTheMainWindowForTheNextRun) {
  QuietDesk platform;
  {
    ProgramRun first(platform);
    ASSERT_TRUE(first.sessions().shown());
    EXPECT_EQ(first.sessions().placeBesideMain(kDesk), (forms::Point{(268 + 746 + 8) * px, 227 * px}));
    // The view reports where the main window's frame lies; that is no place of this window.
    first.app.userMoved(*first.app.mainForm(), 600, 900);
    EXPECT_TRUE(platform.settingList(kPlaceKey).empty());
    first.app.userMoved(first.sessions(), 3000, 4500);
    EXPECT_EQ(platform.settingList(kPlaceKey), (std::vector<std::string>{"2400", "3600"}));
    EXPECT_EQ(first.sessions().placeBesideMain(kDesk), (forms::Point{268 * px + 2400, 227 * px + 3600}));
  }
  ProgramRun second(platform);
  EXPECT_EQ(second.sessions().placeBesideMain(kDesk), (forms::Point{268 * px + 2400, 227 * px + 3600}));
  EXPECT_EQ(second.sessions().geometry().width, 2535);
  EXPECT_EQ(second.sessions().geometry().height, 5205);
  EXPECT_TRUE(second.sessions().topmost());
}

// A window closed by the user and written again later is made afresh: it comes back at
// the user's place too.
TEST(SessionsPlace, AWindowMadeAgainTakesTheUsersPlace) {
  QuietDesk platform;
  ProgramRun run(platform);
  run.app.userMoved(*run.app.mainForm(), 0, 0);
  run.app.userMoved(run.sessions(), 150, 300);
  run.app.userClose(run.sessions());
  ASSERT_EQ(run.app.find(Sescomp::kName), nullptr);
  EXPECT_EQ(run.app.form<Sescomp>().placeBesideMain(kDesk), (forms::Point{268 * px + 150, 227 * px + 300}));
}

struct KeptPlace {
  const char* name;
  const char* key;
  std::vector<std::string> kept;
  bool taken;  // else the window goes beside the main window
};

void PrintTo(const KeptPlace& place, std::ostream* out) { *out << place.name; }

class SessionsKeptPlace : public ::testing::TestWithParam<KeptPlace> {};

TEST_P(SessionsKeptPlace, OpensThereOrBesideTheMainWindow) {
  QuietDesk platform;
  platform.setSettingList(GetParam().key, GetParam().kept);
  ProgramRun run(platform);
  const forms::Point at = run.sessions().placeBesideMain(kDesk).value();
  if (GetParam().taken)
    EXPECT_EQ(at, (forms::Point{268 * px + std::stoi(GetParam().kept[0]),
                                227 * px + std::stoi(GetParam().kept[1])}));
  else
    EXPECT_EQ(at, (forms::Point{(268 + 746 + 8) * px, 227 * px}));
}

// The place on the screen that earlier versions kept is not read: on another screen it
// lay over the main window.
INSTANTIATE_TEST_SUITE_P(
    Places, SessionsKeptPlace,
    ::testing::Values(
        KeptPlace{"kept", kPlaceKey, {"3000", "4500"}, true},
        KeptPlace{"kept_left_and_up", kPlaceKey, {"-1500", "-150"}, true},
        KeptPlace{
            "place_on_the_screen_of_earlier_versions", "sessionsCompletedPosition", {"3000", "4500"}, false},
        KeptPlace{"nothing", kPlaceKey, {}, false}, KeptPlace{"one_number", kPlaceKey, {"3000"}, false},
        KeptPlace{"three_numbers", kPlaceKey, {"3000", "4500", "0"}, false},
        KeptPlace{"not_a_number", kPlaceKey, {"3000x", "4500"}, false},
        KeptPlace{"empty", kPlaceKey, {"", "4500"}, false},
        KeptPlace{"blank_first", kPlaceKey, {" 3000", "4500"}, false},
        KeptPlace{"too_large", kPlaceKey, {"99999999999", "4500"}, false}),
    [](const ::testing::TestParamInfo<KeptPlace>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kormist
