#include "postgrescluster.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <cstdlib>

namespace velmora::labserver {

namespace {

QString findBin() {
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::sort(found.begin(), found.end(),
              [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& version : found) {
        const QString bin = versions.filePath(version + QStringLiteral("/bin"));
        if (QFileInfo::exists(bin + QStringLiteral("/initdb"))) {
            return bin;
        }
    }
    return {};
}

int freePort() {
    QTcpServer probe;
    // 0 when no port could be had; the probe releases the port when it is destroyed.
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QString shellQuoted(const QString& text) {
    // Each single quote closes the quoting, is escaped and reopens it: it's becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

}  // namespace

PostgresCluster& PostgresCluster::instance() {
    // Built on first call, so the cluster starts only when a PostgreSQL test needs it, and it is
    // stopped at program exit.
    static PostgresCluster cluster;
    return cluster;
}

PostgresCluster::PostgresCluster() {
    running_ = start();
}

bool PostgresCluster::start() {
    bin_ = findBin();
    if (bin_.isEmpty()) {
        problem_ = QStringLiteral("PostgreSQL is not installed (Debian package postgresql)");
        return false;
    }
    // Without the QPSQL driver the tests could not reach the server, so nothing is started.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        problem_ = QStringLiteral("Qt's PostgreSQL driver is missing (libqt6sql6-psql)");
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    const QString root = dir_->path();
    if (geteuid() == 0) {
        // PostgreSQL refuses to run as root.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody ||
            chown(QFile::encodeName(root).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            problem_ = QStringLiteral("cannot hand the cluster's folder to nobody");
            return false;
        }
        // setpriv runs the shell commands as nobody; the prefix stays empty otherwise.
        prefix_ = QStringLiteral("setpriv --reuid=nobody --regid=nogroup --clear-groups ");
    }
    // The folder is made accessible to its owner only.
    chmod(QFile::encodeName(root).constData(), 0700);
    port_ = freePort();
    const QString data = root + QStringLiteral("/data");
    const QString initdb =
        prefix_ + shellQuoted(bin_ + QStringLiteral("/initdb")) +
        QStringLiteral(" -D %1 -U velmora --auth=trust -E UTF8 >%2/initdb.log 2>&1")
            .arg(shellQuoted(data), shellQuoted(root));
    const QString start =
        prefix_ + shellQuoted(bin_ + QStringLiteral("/pg_ctl")) +
        QStringLiteral(" -D %1 -l %2/log -o \"-h 127.0.0.1 -p %3 -k %2\" -w start >/dev/null 2>&1")
            .arg(shellQuoted(data), shellQuoted(root))
            .arg(port_);
    if (std::system(initdb.toLocal8Bit().constData()) != 0) {
        problem_ = QStringLiteral("initdb failed; see ") + root + QStringLiteral("/initdb.log");
        return false;
    }
    if (std::system(start.toLocal8Bit().constData()) != 0) {
        problem_ = QStringLiteral("pg_ctl start failed; see ") + root + QStringLiteral("/log");
        return false;
    }
    return true;
}

PostgresCluster::~PostgresCluster() {
    // Nothing was started when start failed.
    if (!running_) {
        return;
    }
    const QString stop = prefix_ + shellQuoted(bin_ + QStringLiteral("/pg_ctl")) +
                         QStringLiteral(" -D %1/data -m fast -w stop >/dev/null 2>&1")
                             .arg(shellQuoted(dir_->path()));
    if (std::system(stop.toLocal8Bit().constData()) != 0) {
        fprintf(stderr, "the test PostgreSQL did not stop\n");
    }
}

DatabaseAddress PostgresCluster::freshDatabase() {
    // The counter gives lab1, lab2 and so on, a new empty database on each call.
    const QString name = QStringLiteral("lab%1").arg(++databases_);
    {
        QSqlDatabase admin =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("cluster-admin"));
        admin.setHostName(QStringLiteral("127.0.0.1"));
        admin.setPort(port_);
        admin.setUserName(QStringLiteral("velmora"));
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (admin.open()) {
            QSqlQuery create(admin);
            // The name is made here from a counter, never from outside.
            if (!create.exec(QStringLiteral("CREATE DATABASE ") + name)) {
                // On failure the reason is recorded but the address is still returned, so opening
                // it fails in the caller.
                problem_ = create.lastError().text();
            }
        } else {
            problem_ = admin.lastError().text();
        }
        // The block ends the QSqlDatabase handle before removeDatabase, which needs no copies of
        // the connection left.
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cluster-admin"));
    DatabaseAddress address;
    address.driver = QStringLiteral("QPSQL");
    address.host = QStringLiteral("127.0.0.1");
    address.port = port_;
    address.user = QStringLiteral("velmora");
    address.name = name;
    return address;
}

}  // namespace velmora::labserver
