#include "stalelook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "app/linkfreshness.h"
#include "ui/banner.h"
#include "ui/windowstyle.h"

namespace velmora::ui {

namespace {
const char* const kLiveProperty = "velmoraLiveValues";
const QString kFadeName = QStringLiteral("staleFade");
// How much of the window's colour lies over an old value (of 255).
constexpr int kWashAlpha = 170;
const QColor kBannerBack(0xFF, 0xD9, 0x66);
const QColor kBannerText(0x20, 0x20, 0x20);
// A wash of the window's colour laid over a live widget and all it holds:
// the widget paints as always and the wash over it, a single fill. (An
// opacity effect would let what lies behind show through, which for grids
// and charts is not the window but black; an effect that drew the widget
// into a picture first made each of its repaints several times dearer,
// 20 to 30 ms for the Home tab's charts.) Clicks go through to the widget.
class FadeWash : public QWidget {
  public:
    FadeWash(const QColor& window, QWidget& over) : QWidget(&over), wash_(window) {
        setObjectName(kFadeName);
        wash_.setAlpha(kWashAlpha);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        over.installEventFilter(this);
        setGeometry(over.rect());
    }

    void cover() {
        raise();
        show();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            setGeometry(static_cast<QWidget*>(watched)->rect());
        } else if (event->type() == QEvent::ChildAdded && !isHidden()) {
            raise();  // a part added later stays under the wash
        }
        return false;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        fillInBands(&painter, event->rect(), wash_);
    }

  private:
    QColor wash_;
};

// The wash laid over a widget, if it was ever faded.
FadeWash* washOf(const QWidget& widget) {
    return static_cast<FadeWash*>(
        widget.findChild<QWidget*>(kFadeName, Qt::FindDirectChildrenOnly));
}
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
            const FadeWash* wash = washOf(*w);
            return wash != nullptr && !wash->isHidden();
        }
    }
    return false;
}

void StaleLook::showStale(bool stale) {
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        if (!widget->property(kLiveProperty).toBool()) {
            continue;
        }
        FadeWash* wash = washOf(*widget);
        if (stale) {
            if (wash == nullptr) {
                wash = new FadeWash(window_.palette().color(QPalette::Window), *widget);
            }
            wash->cover();
        } else if (wash != nullptr) {
            wash->hide();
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
