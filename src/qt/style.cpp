#include "qt/style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace kormist::view {

namespace {

// An icon that asks for the real one the first time it is needed.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("KormistDeferredIconEngine"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredIconEngine(make_);
    copy->icon_ = icon_;
    return copy;
  }

 private:
  const QIcon& icon() {
    if (!icon_) icon_ = make_();
    return *icon_;
  }

  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

class ClassicStyle : public QProxyStyle {
 public:
  explicit ClassicStyle(QStyle* windows) : QProxyStyle(windows) {}

  // Each icon is made once (the title bars ask for theirs whenever they are drawn). The
  // option and the widget may not outlive this call; of them, the classic style's icons
  // only heed the direction of writing, which is kept.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    const Qt::LayoutDirection direction = option != nullptr   ? option->direction
                                          : widget != nullptr ? widget->layoutDirection()
                                                              : QGuiApplication::layoutDirection();
    const auto key = std::make_pair(static_cast<int>(icon), static_cast<int>(direction));
    if (const auto it = made_.find(key); it != made_.end()) return it->second;
    QPointer<QStyle> base(baseStyle());
    QStyleOption kept;
    kept.direction = direction;
    QIcon made(new DeferredIconEngine(
        [base, icon, kept] { return base ? base->standardIcon(icon, &kept) : QIcon(); }));
    made_.emplace(key, made);
    return made;
  }

 private:
  mutable std::map<std::pair<int, int>, QIcon> made_;
};

}  // namespace

QStyle* classicStyle() {
  QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
  return windows == nullptr ? nullptr : new ClassicStyle(windows);
}

}  // namespace kormist::view
