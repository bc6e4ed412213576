/*
 * Drives a headless Chromium through its DevTools protocol over one WebSocket. start launches the
 * process, reads the DevTools address from its stderr, connects, then creates and attaches one
 * page target and allows downloads into a temporary folder. Every command goes through call, which
 * tags a message with a fresh id and spins the event loop until the constructor's message handler
 * has filed the answer under that id. evaluate, waitFor and navigateBy build on call, and all
 * waiting is done by runUntil, which polls a condition every 20 ms while events keep flowing.
 */
#include "headlessbrowser.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace velmora::labserver {

namespace {

// Runs the event loop until done() or the time is up.
bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QTimer limit;
    limit.setSingleShot(true);
    // Polled every 20 ms, so a condition met between polls is seen at most about 20 ms late.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(20);
    limit.start(timeoutMs);
    // Checking first avoids entering the loop when nothing has to be waited for.
    if (!done()) {
        loop.exec();
    }
    // The condition is checked once more, so the result is true only if it holds, whichever timer
    // ended the loop.
    return done();
}

}  // namespace

HeadlessBrowser::HeadlessBrowser() {
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        // Only replies carry an id; events without one are dropped, and answers wait here until
        // call takes them by id.
        if (message.contains(QStringLiteral("id"))) {
            answers_.insert(message.value(QStringLiteral("id")).toInt(), message);
        }
    });
}

HeadlessBrowser::~HeadlessBrowser() {
    // The socket closes before the process stops; terminate gets 5 s, then kill.
    socket_.close();
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
}

QString HeadlessBrowser::executable() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

QString HeadlessBrowser::jsString(const QString& text) {
    // Compact JSON of a one-element array with its brackets cut off is a JSON string literal,
    // which is also valid JavaScript: the text a'b"c becomes "a'b\"c".
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).chopped(1).mid(1));
}

bool HeadlessBrowser::start(QString* error) {
    const QString program = executable();
    if (program.isEmpty()) {
        *error = QStringLiteral("Chromium is not installed (Debian package chromium)");
        return false;
    }
    process_.setProgram(program);
    // Port 0 lets Chromium pick a free port, which it then announces on stderr inside the DevTools
    // address matched below.
    process_.setArguments({
        QStringLiteral("--headless=new"),
        QStringLiteral("--no-sandbox"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--disable-dev-shm-usage"),
        QStringLiteral("--remote-debugging-address=127.0.0.1"),
        QStringLiteral("--remote-debugging-port=0"),
        QStringLiteral("--user-data-dir=") + profile_.path(),
        QStringLiteral("--lang=en-US"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--disable-extensions"),
        QStringLiteral("--disable-default-apps"),
        QStringLiteral("--no-pings"),
        QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"),
        QStringLiteral("about:blank"),
    });
    QByteArray said;
    // said lives in this call's stack frame, so the handler is disconnected below before start
    // returns.
    QObject::connect(&process_, &QProcess::readyReadStandardError,
                     [this, &said] { said += process_.readAllStandardError(); });
    process_.start();
    const QRegularExpression listening(QStringLiteral("DevTools listening on (ws://\\S+)"));
    QString address;
    runUntil(
        [&] {
            address = listening.match(QString::fromUtf8(said)).captured(1);
            // The wait also ends when Chromium exits early, leaving address empty.
            return !address.isEmpty() || process_.state() == QProcess::NotRunning;
        },
        30000);
    QObject::disconnect(&process_, &QProcess::readyReadStandardError, nullptr, nullptr);
    if (address.isEmpty()) {
        *error = QStringLiteral("Chromium did not start: ") + QString::fromUtf8(said.left(2000));
        return false;
    }
    socket_.open(QUrl(address));
    // open is asynchronous; the connection is waited for up to 10 s.
    if (!runUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; }, 10000)) {
        *error = QStringLiteral("no DevTools connection");
        return false;
    }
    // Target and browser commands go without a session (onPage false); a failure here leaves
    // targetId empty, so the attach fails too.
    const auto target = call(QStringLiteral("Target.createTarget"),
                             {{QStringLiteral("url"), QStringLiteral("about:blank")}}, false);
    const QString targetId =
        target ? target->value(QStringLiteral("targetId")).toString() : QString();
    const auto attached =
        call(QStringLiteral("Target.attachToTarget"),
             {{QStringLiteral("targetId"), targetId}, {QStringLiteral("flatten"), true}}, false);
    session_ = attached ? attached->value(QStringLiteral("sessionId")).toString() : QString();
    const auto downloads = call(QStringLiteral("Browser.setDownloadBehavior"),
                                {{QStringLiteral("behavior"), QStringLiteral("allow")},
                                 {QStringLiteral("downloadPath"), downloads_.path()}},
                                false);
    // Page.enable is the first command sent through the page session, so it also checks that the
    // session works.
    if (session_.isEmpty() || !downloads || !call(QStringLiteral("Page.enable"))) {
        *error = QStringLiteral("the DevTools page session did not open");
        return false;
    }
    return true;
}

std::optional<QJsonObject> HeadlessBrowser::call(const QString& method, const QJsonObject& params,
                                                 bool onPage) {
    // Ids start at 1 and grow per command, pairing each answer with its request.
    const int id = ++nextId_;
    QJsonObject message{{QStringLiteral("id"), id},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    if (onPage) {
        message.insert(QStringLiteral("sessionId"), session_);
    }
    socket_.sendTextMessage(
        QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    if (!runUntil([this, id] { return answers_.contains(id); }, 15000)) {
        return std::nullopt;
    }
    const QJsonObject answer = answers_.take(id);
    // A protocol error is logged and returned as nullopt, just like a timeout.
    if (answer.contains(QStringLiteral("error"))) {
        qWarning(
            "DevTools %s: %s", qPrintable(method),
            QJsonDocument(answer.value(QStringLiteral("error")).toObject()).toJson().constData());
        return std::nullopt;
    }
    return answer.value(QStringLiteral("result")).toObject();
}

QJsonValue HeadlessBrowser::evaluate(const QString& expression) {
    // returnByValue brings the value back as JSON, and awaitPromise waits for a promise to settle
    // first.
    const auto result =
        call(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), expression},
                                                  {QStringLiteral("returnByValue"), true},
                                                  {QStringLiteral("awaitPromise"), true}});
    if (!result) {
        // Undefined converts to false, 0 and an empty string, so callers' checks fail rather than
        // crash.
        return QJsonValue::Undefined;
    }
    return result->value(QStringLiteral("result")).toObject().value(QStringLiteral("value"));
}

QString HeadlessBrowser::waitForDownload(int timeoutMs) {
    const QDir folder(downloads_.path());
    QString found;
    runUntil(
        [&] {
            // Chromium writes a ".crdownload" file first and renames it when complete.
            const QStringList files = folder.entryList(QDir::Files);
            // Only a single finished file counts; while a .crdownload part or a second file is
            // present the wait goes on.
            found = files.size() == 1 && !files.at(0).endsWith(QLatin1String(".crdownload"))
                        ? files.at(0)
                        : QString();
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

bool HeadlessBrowser::waitFor(const QString& expression, int timeoutMs) {
    // The expression is evaluated afresh at each 20 ms poll.
    return runUntil([&] { return evaluate(expression).toBool(); }, timeoutMs);
}

bool HeadlessBrowser::navigateBy(const QString& expression, int timeoutMs) {
    // The old page carries a mark the new one does not have.
    evaluate(QStringLiteral("window.__velmoraOld = true"));
    evaluate(expression);
    // A new document starts without the mark, so both tests hold only once the old page is
    // replaced and fully loaded; an expression that does not navigate times out and gives false.
    return waitFor(QStringLiteral("window.__velmoraOld === undefined && "
                                  "document.readyState === 'complete'"),
                   timeoutMs);
}

}  // namespace velmora::labserver
