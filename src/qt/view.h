// The Qt view of the window model: one object that is both the desktop the model asks
// for (Platform: message, input and file dialogs, the modal loop, pending events, the
// screen size) and the observer that keeps Qt's windows in step with the model. It
// builds a FormView for each window the first time the window is shown, hosts it in the
// main window's MDI area or in a top-level window, and feeds what the user does back
// through the App's user* functions.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "forms/app.h"

class QDropEvent;
class QMdiSubWindow;
class QWidget;

namespace kormist::view {

class FormView;
class MainWindow;
class TopWindow;
enum class Stacking;

class View : public QObject, public forms::Platform, public forms::Observer {
  Q_OBJECT
 public:
  View();
  ~View() override;

  // Becomes the App's observer; the App must use this object as its platform.
  void attach(forms::App& app);
  forms::App* app() const { return app_; }
  // Whether the end of the program quits Qt's event loop (tests keep it running).
  void setQuitOnEnd(bool quit) { quitOnEnd_ = quit; }
  bool live() const { return app_ != nullptr && !ended_; }

  // A model change being put onto the widgets: widget signals it causes are not user
  // actions and must not go back into the model.
  bool syncing() const { return syncing_ > 0; }
  class Sync {
   public:
    explicit Sync(View& view) : view_(view) { ++view_.syncing_; }
    ~Sync() { --view_.syncing_; }
    Sync(const Sync&) = delete;
    Sync& operator=(const Sync&) = delete;

   private:
    View& view_;
  };

  // The views and windows built so far.
  FormView* formView(const forms::Form& form) const;
  QWidget* window(const forms::Form& form) const;
  MainWindow* mainWindow() const;
  QWidget* widget(const forms::Control& control) const;

  // --- forms::Platform ----------------------------------------------------------------
  forms::Answer message(const forms::MessageBox& box) override;
  std::optional<std::string> input(const forms::InputBox& box) override;
  std::optional<std::string> fileDialog(const forms::FileDialog& dialog) override;
  void runModal(forms::Form& form) override;
  void processEvents(int passes) override;
  forms::Size screenSize() const override;
  // The user's settings, in QSettings under "KORMIST".
  std::vector<std::string> settingList(const std::string& key) const override;
  void setSettingList(const std::string& key, const std::vector<std::string>& values) override;
  std::string writeDocument(const std::string& path, forms::DocumentFormat format,
                            const forms::TextDocument& document) override;
  forms::PrintResult printDocument(const forms::TextDocument& document) override;
  void showFindBar(forms::Control& box) override;

  // --- forms::Observer ----------------------------------------------------------------
  void formShown(forms::Form& form) override;
  void formHidden(forms::Form& form) override;
  void formDestroyed(forms::Form& form) override;
  void formChanged(forms::Form& form) override;
  void zOrderChanged() override;
  void controlChanged(forms::Control& control, forms::Prop prop) override;
  void menuChanged(forms::MenuItem& item) override;
  void menuBarChanged() override;
  void focusChanged(forms::Control& control) override;
  void ended() override;

  // --- What the user did, reported by the windows -------------------------------------
  void userClick(forms::Control& control);
  void userDblClick(forms::Control& control, int line = -1);
  void userEdited(forms::Control& control, std::string text);
  void userChoose(forms::MenuItem& item);
  void userClose(FormView& view);
  // The key on the window, from the control that has the keyboard focus (nullptr: none of
  // the window's); false when it pressed no button, and Qt may have the key.
  bool userPress(FormView& view, forms::Key key, forms::Control* focus = nullptr);
  void windowActivated(FormView& view);
  void subWindowActivated(QMdiSubWindow* window);
  // The window system moved a separate window: its frame arrived, or the user moved it.
  void windowMoved(TopWindow& window);
  void mainMoved();

 protected:
  // Keeps the windows that stay in front there after a click into another window,
  // Alt+letter to access keys (a text box never types it), and files dragged over the
  // main window to the model.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ModalLoop;

  FormView* ensureView(forms::Form& form);
  MainWindow* ensureMainWindow();
  void showWindow(forms::Form& form, FormView& view);
  void showWaitingWindows();
  void placeWindow(forms::Form& form, QWidget& window);
  QPoint onScreen(QPoint at, QSize frame) const;
  bool fitsScreen(const QWidget& window) const;
  static bool framed(const QWidget& window);
  forms::Desk desk(const QWidget& window) const;
  void fitFrame(TopWindow& window);
  Stacking stackingOf(const forms::Form& form);
  void prepareTopWindow(forms::Form& form, TopWindow& window);
  void applyStacking(forms::Form& form, QWidget& window);
  void keepInFront();
  void scheduleKeepInFront();
  void applyChildOrder();
  void applyFrontWindow();
  void scheduleFrontWindow();
  void applyMenuBar();
  void maximizeSessions();
  // A drag enters, moves over or drops on a widget: true when it carries files and the
  // main window takes it (accepted or refused) before the widget sees it.
  bool fileDrag(QWidget* target, QDropEvent* event);
  void onFocusChanged(QWidget* old, QWidget* now);
  void forget(const forms::Form& form);

  forms::App* app_ = nullptr;
  std::map<const forms::Form*, QPointer<FormView>> views_;
  QPointer<MainWindow> main_;
  std::vector<ModalLoop*> loops_;
  std::vector<QPointer<QWidget>> retired_;  // windows of destroyed forms, deleted later
  std::vector<const forms::Form*> appliedChildren_;
  // Separate windows shown before the main window is up: they wait for it.
  std::vector<forms::Form*> waiting_;
  const forms::Form* appliedFront_ = nullptr;
  const forms::Form* appliedMenuOwner_ = nullptr;
  QMetaObject::Connection focusConnection_;
  int syncing_ = 0;
  bool ended_ = false;
  bool quitOnEnd_ = true;
  bool frontPending_ = false;
  bool inFrontPending_ = false;
};

}  // namespace kormist::view
