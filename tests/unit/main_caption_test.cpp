// The main window's caption: the project's file name once it has one, and "*" while the
// project differs from that file, whether a window or the user's typing changed it; and
// the recent projects of its File menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "../quiet_desk.h"
#include "app/qmain.h"
#include "app/startup.h"
#include "design/fqdsr.h"
#include "forms/app.h"
#include "windows.h"

namespace kormist {
namespace {

struct SavingPlatform : QuietDesk {
  std::string path;
  std::string lastMessage;
  forms::Answer message(const forms::MessageBox& box) override {
    lastMessage = box.text;
    return forms::Answer::Ok;
  }
  std::optional<std::string> fileDialog(const forms::FileDialog&) override { return path; }
};

struct MainCaptionTest : ::testing::Test {
  SavingPlatform platform;
  forms::App app{platform};
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kormist-caption-" + std::to_string(::getpid()));
  MainCaptionTest() {
    std::filesystem::create_directories(folder);
    installWindows(app);
    app.start(kFirstWindow);
    // The splash's OK: the main window and its menu bar are up.
    app.userClick(app.form<Startup>().Command2);
  }
  ~MainCaptionTest() override { std::filesystem::remove_all(folder); }
  MdiMain& frame() { return app.form<MdiMain>(); }
};

TEST_F(MainCaptionTest, NamesTheSavedFileAndMarksChangesUntilTheyAreUndone) {
  MdiMain& main = frame();
  EXPECT_EQ(main.caption(), "KORMIST");
  platform.path = (folder / "job.prj").string();
  app.userChoose(main.mnusave);
  EXPECT_EQ(main.caption(), "job.prj - KORMIST");
  Fqdsr& review = app.show<Fqdsr>();
  review.performtxt.setText("5 kN");
  EXPECT_EQ(main.caption(), "job.prj* - KORMIST");
  review.performtxt.setText("");
  EXPECT_EQ(main.caption(), "job.prj - KORMIST");
  // Typing in the view stores the text without echo; it marks the project all the same.
  app.userClick(review.safereq);  // the user can type only into a box in sight
  app.userEdited(review.safetytxt, "gloves");
  EXPECT_EQ(main.caption(), "job.prj* - KORMIST");
  EXPECT_TRUE(main.project.changed());
}

// A text the 30 records do not hold (the Project Description's) marks the project too,
// however it changes, and every change back is seen: typed, set, typed again, undone.
TEST_F(MainCaptionTest, ADescriptionTextMarksTheProjectUntilItIsAsSavedAgain) {
  MdiMain& main = frame();
  platform.path = (folder / "job.prj").string();
  app.userChoose(main.mnusave);
  forms::Control& number = *app.form("PROCSELN")->control("Text1");
  const struct {
    std::function<void()> change;
    bool changed;
  } steps[] = {
      {[&] { app.userEdited(number, "QP-1"); }, true},  {[&] { app.userEdited(number, ""); }, false},
      {[&] { number.setText("QP-2"); }, true},          {[&] { app.userType(number, "x", false); }, true},
      {[&] { app.userEdited(number, "QP-2"); }, true},  {[&] { number.setText(""); }, false},
      {[&] { app.userType(number, "", true); }, false},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].change();
    EXPECT_EQ(main.project.changed(), steps[i].changed) << "step " << i;
    EXPECT_EQ(main.caption(), steps[i].changed ? "job.prj* - KORMIST" : "job.prj - KORMIST") << "step " << i;
  }
}

TEST_F(MainCaptionTest, ARecentFileThatHasGoneIsReportedAndDropped) {
  MdiMain& main = frame();
  const std::string gone = (folder / "gone.prj").string();
  const std::string kept = (folder / "kept.prj").string();
  // The separator above the recent projects comes with the first of them.
  EXPECT_FALSE(main.mnuRecentSpacer.visible());
  for (const std::string& path : {gone, kept}) {
    platform.path = path;
    app.userChoose(main.mnusave);
  }
  EXPECT_TRUE(main.mnuRecentSpacer.visible());
  EXPECT_EQ(main.mnuRecent1.caption(), "&1 kept.prj");
  EXPECT_EQ(main.mnuRecent2.caption(), "&2 gone.prj");
  EXPECT_EQ(main.mnuRecent1.toolTip(), kept);
  EXPECT_EQ(main.mnuRecent2.toolTip(), gone);
  std::filesystem::remove(gone);
  app.userChoose(main.mnuRecent2);
  EXPECT_EQ(platform.lastMessage,
            "The project file " + gone +
                " does not exist any more. It has been taken off the list of recent projects.");
  EXPECT_EQ(main.project.recent(), std::vector<std::string>{kept});
  EXPECT_FALSE(main.mnuRecent2.visible());
  EXPECT_EQ(platform.settingList("recentProjects"), std::vector<std::string>{kept});
  EXPECT_EQ(main.mnuRecent2.toolTip(), "");
  // The last one gone: the separator goes with it.
  std::filesystem::remove(kept);
  app.userChoose(main.mnuRecent1);
  EXPECT_TRUE(main.project.recent().empty());
  EXPECT_FALSE(main.mnuRecentSpacer.visible());
}

// The list is kept as a list: a path with a line break in it is one entry, not two.
TEST_F(MainCaptionTest, ARecentPathWithALineBreakStaysOneEntry) {
  MdiMain& main = frame();
  const std::string odd = (folder / "two\nlines").string();
  platform.path = odd;
  app.userChoose(main.mnusave);
  EXPECT_EQ(main.project.recent(), std::vector<std::string>{odd + ".prj"});
  EXPECT_FALSE(main.mnuRecent2.visible());
  app.userChoose(main.mnuRecent1);
  EXPECT_EQ(platform.lastMessage.find("does not exist"), std::string::npos) << platform.lastMessage;
}

}  // namespace
}  // namespace kormist
