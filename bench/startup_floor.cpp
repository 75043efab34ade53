// The floor for start-up: KORMIST's first screen written by hand in Qt Widgets, with no
// window model and none of KORMIST's code. It shows what the program shows, with the
// same pixels: the splash is made and shown and its OK taken at once (it closes), then
// the frame (QMainWindow and QMdiArea) with its whole menu bar, Process Selection
// maximized inside it with every control, and Sessions Completed over the frame. The texts,
// places (twips / 15 = pixels), fonts and colours are those of the windows' classes;
// like the program it draws in Qt's classic Windows style with the classic system font,
// sets its icon and reads its recent projects for the File menu. It ends at the first
// idle moment of the event loop, exactly as the KORMIST run does (idle.h).
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "idle.h"

namespace {

// --- Places, fonts and colours ------------------------------------------------------------

int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect at(int left, int top, int width, int height) {
  return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// The windows' fonts, in the installed fonts that draw them (Times New Roman and MS Sans
// Serif are drawn in their metric twins), sized in pixels at 96 to the inch.
QFont font(const char* family, double points, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setBold(bold);
  return f;
}
QFont sans(double points) { return font("Liberation Sans", points, false); }
QFont serif(double points) { return font("Liberation Serif", points, true); }

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kGrey(192, 192, 192), kPaleGrey(224, 224, 224);
const QColor kQuestionBlue(217, 219, 253), kAnswerBlue(151, 173, 232), kNavy(0, 0, 128);

void colour(QWidget* w, const QColor& fore, const QColor& back) {
  QPalette pal = w->palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(role, fore);
  pal.setColor(QPalette::Window, back);
  pal.setColor(QPalette::Button, back);
  pal.setColor(QPalette::Base, back);
  pal.setColor(QPalette::Disabled, QPalette::Text, fore);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, fore);
  pal.setColor(QPalette::Disabled, QPalette::Base, back);
  w->setPalette(pal);
}

// A window's client area: its background colour and its font.
QWidget* client(QWidget* w, const QColor& back) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, back);
  w->setPalette(pal);
  w->setFont(sans(8.25));
  return w;
}

QImage png(const QString& path) {
  QImageReader reader(path, "PNG");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// --- The controls ---------------------------------------------------------------------------

// A frame: an etched rectangle with its caption set into the top edge.
class Frame : public QWidget {
 public:
  Frame(QWidget* parent, QRect place, const QString& title, const QFont& f, const QColor& back)
      : QWidget(parent), title_(title) {
    setGeometry(place);
    setFont(f);
    colour(this, kBlack, back);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = title_.isEmpty() ? 0 : fm.height() / 2;
    const QRect edge = rect().adjusted(0, top, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(edge.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(edge.adjusted(1, 1, 0, 0));
    if (title_.isEmpty()) return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QRect text = fm.boundingRect(QRect(8, 0, width() - 16, fm.height()), flags, title_);
    p.fillRect(text.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    style()->drawItemText(&p, text, flags, palette(), isEnabled(), title_, QPalette::WindowText);
  }

 private:
  QString title_;
};

enum LabelLook { Filled = 0, Transparent = 1, Bordered = 2, Wrapped = 4, Centred = 8 };

QLabel* label(QWidget* parent, QRect place, const char* text, const QFont& f, const QColor& fore,
              const QColor& back, int look) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(place);
  l->setFont(f);
  colour(l, fore, back);
  l->setWordWrap(look & Wrapped);
  l->setAlignment(((look & Centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  if (look & Bordered) l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setIndent(0);
  l->setAutoFillBackground(!(look & Transparent));
  return l;
}

QLineEdit* line(QWidget* parent, QRect place, const QFont& f, const QColor& back, bool readOnly) {
  auto* e = new QLineEdit(parent);
  e->setGeometry(place);
  e->setFont(f);
  colour(e, kBlack, back);
  e->setReadOnly(readOnly);
  return e;
}

// A multi-line box that shows a text the user may select but not change; its lines lie
// the font's height apart, as the program's text boxes space them.
QTextEdit* display(QWidget* parent, QRect place, const char* text, const QFont& f) {
  auto* e = new QTextEdit(parent);
  e->setGeometry(place);
  e->setFont(f);
  colour(e, kBlack, kPaleGrey);
  e->setAcceptRichText(false);
  e->setLineWrapMode(QTextEdit::WidgetWidth);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->document()->setDocumentMargin(2);
  e->setReadOnly(true);
  e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  if (*text != '\0') e->setPlainText(QString::fromUtf8(text));
  QTextBlockFormat spaced;
  spaced.setLineHeight(QFontMetrics(f).height(), QTextBlockFormat::FixedHeight);
  e->document()->setUndoRedoEnabled(false);
  QTextCursor all(e->document());
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(spaced);
  e->document()->setUndoRedoEnabled(true);
  return e;
}

QPushButton* button(QWidget* parent, QRect place, const char* caption, const QFont& f) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setGeometry(place);
  b->setFont(f);
  colour(b, kBlack, kGrey);
  return b;
}

QCheckBox* stage(QWidget* parent, QRect place, const char* caption) {
  auto* c = new QCheckBox(QString::fromUtf8(caption), parent);
  c->setGeometry(place);
  c->setFont(serif(12));
  c->setAutoFillBackground(true);
  colour(c, kBlack, kAnswerBlue);
  QPalette pal = c->palette();
  pal.setColor(QPalette::Base, kWhite);
  c->setPalette(pal);
  c->setChecked(true);
  return c;
}

QFrame* panel(QWidget* parent, QRect place) {
  auto* p = new QFrame(parent);
  p->setFrameStyle(QFrame::Panel | QFrame::Raised);
  p->setLineWidth(2);
  p->setGeometry(place);
  colour(p, kBlack, kGrey);
  p->setAutoFillBackground(true);
  return p;
}

// --- The windows ------------------------------------------------------------------------------

// Where the program puts a window of this design size: in the middle of the screen.
QPoint centred(QSize screen, int widthTwips, int heightTwips) {
  return {pixels((screen.width() * 15 - widthTwips) / 2), pixels((screen.height() * 15 - heightTwips) / 2)};
}

QWidget* splash(QSize screen) {
  auto* w = client(new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
                   kGrey);
  w->setWindowTitle(QStringLiteral("KORMIST"));
  w->setFixedSize(pixels(5340), pixels(4785));
  QFrame* top = panel(w, at(60, 60, 5220, 3015));
  auto* picture = new QLabel(top);
  picture->setGeometry(at(60, 60, 5100, 2895));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setAutoFillBackground(true);
  colour(picture, kBlack, kWhite);
  picture->setPixmap(QPixmap::fromImage(png(QStringLiteral(":/splash.png"))));
  QFrame* bottom = panel(w, at(60, 3120, 5220, 1280));
  label(bottom, at(60, 60, 5100, 1035),
        "KORMIST was developed in a collaborative research project on quality assurance for adhesively "
        "bonded components, carried out by its partner laboratories.",
        sans(9.75), kNavy, kGrey, Wrapped);
  label(bottom, at(60, 1020, 5115, 195), "Release 1.0, December 2026", sans(8.25), kBlack, kGrey, Centred);
  QPushButton* ok = button(w, at(3180, 4440, 1000, 315), "&OK", sans(8.25));
  ok->setAutoDefault(true);
  ok->setDefault(true);
  button(w, at(4260, 4440, 1000, 315), "&Cancel", sans(8.25));
  w->move(centred(screen, 5340, 4785));
  return w;
}

QWidget* processSelection(QPushButton** focus) {
  QWidget* w = client(new QWidget, kGrey);
  w->resize(pixels(9630), pixels(5205));
  QTextEdit* intro = display(
      w, at(4260, 120, 5175, 1695),
      "KORMIST proceeds through a sequence of design and manufacturing stages, asking you to identify "
      "quality "
      "procedures. Some of the processes may not be applicable to your adhesive application. The Process "
      "Selection box below will allow you to remove those processes from the quality plan.",
      serif(10.5));
  intro->setEnabled(false);

  auto* project = new Frame(w, at(0, 0, 3975, 5055), QStringLiteral("Project Description"), serif(12), kGrey);
  const char* captions[] = {"Quality Plan/Inspection Checklist No.", "Adhesive Bonding Application",
                            "Inspecting Authority"};
  const int widths[] = {3735, 3015, 2415};
  QLineEdit* fields[3];
  for (int i = 0; i < 3; ++i) {
    label(project, at(120, 480 + 1080 * i, widths[i], 255), captions[i], serif(10.5), kBlack, kGrey,
          Transparent);
    fields[i] = line(project, at(240, 720 + 1080 * i, 3375, 375), sans(8.25), kWhite, false);
  }

  auto* selection =
      new Frame(w, at(4260, 1920, 5205, 3135), QStringLiteral("Process Selection"), serif(12), kGrey);
  label(selection, at(120, 360, 4815, 2535),
        "  Disable  the  following  manufacturing  stages     which  are  NOT  used  for  this  adhesive     "
        "       "
        "bonding  application.",
        serif(12), kBlack, kPaleGrey, Bordered | Wrapped);
  QCheckBox* prefitting = stage(selection, at(360, 1440, 1335, 405), "Prefitting ");
  QCheckBox* surface = stage(selection, at(2400, 1440, 2415, 375), "Surface Preparation");
  QCheckBox* curing = stage(selection, at(360, 1920, 1335, 375), "Curing     ");
  QCheckBox* inspection = stage(selection, at(2400, 1920, 2415, 375), "Final Inspection       ");
  QCheckBox* storage = stage(selection, at(2400, 2400, 2415, 375), "Storage and Service");
  QPushButton* ok = button(selection, at(240, 2400, 855, 465), "OK", serif(12));
  QPushButton* reset = button(selection, at(1200, 2400, 990, 465), "Reset", serif(12));
  // The keyboard goes Reset, OK, the stages from the last up, then the fields.
  QWidget* order[] = {reset,      ok,        storage,   inspection, curing, surface,
                      prefitting, fields[0], fields[1], fields[2],  intro};
  for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  *focus = reset;
  return w;
}

QWidget* sessionsCompleted(QLineEdit** focus) {
  auto* w = client(new QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
                   kGrey);
  w->setWindowTitle(QStringLiteral("Sessions Completed"));
  auto* frame = new Frame(w, at(0, 0, 2565, 5235), QString(), sans(8.25), kQuestionBlue);
  w->setFixedSize(frame->size().expandedTo(QSize(pixels(2535), pixels(5205))));
  label(frame, at(75, 150, 2415, 660), " The following sessions    have been completed.", serif(12), kBlack,
        kAnswerBlue, Bordered | Wrapped);
  QTextEdit* done = display(frame, at(0, 900, 2415, 3180), "", serif(7.5));
  label(frame, at(75, 4200, 2415, 375), " Next to be completed.", serif(12), kBlack, kAnswerBlue,
        Bordered | Centred);
  *focus = line(frame, at(75, 4650, 2415, 375), serif(7.5), kPaleGrey, true);
  QWidget::setTabOrder(*focus, done);
  return w;
}

// The box that opens a child window's window menu: a bar in a grey square.
QIcon windowMenuIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.fillRect(QRect(1, 1, 14, 14), kGrey);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(QRect(1, 1, 13, 13));
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(QRect(3, 6, 9, 3));
  return QIcon(pixmap);
}

void addMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(title));
  for (const char* item : items) menu->addAction(QString::fromUtf8(item));
}

void fillMenuBar(QMenuBar* bar) {
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  for (const char* item : {"&New Project", "&Open Project", "&Save Project"})
    file->addAction(QString::fromUtf8(item));
  // The last four projects opened or saved, kept in the user's settings.
  const QSettings settings(QStringLiteral("KORMIST"), QStringLiteral("KORMIST"));
  const QStringList recent = settings.value(QStringLiteral("recentProjects"))
                                 .toString()
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (int i = 0; i < 4; ++i) {
    QAction* item = file->addAction(QStringLiteral("&%1").arg(i + 1));
    const bool used = i < recent.size();
    if (used)
      item->setText(item->text() + QLatin1Char(' ') +
                    QString(recent[i]).replace(QLatin1Char('&'), QLatin1String("&&")));
    item->setVisible(used);
  }
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"));
  addMenu(bar, "Quality for &Design",
          {"Process &Selection", "S&pecification Review", "S&election of Materials", "&Design",
           "&Verification of Design"});
  addMenu(bar, "Quality for &Manufacturing",
          {"&Prefitting", "&Surface Preparation", "&Assembly", "&Cure", "&Final Inspection",
           "&Pre-use Storage && Service"});
  addMenu(bar, "Quality &Plan", {"Quality &Plan"});
  addMenu(bar, "&Help", {"&About KORMIST"});
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KORMIST"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setFont(sans(8.25));
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64})
    icon.addPixmap(QPixmap::fromImage(png(QStringLiteral(":/icons/kormist-%1.png").arg(size))));
  QApplication::setWindowIcon(icon);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen->size();

  QWidget* first = splash(screenSize);
  first->show();

  // The splash's OK: the frame, Process Selection inside it and Sessions Completed open,
  // then the splash closes.
  QMainWindow frame;
  frame.setWindowTitle(QStringLiteral("KORMIST"));
  auto* area = new QMdiArea;
  area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  frame.setCentralWidget(area);
  fillMenuBar(frame.menuBar());
  frame.resize(pixels(11160), pixels(8550));
  frame.move(centred(screenSize, 11160, 8550));

  QPushButton* selectionFocus = nullptr;
  // Process Selection is never closed: a title bar without a window menu or boxes.
  QMdiSubWindow* child = area->addSubWindow(processSelection(&selectionFocus),
                                            Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  child->setWindowIcon(windowMenuIcon());
  selectionFocus->setFocus();

  QLineEdit* sessionsFocus = nullptr;
  QWidget* sessions = sessionsCompleted(&sessionsFocus);
  const QRect free = screen->availableGeometry();
  sessions->move(std::max(free.left(), std::min(pixels(12405), free.right() + 1 - sessions->width())),
                 std::max(free.top(), std::min(pixels(5565), free.bottom() + 1 - sessions->height())));

  frame.show();
  child->showMaximized();
  area->setActiveSubWindow(child);
  // Sessions Completed is a tool window over the frame, shown once the frame is.
  sessions->winId();
  sessions->windowHandle()->setTransientParent(frame.windowHandle());
  sessions->show();
  sessions->raise();
  sessionsFocus->setFocus();
  first->hide();
  first->deleteLater();
  QTimer::singleShot(0, &frame, [&frame, sessions] {
    frame.raise();
    frame.activateWindow();
    sessions->raise();
  });

  kormist::bench::quitAtFirstIdle([&frame, child, sessions] {
    return kormist::bench::exposed(&frame) && child->isVisible() && kormist::bench::exposed(sessions);
  });
  return QApplication::exec();
}
