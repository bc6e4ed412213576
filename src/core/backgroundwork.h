#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>

class QThreadPool;

namespace velmora::core {

// The threads the program's own work runs on. Qt's global pool is left to
// the raster engine, which fills large areas in slices on it and waits for
// them on the window's thread: a file written there would hold up a paint.
QThreadPool& workerPool();

// Work that grows with the history (a file written or read, the analysis)
// runs on a worker thread, one piece at a time. The work reads only what it
// was handed (a copy of the cells, paths, texts) and returns what to do with
// its result; that runs on the owner's thread once the work is done, so the
// grids and fields change only there. While a piece runs, the operator's
// actions that would change what it reads or writes ask refuse() first.
//
// Run inline (the command line, tests of the logic), start() does both steps
// at once on the calling thread.
class BackgroundWork : public QObject {
    Q_OBJECT
  public:
    using Apply = std::function<void()>;
    using Work = std::function<Apply()>;

    explicit BackgroundWork(bool threads = true, QObject* parent = nullptr);
    ~BackgroundWork() override;

    // Whether work runs on a worker thread (the default) or inline.
    void setThreads(bool threads) { threads_ = threads; }
    bool busy() const { return !running_.isEmpty(); }
    // The running work as the operator reads it ("Saving the certificate").
    QString running() const { return running_; }

    // Starts `work`; false, with the refusal notice, while another runs.
    bool start(const QString& name, Work work);
    // True, with a notice naming the running work, while one runs.
    bool refuse();
    // Waits for the running work and applies its result now.
    void finish();
    // Runs `then` once no work runs: at once when idle.
    void whenIdle(std::function<void()> then);

  signals:
    // The notice of a refused action, for the waiting panel.
    void refused(const QString& title, const QString& detail);
    // A piece of work was done and its result applied.
    void finished(const QString& name);

  private:
    void applyResult();

    bool threads_;
    QString running_;
    QFutureWatcher<Apply> watcher_;
    QList<std::function<void()>> whenIdle_;
};

}  // namespace velmora::core
