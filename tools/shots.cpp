// Pictures of every window of KORMIST, drawn by the program's own view under an X
// server: the program starts as usual, then each window is brought up in turn, the
// screen is captured, and the window is put away again. tools/screenshots.sh runs it.
// Usage: kormist-shots OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/qmain.h"
#include "forms/app.h"
#include "plan/compare.h"
#include "plan/fcompare.h"
#include "plan/revisions.h"
#include "qt/style.h"
#include "qt/view.h"
#include "windows.h"

namespace {

// One step of the tour. Steps run in list order in the same app, so each set-up starts from the
// windows and texts the earlier ones left.
struct Shot {
  std::string file;                        // picture to write, "" = none
  std::function<void(forms::App&)> setUp;  // what brings the window up
};

// Finds a control by window and control name. A wrong name ends the program with status 1 and a
// message naming it, so callers can use the reference without a check.
forms::Control& control(forms::App& app, const char* window, const char* name) {
  forms::Form* form = app.form(window);
  forms::Control* c = form == nullptr ? nullptr : form->control(name);
  if (c == nullptr) {
    std::fprintf(stderr, "kormist-shots: the program has no control %s.%s\n", window, name);
    std::exit(1);
  }
  return *c;
}

void show(forms::App& app, const char* window) { app.show(window); }
// Returns only when the window has been closed, which a later step does; code placed after this
// call in a set-up would wait until then.
void showModal(forms::App& app, const char* window) { app.showModal(*app.form(window)); }
// Looks the window up with find and does nothing if there is none, so a step may close a window
// that is already gone.
void close(forms::App& app, const char* window) {
  if (forms::Form* f = app.find(window)) app.destroy(*f);
}

// Document Control filled in, for its picture and the revision's.
void fillDocumentControl(forms::App& app) {
  control(app, "fdocctl", "issuetxt").setText("2027-01-04");
  control(app, "fdocctl", "preptxt").setText("J. Smith");
  control(app, "fdocctl", "revwtxt").setText("A. Brown");
  control(app, "fdocctl", "coordtxt").setText("R. Adams");
  control(app, "fdocctl", "s2opt").setValue(1);
  control(app, "fdocctl", "reasontxt").setText("A door panel that comes off may fall on the street.");
}

// A revision issued of the project as it stands, then a change since: the comparison with
// it, as Compare with Revision shows it.
void compareWithARevision(forms::App& app) {
  // Order matters here: the revision takes its contents first, then three controls are changed,
  // and only then are the live contents compared with it. Changing the controls earlier would put
  // the same values on both sides.
  kormist::Project& project = app.form<kormist::MdiMain>().project;
  project.addRevision({.label = "A",
                       .date = "2027-01-04",
                       .note = "First issue",
                       .prepared = "J. Smith",
                       .contents = kormist::liveContents(app, project)});
  // Differs from what fillRoad typed, "Works quality department", so the comparison has a changed
  // text to show.
  control(app, "PROCSELN", "Text3").setText("Works quality department, laboratory 4");
  control(app, "fdocctl", "s1opt").setValue(1);
  control(app, "fqpfit", "pfitctl")
      .setText("Control Method: gauge check of every gap\r\nControl Instruction: before bonding");
  // The live contents go in first and the contents of the revision just added second.
  app.form<kormist::Fcompare>().show("revision A",
                                     kormist::compareProjects(app, kormist::liveContents(app, project),
                                                              project.revisions().back().contents));
}

// A road with something typed at every stage, for the picture of the plan.
void fillRoad(forms::App& app) {
  control(app, "PROCSELN", "Text1").setText("QP/IC-0042");
  control(app, "PROCSELN", "Text2").setText("Bonded aluminium door panel");
  control(app, "PROCSELN", "Text3").setText("Works quality department");
  control(app, "fqdssm", "Text2").setText("6082-T6 aluminium sheet, 2 mm");
  control(app, "fqdssm", "Text3").setText("Acetone, lint-free wipes");
  control(app, "fqdssm", "Text4").setText("Two-part toughened epoxide");
  // Each row is a window, its control text and its record text. The loop below writes both,
  // fourteen texts in all; in the last row the record wording goes into servctl.
  const char* stages[][3] = {{"fqpfit", "pfitctl", "pfitrcd"}, {"fqpst", "surfctl", "surfrcd"},
                             {"fqpass", "dispctl", "disprcd"}, {"fqpass1", "bondctl", "bondrcd"},
                             {"fqpcure", "ctltxt", "rcdtxt"},  {"fqpfinsp", "finctl", "finrcd"},
                             {"fqppuss", "strctl", "servctl"}};
  for (const auto& s : stages) {
    control(app, s[0], s[1])
        .setText(
            "Control Method: visual check by the operator\r\nControl Instruction: "
            "every part, before the next step");
    control(app, s[0], s[2])
        .setText(
            "Recorded Parameters: batch, time, operator\r\nRecording Instruction: "
            "in the shift log");
  }
}

// The order of this list is part of its working. A step that shows a modal window is followed by
// one that closes it, so a step inserted between or moved must keep that pairing. The first step
// takes no picture; it only clicks past the startup window.
std::vector<Shot> shots() {
  using forms::App;
  return {
      {"", [](App& app) { app.userClick(control(app, "startup", "Command2")); }},
      {"fqdsr.png", [](App& app) { show(app, "fqdsr"); }},
      {"fqdsr-performance.png", [](App& app) { app.userClick(control(app, "fqdsr", "perfreq")); }},
      {"fqdsr-manufacturing.png", [](App& app) { app.userClick(control(app, "fqdsr", "manucond")); }},
      {"fqdsr-safety.png", [](App& app) { app.userClick(control(app, "fqdsr", "safereq")); }},
      {"fqdssm.png", [](App& app) { show(app, "fqdssm"); }},
      {"matsfn.png", [](App& app) { showModal(app, "MatSfn"); }},
      {"consfn.png",
       [](App& app) {
         // The step before is still waiting inside showModal at this point; destroying its window
         // is what lets that call return.
         close(app, "MatSfn");
         show(app, "consfn");
       }},
      {"adhsfn.png",
       [](App& app) {
         close(app, "consfn");
         show(app, "adhsfn");
       }},
      {"fqddesin.png",
       [](App& app) {
         close(app, "adhsfn");
         show(app, "Fqddesin");
       }},
      {"fqdvd.png", [](App& app) { show(app, "fqdvd"); }},
      {"vdoput.png", [](App& app) { showModal(app, "vdoput"); }},
      {"fvdmc.png",
       [](App& app) {
         close(app, "vdoput");
         showModal(app, "fvdmc");
       }},
      {"fcorract.png",
       [](App& app) {
         close(app, "fvdmc");
         showModal(app, "fcorract");
       }},
      {"fqpfit.png",
       [](App& app) {
         close(app, "fcorract");
         show(app, "fqpfit");
       }},
      {"fpfitctl.png", [](App& app) { showModal(app, "fpfitctl"); }},
      {"fqpst.png",
       [](App& app) {
         close(app, "fpfitctl");
         show(app, "fqpst");
       }},
      {"fspctl.png", [](App& app) { showModal(app, "fspctl"); }},
      {"fqpass.png",
       [](App& app) {
         close(app, "fspctl");
         show(app, "fqpass");
       }},
      {"fappctl.png", [](App& app) { showModal(app, "fappctl"); }},
      {"fqpass1.png",
       [](App& app) {
         close(app, "fappctl");
         show(app, "fqpass1");
       }},
      {"fbndctl.png", [](App& app) { showModal(app, "fbndctl"); }},
      {"fqpcure.png",
       [](App& app) {
         close(app, "fbndctl");
         show(app, "fqpcure");
       }},
      {"fqpfinsp.png", [](App& app) { show(app, "fqpfinsp"); }},
      {"finspctl.png", [](App& app) { showModal(app, "FINSPCTL"); }},
      {"fqppuss.png",
       [](App& app) {
         close(app, "FINSPCTL");
         show(app, "fqppuss");
       }},
      {"fquplan.png",
       [](App& app) {
         // Filled only now, so the pictures of the single stages above are taken without these
         // texts.
         fillRoad(app);
         show(app, "fquplan");
       }},
      {"fdocctl.png",
       [](App& app) {
         fillDocumentControl(app);
         showModal(app, "fdocctl");
       }},
      {"fcheck.png",
       [](App& app) {
         // Hidden, not destroyed like the other modal windows, so the form filled in the step
         // before still exists when the revision is made in the last step.
         app.hide(*app.form("fdocctl"));
         app.form<kormist::MdiMain>().mnucheck_Click();
       }},
      {"fcompare.png", [](App& app) { compareWithARevision(app); }},
  };
}

// Runs the steps one after another on timers: next() plans the capture, then hands the set-up to
// the app; the capture, when its timer fires, calls next() again. With a modal window up, that
// happens inside the event loop of the waiting set-up, so calls can nest.
class Photographer {
 public:
  Photographer(forms::App& app, QString folder) : app_(app), folder_(std::move(folder)), shots_(shots()) {}

  // Only sets a timer, so nothing happens until the event loop in main runs; the first step then
  // comes half a second later.
  void start() {
    QTimer::singleShot(500, [this] { next(); });
  }

 private:
  // The capture is planned before the set-up runs, because a modal window's set-up
  // only returns once a later step has closed it.
  void next() {
    // Ends after the last step, or early if the program itself has ended, so that no set-up is
    // sent to an ended app.
    if (index_ == shots_.size() || app_.ended()) {
      QApplication::exit(0);  // without the Quit event, which asks every window to close
      return;
    }
    // The index moves on before the set-up runs, so a nested call takes the following step, not
    // this one again. The reference stays good meanwhile because the list is not altered after
    // construction.
    const Shot& shot = shots_[index_++];
    // Allows 800 ms for the window to come up and be drawn. For matsfn.png, the timer is started,
    // showModal waits, the timer fires during that wait, the picture is saved, and the next step
    // closes MatSfn.
    QTimer::singleShot(800, [this, file = shot.file] {
      // A step without a file still waits its turn before the next one, which gives its set-up
      // time to take effect.
      if (!file.empty()) {
        const QString path = folder_ + QLatin1Char('/') + QString::fromStdString(file);
        // Window 0 means the whole screen, so whatever else is up is in the picture too. The .png
        // ending of the name chooses the format, and save returns false on failure.
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path)) {
          std::fprintf(stderr, "kormist-shots: cannot write %s\n", qPrintable(path));
          // Returns without calling next(), so the first picture that can't be written ends the
          // tour with status 1.
          QApplication::exit(1);
          return;
        }
      }
      next();
    });
    app_.dispatch([this, &shot] { shot.setUp(app_); });
  }

  forms::App& app_;
  QString folder_;
  std::vector<Shot> shots_;
  size_t index_ = 0;
};

}  // namespace

// The exit status is 2 for a wrong argument count, 1 for a control not found or a picture not
// written, and 0 when the tour reaches its end.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kormist-shots OUTPUT_DIR\n");
    return 2;
  }
  // With no classic style to be had, Qt's own default stays in use.
  if (QStyle* classic = kormist::view::classicStyle()) QApplication::setStyle(classic);
  // Steps close one window before showing the next; without this, Qt could end the event loop when
  // the last visible window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);

  kormist::view::View view;
  forms::App app(view);
  // The app needs the view to be built and the view needs the app to work, so the link back is
  // made here, before any window is installed or shown.
  view.attach(app);
  kormist::installWindows(app);
  app.start(kormist::kFirstWindow);
  // The timers hold a pointer to this object, so it has to live as long as the event loop below;
  // as a local of main it does.
  Photographer photographer(app, folder);
  photographer.start();
  return QApplication::exec();
}
