#include "stalelook.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QWidget>

#include "app/linkfreshness.h"
#include "ui/banner.h"

namespace velmora::ui {

namespace {
const char* const kLiveProperty = "velmoraLiveValues";
const QString kFadeName = QStringLiteral("staleFade");
// How much of the window's colour lies over an old value (of 255).
constexpr int kWashAlpha = 170;
const QColor kBannerBack(0xFF, 0xD9, 0x66);
const QColor kBannerText(0x20, 0x20, 0x20);
// Draws the widget whole, then a wash of the window's colour over it. (An
// opacity effect would let what lies behind show through, which for grids and
// charts is not the window but black.)
class FadeEffect : public QGraphicsEffect {
  public:
    FadeEffect(const QColor& window, QObject* parent) : QGraphicsEffect(parent), wash_(window) {
        setObjectName(kFadeName);
        wash_.setAlpha(kWashAlpha);
    }

  protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        painter->drawPixmap(offset, pixmap);
        painter->fillRect(QRectF(offset, pixmap.deviceIndependentSize()), wash_);
    }

  private:
    QColor wash_;
};
}  // namespace

StaleLook::StaleLook(app::LinkFreshness& freshness, QWidget& window, QWidget* bannerParent)
    : QObject(&window),
      freshness_(freshness),
      window_(window),
      banner_(new Banner(QStringLiteral("NoDataBanner"), kBannerBack, kBannerText, bannerParent)) {
    connect(&freshness_, &app::LinkFreshness::staleChanged, this, &StaleLook::showStale);
    connect(&freshness_, &app::LinkFreshness::secondsWithoutDataChanged, this,
            &StaleLook::showSeconds);
    showStale(freshness_.stale());
}

void StaleLook::markLive(QWidget* widget) {
    widget->setProperty(kLiveProperty, true);
}

bool StaleLook::faded(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->property(kLiveProperty).toBool()) {
            const QGraphicsEffect* effect = w->graphicsEffect();
            return effect != nullptr && effect->objectName() == kFadeName && effect->isEnabled();
        }
    }
    return false;
}

void StaleLook::showStale(bool stale) {
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        if (!widget->property(kLiveProperty).toBool()) {
            continue;
        }
        if (stale) {
            widget->setGraphicsEffect(
                new FadeEffect(window_.palette().color(QPalette::Window), widget));
        } else {
            widget->setGraphicsEffect(nullptr);
        }
    }
    if (stale) {
        showSeconds(freshness_.secondsWithoutData());
    }
    banner_->setVisible(stale);
}

void StaleLook::showSeconds(int seconds) {
    seconds_ = seconds;
    banner_->setMessage(tr("No data from the head for %1 s").arg(seconds));
}

void StaleLook::retranslate() {
    // Hidden, the banner still holds its last words: they follow too.
    if (freshness_.stale() || !banner_->message().isEmpty()) {
        showSeconds(seconds_);
    }
}

}  // namespace velmora::ui
