#pragma once

#include <QEventLoop>
#include <QTimer>
#include <optional>

namespace velmora {

// Runs the event loop until the callback handed to `start` has been called
// (a real request to a server on 127.0.0.1), at most `ms`; its value, or
// nothing when it never came.
template <typename T, typename Start>
std::optional<T> await(Start start, int ms = 10000) {
    std::optional<T> result;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    start([&](T value) {
        result = value;
        loop.quit();
    });
    if (!result) {
        loop.exec();
    }
    return result;
}

}  // namespace velmora
