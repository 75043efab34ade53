#include "app/qmain.h"

#include "app/procseln.h"
#include "app/sescomp.h"
#include "io/files.h"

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
  // The session windows and the About window, by the names the menu table gives them.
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
  MenuItem* recent[] = {&mnuRecent1, &mnuRecent2, &mnuRecent3, &mnuRecent4};
  for (int i = 0; i < 4; ++i) recent[i]->onClick = [this, i] { mnuRecent_Click(i); };

  project.showCaption = [this](const std::string& caption) {
    if (caption != this->caption()) setCaption(caption);
  };
  project.showRecent = [this](const std::vector<std::string>& paths) { showRecent(paths); };
}

void MdiMain::load() {
  centreOnScreen();
  app().show<Procseln>();
  // Sessions Completed is declared to stay in front before it is first shown, so it
  // comes up as that kind of window at once.
  auto& sessions = app().form<Sescomp>();
  app().setTopmost(sessions);
  app().show(sessions);
  project.begin();
}

// Closing the main window ends the program and every window with it, once the project's
// changes and any other unsaved work (an edited plan) are saved or let go.
void MdiMain::closedByUser() { endProgram(); }

void MdiMain::mnuext_Click() { endProgram(); }

void MdiMain::endProgram() {
  if (project.saveChangesFirst() && app().saveWorkBeforeEnd()) app().destroy(*this);
}

void MdiMain::plnfrmt_Click() {
  app().show("fquplan");
  app().processEvents(500);
  app().show("fquplan");
}

void MdiMain::bringSelectionToFront() {
  auto& selection = app().show<Procseln>();
  app().processEvents(500);
  app().show(selection);
}

void MdiMain::mnuopen_Click() {
  if (project.open()) bringSelectionToFront();
}

void MdiMain::mnuRecent_Click(int index) {
  if (project.openRecent(index)) bringSelectionToFront();
}

void MdiMain::openStartFile() {
  const std::string path = app().takeStartFile();
  if (path.empty() || destroyed()) return;
  project.openPath(path);
  bringSelectionToFront();
}

bool MdiMain::acceptsDroppedFile(const std::string& path) const {
  return shown() && Project::isProjectFileName(path);
}

void MdiMain::fileDropped(const std::string& path) {
  if (!project.saveChangesFirst()) return;
  project.openPath(path);
  bringSelectionToFront();
}

void MdiMain::mnusave_Click() { project.save(); }

// The recent projects below "&Save Project" and a separator: "&1 plan.prj" and so on, the
// file's name with the whole path as the item's tooltip; unused items hidden.
void MdiMain::showRecent(const std::vector<std::string>& paths) {
  MenuItem* items[] = {&mnuRecent1, &mnuRecent2, &mnuRecent3, &mnuRecent4};
  for (size_t i = 0; i < std::size(items); ++i) {
    const bool used = i < paths.size();
    std::string caption = "&" + std::to_string(i + 1);
    if (used) {
      std::string shown;
      for (const char c : fileNameOf(paths[i])) shown += c == '&' ? std::string("&&") : std::string(1, c);
      caption += " " + shown;
    }
    items[i]->setCaption(caption);
    items[i]->setToolTip(used ? paths[i] : std::string());
    items[i]->setVisible(used);
    items[i]->setEnabled(used);
  }
  mnuRecentSpacer.setVisible(!paths.empty());
}

}  // namespace kormist
