// The system's error texts inside the program's warnings are English, like every other
// text of the program, even on a desktop whose messages are German.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../german_messages.h"
#include "../quiet_desk.h"
#include "app/qmain.h"
#include "forms/app.h"
#include "io/files.h"
#include "scenario/script.h"
#include "temp_folder.h"
#include "windows.h"

namespace kormist {
namespace {

namespace fs = std::filesystem;

// The warning one menu command of the main window gives for the path the user chooses.
std::string warningOf(void (MdiMain::*command)(), const std::string& path) {
  // A new desktop and app for each call, so the warnings counted below come from this one command
  // and not from an earlier case.
  QueuedPathsDesk platform;
  forms::App app(platform);
  installWindows(app);
  // Queued before the command runs, because the command asks for its path while it is running.
  platform.paths.push_back(path);
  (app.form<MdiMain>().*command)();
  const std::vector<forms::MessageBox> warnings = platform.warnings();
  // Any count but one comes back as text such as "<0 warnings>". It can't equal an expected
  // message, so the case fails with the count shown, and an empty list is never indexed.
  return warnings.size() == 1 ? warnings[0].text : "<" + std::to_string(warnings.size()) + " warnings>";
}

// The action is held as a function so that building the list touches no file; each one runs only
// when the test calls it, with the German messages already in force.
struct Case {
  const char* name;
  std::function<std::string()> act;  // what the user is told
  std::string told;
};

std::vector<Case> cases() {
  return {
      {"opening a missing project", [] { return warningOf(&MdiMain::mnuopen_Click, "gone.prj"); },
       "The project file gone.prj could not be opened: No such file or directory."},
      {"saving a project into a missing folder",
       [] { return warningOf(&MdiMain::mnusave_Click, "no such folder/plan.prj"); },
       "The project could not be saved as no such folder/plan.prj: No such file or directory. No file has "
       "been "
       "changed."},
      {"saving onto a folder",
       [] {
         // The name must already belong to a folder, so that the save meets a folder where it
         // wants a file.
         fs::create_directory("taken");
         return saveFile("taken", "bytes");
       },
       "Is a directory"},
      {"a read-only folder",
       [] {
         // The guard lives until the lambda returns, so it covers the save in the return statement
         // and is gone before the next case starts.
         const FileFaultGuard guard(FileFault::ReadOnlyFolder);
         return saveFile("plan.txt", "bytes");
       },
       "Read-only file system"},
      {"a full disk",
       [] {
         const FileFaultGuard guard(FileFault::DiskFull);
         return saveFile("plan.txt", "bytes");
       },
       "No space left on device"},
      {"a file that may not be read",
       [] {
         // Written before the guard is set up: the file has to exist, or the read would report a
         // missing file instead of a refused one.
         saveFile("locked.prj", "bytes");
         const FileFaultGuard guard(FileFault::NoReadPermission);
         return readFile("locked.prj", 1024).error;
       },
       "Permission denied"},
      {"a missing scenario file",
       [] {
         try {
           scenario::parseFile("gone.scn");
         } catch (const std::exception& e) {
           return std::string(e.what());
         }
         // Reached only if parsing did not throw; the text matches no expected message, so the
         // case then fails.
         return std::string("<read>");
       },
       "gone.scn: cannot be read: No such file or directory"},
  };
}

// The cases use relative names, which resolve inside the temporary folder, so "gone.prj" is surely
// missing there and "taken" is removed with the folder.
struct SystemMessages : InTempFolder {};

TEST_F(SystemMessages, AreEnglishOnAGermanDesktop) {
  const GermanMessages german;
  // Without German really in effect, English texts would prove nothing, so the test stops here and
  // says what is missing.
  ASSERT_TRUE(GermanMessages::spoken()) << GermanMessages::missing();
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.act(), c.told);
  }
}

}  // namespace
}  // namespace kormist
