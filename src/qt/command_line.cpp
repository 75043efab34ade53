#include "qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#ifndef KORMIST_VERSION
#error "KORMIST_VERSION names the program's version (the build passes it)"
#endif

namespace kormist::view {

// The arguments both as Qt reads them and in bytes.
CommandLine readCommandLine(const QStringList& arguments, std::vector<std::string> given);

namespace {

// The options Qt takes out of the arguments when the application object is made (on
// X11, where the program starts unless asked otherwise), and whether each takes a value.
// Qt reads "-style" and "--style" alike; some take their value after "=" too.
struct QtOption {
  const char* name;
  bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"style", true},
    {"stylesheet", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"qdebug", false},
    {"qdevel", false},
};

const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Shows this help and ends."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Shows the program's version and ends."));

// The program's own options and its one argument; with Qt's options too (not shown in the
// help) when the arguments are read as given.
void describe(QCommandLineParser& parser, bool withQtOptions) {
  // "-style" is one option, as Qt reads it, not the five letters s, t, y, l and e.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "KORMIST, the quality-assurance advisor for adhesive bonding.\n"
      "A project file named here opens once the splash's OK has opened the main window.\n"
      "Qt's own options, such as -style, -platform and -display, work as in every Qt program."));
  parser.addOption(kHelp);
  parser.addOption(kVersion);
  parser.addPositionalArgument(QStringLiteral("FILE.prj"), QStringLiteral("A project file to open."),
                               QStringLiteral("[FILE.prj]"));
  if (!withQtOptions) return;
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name), QString());
    if (qt.value) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

QString programName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("kormist") : name;
}

void fail(CommandLine& line, const QStringList& arguments, const QString& problem) {
  const QString program = programName(arguments);
  line.exitStatus = 2;
  line.error = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, problem);
}

// The file's path from the root, in bytes: a relative one is taken from the current
// directory. "." and doubled slashes say nothing and go; ".." stays, as it may lead back
// past a symbolic link.
std::string absolutePath(const std::string& file) {
  std::string whole = file;
  if (whole.empty() || whole.front() != '/') {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    whole = (error ? std::string() : here.native()) + '/' + file;
  }
  std::string kept;
  size_t from = 0;
  while (from <= whole.size()) {
    size_t slash = whole.find('/', from);
    if (slash == std::string::npos) slash = whole.size();
    const std::string_view part(whole.data() + from, slash - from);
    if (!part.empty() && part != ".") kept.append("/").append(part);
    from = slash + 1;
  }
  return kept.empty() ? "/" : kept;
}

// The bytes of an argument that Qt has read as `argument`: the given argument that reads
// the same (a name that is not in the system's coding reads with replacement characters,
// which only its own bytes give back), else the argument in the system's coding.
std::string bytesOf(const CommandLine& line, const QString& argument) {
  for (size_t i = 1; i < line.given.size(); ++i)
    if (QString::fromLocal8Bit(line.given[i]) == argument) return line.given[i];
  return QFile::encodeName(argument).toStdString();
}

// The one project file the arguments name, if they name no more than one.
bool takeFile(CommandLine& line, const QStringList& arguments, const QStringList& files) {
  if (files.size() > 1) {
    fail(line, arguments,
         QStringLiteral("only one project file can be opened at a time, but %1 are named: %2")
             .arg(files.size())
             .arg(files.join(QStringLiteral(", "))));
    return false;
  }
  if (!files.isEmpty() && files.front().isEmpty()) {
    fail(line, arguments, QStringLiteral("the name of the project file is empty"));
    return false;
  }
  line.projectFile = files.isEmpty() ? std::string() : absolutePath(bytesOf(line, files.front()));
  return true;
}

}  // namespace

int CommandLine::finish() const {
  if (!output.isEmpty()) std::fputs(output.toLocal8Bit().constData(), stdout);
  if (!error.isEmpty()) std::fputs(error.toLocal8Bit().constData(), stderr);
  std::fflush(stdout);
  return exitStatus.value_or(0);
}

CommandLine readCommandLine(const QStringList& arguments) {
  std::vector<std::string> given;
  for (const QString& argument : arguments) given.push_back(argument.toLocal8Bit().toStdString());
  return readCommandLine(arguments, std::move(given));
}

CommandLine readCommandLine(const QStringList& arguments, std::vector<std::string> given) {
  CommandLine line;
  line.given = std::move(given);
  QCommandLineParser parser;
  describe(parser, true);
  const bool parsed = parser.parse(arguments);
  // Help and version come first, whatever else is wrong.
  if (parser.isSet(kHelp)) {
    line.exitStatus = 0;
    // There is no application object yet to name the program in the usage line.
    line.output = parser.helpText().replace(QStringLiteral("<executable_name>"), programName(arguments));
    return line;
  }
  if (parser.isSet(kVersion)) {
    line.exitStatus = 0;
    line.output = QStringLiteral("kormist " KORMIST_VERSION "\n");
    return line;
  }
  if (!parsed) {
    fail(line, arguments, parser.errorText());
    return line;
  }
  line.platformAsked = parser.isSet(QStringLiteral("platform"));
  line.styleAsked = parser.isSet(QStringLiteral("style"));
  line.displayAsked = parser.isSet(QStringLiteral("display"));
  takeFile(line, arguments, parser.positionalArguments());
  return line;
}

CommandLine readCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  std::vector<std::string> given;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
    given.emplace_back(argv[i]);
  }
  return readCommandLine(arguments, std::move(given));
}

void readProjectFile(CommandLine& line, const QStringList& remaining) {
  QCommandLineParser parser;
  describe(parser, false);
  if (!parser.parse(remaining)) {
    fail(line, remaining, parser.errorText());
    return;
  }
  takeFile(line, remaining, parser.positionalArguments());
}

}  // namespace kormist::view
