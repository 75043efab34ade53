#include "qt/dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <optional>

#include "qt/convert.h"

namespace kormist::view {

using forms::Answer;

namespace {

QMessageBox::StandardButton standard(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
  }
  // Reached only by a value that none of the cases names; the switch has no default, so a compiler
  // can warn when a new enumerator is left out.
  return QMessageBox::Ok;
}

QMessageBox::StandardButtons buttonsOf(forms::Buttons buttons) {
  switch (buttons) {
    case forms::Buttons::Ok: return QMessageBox::Ok;
    case forms::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case forms::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case forms::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(forms::Icon icon) {
  switch (icon) {
    case forms::Icon::None: return QMessageBox::NoIcon;
    case forms::Icon::Question: return QMessageBox::Question;
    case forms::Icon::Information: return QMessageBox::Information;
    case forms::Icon::Warning: return QMessageBox::Warning;
    case forms::Icon::Critical: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// What Esc and the title bar's close answer: the box's Cancel, its OK where it has
// nothing else, and nothing for Yes and No, which only the user's choice answers.
std::optional<Answer> escapeAnswer(forms::Buttons buttons) {
  switch (buttons) {
    case forms::Buttons::Ok: return Answer::Ok;
    case forms::Buttons::YesNo: return std::nullopt;
    case forms::Buttons::OkCancel:
    case forms::Buttons::YesNoCancel: return Answer::Cancel;
  }
  return std::nullopt;
}

// A message box whose Esc and close answer as escapeAnswer says. QMessageBox itself takes
// the No of a Yes/No box for its escape button, even with setEscapeButton(nullptr), and
// answers a close with it.
class AnswerBox : public QMessageBox {
 public:
  explicit AnswerBox(forms::Buttons buttons) : escape_(escapeAnswer(buttons)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      event->accept();
      if (QAbstractButton* b = escapeButton()) b->click();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (QAbstractButton* b = escapeButton()) b->click();
  }

 private:
  QAbstractButton* escapeButton() const { return escape_ ? button(standard(*escape_)) : nullptr; }
  std::optional<Answer> escape_;
};

// A dialog has no parent: a dialog window that is transient for no window in particular
// is kept above every window of the program, the Sessions Completed window included,
// and above no other program's windows. Message and input boxes have a fixed size: their
// title bar offers only the close box.
void asDialog(QWidget& dialog, bool fixedSize, bool closable = true) {
  if (fixedSize)
    dialog.setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        (closable ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint : Qt::WindowFlags()));
  dialog.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

Answer showMessage(const forms::MessageBox& box) {
  AnswerBox mb(box.buttons);
  // A box that only Yes or No answers has no close button.
  asDialog(mb, true, escapeAnswer(box.buttons).has_value());
  mb.setWindowTitle(toQt(box.title));
  mb.setTextFormat(Qt::PlainText);
  mb.setText(toQt(box.text));
  mb.setIcon(iconOf(box.icon));
  const QMessageBox::StandardButtons buttons = buttonsOf(box.buttons);
  mb.setStandardButtons(buttons);
  if (buttons.testFlag(standard(box.defaultButton))) mb.setDefaultButton(standard(box.defaultButton));
  mb.exec();
  QAbstractButton* clicked = mb.clickedButton();
  switch (clicked == nullptr ? QMessageBox::NoButton : mb.standardButton(clicked)) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Closed by no button of its own (the program ending): the box's default answer.
    default: return escapeAnswer(box.buttons).value_or(box.defaultButton);
  }
}

std::optional<std::string> showInput(const forms::InputBox& box) {
  QInputDialog dialog;
  asDialog(dialog, true);
  dialog.setWindowTitle(toQt(box.title));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(toQt(box.prompt));
  // This has to come before setTextValue: a line edit holds 32767 characters unless told
  // otherwise, so a default text of 40000 would be cut.
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(std::numeric_limits<int>::max());
  dialog.setTextValue(toQt(box.defaultText));
  if (auto* label = dialog.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
  // The default text is selected, so that typing replaces it.
  QTimer::singleShot(0, &dialog, [&dialog] {
    // Runs once exec() has started its event loop. The dialog is also the timer's context object,
    // so the call is dropped if the dialog is gone and the captured reference is not used too
    // late.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
  });
  // Cancelling gives nullopt, which the caller can tell from an empty text confirmed with OK.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return fromQt(dialog.textValue());
}

std::optional<std::string> showFileDialog(const forms::FileDialog& d) {
  const bool open = d.mode == forms::FileDialog::Mode::Open;
  QFileDialog dialog(nullptr, open ? QStringLiteral("Open") : QStringLiteral("Save As"));
  asDialog(dialog, false);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The program asks itself before it overwrites a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = nameFilters(d.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const qsizetype index = std::clamp<qsizetype>(d.filterIndex - 1, 0, filters.size() - 1);
    dialog.selectNameFilter(filters[index]);
  }
  dialog.setDirectory(QDir::current());
  if (!d.fileName.empty()) {
    const QFileInfo start(QFile::decodeName(QByteArray::fromStdString(d.fileName)));
    if (start.absoluteDir().exists()) dialog.setDirectory(start.absoluteDir());
    dialog.selectFile(start.fileName());
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen.first()).toStdString();
}

}  // namespace kormist::view
