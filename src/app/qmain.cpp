#include "app/qmain.h"

#include "app/codepage.h"
#include "app/files.h"
#include "app/procseln.h"
#include "app/project_file.h"
#include "app/savename.h"
#include "app/sescomp.h"

namespace kormist {

using namespace forms;

MdiMain::MdiMain(App& application) : Form(application, kName, FormKind::Main) {
  declare({.caption = "KORMIST", .at = {1020, 2040, 11160, 8550}});
  Panel3D1.declare({.at = {0, 0, 11160, 195}, .visible = false});
  Frame1.declare({.in = &Panel3D1, .at = {0, 0, 1000, 195}});

  mnunew.onClick = [this] { app().show<Procseln>(); };
  mnuopen.onClick = [this] { mnuopen_Click(); };
  mnusave.onClick = [this] { mnusave_Click(); };
  mnuext.onClick = [this] { mnuext_Click(); };
  procsel.onClick = [this] { app().show<Procseln>(); };
  // Windows are shown by name: those the program does not have yet show nothing.
  const auto shows = [this](MenuItem& item, const char* window) {
    item.onClick = [this, window] { app().show(window); };
  };
  shows(qdsr, "fqdsr");
  shows(qdsm, "fqdssm");
  shows(qddesin, "Fqddesin");
  shows(qdvd, "fqdvd");
  shows(mnupfit, "fqpfit");
  shows(qppts, "fqpst");
  shows(qpass, "fqpass");
  shows(qpcure, "fqpcure");
  shows(qpfins, "fqpfinsp");
  shows(qppuss, "fqppuss");
  shows(qusys, "ABOUT2");
  plnfrmt.onClick = [this] { plnfrmt_Click(); };
}

void MdiMain::load() {
  centreOnScreen();
  app().show<Procseln>();
  auto& sessions = app().show<Sescomp>();
  app().setTopmost(sessions);
}

// Closing the main window ends the program and every window with it.
void MdiMain::closedByUser() { app().destroy(*this); }

void MdiMain::mnuext_Click() { app().destroy(*this); }

void MdiMain::plnfrmt_Click() {
  app().show("fquplan");
  app().processEvents(500);
  app().show("fquplan");
}

void MdiMain::prepareDialog() {
  CMDialog1.filter = "Text Files (*.prj)| *.prj";
  CMDialog1.filterIndex = 1;
}

void MdiMain::warn(const std::string& text) { app().message({.text = text, .icon = Icon::Warning}); }

void MdiMain::mnuopen_Click() {
  prepareDialog();
  if (const std::optional<std::string> path = CMDialog1.showOpen()) {
    const FileRead file = readWholeFile(*path);
    if (!file.bytes) {
      warn("The project file " + *path + " could not be opened: " + file.error + ".");
    } else {
      const ProjectCheck check = readProject(decodeFileText(*file.bytes));
      if (!check.project) {
        warn("The file " + *path + " is not a KORMIST project file: " + check.problem +
             ". Nothing has been changed.");
      } else {
        applyProject(app(), *check.project);
      }
    }
  }
  auto& selection = app().show<Procseln>();
  app().processEvents(500);
  app().show(selection);
}

void MdiMain::mnusave_Click() {
  prepareDialog();
  const std::optional<std::string> chosen = CMDialog1.showSave();
  if (!chosen) return;
  const std::string path = saveNameFor(*chosen, "prj");
  if (fileExists(path) && app().message({.text = "File already exists. Do you want it to be overwritten?",
                                         .title = "Save File",
                                         .buttons = Buttons::OkCancel,
                                         .icon = Icon::Question}) != Answer::Ok)
    return;
  const std::string failure = writeWholeFile(path, encodeFileText(composeProject(app())));
  if (!failure.empty()) {
    warn("The project could not be saved as " + path + ": " + failure + ". No file has been changed.");
    return;
  }
  app().show<Procseln>();
  app().message({.text = "File successfully saved as " + path, .title = "File Saved"});
}

}  // namespace kormist
