/*
 * Runs one named piece of work at a time, on its own pool or inline, and applies the closure the
 * work returns on the owner's thread. A non-empty running_ means busy: start sets it, and
 * applyResult clears it. applyResult is reached from the watcher's finished signal, from finish(),
 * or directly in inline mode; it applies the result, emits finished and then runs the queued
 * whenIdle callbacks.
 */
#include "backgroundwork.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace velmora::core {

// Built once on the first call and parented to the application instance, so it is destroyed with
// it; the pool keeps at least two threads even on one core.
QThreadPool& workerPool() {
    // Ended with the application, which waits for what still runs.
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setObjectName(QStringLiteral("VelmoraWorkers"));
        p->setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

BackgroundWork::BackgroundWork(bool threads, QObject* parent) : QObject(parent), threads_(threads) {
    // The watcher signals on its own thread, so applyResult and the Apply it runs stay on the
    // owner's thread.
    connect(&watcher_, &QFutureWatcherBase::finished, this, &BackgroundWork::applyResult);
}

BackgroundWork::~BackgroundWork() {
    // A worker still writing a file is let finish; its result is dropped.
    watcher_.waitForFinished();
}

bool BackgroundWork::start(const QString& name, Work work) {
    if (refuse()) {
        return false;
    }
    // An empty name leaves busy() false, and applyResult then returns at once: the work still
    // runs, but finished is never emitted and whenIdle callbacks are never run.
    running_ = name;
    if (!threads_) {
        if (const Apply apply = work()) {
            apply();
        }
        applyResult();
        return true;
    }
    watcher_.setFuture(QtConcurrent::run(&workerPool(), std::move(work)));
    return true;
}

bool BackgroundWork::refuse() {
    if (!busy()) {
        return false;
    }
    emit refused(tr("Please wait for the work in progress to end"), running_);
    return true;
}

void BackgroundWork::finish() {
    // The result is applied here; the watcher's later finished signal then finds busy() false and
    // does nothing.
    if (busy() && threads_) {
        watcher_.waitForFinished();
        applyResult();
    }
}

void BackgroundWork::whenIdle(std::function<void()> then) {
    if (!busy()) {
        then();
        return;
    }
    whenIdle_.append(std::move(then));
}

void BackgroundWork::applyResult() {
    if (!busy()) {
        return;  // already applied by finish()
    }
    if (threads_) {
        const QFuture<Apply> future = watcher_.future();
        // A future without a result applies nothing, but the state is still cleared and finished
        // still emitted.
        if (future.resultCount() > 0) {
            if (const Apply apply = future.result()) {
                apply();
            }
        }
    }
    // The name is copied and cleared before emitting, so finished carries it and its handlers may
    // already start new work.
    const QString name = running_;
    running_.clear();
    emit finished(name);
    // The list is taken before it is run, so callbacks that call whenIdle again queue onto a fresh
    // list.
    const auto waiting = std::exchange(whenIdle_, {});
    for (const auto& then : waiting) {
        then();
    }
}

}  // namespace velmora::core
