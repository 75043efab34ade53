#include "qt/form_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>
#include <limits>
#include <optional>

#include "qt/convert.h"
#include "qt/find_bar.h"
#include "qt/view.h"
#include "qt/widgets.h"

namespace kormist::view {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

// Window colours that controls fall back to when they name none of their own.
const QColor kEditBase(255, 255, 255);
const QColor kButtonFace(192, 192, 192);
const QColor kGreyText(128, 128, 128);

Qt::Alignment horizontal(forms::Align align) {
  switch (align) {
    case forms::Align::Left: return Qt::AlignLeft;
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Right: return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

// A label shows "&&" as "&" and takes a single "&" as the mark of its access key.
QString labelText(const std::string& caption) {
  const QString in = toQt(caption);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == QLatin1Char('&')) {
      if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
        out += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

// A question box is a text box its window declares as one: its text is the question.
bool isQuestionBox(const Control& c) { return c.kind() == Kind::TextBox && c.look().question; }

// What a screen reader says for a text: one line, without the blanks that lay it out.
QString spoken(const QString& text) { return text.simplified(); }

// Enter (either key) or Esc, with no modifier but the keypad's: the keys the window model
// gives a rule to.
std::optional<forms::Key> windowKey(const QKeyEvent& event) {
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return forms::Key::Enter;
    case Qt::Key_Escape: return forms::Key::Esc;
    default: return std::nullopt;
  }
}

bool takesFocus(Kind kind) {
  return kind == Kind::TextBox || kind == Kind::CheckBox || kind == Kind::OptionButton ||
         kind == Kind::CommandButton || kind == Kind::Table;
}

// A text box and a table show their texts on the edit colour unless they name one.
bool editBase(Kind kind) { return kind == Kind::TextBox || kind == Kind::Table; }

}  // namespace

FormView::FormView(View& view, forms::Form& form, QWidget* parent)
    : QWidget(parent), view_(view), form_(&form) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(form.look().back));
  setPalette(pal);
  setFont(toQFont(form.look().font));
  setFocusPolicy(Qt::NoFocus);

  for (Control* c : form.controls()) build(*c);
  stackInTableOrder();
  setTabOrder();

  // The client area is the design size, but never cuts off a control.
  QRect box(0, 0, pixels(form.look().at.width), pixels(form.look().at.height));
  QRect top;
  for (Control* c : form.controls()) {
    if (c->container() != nullptr) continue;
    QWidget* w = widget(*c);
    if (w == nullptr) continue;
    box |= w->geometry();
    top |= w->geometry();
  }
  clientSize_ = QSize(std::max(0, box.right() + 1), std::max(0, box.bottom() + 1));
  controlsHeight_ = top.isNull() ? 0 : top.bottom() + 1;
  resize(clientSize_);

  buildMenus();
}

FormView::~FormView() = default;

QSize FormView::sizeHint() const {
  if (findBar_ == nullptr || findBar_->isHidden()) return clientSize_;
  return {clientSize_.width(), clientSize_.height() + findBar_->sizeHint().height()};
}

void FormView::showFindBar(const Control& box) {
  auto* edit = qobject_cast<QTextEdit*>(widget(box));
  if (edit == nullptr) return;
  if (findBar_ == nullptr) {
    findBar_ = new FindBar(this);
    connect(findBar_, &FindBar::shownChanged, this, [this](bool shown) {
      fitHostToFindBar(shown);
      placeFindBar();
    });
  }
  findBar_->setBox(edit);
  findBar_->open();
}

void FormView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeFindBar();
}

void FormView::placeFindBar() {
  if (findBar_ == nullptr || findBar_->isHidden()) return;
  const int height = findBar_->sizeHint().height();
  findBar_->setGeometry(0, std::max(0, this->height() - height), width(), height);
  findBar_->raise();
}

void FormView::fitHostToFindBar(bool shown) {
  updateGeometry();
  QWidget* window = host_;
  // A maximized window, or the main window's strip, has no room to give: the bar lies
  // over the bottom of the window instead.
  if (window == nullptr || window->isMaximized() || window->isFullScreen() || window->inherits("QMainWindow"))
    return;
  // A window of fixed size follows the size of its client area.
  if (minimumSize() == maximumSize()) {
    grownBy_ = shown ? findBar_->sizeHint().height() : 0;
    setFixedSize(clientSize_.width(), clientSize_.height() + grownBy_);
    return;
  }
  if (!shown) {
    // Back to its size, and to where it stood if it had to move up for the bar.
    const int top = window->y() == movedTo_ ? movedFrom_ : window->y();
    window->setGeometry(window->x(), top, window->width(), window->height() - grownBy_);
    grownBy_ = 0;
    return;
  }
  int height = window->height() + findBar_->sizeHint().height();
  int top = window->y();
  // A child window grows only as far as the main window shows it, moved up if it must,
  // so that the bar is in sight.
  if (auto* child = qobject_cast<QMdiSubWindow*>(window); child != nullptr && child->mdiArea() != nullptr) {
    const int room = child->mdiArea()->viewport()->height();
    height = std::max(window->height(), std::min(height, room));
    top = std::max(0, std::min(top, room - height));
  }
  grownBy_ = height - window->height();
  movedFrom_ = window->y();
  movedTo_ = top;
  window->setGeometry(window->x(), top, window->width(), height);
}

void FormView::detach() { form_ = nullptr; }

QWidget* FormView::widget(const Control& control) const { return widgets_.value(&control); }

Control* FormView::controlOf(const QWidget* w) const {
  for (const QObject* o = w; o != nullptr && o != this; o = o->parent())
    if (Control* c = controls_.value(o)) return c;
  return nullptr;
}

bool FormView::anyTopControlVisible() const {
  if (form_ == nullptr) return false;
  for (Control* c : form_->controls())
    if (c->container() == nullptr && c->visible()) return true;
  return false;
}

QWidget* FormView::containerWidget(Control& control) {
  Control* in = control.container();
  if (in == nullptr) return this;
  if (QWidget* w = widget(*in)) return w;
  return build(*in);
}

// The line (paragraph) of a multi-line text box under a point of the widget that saw the
// mouse (the box or its viewport); -1 for any other widget.
int FormView::lineAt(QWidget* w, QPoint at) {
  auto* edit = qobject_cast<QTextEdit*>(w);
  if (edit == nullptr && w != nullptr) edit = qobject_cast<QTextEdit*>(w->parentWidget());
  if (edit == nullptr) return -1;
  return edit->cursorForPosition(edit->viewport()->mapFrom(w, at)).blockNumber();
}

QWidget* FormView::build(Control& c) {
  if (QWidget* existing = widget(c)) return existing;
  QWidget* parent = containerWidget(c);
  const forms::Decl& d = c.look();
  QWidget* w = nullptr;
  switch (c.kind()) {
    case Kind::Label: {
      auto* label = new ClickLabel(parent);
      label->setTextFormat(Qt::PlainText);
      connect(label, &ClickLabel::pressed, this, [this, &c] { clicked(c); });
      connect(label, &ClickLabel::doubleClicked, this, [this, &c] {
        if (alive() && !view_.syncing()) view_.userDblClick(c);
      });
      w = label;
      break;
    }
    case Kind::TextBox: {
      if (d.multiLine) {
        auto* edit = new TextBoxEdit(parent);
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(2);
        // Each keystroke hands the model only what changed, so typing into a long text
        // does not copy and convert the whole text every time.
        connect(edit, &TextBoxEdit::edited, this, [this, &c, edit](int position, int removed, int added) {
          if (view_.syncing() || !alive()) return;
          QTextDocument* document = edit->document();
          QTextCursor cursor(document);
          cursor.setPosition(position);
          cursor.setPosition(std::min(position + added, document->characterCount() - 1),
                             QTextCursor::KeepAnchor);
          if (std::optional<std::string> text = applyEdit(c.text(), position, removed, cursor.selectedText(),
                                                          document->characterCount() - 1))
            view_.userEdited(c, std::move(*text));
          else
            edited(c, edit->toPlainText());
        });
        edit->viewport()->installEventFilter(this);
        controls_.insert(edit->viewport(), &c);
        w = edit;
      } else {
        auto* edit = new QLineEdit(parent);
        edit->setMaxLength(std::numeric_limits<int>::max());  // Qt's default would cut long texts
        connect(edit, &QLineEdit::textEdited, this, [this, &c](const QString& text) { edited(c, text); });
        w = edit;
      }
      w->installEventFilter(this);
      break;
    }
    case Kind::CheckBox:
    case Kind::OptionButton: {
      QAbstractButton* button = nullptr;
      if (c.kind() == Kind::CheckBox)
        button = new CheckBoxWidget(parent);
      else
        button = new OptionWidget(parent);  // the model keeps the groups
      button->setAutoFillBackground(true);
      button->installEventFilter(this);  // Enter is the window's key (eventFilter)
      connect(button, &QAbstractButton::clicked, this, [this, &c] { clicked(c); });
      w = button;
      break;
    }
    case Kind::CommandButton: {
      auto* button = new QPushButton(parent);
      // The default button shows itself as such.
      button->setAutoDefault(d.isDefault);
      button->installEventFilter(this);
      connect(button, &QAbstractButton::clicked, this, [this, &c] { clicked(c); });
      w = button;
      break;
    }
    case Kind::Frame: {
      auto* frame = new FrameBox(parent);
      frame->setAutoFillBackground(true);
      connect(frame, &FrameBox::pressed, this, [this, &c] { clicked(c); });
      connect(frame, &FrameBox::doubleClicked, this, [this, &c] {
        if (alive() && !view_.syncing()) view_.userDblClick(c);
      });
      w = frame;
      break;
    }
    case Kind::Line: w = new LineWidget(parent); break;
    case Kind::Picture: {
      auto* picture = new ClickLabel(parent);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      picture->setAutoFillBackground(true);
      connect(picture, &ClickLabel::pressed, this, [this, &c] { clicked(c); });
      connect(picture, &ClickLabel::doubleClicked, this, [this, &c] {
        if (alive() && !view_.syncing()) view_.userDblClick(c);
      });
      w = picture;
      break;
    }
    case Kind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(2);
      panel->setAutoFillBackground(true);
      w = panel;
      break;
    }
    case Kind::Table: w = new TableBox(parent); break;
  }
  w->setObjectName(QString::fromStdString(c.fullName()));
  w->setFocusPolicy(takesFocus(c.kind()) ? Qt::StrongFocus : Qt::NoFocus);
  widgets_.insert(&c, w);
  controls_.insert(w, &c);

  View::Sync sync(view_);
  applyLook(c, w);
  applyCaption(c, w);
  applyText(c, w);
  applyValue(c, w);
  applyAccessibleName(c, w);
  applyAccessibleDescription(c, w);
  w->setEnabled(c.enabled());
  w->setVisible(c.visible());
  return w;
}

void FormView::placeGeometry(Control& c, QWidget* w) {
  const forms::Decl& d = c.look();
  if (c.kind() == Kind::Line) {
    static_cast<LineWidget*>(w)->setLine(QPoint(pixels(d.line.x1), pixels(d.line.y1)),
                                         QPoint(pixels(d.line.x2), pixels(d.line.y2)), d.lineWidth);
    return;
  }
  w->setGeometry(pixels(d.at));
}

void FormView::applyLook(Control& c, QWidget* w) {
  const forms::Decl& d = c.look();
  w->setFont(toQFont(d.font.value_or(form_->look().font)));
  placeGeometry(c, w);
  applyColours(c, w);
  switch (c.kind()) {
    case Kind::Label: {
      auto* label = static_cast<QLabel*>(w);
      label->setWordWrap(d.wordWrap);
      label->setAlignment(horizontal(d.align) | Qt::AlignTop);
      label->setFrameStyle(d.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      label->setLineWidth(1);
      label->setIndent(0);
      label->setMargin(0);
      label->setAutoFillBackground(!d.transparent);
      break;
    }
    case Kind::TextBox:
      if (auto* edit = qobject_cast<TextBoxEdit*>(w)) {
        edit->setLineHeight(classicLineHeight(d.font.value_or(form_->look().font)));
        edit->setVerticalScrollBarPolicy(d.vScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setReadOnly(d.discardsTyping);
        if (d.discardsTyping)
          edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(horizontal(d.align));
        edit->document()->setDefaultTextOption(option);
        // Tab moves on to the next control, unless the box takes tabs as text.
        edit->setTabChangesFocus(!d.typesTab);
        if (d.tabStopChars > 0)
          edit->setTabStopDistance(QFontMetricsF(w->font()).horizontalAdvance(QLatin1Char('0')) *
                                   d.tabStopChars);
        edit->setFrameStyle(d.noBorder ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
      } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setReadOnly(d.discardsTyping);
        line->setFrame(!d.noBorder);
        line->setAlignment(horizontal(d.align) | Qt::AlignVCenter);
      }
      break;
    case Kind::CheckBox:
    case Kind::OptionButton:
      // Right alignment puts the box to the right of its caption.
      w->setLayoutDirection(d.align == forms::Align::Right ? Qt::RightToLeft : Qt::LeftToRight);
      break;
    case Kind::CommandButton: static_cast<QPushButton*>(w)->setDefault(d.isDefault); break;
    case Kind::Picture: {
      auto* picture = static_cast<QLabel*>(w);
      picture->setFrameStyle(d.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
      QPixmap pixmap;
      if (!d.picture.empty()) {
        const QString path = QStringLiteral(":/") + QString::fromStdString(d.picture);
        pixmap = QPixmap::fromImage(resourcePng(path));
        if (pixmap.isNull())
          qWarning("KORMIST: the picture %s of %s is not among the program's resources", qPrintable(path),
                   c.fullName().c_str());
      }
      picture->setPixmap(pixmap);
      break;
    }
    case Kind::Table: {
      QStringList headings;
      for (const std::string& heading : static_cast<const forms::Table&>(c).columns())
        headings << toQt(heading);
      static_cast<TableBox*>(w)->setColumns(headings);
      break;
    }
    case Kind::Frame:
    case Kind::Line:
    case Kind::Panel: break;
  }
}

void FormView::applyColours(Control& c, QWidget* w) {
  const forms::Decl& d = c.look();
  const QColor fore = toQColor(d.fore.value_or(forms::colour::black));
  const QColor formBack = toQColor(form_->look().back);
  QColor back = d.back ? toQColor(*d.back) : formBack;
  if (!d.back && editBase(c.kind())) back = kEditBase;
  if (c.kind() == Kind::CommandButton) back = kButtonFace;

  QPalette pal = w->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(role, fore);
  pal.setColor(QPalette::Window, back);
  pal.setColor(QPalette::Button, back);
  if (c.kind() == Kind::TextBox) {
    pal.setColor(QPalette::Base, back);
    // A disabled box only shows its text: it keeps its colours.
    pal.setColor(QPalette::Disabled, QPalette::Text, fore);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, fore);
    pal.setColor(QPalette::Disabled, QPalette::Base, back);
  } else if (c.kind() != Kind::Line) {
    if (c.kind() == Kind::Table) pal.setColor(QPalette::Base, back);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      pal.setColor(QPalette::Disabled, role, kGreyText);
  }
  if (c.kind() == Kind::CheckBox || c.kind() == Kind::OptionButton) pal.setColor(QPalette::Base, kEditBase);
  w->setPalette(pal);
}

void FormView::applyCaption(Control& c, QWidget* w) {
  switch (c.kind()) {
    case Kind::Label: static_cast<QLabel*>(w)->setText(labelText(c.caption())); break;
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton: static_cast<QAbstractButton*>(w)->setText(toQt(c.caption())); break;
    case Kind::Frame: static_cast<FrameBox*>(w)->setTitle(toQt(c.caption())); break;
    default: break;
  }
}

QString FormView::accessibleName(const Control& c) const {
  if (!c.look().accessibleName.empty()) return toQt(c.look().accessibleName);
  if (isQuestionBox(c)) return spoken(toQt(c.text()));
  if (c.kind() != Kind::TextBox && c.kind() != Kind::Table) return spoken(labelText(c.caption()));
  // A text box or a table is named by the label just before it in the window's table.
  const std::vector<Control*>& table = form_->controls();
  const auto at = std::find(table.begin(), table.end(), &c);
  if (at != table.begin() && at != table.end()) {
    const Control* before = *(at - 1);
    if (before->kind() == Kind::Label) {
      const QString name = spoken(labelText(before->caption()));
      if (!name.isEmpty()) return name;
    }
  }
  return QString::fromStdString(c.fullName());
}

void FormView::applyAccessibleName(Control& c, QWidget* w) {
  const QString name = accessibleName(c);
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

// An answer is described by the question it answers.
void FormView::applyAccessibleDescription(Control& c, QWidget* w) {
  const Control* question = c.look().answers;
  const QString description = question != nullptr ? spoken(toQt(question->text())) : QString();
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

void FormView::applyText(Control& c, QWidget* w) {
  if (c.kind() == Kind::Table) {
    const std::vector<forms::Table::Row>& rows = static_cast<const forms::Table&>(c).rows();
    QList<QStringList> shown;
    shown.reserve(qsizetype(rows.size()));
    for (const forms::Table::Row& row : rows) {
      QStringList& cells = shown.emplaceBack();
      cells.reserve(qsizetype(row.size()));
      for (const std::string& cell : row) cells << toQt(cell);
    }
    static_cast<TableBox*>(w)->setRows(std::move(shown));
    return;
  }
  if (c.kind() != Kind::TextBox) return;
  const QString text = toQt(c.text());
  if (auto* edit = qobject_cast<TextBoxEdit*>(w)) {
    if (edit->toPlainText() != text) edit->setText(text);
  } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
    if (line->text() != text) {
      line->setText(text);
      line->setCursorPosition(0);
    }
  }
}

void FormView::applyValue(Control& c, QWidget* w) {
  if (c.kind() != Kind::CheckBox && c.kind() != Kind::OptionButton) return;
  auto* button = static_cast<QAbstractButton*>(w);
  button->setCheckable(true);
  button->setChecked(c.value() != 0);
}

void FormView::apply(Control& c, Prop prop) {
  if (!alive()) return;
  QWidget* w = widget(c);
  if (w == nullptr) return;
  View::Sync sync(view_);
  switch (prop) {
    case Prop::Caption:
      applyCaption(c, w);
      applyAccessibleName(c, w);
      // A label names the text box that follows it.
      if (c.kind() == Kind::Label) {
        const std::vector<Control*>& table = form_->controls();
        const auto at = std::find(table.begin(), table.end(), &c);
        if (at != table.end() && at + 1 != table.end())
          if (QWidget* next = widget(**(at + 1))) applyAccessibleName(**(at + 1), next);
      }
      break;
    case Prop::Text:
      applyText(c, w);
      if (isQuestionBox(c)) {
        applyAccessibleName(c, w);
        for (Control* answer : form_->controls())
          if (answer->look().answers == &c)
            if (QWidget* aw = widget(*answer)) applyAccessibleDescription(*answer, aw);
      }
      break;
    case Prop::Value: applyValue(c, w); break;
    case Prop::Visible: w->setVisible(c.visible()); break;
    case Prop::Enabled: w->setEnabled(c.enabled()); break;
    case Prop::Look: applyLook(c, w); break;
  }
}

void FormView::stackInTableOrder() {
  // A control lies over the ones listed before it in the window's table (question
  // boxes under their Yes and No, a heading label under the buttons drawn on it).
  for (Control* c : form_->controls())
    if (QWidget* w = widget(*c)) w->raise();
}

void FormView::setTabOrder() {
  QWidget* previous = nullptr;
  for (Control* c : form_->tabOrder()) {
    if (!takesFocus(c->kind())) continue;
    QWidget* w = widget(*c);
    if (w == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void FormView::buildMenus() {
  for (forms::MenuItem* top : form_->menus()) {
    auto* menu = new QMenu(this);
    fillMenu(menu, *top);
    menus_.append(menu);
  }
  applyAllMenus();
}

void FormView::fillMenu(QMenu* menu, forms::MenuItem& item) {
  actions_.insert(&item, menu->menuAction());
  // There is no status bar: an item's tooltip says what it stands for.
  menu->setToolTipsVisible(true);
  for (forms::MenuItem* inner : item.items()) {
    if (inner->separator()) {
      actions_.insert(inner, menu->addSeparator());
      continue;
    }
    if (!inner->items().empty()) {
      QMenu* sub = menu->addMenu(QString());
      fillMenu(sub, *inner);
      continue;
    }
    QAction* action = menu->addAction(QString());
    actions_.insert(inner, action);
    // The key works while the menu is on the menu bar shown; the model refuses it for an
    // item the user could not choose now.
    if (!inner->shortcut().empty())
      action->setShortcut(QKeySequence::fromString(toQt(inner->shortcut()), QKeySequence::PortableText));
    connect(action, &QAction::triggered, this, [this, inner] {
      if (!alive() || view_.syncing()) return;
      view_.userChoose(*inner);
      // The model decides the check mark; put back what it says.
      if (alive()) applyMenu(*inner);
    });
  }
}

void FormView::applyMenu(forms::MenuItem& item) {
  if (!alive()) return;
  QAction* action = actions_.value(&item);
  if (action == nullptr) return;
  View::Sync sync(view_);
  if (!item.separator()) {
    action->setText(toQt(item.caption()));
    action->setToolTip(toQt(item.toolTip()));
  }
  action->setEnabled(item.enabled());
  action->setVisible(item.visible());
  // Only a checked item shows the room for its check mark.
  action->setCheckable(item.checked());
  action->setChecked(item.checked());
}

void FormView::applyAllMenus() {
  for (auto it = actions_.begin(); it != actions_.end(); ++it) applyMenu(*it.key());
}

void FormView::clicked(Control& c) {
  if (!alive() || view_.syncing()) return;
  view_.userClick(c);
  // The model may have kept, refused or changed the value: show what it holds now.
  if (alive())
    if (QWidget* w = widget(c)) {
      View::Sync sync(view_);
      applyValue(c, w);
    }
}

void FormView::edited(Control& c, const QString& text) {
  if (!alive() || view_.syncing()) return;
  view_.userEdited(c, fromQt(text));
}

// A key that the control with the focus left to its window: Enter and Esc go to the model,
// which presses the button they press there; a key that presses none goes on to the host.
void FormView::keyPressEvent(QKeyEvent* event) {
  const std::optional<forms::Key> key = windowKey(*event);
  if (key && alive() && view_.userPress(*this, *key, controlOf(QApplication::focusWidget()))) return;
  QWidget::keyPressEvent(event);
}

// A display-only (disabled) text box takes no wheel of its own, though its text may run
// past its end: the wheel over it scrolls it, so that all of its text can be read.
void FormView::wheelEvent(QWheelEvent* event) {
  const QWidget* under = childAt(event->position().toPoint());
  const Control* c = under != nullptr ? controlOf(under) : nullptr;
  auto* edit = c != nullptr ? qobject_cast<TextBoxEdit*>(widget(*c)) : nullptr;
  if (edit == nullptr || edit->isEnabled()) {
    QWidget::wheelEvent(event);
    return;
  }
  QScrollBar* bar = edit->verticalScrollBar();
  const int before = bar->value();
  bar->setValue(before - event->angleDelta().y() * QApplication::wheelScrollLines() * edit->lineStep() / 120);
  event->setAccepted(bar->value() != before);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Enter on a button means the same on every desktop: it is the window's key, and the
  // model says which command button it presses, never a tick or a selection. Some
  // desktops' themes (GNOME's) would have Enter press, tick or select the focused button
  // themselves, so the buttons never see it. Space presses, ticks and selects.
  if (type == QEvent::KeyPress && qobject_cast<QAbstractButton*>(watched) != nullptr) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Control* c = controls_.value(watched);
      // A push button takes a held Enter once, as it takes a held Space.
      const bool held = key->isAutoRepeat() && c != nullptr && c->kind() == Kind::CommandButton;
      if (alive() && !held && windowKey(*key)) view_.userPress(*this, forms::Key::Enter, c);
      return true;
    }
  }
  // Outside a dialog, Qt takes the default role from a button that loses the focus.
  if (type == QEvent::FocusOut)
    if (auto* button = qobject_cast<QPushButton*>(watched); button != nullptr && button->autoDefault())
      QMetaObject::invokeMethod(
          button, [button] { button->setDefault(true); }, Qt::QueuedConnection);
  // Text boxes report clicks and double clicks like the other controls do; the box
  // itself still gets the event.
  if (type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    Control* c = controls_.value(watched);
    auto* w = qobject_cast<QWidget*>(watched);
    if (c != nullptr && c->kind() == Kind::TextBox && w != nullptr && mouse->button() == Qt::LeftButton) {
      const bool swallow = swallowRelease_ && type == QEvent::MouseButtonRelease;
      swallowRelease_ = type == QEvent::MouseButtonDblClick;
      if (!swallow && alive() && !view_.syncing() && w->rect().contains(mouse->position().toPoint())) {
        if (type == QEvent::MouseButtonDblClick)
          view_.userDblClick(*c, lineAt(w, mouse->position().toPoint()));
        else
          view_.userClick(*c);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kormist::view
