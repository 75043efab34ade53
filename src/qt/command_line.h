// The program's command line: `kormist [FILE.prj]`, --help and --version, beside Qt's own
// options (-style, -platform, -display, ...), which Qt takes out for itself.
//
// It is read twice. First the arguments as given, before the application object is made:
// --help, --version and mistakes end the program there, without a display, and whether
// the user asked for a platform or a style is known before Qt starts. Then what the
// application object leaves once it has taken its own options: the project file.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace kormist::view {

struct CommandLine {
  bool platformAsked = false;  // -platform: Qt starts on that platform
  bool styleAsked = false;     // -style: the windows are drawn in that style, not the classic look
  bool displayAsked = false;   // -display: the X display to open, instead of DISPLAY

  // The project file to open once the main window is up, as an absolute path in the
  // bytes the system gave (a name need not be in the system's coding); empty when none
  // is named.
  std::string projectFile;
  // The arguments as given, in bytes, the program's name first.
  std::vector<std::string> given;

  // The program ends at once with this status, after printing `output` on the standard
  // output and `error` on the standard error.
  std::optional<int> exitStatus;
  QString output;
  QString error;

  bool ends() const { return exitStatus.has_value(); }
  // Prints the output and the error; returns the exit status.
  int finish() const;
};

// The arguments as given, the program's name first. Qt's QString of an argument loses
// the bytes that are not in the system's coding: the project file is taken from argv.
CommandLine readCommandLine(const QStringList& arguments);
CommandLine readCommandLine(int argc, char* argv[]);

// Reads the project file from the arguments that the application object left
// (QCoreApplication::arguments()); a mistake there ends the program too.
void readProjectFile(CommandLine& line, const QStringList& remaining);

}  // namespace kormist::view
