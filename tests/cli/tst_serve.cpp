// zomar-cli serve, as the line's supervisor and an API client meet it: the
// API's figures are those of `records list --json` and `records check
// --json` (on a throwaway PostgreSQL server and on a SQLite file), the page
// in headless Chromium shows the stations, a station that goes silent turns
// offline and a hostile station name stays text; and the rules of a server
// on a factory network: read-only, a token off loopback, bounded requests.

#include "tests/cli/ServeRun.h"
#include "tests/cli/StationRun.h"
#include "tests/support/PgCluster.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>

#include <csignal>

using namespace zomar;
using namespace zomar::test;

namespace {

const QString kHostile = QStringLiteral("<img src=x onerror=alert(1)>");

// The page's DOM once its scripts have run, as headless Chromium has it.
QString pageDom(const QString &url, QString *error)
{
    QTemporaryDir profile;
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"),
                   {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                    "--no-first-run", "--disable-background-networking",
                    "--disable-component-update", "--disable-sync",
                    "--user-data-dir=" + profile.path(), "--virtual-time-budget=3000",
                    "--dump-dom", url});
    if (!chromium.waitForFinished(60000)) {
        chromium.kill();
        chromium.waitForFinished();
        *error = QStringLiteral("chromium did not finish");
        return {};
    }
    *error = QString::fromUtf8(chromium.readAllStandardError());
    return QString::fromUtf8(chromium.readAllStandardOutput());
}

QJsonArray jsonLines(const QString &out)
{
    QJsonArray array;
    for (const QString &line : out.split('\n', Qt::SkipEmptyParts)) {
        QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        o.remove(QStringLiteral("command"));
        array.append(o);
    }
    return array;
}

} // namespace

class TstServe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void apiIsTheRecord_data();
    void apiIsTheRecord();
    void pageInChromium();
    void stationGoesOffline();
    void lateOutcomeShows();
    void refusals_data();
    void refusals();
    void token();
    void boundedRequests();
    void https();

private:
    QProcessEnvironment env() const
    {
        QProcessEnvironment e = cliEnvironment();
        e.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("pw-7f3a9c"));
        return e;
    }
    CliRun cli(const QStringList &args) { return finishCli(*startCli(args, {}, env()), 60000); }
    QString uri() const { return m_pg.uri("line", "line"); }
    void programOn(const QString &store, const QString &station, int modules, const QString &from)
    {
        programUnits(m_dir, env(), store, station, modules, from);
    }
    QString sqliteStore() const { return m_dir.filePath("line.db"); }

    PgCluster m_pg;
    QTemporaryDir m_dir;
};

void TstServe::initTestCase()
{
    QVERIFY2(m_pg.start(), qPrintable(m_pg.error()));
    QVERIFY(m_pg.addOwner("line", "pw-7f3a9c"));
    QVERIFY2(cli({"records", "init", "--store", uri()}).exitCode == 0, "records init");
    programOn(uri(), "north", 3, "10000");
    programOn(uri(), "south", 2, "20000");
    programOn(uri(), kHostile, 2, "30000");
    // A failure with its reason, as a module that stopped answering leaves it.
    QVERIFY(m_pg.sql("UPDATE units SET state = 'fail', failure = 'no_answer', message = 'no "
                     "answer after the write' WHERE id = (SELECT MIN(id) FROM units WHERE "
                     "station = 'north')",
                     "line"));
    programOn(sqliteStore(), "bench", 3, "40000");
}

void TstServe::apiIsTheRecord_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("station");
    QTest::newRow("PostgreSQL, one station") << true << "north";
    QTest::newRow("PostgreSQL, hostile name") << true << kHostile;
    QTest::newRow("PostgreSQL, every station") << true << "";
    QTest::newRow("SQLite file") << false << "";
}

void TstServe::apiIsTheRecord()
{
    QFETCH(bool, server);
    QFETCH(QString, station);
    const QString store = server ? uri() : sqliteStore();
    Served s = startServe({"--store", store}, env());
    QVERIFY2(!s.url.isEmpty(), qPrintable(s.err));
    QStringList list{"records", "list", "--json", "--store", store};
    QString query = QStringLiteral("api/units");
    if (!station.isEmpty()) {
        list << "--station" << station;
        query += "?station=" + QString::fromLatin1(QUrl::toPercentEncoding(station));
    }
    const HttpAnswer units = http(s.url + query);
    QCOMPARE(units.status, 200);
    QCOMPARE(units.json().value("units").toArray(), jsonLines(cli(list).out));
    QVERIFY(!units.json().value("units").toArray().isEmpty());

    // The figures are those of records stats, for the line or the station.
    QStringList statsArgs{"records", "stats", "--json", "--since", "2020-01-01", "--store", store};
    QString statsQuery = QStringLiteral("api/stats?since=2020-01-01");
    if (!station.isEmpty()) {
        statsArgs << "--station" << station;
        statsQuery += "&station=" + QString::fromLatin1(QUrl::toPercentEncoding(station));
    }
    QJsonObject expectedStats = QJsonDocument::fromJson(cli(statsArgs).out.toUtf8()).object();
    expectedStats.remove("command");
    const HttpAnswer stats = http(s.url + statsQuery);
    QCOMPARE(stats.status, 200);
    QCOMPARE(stats.json(), expectedStats);
    QVERIFY(stats.json().value("units_tested").toInt() > 0);

    const CliRun checked = cli({"records", "check", "--json", "--store", store});
    QJsonObject expected = QJsonDocument::fromJson(checked.out.toUtf8()).object();
    QTRY_VERIFY_WITH_TIMEOUT(http(s.url + "api/check").status == 200, 10000);
    const QJsonObject check = http(s.url + "api/check").json();
    QCOMPARE(check.value("findings"), expected.value("findings"));

    const QJsonArray stations = http(s.url + "api/stations").json().value("stations").toArray();
    QStringList names;
    for (const QJsonValue &v : stations)
        names << v.toObject().value("name").toString();
    const QStringList expectedNames =
        server ? QStringList{kHostile, "north", "south"} : QStringList{"bench"};
    QCOMPARE(names, expectedNames);
    // Each station's last failures, newest first: north's one, none elsewhere.
    const QJsonArray all = http(s.url + "api/units").json().value("units").toArray();
    int failures = 0;
    for (const QJsonValue &v : stations) {
        QVERIFY(!v.toObject().value("online").toBool()); // every run ended
        QStringList expectedIds, ids;
        for (qsizetype i = all.size() - 1; i >= 0 && expectedIds.size() < 3; --i) {
            const QJsonObject u = all.at(i).toObject();
            if (u.value("station") == v.toObject().value("name") &&
                QStringList{"fail", "unknown"}.contains(u.value("state").toString()))
                expectedIds << u.value("unit_id").toString();
        }
        for (const QJsonValue &u : v.toObject().value("last_failures").toArray())
            ids << u.toObject().value("unit_id").toString();
        QCOMPARE(ids, expectedIds);
        failures += int(ids.size());
    }
    QCOMPARE(failures, server ? 1 : 0);

    // The CSV is the one `records export` writes.
    const HttpAnswer csv = http(s.url + "api/units.csv");
    QCOMPARE(csv.status, 200);
    const CliRun exported = cli({"records", "export", "--csv", "-", "--store", store});
    QCOMPARE(QString::fromUtf8(csv.body), exported.out);
    QVERIFY2(stopServe(s), qPrintable(s.err));
    // The store's password is in no answer nor in what serve printed.
    const QString printed = s.err + QString::fromUtf8(s.process->readAll());
    QVERIFY(!printed.contains("pw-7f3a9c"));
    QVERIFY(!units.body.contains("pw-7f3a9c") && !csv.body.contains("pw-7f3a9c"));
}

void TstServe::pageInChromium()
{
    Served s = startServe({"--store", uri()}, env());
    QVERIFY2(!s.url.isEmpty(), qPrintable(s.err));
    QString error;
    const QString dom = pageDom(s.url, &error);
    QVERIFY2(stopServe(s), qPrintable(s.err));
    QVERIFY2(dom.contains("data-station=\"north\""), qPrintable(dom.left(2000) + error));
    QVERIFY(dom.contains("data-station=\"south\""));
    // The hostile name is text: escaped in the DOM, no element made of it.
    QVERIFY(dom.contains("&lt;img src=x onerror=alert(1)&gt;"));
    QVERIFY(!dom.contains("<img src=\"x\"") && !dom.contains("<img src=x"));
    // The failure's reason, the units of the record, the totals' place.
    QVERIFY(dom.contains("no answer after the write"));
    const int rows = int(dom.count(QRegularExpression("<tr><td>")));
    QCOMPARE(rows, 7);
    QVERIFY(dom.contains("id=\"lost\" class=\"band lost\" hidden"));
}

void TstServe::stationGoesOffline()
{
    // A station waiting for modules: online while it beats; killed, it
    // falls silent and the page says so.
    Station east;
    east.hub = m_dir.filePath("hub-east");
    QDir().mkpath(east.hub);
    const QString profile = m_dir.filePath("line.json");
    east.process = startCli({"program", "--profile", profile, "--local-from", "50000", "--store",
                             uri(), "--station", "east", "--wait", "--watch", east.hub},
                            {}, env());
    QTRY_VERIFY_WITH_TIMEOUT(east.out.contains("Station ready") || (east.pull(), false), 20000);
    Served s = startServe({"--store", uri()}, env());
    QVERIFY2(!s.url.isEmpty(), qPrintable(s.err));
    const auto eastOnline = [&s]() -> std::optional<bool> {
        for (const QJsonValue &v : http(s.url + "api/stations").json().value("stations").toArray())
            if (v.toObject().value("name") == QLatin1String("east"))
                return v.toObject().value("online").toBool();
        return std::nullopt;
    };
    QTRY_VERIFY_WITH_TIMEOUT(eastOnline() == true, 10000);
    QString error;
    QVERIFY2(pageDom(s.url, &error).contains(QRegularExpression(
                 "class=\"station online\" data-station=\"east\"")),
             qPrintable(error));
    QElapsedTimer silent;
    ::kill(pid_t(east.process->processId()), SIGKILL);
    silent.start();
    east.process->waitForFinished(5000);
    // Heartbeats every 2 s; offline after 3 s of silence, read every second.
    QTRY_VERIFY_WITH_TIMEOUT(eastOnline() == false, 10000);
    qInfo("the killed station showed offline after %lld ms", silent.elapsed());
    QVERIFY(silent.elapsed() < 8000);
    const QString dom = pageDom(s.url, &error);
    QVERIFY(dom.contains(QRegularExpression("class=\"station offline\" data-station=\"east\"")));
    QVERIFY(dom.contains(QRegularExpression("last heard \\d+ s ago")));
    QVERIFY2(stopServe(s), qPrintable(s.err));
    // Released, so that the record's check has no station left waiting.
    QTRY_VERIFY_WITH_TIMEOUT(cli({"records", "release", "--station", "east", "--store", uri()})
                                     .exitCode == 0,
                             90000);
}

void TstServe::lateOutcomeShows()
{
    // A unit given up as "unknown" (its station thought dead), then its
    // outcome forwarded late: neither adds a row nor settles one in flight,
    // and the page still follows within a few readings (the integrity
    // check's full reading comes only every 10 s).
    Served s = startServe({"--store", uri()}, env());
    QVERIFY2(!s.url.isEmpty(), qPrintable(s.err));
    const auto passed = [&s] { return http(s.url + "api/stats").json().value("units_passed"); };
    QTRY_VERIFY_WITH_TIMEOUT(passed().isDouble(), 10000);
    const int before = passed().toInt();
    const QString unit = "(SELECT MAX(id) FROM units WHERE station = 'south' AND state = 'pass')";
    QVERIFY(m_pg.sql("UPDATE units SET state = 'unknown' WHERE id = " + unit, "line"));
    QTRY_COMPARE_WITH_TIMEOUT(passed().toInt(), before - 1, 6000);
    QVERIFY(m_pg.sql("UPDATE units SET state = 'pass' WHERE id = (SELECT MAX(id) FROM units "
                     "WHERE station = 'south' AND state = 'unknown')",
                     "line"));
    QTRY_COMPARE_WITH_TIMEOUT(passed().toInt(), before, 6000);
    QVERIFY2(stopServe(s), qPrintable(s.err));
}

void TstServe::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    QTest::newRow("every address, no token")
        << QStringList{"--listen", "0.0.0.0:0"} << "can be reached from other computers";
    QTest::newRow("IPv6 any, no token")
        << QStringList{"--listen", "[::]:0"} << "can be reached from other computers";
    QTest::newRow("a short token") << QStringList{"--token-file", "SHORT"} << "16 characters";
    QTest::newRow("a certificate without its key")
        << QStringList{"--tls-cert", "SHORT"} << "needs both --tls-cert and --tls-key";
    QTest::newRow("no address") << QStringList{"--listen", "8080"} << "give an address and a port";
}

void TstServe::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    writeFile(m_dir, "short.token", "abc\n");
    args.replaceInStrings("SHORT", m_dir.filePath("short.token"));
    const CliRun r = cli(QStringList{"serve", "--store", uri()} + args);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
}

void TstServe::token()
{
    writeFile(m_dir, "line.token", "0123456789abcdef-line\n");
    QFile::setPermissions(m_dir.filePath("line.token"), QFileDevice::ReadOwner);
    Served s = startServe({"--store", uri(), "--token-file", m_dir.filePath("line.token")}, env());
    QVERIFY2(!s.url.isEmpty(), qPrintable(s.err));
    QCOMPARE(http(s.url + "api/stations").status, 401);
    QCOMPARE(http(s.url + "api/stations", "GET", {{"Authorization", "Bearer 0123456789abcdef"}})
                 .status,
             401);
    QCOMPARE(http(s.url + "api/stations", "GET",
                  {{"Authorization", "Bearer 0123456789abcdef-line"}})
                 .status,
             200);
    const HttpAnswer page = http(s.url);
    QCOMPARE(page.status, 401);
    QVERIFY(page.body.contains("needs the token"));
    QCOMPARE(http(s.url + "login?token=wrong").status, 401);
    const HttpAnswer login = http(s.url + "login?token=0123456789abcdef-line");
    QCOMPARE(login.status, 303);
    const QByteArray cookie = login.headers.value("set-cookie");
    QVERIFY(cookie.contains("HttpOnly") && cookie.contains("SameSite=Strict"));
    QVERIFY(!cookie.contains("0123456789abcdef-line"));
    const QByteArray session = cookie.split(';').first();
    QCOMPARE(http(s.url + "api/stations", "GET", {{"Cookie", session}}).status, 200);
    QCOMPARE(http(s.url + "api/stations", "GET", {{"Cookie", session + "0"}}).status, 401);
    // Read-only, with the token too.
    for (const QByteArray method : {"POST", "PUT", "DELETE", "PATCH"}) {
        const HttpAnswer a = http(s.url + "api/units", method,
                                  {{"Authorization", "Bearer 0123456789abcdef-line"}}, "{}");
        QCOMPARE(a.status, 405);
        QCOMPARE(a.headers.value("allow"), QByteArray("GET, HEAD"));
    }
    QVERIFY2(stopServe(s), qPrintable(s.err));
}

void TstServe::boundedRequests()
{
    Served s = startServe({"--store", uri(), "--max-connections", "4"}, env());
    QVERIFY2(!s.url.isEmpty(), qPrintable(s.err));
    const quint16 port = quint16(QUrl(s.url).port());
    const HttpAnswer page = http(s.url);
    QCOMPARE(page.status, 200);
    QVERIFY(page.headers.value("content-security-policy").contains("script-src 'self'"));
    QVERIFY(!page.headers.value("content-security-policy").contains("unsafe-inline"));
    QVERIFY(!page.body.contains("<script>")); // no inline script
    QCOMPARE(page.headers.value("x-frame-options"), QByteArray("DENY"));
    QCOMPARE(http(s.url + "api/nothing").status, 404);
    QCOMPARE(http(s.url + "api/units?state=maybe").status, 400);
    const HttpAnswer head = http(s.url + "api/stations", "HEAD");
    QCOMPARE(head.status, 200);
    QVERIFY(head.body.isEmpty());
    // Without a token, a name that is not this PC's is refused (DNS rebinding).
    QVERIFY(rawExchange(port, "GET /api/stations HTTP/1.1\r\nHost: evil.example:8080\r\n\r\n")
                .startsWith("HTTP/1.1 403"));
    QVERIFY(rawExchange(port, "GET /api/stations HTTP/1.1\r\nHost: localhost:8080\r\n\r\n")
                .startsWith("HTTP/1.1 200"));
    // A request far over the bound is cut off, unanswered.
    const QByteArray huge = "GET / HTTP/1.1\r\nHost: x\r\nX-Pad: " + QByteArray(200000, 'a') +
                            "\r\n\r\n";
    QVERIFY(!rawExchange(port, huge).startsWith("HTTP/1.1 200"));
    const QByteArray body = "POST /api/units HTTP/1.1\r\nHost: x\r\nContent-Length: 300000\r\n\r\n" +
                            QByteArray(300000, 'b');
    QVERIFY(!rawExchange(port, body).contains("HTTP/1.1 200"));
    // Four connections held open: a fifth is closed; once they go, it is served.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<QTcpSocket>());
        held.back()->connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(held.back()->waitForConnected(5000));
    }
    QTest::qWait(300);
    QCOMPARE(rawExchange(port, "GET /api/stations HTTP/1.1\r\nHost: x\r\n\r\n"), QByteArray());
    held.clear();
    QTRY_COMPARE_WITH_TIMEOUT(http(s.url + "api/stations").status, 200, 10000);
    QVERIFY2(stopServe(s), qPrintable(s.err));
}

void TstServe::https()
{
    const QString cert = m_dir.filePath("tls.crt"), key = m_dir.filePath("tls.key");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                              "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1"});
    QVERIFY2(openssl.waitForFinished(60000) && openssl.exitCode() == 0,
             "openssl (Debian package openssl) made no certificate");
    Served s = startServe({"--store", uri(), "--tls-cert", cert, "--tls-key", key}, env());
    QVERIFY2(s.url.startsWith("https://127.0.0.1:"), qPrintable(s.url + s.err));
    const HttpAnswer page = http(s.url + "api/stations");
    QCOMPARE(page.status, 200);
    QVERIFY(page.headers.value("strict-transport-security").startsWith("max-age="));
    // Plain HTTP on the same port gets no answer.
    QVERIFY(!rawExchange(quint16(QUrl(s.url).port()),
                         "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
                 .startsWith("HTTP/1.1"));
    QCOMPARE(http(s.url + "api/stations").status, 200);
    QVERIFY2(stopServe(s), qPrintable(s.err));
}

QTEST_GUILESS_MAIN(TstServe)
#include "tst_serve.moc"
