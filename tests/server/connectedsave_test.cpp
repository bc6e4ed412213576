// A certificate saved while connected, in the program and through velmora-cli,
// against the reference server on 127.0.0.1.
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include "app/orchestrator.h"
#include "fakes.h"
#include "savetoend.h"
#include "serverfixture.h"

namespace velmora::server {
namespace {

// Title of the last notice of a save; each save is expected to show it once.
const QString kCompleted = QStringLiteral("Process of saving completed");

// Runs the whole program over fakes, with the notices of both the certificate side and the server
// link gathered in one list in the order they come.
class ConnectedSaveTest : public ServerFixture {
  protected:
    ConnectedSaveTest()
        : app(app::Services{
              clock, beeper, prompts,
              [this](const QString&) { return std::make_unique<fakes::FakeSerialDevice>(clock); },
              [] { return QStringList(); }, dir.path(), QString(), false}) {
        // One formatter serves both sources, so notices keep their order across them; a notice
        // with no detail is kept as its bare title.
        const auto keep = [this](int, const QString& title, const QString& detail, int) {
            shown.append(detail.isEmpty() ? title : title + QStringLiteral(" | ") + detail);
        };
        QObject::connect(&app.certificates(), &cert::Certificates::notice, keep);
        QObject::connect(&app.server(), &ServerLink::noticeShown, keep);
        // Language 1, in which the texts expected below are written.
        app.lingua(1);
        app.bench().CURRENTDIR = dir.path();
        // Saves are written into this folder, where the disk checks below look for them.
        app.fields().setText(QStringLiteral("PathFilesCertificati"), folder() + QLatin1Char('/'));
        app.fields().setText(QStringLiteral("tnomcliente"), QStringLiteral("Acme"));
        // Every server name below ends in the digits this tick gives, and no test moves the clock,
        // so the two saves of the first test share them.
        clock.setTick(0);  // 13 December 2026, 09:30
    }
    QString folder() const { return dir.filePath(QStringLiteral("certificati")); }
    // Gives an empty array when the file cannot be opened, so a missing file never matches a
    // non-empty upload.
    QByteArray stored(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // F10 with the account of the reference server; the login's code.
    int connect(const QString& user) {
        app.fields().setText(ServerLink::kAddressField, server.url());
        app.fields().setText(QStringLiteral("User"), user);
        app.server().passwords().set(user, QStringLiteral("secret"), false);
        QSignalSpy login(&app.server(), &ServerLink::loginDone);
        app.server().Connex1Click();
        // -100 stands for a login that did not end within five seconds; no test expects it.
        return login.wait(5000) ? login.at(0).at(0).toInt() : -100;
    }
    // One save under the name, run until the server answered its last upload.
    bool save(const QString& name, QChar kind) {
        // Made before the save so that it watches the whole run; the wait below then lasts until
        // the link reports the upload.
        QSignalSpy uploaded(&app.server(), &ServerLink::certificateUploaded);
        prompts.inputs.enqueue(name);
        // A save that does not end as Saved returns at once, without waiting on the server.
        if (fakes::saveToEnd(app, kind) != cert::Certificates::SaveResult::Saved) {
            return false;
        }
        return uploaded.wait(5000);
    }

    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper;
    fakes::ScriptedPrompts prompts;
    // Declared after the three fakes, because members are built in declaration order and the
    // constructor hands those fakes to it.
    app::Orchestrator app;
    QStringList shown;
};

TEST_F(ConnectedSaveTest, ASaveArrivesOnTheServerAndCompletesAfterItsAnswers) {
    server.addAccount(QStringLiteral("certifier"), QStringLiteral("secret"), 10);
    // The field stays hidden until a login; logging in with this account's code 10 shows it.
    EXPECT_FALSE(app.fields().visible(QStringLiteral("RichiedeCertificato")));
    ASSERT_EQ(connect(QStringLiteral("certifier")), 10);
    EXPECT_TRUE(app.bench().CONNESSOALSERVER);
    EXPECT_TRUE(app.fields().visible(QStringLiteral("RichiedeCertificato")));
    QDir().mkpath(folder());
    const QByteArray photo(5000, 'p');
    file(QStringLiteral("certificati/front.jpg"), photo);
    // The photo is named in the grid and lies in the certificate folder, from which the save takes
    // it.
    app.grids()[QStringLiteral("ListaFoto")].setCell(0, 2, QStringLiteral("front.jpg"));
    // Drops the login's notices so the counts below cover the save alone.
    shown.clear();

    ASSERT_TRUE(save(QStringLiteral("Test1"), QLatin1Char('S')));
    // The save's letter S and the code built from Acme, SAcmeMMMM as Progressivo shows below,
    // followed by the tick's digits.
    const QString name = QStringLiteral("SAcmeMMMM202612130930");
    ASSERT_EQ(server.uploads().size(), 3);
    const QStringList files{QStringLiteral("Test1.vmr"), QStringLiteral("Test1.vmt"),
                            QStringLiteral("front.jpg")};
    for (int i = 0; i < files.size(); ++i) {
        const auto& u = server.uploads().at(i);
        EXPECT_EQ(u.serverName, name);
        EXPECT_EQ(u.fileName, files.at(i));
        // Each upload must carry exactly the bytes of the file the save wrote: summary, table,
        // then photo.
        EXPECT_EQ(u.bytes, stored(folder() + QLatin1Char('/') + files.at(i)))
            << u.fileName.toStdString();
    }
    EXPECT_EQ(server.uploads().at(2).bytes, photo);
    EXPECT_EQ(app.fields().text(QStringLiteral("Progressivo")), QStringLiteral("SAcmeMMMM"));
    EXPECT_EQ(shown.filter(QStringLiteral("Answer from server: 1")).size(), 3);
    EXPECT_TRUE(shown.contains(QStringLiteral("Picture sent 3 | Answer from server: 1")));
    // Completion is announced once and last, so it comes only after the three answers.
    EXPECT_EQ(shown.filter(kCompleted).size(), 1);
    EXPECT_EQ(shown.last(), kCompleted + QStringLiteral(" | Have a nice day :)"));

    // "Richiedi certificato" goes the same way under its own letter.
    ASSERT_TRUE(save(QStringLiteral("Test2"), QLatin1Char('C')));
    ASSERT_EQ(server.uploads().size(), 6);
    EXPECT_EQ(server.uploads().at(3).serverName, QStringLiteral("CAcmeMMMM202612130930"));
    EXPECT_EQ(server.uploads().at(3).fileName, QStringLiteral("Test2.vmr"));
}

TEST_F(ConnectedSaveTest, ARefusedLoginSavesOnDiskOnly) {
    // No account is named stranger, so the login gives 0; the save then writes to disk and sends
    // nothing.
    ASSERT_EQ(connect(QStringLiteral("stranger")), 0);
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    EXPECT_EQ(fakes::saveToEnd(app, QLatin1Char('S')), cert::Certificates::SaveResult::Saved);
    EXPECT_TRUE(server.uploads().isEmpty());
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Test1.vmr")));
    EXPECT_EQ(shown.last(), QStringLiteral("Process of saving completed, no saving on the server | "
                                           "Have a nice day"));
}

TEST_F(ConnectedSaveTest, TheManualUploadGoesUnderTheCustomerCodeOfTheNameInForce) {
    // The reference server's bench account answers with code 20.
    ASSERT_EQ(connect(QStringLiteral("bench")), 20);
    app.fields().setText(QStringLiteral("Progressivo"), QStringLiteral("SOldCodeM"));
    app.fields().setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
    // The file the upload prompt will pick.
    prompts.files.enqueue(file(QStringLiteral("extra.vl1"), "static data"));
    QSignalSpy sent(&app.server(), &ServerLink::manualUploadDone);
    app.server().SendDataClick();
    ASSERT_TRUE(sent.wait(5000));
    // The code is rebuilt from Aero Lab with its space dropped, replacing SOldCodeM, and the
    // upload goes under it.
    EXPECT_EQ(app.fields().text(QStringLiteral("Progressivo")), QStringLiteral("AeroLabMM"));
    ASSERT_EQ(server.uploads().size(), 1);
    EXPECT_EQ(server.uploads().at(0).serverName, QStringLiteral("AeroLabMM"));
    EXPECT_EQ(server.uploads().at(0).bytes, QByteArray("static data"));
}

TEST_F(ConnectedSaveTest, TheCliLogsInSavesAndEndsAfterTheUploads) {
    // The summary's Progressivo gives the server names, and Pic00 names the photo, which the CLI
    // takes from the --dir folder.
    file(QStringLiteral("in.vmr"),
         "[Measure]\nProgressivo=SAeroLabM\n[Customer]\nCustomerName=Aero Lab\n"
         "[Certificate]\nPic00=drone.jpg\n");
    file(QStringLiteral("in.vmt"),
         "Tabella dati Velmora\nNome file: x\nNumero righe: 3\n"
         "0;1;2;3;4;5;6;7;8;9;10;Start;\n1;1;2;3;4;5;6;7;8;9;10;End;\n");
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    file(QStringLiteral("out/drone.jpg"), QByteArray(2000, 'd'));
    const QString password = file(QStringLiteral("pw"), "secret\n");
    const QStringList args{
        QStringLiteral("certificate"),     QStringLiteral("save"),
        QStringLiteral("--from"),          dir.filePath(QStringLiteral("in.vmr")),
        QStringLiteral("--dir"),           out,
        QStringLiteral("--name"),          QStringLiteral("Copy"),
        QStringLiteral("--language"),      QStringLiteral("0"),
        QStringLiteral("--url"),           server.url(),
        QStringLiteral("--user"),          QStringLiteral("bench"),
        QStringLiteral("--password-file"), password};
    // The reference server answers from this process's event loop meanwhile.
    QProcess cli;
    // The CLI is awaited through the spy, which runs this event loop so the reference server can
    // answer; waitForFinished would block it.
    QSignalSpy finished(&cli, &QProcess::finished);
    cli.start(QStringLiteral(VELMORA_CLI_PATH), args);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    QStringList titles;
    QStringList details;
    // Standard output holds one JSON object per line, each with a title and a detail.
    for (const QByteArray& line : cli.readAllStandardOutput().trimmed().split('\n')) {
        const QJsonObject notice = QJsonDocument::fromJson(line).object();
        titles.append(notice.value(QStringLiteral("title")).toString());
        details.append(notice.value(QStringLiteral("detail")).toString());
    }
    // --language 0 makes the notices come in the texts compared here.
    EXPECT_EQ(details.filter(QStringLiteral("Risposta dal server: 1")).size(), 3);
    EXPECT_EQ(titles.filter(QStringLiteral("Processo di salvataggio su disco completato")).size(),
              1);
    EXPECT_EQ(titles.last(), QStringLiteral("Processo di salvataggio su disco completato"));
    ASSERT_EQ(server.uploads().size(), 3);
    for (const auto& u : server.uploads()) {
        EXPECT_TRUE(u.serverName.startsWith(QStringLiteral("SAeroLabM")))
            << u.serverName.toStdString();
    }
    // The summary went out as the copy written under the --name into the --dir folder.
    EXPECT_EQ(server.uploads().at(0).bytes, stored(out + QStringLiteral("/Copy.vmr")));
    EXPECT_EQ(server.uploads().at(2).fileName, QStringLiteral("drone.jpg"));
    EXPECT_EQ(server.uploads().at(2).bytes, QByteArray(2000, 'd'));
}

TEST_F(ConnectedSaveTest, TheCliRefusesServerOptionsItCannotUse) {
    const QString password = file(QStringLiteral("pw"), "");
    const QStringList base{QStringLiteral("certificate"), QStringLiteral("save"),
                           QStringLiteral("--from"),      dir.filePath(QStringLiteral("in.vmr")),
                           QStringLiteral("--dir"),       dir.path(),
                           QStringLiteral("--name"),      QStringLiteral("Copy")};
    // An ftp address, no password file, an empty password file, and no address at all.
    const QList<QStringList> cases{
        {QStringLiteral("--url"), QStringLiteral("ftp://127.0.0.1/"), QStringLiteral("--user"),
         QStringLiteral("bench"), QStringLiteral("--password-file"), password},
        {QStringLiteral("--url"), server.url(), QStringLiteral("--user"), QStringLiteral("bench")},
        {QStringLiteral("--url"), server.url(), QStringLiteral("--user"), QStringLiteral("bench"),
         QStringLiteral("--password-file"), password},  // empty
        {QStringLiteral("--user"), QStringLiteral("bench")},
    };
    for (const QStringList& extra : cases) {
        QProcess cli;
        cli.start(QStringLiteral(VELMORA_CLI_PATH), base + extra);
        // Blocking here leaves the reference server unable to answer, which these cases never
        // need: the check below confirms that no request arrived.
        ASSERT_TRUE(cli.waitForFinished(10000));
        EXPECT_EQ(cli.exitCode(), 1) << extra.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

}  // namespace
}  // namespace velmora::server
