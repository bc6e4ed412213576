#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <functional>

#include "core/interfaces.h"

namespace velmora::app {

// The waiting panel (ShowProgress): short notices and progress shown over the
// window. A notice with a duration stays up for its seconds while the program
// goes on working; notices asked for meanwhile wait their turn in order.
// A click hides the panel and moves on to the next notice.
class WaitingPanel : public QObject {
    Q_OBJECT
  public:
    explicit WaitingPanel(core::Clock& clock, QObject* parent = nullptr);

    // P: progress 0..100 (100 hides the panel once the notice has been shown),
    // S1, S2: the two lines, D: seconds to hold the notice.
    void ShowProgress(int percent, const QString& title, const QString& detail, int seconds);
    // The click on the panel.
    void PannelloAttesaClick();
    // Runs what is due now; the timer's handler.
    void poll();
    // Calls done once every queued notice has been shown (at once when idle).
    void whenIdle(std::function<void()> done);

    bool isVisible() const { return visible_; }
    const QString& title() const { return title_; }
    const QString& detail() const { return detail_; }
    int progress() const { return progress_; }
    bool idle() const { return !holding_ && queue_.isEmpty(); }
    // When the notice on show ends (tick ms), or -1.
    qint64 holdUntilMs() const { return holding_ ? holdUntilMs_ : -1; }

  signals:
    void changed();

  private:
    struct Notice {
        int percent;
        QString title;
        QString detail;
        int seconds;
    };
    void showNext();
    void finishCurrent();
    void runIdleCallbacks();

    core::Clock& clock_;
    QTimer timer_;
    QQueue<Notice> queue_;
    QList<std::function<void()>> idleCallbacks_;
    bool holding_ = false;
    int heldPercent_ = 100;
    qint64 holdUntilMs_ = 0;
    bool visible_ = false;
    QString title_;
    QString detail_;
    int progress_ = 0;
};

}  // namespace velmora::app
