/*
 * Builds the window's red STOP button and the red cut-off banner with its acknowledge button, and
 * routes both buttons and the Esc key to the safety cut-off object. The banner follows the cut-off
 * through showHolding, which runs at construction, on each holdingChanged signal and on each
 * retranslate, so its text and visibility match the cut-off and the current language. An
 * application-wide event filter turns an unmodified Esc, pressed on any widget of the given
 * window, into an emergency stop.
 */
#include "safetylook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

#include "app/safetycutoff.h"
#include "ui/banner.h"

namespace velmora::ui {

namespace {
const QColor kRed(0xC0, 0x10, 0x10);
const QColor kWhite(0xFF, 0xFF, 0xFF);
}  // namespace

SafetyLook::SafetyLook(app::SafetyCutOff& safety, QWidget& window, QWidget* barParent,
                       QWidget* bannerParent)
    : QObject(&window),
      safety_(safety),
      window_(window),
      stop_(new QPushButton(QStringLiteral("STOP"), barParent)),
      banner_(new Banner(QStringLiteral("CutOffBanner"), kRed, kWhite, bannerParent)),
      acknowledge_(new QPushButton(banner_)) {
    stop_->setObjectName(QStringLiteral("EmergencyStop"));
    stop_->setFocusPolicy(Qt::NoFocus);  // Esc and the click stop; Space must not
    stop_->setStyleSheet(
        QStringLiteral("QPushButton { background: #c01010; color: white; "
                       "font-weight: bold; padding: 2px 14px; }"));
    acknowledge_->setObjectName(QStringLiteral("CutOffAcknowledge"));
    banner_->layout()->addWidget(acknowledge_);
    connect(stop_, &QPushButton::clicked, &safety_, &app::SafetyCutOff::emergencyStop);
    connect(acknowledge_, &QPushButton::clicked, &safety_, &app::SafetyCutOff::acknowledge);
    connect(&safety_, &app::SafetyCutOff::holdingChanged, this, &SafetyLook::showHolding);
    // Esc reaches the application before any widget of the window can take
    // it for itself (a grid's cell editor, a field).
    qApp->installEventFilter(this);
    // Sets the banner at once, so a cut-off already holding when the window is built shows without
    // waiting for a change signal.
    showHolding();
}

bool SafetyLook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Shift+Esc or any other modifier, and an Esc on another top-level window such as a
        // dialog, pass on untouched.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            widget != nullptr && widget->window() == &window_) {
            // Holding Esc down calls emergencyStop once; the auto-repeated presses are still
            // swallowed below.
            if (!key->isAutoRepeat()) {
                safety_.emergencyStop();
            }
            // The key is consumed, so the focused widget never also acts on this Esc.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SafetyLook::showHolding() {
    banner_->setMessage(safety_.bannerText());
    banner_->setVisible(safety_.holding());
}

void SafetyLook::retranslate() {
    stop_->setToolTip(tr("Emergency stop: the drone's supply off at once (Esc)"));
    acknowledge_->setText(tr("Acknowledge"));
    showHolding();
}

}  // namespace velmora::ui
