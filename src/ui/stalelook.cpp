#include "stalelook.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include "app/linkfreshness.h"
#include "ui/banner.h"

namespace velmora::ui {

namespace {
const char* const kLiveProperty = "velmoraLiveValues";
// How much of an old value still shows through.
constexpr qreal kFadedOpacity = 0.35;
const QColor kBannerBack(0xFF, 0xD9, 0x66);
const QColor kBannerText(0x20, 0x20, 0x20);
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
            const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(w->graphicsEffect());
            return effect != nullptr && effect->isEnabled();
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
            auto* effect = new QGraphicsOpacityEffect(widget);
            effect->setOpacity(kFadedOpacity);
            widget->setGraphicsEffect(effect);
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
    if (freshness_.stale()) {
        showSeconds(seconds_);
    }
}

}  // namespace velmora::ui
