#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "core/interfaces.h"

namespace velmora::app {

// Who asked for a notice. The program's own notices (the operator's results,
// the exit's, the link's) go ahead of any the head left waiting; the head's
// are the ones dropped when too many wait.
enum class NoticeFrom { Program, Head };

// The waiting panel (ShowProgress): short notices and progress shown over the
// window. A notice with a duration stays up for its seconds while the program
// goes on working; notices asked for meanwhile wait their turn in order, the
// program's ahead of the head's. A click hides the panel and moves on to the
// next notice.
//
// The queue stays short whatever the head sends: a notice identical to one
// already waiting is not queued again, and beyond kMaxHeadNotices waiting
// notices from the head the oldest of them is dropped; one notice in the
// queue counts the dropped ones for the operator.
class WaitingPanel : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxHeadNotices = 24;

    explicit WaitingPanel(core::Clock& clock, QObject* parent = nullptr);

    // P: progress 0..100 (100 hides the panel once the notice has been shown),
    // S1, S2: the two lines, D: seconds to hold the notice.
    void ShowProgress(int percent, const QString& title, const QString& detail, int seconds,
                      NoticeFrom from = NoticeFrom::Program);
    // The click on the panel.
    void PannelloAttesaClick();
    // Runs what is due now; the timer's handler.
    void poll();
    // Re-makes the texts of the notice on show and of those waiting, as after
    // a language switch; remake returns a text it does not know as it is.
    void retranslate(const std::function<QString(const QString&)>& remake);
    // Calls done once every queued notice has been shown (at once when idle).
    void whenIdle(std::function<void()> done);
    // Calls done once no notice but the head's waits or shows: the end of the
    // exit does not wait for a backlog of messages from the head.
    void whenOwnNoticesShown(std::function<void()> done);

    bool isVisible() const { return visible_; }
    const QString& title() const { return title_; }
    const QString& detail() const { return detail_; }
    int progress() const { return progress_; }
    bool idle() const { return !holding_ && queue_.isEmpty(); }
    // Notices waiting their turn (not counting the one on show).
    int queued() const { return static_cast<int>(queue_.size()); }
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
        NoticeFrom from;
        int dropped = 0;  // > 0: the notice that counts dropped head notices
    };
    struct Callback {
        std::function<void()> done;
        bool ownNoticesOnly;
    };
    bool alreadyWaiting(const Notice& n) const;
    void dropOldestHeadNotice();
    void enqueue(Notice n);
    bool ownNoticePending() const;
    void showNext();
    void finishCurrent();
    void runDueCallbacks();

    core::Clock& clock_;
    QTimer timer_;
    QList<Notice> queue_;
    QList<Callback> callbacks_;
    bool holding_ = false;
    int heldPercent_ = 100;
    NoticeFrom heldFrom_ = NoticeFrom::Program;
    qint64 holdUntilMs_ = 0;
    bool visible_ = false;
    QString title_;
    QString detail_;
    int progress_ = 0;
};

}  // namespace velmora::app
