// velmora-server at scale: 100,000 certificates in each engine, then the list
// and a search as the server answers them, the upload of a 65,535-row table,
// and 20 benches uploading at once. A plain program that prints a Markdown
// table; PostgreSQL is a cluster of its own in a temporary folder.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

#include "core/offscreen.h"
#include "core/systemclock.h"
#include "labserver/labserver.h"
#include "postgrescluster.h"
#include "server/serverclient.h"

namespace {

using namespace velmora;
using namespace velmora::labserver;

constexpr int kCertificates = 100000;
constexpr int kBenches = 20;

QTextStream out(stdout);

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// 100,000 certificates as uploads would have left them, in one transaction.
double seed(LabDatabase& db) {
    QElapsedTimer timer;
    timer.start();
    db.begin();
    for (int b = 0; b < kBenches; ++b) {
        QSqlQuery bench = db.prepare(
            QStringLiteral("INSERT INTO benches (name, first_seen, last_seen) VALUES (?, ?, ?)"));
        db.run(bench, {QStringLiteral("bench%1").arg(b), QStringLiteral("2026-01-01T00:00:00.000Z"),
                       QStringLiteral("2026-01-01T00:00:00.000Z")});
    }
    QSqlQuery add = db.prepare(QStringLiteral(
        "INSERT INTO certificates (bench_id, server_name, kind, uploaded, customer, drone_make,"
        " drone_model, serial, test_date, operator, max_thrust)"
        " VALUES (?, ?, 'certificate', ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery word =
        db.prepare(QStringLiteral("INSERT INTO search_words (certificate_id, word) VALUES (?, ?)"));
    const QStringList makes{"Velo", "Aero", "Hexa", "Quadra", "Nimbus"};
    QRandomGenerator random(42);
    for (int i = 0; i < kCertificates; ++i) {
        const QString customer = QStringLiteral("Customer %1").arg(random.bounded(5000));
        const QString make = makes.at(i % makes.size());
        const QString model = QStringLiteral("M%1").arg(i % 97);
        const QString serial = QStringLiteral("SN%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString bench = QStringLiteral("bench%1").arg(i % kBenches);
        const QString name = QStringLiteral("SCust%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString uploaded = QDateTime(QDate(2026, 1, 1), QTime(0, 0))
                                     .addSecs(i * 60LL)
                                     .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
        db.run(add, {i % kBenches + 1, name, uploaded, customer, make, model, serial,
                     QStringLiteral("01/01/2026"), QStringLiteral("Operator"),
                     1000.0 + random.bounded(2000)});
        QStringList words;
        for (const QString& text :
             {customer, make, model, serial, bench, QStringLiteral("Operator"), name}) {
            for (const QString& w : CertificateStore::searchWords(text)) {
                if (!words.contains(w)) {
                    words.append(w);
                }
            }
        }
        for (const QString& w : words) {
            db.run(word, {i + 1, w});
        }
    }
    db.commit();
    // The statistics a live database has (PostgreSQL's autovacuum gathers them).
    QSqlQuery(db.connection()).exec(QStringLiteral("ANALYZE"));
    return timer.elapsed() / 1000.0;
}

double timeMs(const std::function<void()>& work, int runs = 21) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

QByteArray longTable() {
    QByteArray table = "Tabella dati Velmora\nNome file: long.vmt\nNumero righe: 65535\n";
    for (int r = 1; r < 65535; ++r) {
        table += QByteArray::number(r) + ";Row;" + QByteArray::number(r % 2 ? 5 : -800) +
                 ";1;1;11.8;30;354;0;40;0;0;\n";
    }
    return table;
}

const QByteArray kSummary =
    "[Measure]\nTolleranzaHovering=50\n[Customer]\nCustomerName=Scale Lab\n"
    "[Drone]\nBrand=Velo\nModel=X4\nSeriale=SN-1\n[Certificate]\ndensita aria=1.225\n";

// 20 benches, each sending a summary and a table at once through the
// program's own client; how many were stored and how long it took.
std::pair<int, double> concurrentUploads(LabServer& lab, const QTemporaryDir& dir) {
    std::vector<std::unique_ptr<server::ServerClient>> clients;
    const QString summary = dir.filePath(QStringLiteral("c.vmr"));
    const QString table = dir.filePath(QStringLiteral("c.vmt"));
    QFile(summary).open(QIODevice::WriteOnly);
    {
        QFile f(summary);
        f.open(QIODevice::WriteOnly);
        f.write(kSummary);
        QFile t(table);
        t.open(QIODevice::WriteOnly);
        t.write(
            "Tabella dati Velmora\nNome file: c.vmt\nNumero righe: 3\n"
            "0;a;1000;0;0;12;1;12;0;0;0;0;\n10;b;10;0;0;12;1;12;0;40;0;0;\n");
    }
    int answered = 0;
    int stored = 0;
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kBenches; ++i) {
        auto& c = clients.emplace_back(std::make_unique<server::ServerClient>());
        c->setAddress(lab.url());
        for (const QString& path : {summary, table}) {
            c->SendToServer({QStringLiteral("bench%1").arg(i), QStringLiteral("pw")},
                            QStringLiteral("SConc%1").arg(i), path, [&](int result) {
                                stored += result == upload::kStored;
                                if (++answered == 2 * kBenches) {
                                    loop.quit();
                                }
                            });
        }
    }
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return {stored, timer.elapsed() / 1000.0};
}

void measureEngine(const QString& engine, const DatabaseAddress& address) {
    QTemporaryDir dir;
    LabDatabase db;
    QString error;
    if (!db.open(address, &error)) {
        out << "| " << engine << " | cannot open: " << error << " |\n";
        return;
    }
    const double seeded = seed(db);
    core::SystemClock clock;
    LabServer lab(db, clock);
    lab.listenOn(QHostAddress::LocalHost, 0);
    for (int i = 0; i < kBenches; ++i) {
        lab.accounts().add(QStringLiteral("bench%1").arg(i), QStringLiteral("pw"), 20, 50, &error);
    }
    CertificateStore& store = lab.store();
    const double list = timeMs([&] { store.list({}, 1); });
    const double deep = timeMs([&] { store.list({}, 1000); });
    const double search = timeMs([&] { store.list(QStringLiteral("sn04242"), 1); });
    const double broad = timeMs([&] { store.list(QStringLiteral("velo"), 1); });
    const QByteArray table = longTable();
    store.store(Upload{QStringLiteral("bench0"), QStringLiteral("127.0.0.1"),
                       QStringLiteral("SLong"), QStringLiteral("long.vmr"), kSummary});
    QElapsedTimer timer;
    timer.start();
    const int result =
        store.store(Upload{QStringLiteral("bench0"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("SLong"), QStringLiteral("long.vmt"), table});
    const double upload = timer.elapsed();
    const auto [stored, seconds] = concurrentUploads(lab, dir);
    out << "| " << engine << " | " << QString::number(seeded, 'f', 1) << " s | "
        << QString::number(list, 'f', 1) << " ms | " << QString::number(deep, 'f', 1) << " ms | "
        << QString::number(search, 'f', 1) << " ms | " << QString::number(broad, 'f', 1) << " ms | "
        << QString::number(upload, 'f', 0) << " ms ("
        << (result == upload::kStored ? "stored" : "NOT stored") << ", " << table.size() / 1024
        << " KB) | " << stored << " of " << 2 * kBenches << " in "
        << QString::number(seconds, 'f', 1) << " s |" << Qt::endl;
}

}  // namespace

int main(int argc, char* argv[]) {
    core::drawWithoutScreen();
    QGuiApplication application(argc, argv);
    out << "| Engine | 100,000 seeded | List, page 1 | List, page 1000 | Search, 1 hit | "
           "Search, 20,000 hits | 65,535-row table stored | 20 benches at once |\n"
           "|---|---|---|---|---|---|---|---|\n";
    // One engine when named ("sqlite", "postgresql"), else both.
    const QString only = QCoreApplication::arguments().value(1);
    QTemporaryDir dir;
    DatabaseAddress sqlite;
    sqlite.driver = QStringLiteral("QSQLITE");
    sqlite.file = dir.filePath(QStringLiteral("bench.sqlite"));
    if (only.isEmpty() || only == QLatin1String("sqlite")) {
        measureEngine(QStringLiteral("SQLite"), sqlite);
    }
    if (!only.isEmpty() && only != QLatin1String("postgresql")) {
        return 0;
    }
    PostgresCluster& cluster = PostgresCluster::instance();
    if (cluster.running()) {
        measureEngine(QStringLiteral("PostgreSQL"), cluster.freshDatabase());
    } else {
        out << "| PostgreSQL | " << cluster.problem() << " |\n";
    }
    return 0;
}
