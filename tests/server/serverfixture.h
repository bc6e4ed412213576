/*
 * Gives each server test a reference server listening on the local host with one account, a
 * temporary folder for the server's store and any test files, and a client aimed at that server's
 * address. The client's notices and invalid-number reports land in two string lists for the tests
 * to inspect. The send and login helpers turn the client's callback calls into plain return values
 * through await, falling back to -100 results when no answer arrives.
 */
#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "awaitcallback.h"
#include "refserver/referenceserver.h"
#include "server/serverclient.h"

namespace velmora::server {

// A reference server on a free port of 127.0.0.1 with one account, and the
// client pointed at it.
class ServerFixture : public ::testing::Test {
  protected:
    ServerFixture() {
        EXPECT_TRUE(server.listenLocal());
        server.addAccount(QStringLiteral("bench"), QStringLiteral("secret"), 20);
        server.setStoreFolder(dir.filePath(QStringLiteral("store")));
        client.setAddress(server.url());
        client.hooks().notice = [this](int, const QString& title, const QString& detail, int) {
            // A notice with an empty detail is kept as its title alone, so each notice is one
            // comparable string.
            notices.append(detail.isEmpty() ? title : title + QStringLiteral(" | ") + detail);
        };
        client.hooks().invalidNumber = [this](const QString& m) { invalid.append(m); };
    }

    QString file(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    int send(const QString& serverName, const QString& path, const Credentials& who = bench()) {
        return await<int>([&](auto done) { client.SendToServer(who, serverName, path, done); })
            .value_or(-100);
    }
    LoginReply login(const Credentials& who) {
        return await<LoginReply>([&](auto done) { client.VerificaCredenziali(who, done); })
            .value_or(LoginReply{-100, -100});
    }
    static Credentials bench() { return {QStringLiteral("bench"), QStringLiteral("secret")}; }

    QTemporaryDir dir;
    refserver::ReferenceServer server;
    ServerClient client;
    QStringList notices;
    QStringList invalid;
};

}  // namespace velmora::server
