/*
 * Shared fuzz fixture: one QCoreApplication, a byte feed, a serial device that hands out that feed
 * a piece at a time, and one Program. Program runs the orchestrator's start-up in a temporary
 * folder and records the resulting bench state, so settle can restore it after each input.
 */
#include "fuzzbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace velmora::fuzz {

namespace {

QString folderTemplate() {
    const QString memory = QStringLiteral("/dev/shm");
    // /dev/shm keeps the files in memory when it exists; otherwise the system temp folder is used.
    const QString base = QDir(memory).exists() ? memory : QDir::tempPath();
    return base + QStringLiteral("/velmora-fuzz-XXXXXX");
}

}  // namespace

void ensureApplication(const char* name) {
    static int argc = 1;
    // Static, because QCoreApplication keeps the argc and argv it was given.
    static QByteArray stored(name);
    static char* argv[] = {stored.data(), nullptr};
    static QCoreApplication application(argc, argv);
}

Feed& feed() {
    static Feed instance;
    return instance;
}

bool MemoryDevice::open(const QString&) {
    bytes_ = feed().bytes;
    // At least 1, so each look offers one more byte or more.
    piece_ = std::max<qsizetype>(1, feed().piece);
    offered_ = 0;
    open_ = true;
    return true;
}

qint64 MemoryDevice::bytesAvailable() {
    if (!open_) {
        return -1;
    }
    // Each look offers another piece, capped at the rest: 10 bytes with piece 4 offer 4, 8, then
    // 10 while unread.
    offered_ = std::min(bytes_.size(), offered_ + piece_);
    return offered_;
}

QByteArray MemoryDevice::read(qint64 maxBytes) {
    const qsizetype n = std::min<qsizetype>(maxBytes, offered_);
    const QByteArray out = bytes_.left(n);
    bytes_.remove(0, n);
    offered_ -= n;
    return out;
}

Program::Program()
    : dir_(folderTemplate()),
      app_(app::Services{clock_, beeper_, prompts_,
                         [](const QString&) { return std::make_unique<MemoryDevice>(); },
                         [] { return QStringList(); }, dir_.path(), QString(), false}) {
    app_.FormCreate();
    deliver();
    started_ = app_.bench();
}

void Program::deliver() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Capped at 1000 clicks, so a notice that never clears cannot hang the target.
    for (int i = 0; i < 1000 && !app_.waiting().idle(); ++i) {
        app_.waiting().PannelloAttesaClick();
    }
}

void Program::settle() {
    deliver();
    app_.trace().clear();
    app_.logbookMemo().clear();
    app_.bench() = started_;
}

QString Program::put(const QString& name, const uint8_t* data, size_t size) const {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        return {};
    }
    return path;
}

Program& program() {
    static Program instance;
    return instance;
}

}  // namespace velmora::fuzz
