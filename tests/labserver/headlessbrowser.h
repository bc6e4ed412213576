#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QWebSocket>
#include <optional>

namespace velmora::labserver {

// Debian's Chromium, headless, driven over the DevTools protocol: one page,
// JavaScript evaluated in it, navigation waited for. It reaches no host but
// 127.0.0.1 (every other name resolves to nothing) and runs without its
// background services.
class HeadlessBrowser {
  public:
    HeadlessBrowser();
    ~HeadlessBrowser();

    // Where Chromium is; empty when it is not installed.
    static QString executable();
    // Starts it and opens a page; false with the reason.
    bool start(QString* error);
    // Downloads land here.
    QString downloadFolder() const { return downloads_.path(); }

    // The value of a JavaScript expression (promises awaited).
    QJsonValue evaluate(const QString& expression);
    // Runs the expression and waits until the page that follows is loaded.
    bool navigateBy(const QString& expression, int timeoutMs = 15000);
    bool open(const QString& url) {
        return navigateBy(QStringLiteral("location.href = %1").arg(jsString(url)));
    }
    // The name of the first download, once it is complete; empty after timeoutMs.
    QString waitForDownload(int timeoutMs = 15000);
    // Waits until the expression is true.
    bool waitFor(const QString& expression, int timeoutMs = 15000);

    static QString jsString(const QString& text);

  private:
    std::optional<QJsonObject> call(const QString& method, const QJsonObject& params = {},
                                    bool onPage = true);

    QTemporaryDir profile_;
    QTemporaryDir downloads_;
    QProcess process_;
    QWebSocket socket_;
    QString session_;
    int nextId_ = 0;
    QHash<int, QJsonObject> answers_;
};

}  // namespace velmora::labserver
