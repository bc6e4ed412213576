#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "labserver/labdatabase.h"

namespace velmora::labserver {

// A real PostgreSQL for the tests: one cluster per test program, made with
// initdb in a temporary folder and started with pg_ctl on 127.0.0.1 and a
// free port (as the unprivileged user "nobody" when the tests run as root),
// stopped when the program ends. Each test takes a fresh database of it.
class PostgresCluster {
  public:
    // The cluster, started on first use.
    static PostgresCluster& instance();
    ~PostgresCluster();

    bool running() const { return running_; }
    // Why it does not run (no PostgreSQL installed, initdb failed, ...).
    const QString& problem() const { return problem_; }
    // A new empty database's address.
    DatabaseAddress freshDatabase();

  private:
    PostgresCluster();
    bool start();

    std::unique_ptr<QTemporaryDir> dir_;
    QString bin_;
    QString prefix_;  // setpriv and its arguments when running as root
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
    QString problem_;
};

}  // namespace velmora::labserver
