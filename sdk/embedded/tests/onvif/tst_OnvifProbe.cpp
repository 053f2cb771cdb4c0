#include "DirectDelegate.h"
#include "onvif/CameraProbe.h"
#include "support/OnvifDevice.h"

#include <QTcpServer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace ipncsdk;
using namespace ipncsdk::onvif;

Q_DECLARE_METATYPE(ipncsdk::onvif::Refusal)

/// Asking a camera what it is, against a stand-in that is strict, old, odd, or none at all.
class tst_OnvifProbe final : public QObject {
    Q_OBJECT

private slots:
    void cameras_data();
    void cameras();
    void refusals_data();
    void refusals();
    void cancelled();
    void throughTheClientsTransport();
    void noSecondGuess();
    void addresses_data();
    void addresses();
};

namespace {

constexpr auto goodPassword = "p<\u00e4>&ss";

Outcome<CameraDescription> probeOf(const std::string& url, const Credentials& credentials,
                                   const Transport& transport = {}) {
    CameraSession session({url, credentials}, transport);
    return probe(session);
}

/// Counts how often a camera is asked, and refuses every time.
class CountingCamera final {
public:
    CountingCamera() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            QTcpSocket* const socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen = QByteArray()]() mutable {
                seen += socket->readAll();
                if (!seen.contains("</s:Envelope>"))
                    return;
                tokens_ += seen.contains("UsernameToken") ? 1 : 0;
                seen.clear();
                socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n");
            });
        });
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
    int tokens() const { return tokens_; }

private:
    QTcpServer server_;
    int tokens_ = 0;
};

} // namespace

void tst_OnvifProbe::cameras_data() {
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QStringList>("more");
    const auto row = [](const char* name, const QStringList& modes, const QStringList& more = {}) {
        QTest::newRow(name) << modes << more;
    };
    row("usual", {});
    row("without a password", {}, {"--user", ""});
    row("other prefixes", {"prefixes"});
    row("old questions only", {"old"});
    row("other prefixes and old", {"prefixes", "old"});
    row("digest of HTTP", {"http-digest"});
    row("addresses of another host", {"other-host"});
    row("addresses of another host, old", {"other-host", "old"});
    row("clock ahead", {}, {"--skew", "8640000"});
    row("clock behind", {}, {"--skew", "-63072000"});
    row("local time told as UTC", {"local-time"}, {"--skew", "28800"});
    row("no time told", {"no-date"});
    row("account may only watch", {"viewer"});
}

void tst_OnvifProbe::cameras() {
    QFETCH(QStringList, modes);
    QFETCH(QStringList, more);
    const OnvifDevice device(modes, more + QStringList{"--rtsp", "8554"});
    const auto camera = probeOf(device.host(), {"admin", goodPassword});
    QVERIFY2(camera, camera.failure().text.c_str());
    QCOMPARE(camera->manufacturer, std::string("Stand-in"));
    QCOMPARE(camera->model, std::string("SI-1 <dome>"));
    QCOMPARE(camera->firmware, std::string("1.2.3"));
    QCOMPARE(camera->serial, std::string("0042"));
    QCOMPARE(camera->mainUrl, std::string("rtsp://127.0.0.1:8554/bare"));
    QCOMPARE(camera->lightUrl, std::string("rtsp://127.0.0.1:8554/live"));
    QVERIFY(camera->ptz && camera->imaging);
    QCOMPARE(camera->profiles.size(), std::size_t{3});
    const MediaProfile& light = camera->profiles[0];
    QCOMPARE(light.token, std::string("small & <light>"));
    QCOMPARE(light.name + ' ' + light.codec, std::string("Light H264"));
    QCOMPARE(QList<int>({light.width, light.height, light.frameRate}), QList<int>({320, 240, 15}));
    QCOMPARE(camera->profiles[1].codec, std::string("JPEG"));
}

void tst_OnvifProbe::refusals_data() {
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("password");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const QStringList& modes, const QStringList& more, const char* password,
                        Refusal refusal, const char* text) {
        QTest::newRow(name) << modes << more << QString(password) << refusal << QString(text);
    };
    const char* const wrong = "wrong";
    const char* const wrongText = "user name or password are wrong <b>";
    row("wrong password", {}, {}, wrong, Refusal::Password, wrongText);
    row("wrong password, 401", {"unauthorized"}, {}, wrong, Refusal::Password, wrongText);
    row("wrong password, other prefixes", {"prefixes"}, {}, wrong, Refusal::Password, wrongText);
    row("wrong password, digest of HTTP", {"http-digest"}, {}, wrong, Refusal::Password, "HTTP 401");
    row("wrong password, digest of HTTP, clock", {"http-digest"}, {"--skew", "86400"}, wrong, Refusal::Password,
        "HTTP 401");
    row("clock that no time suits", {"own-time"}, {"--skew", "3600"}, goodPassword, Refusal::Clock,
        "the time is wrong <b>");
    row("clock that no time suits, named", {"own-time", "expired"}, {}, goodPassword, Refusal::Clock,
        "the message is too old <b>");
    row("no profiles known", {"unsupported"}, {}, goodPassword, Refusal::NotSupported,
        "the camera knows no GetProfiles <b>");
    row("no media", {"no-media"}, {}, goodPassword, Refusal::NoMedia, "the camera has no media service");
    row("no media, old", {"no-media", "old"}, {}, goodPassword, Refusal::NoMedia, "the camera has no media service");
    row("no profiles", {"no-profiles"}, {}, goodPassword, Refusal::NoMedia, "the camera has no profiles");
    row("no H.264", {"h265"}, {}, goodPassword, Refusal::NoMedia, "the camera has no H.264 stream");
    row("stream of another kind", {"http-stream"}, {}, goodPassword, Refusal::NoMedia,
        "the camera tells no rtsp address");
    row("wrong namespace", {"wrong-space"}, {}, goodPassword, Refusal::NoOnvif,
        "the answer does not belong to the question");
    row("garbage", {"garbage"}, {}, goodPassword, Refusal::NoOnvif, "the answer is no XML that is taken");
    row("empty", {"empty"}, {}, goodPassword, Refusal::NoOnvif, "the answer is no XML that is taken");
    row("deep", {"deep"}, {}, goodPassword, Refusal::NoOnvif, "the answer is no XML that is taken");
    row("document type", {"doctype"}, {}, goodPassword, Refusal::NoOnvif, "the answer is no XML that is taken");
    row("huge", {"huge"}, {}, goodPassword, Refusal::NoOnvif, "the answer is too long");
    row("web page", {"html"}, {}, goodPassword, Refusal::NoOnvif, "HTTP 404");
    row("redirect", {"redirect"}, {}, goodPassword, Refusal::NoOnvif, "HTTP 302");
    row("no HTTP", {"not-http"}, {}, goodPassword, Refusal::NoOnvif, "the answer is no HTTP");
    row("cut short", {"short"}, {}, goodPassword, Refusal::Unreachable, "the answer was cut short");
    row("hangs", {"hang"}, {}, goodPassword, Refusal::TimedOut, "no answer in time");
}

void tst_OnvifProbe::refusals() {
    QFETCH(QStringList, modes);
    QFETCH(QStringList, more);
    QFETCH(QString, password);
    QFETCH(Refusal, refusal);
    QFETCH(QString, text);
    const OnvifDevice device(modes, more);
    const auto camera = probeOf(device.url(), {"admin", password.toStdString()});
    QVERIFY(!camera);
    QCOMPARE(QString::fromStdString(camera.failure().text), text);
    QCOMPARE(camera.failure().refusal, refusal);
}

void tst_OnvifProbe::cancelled() {
    const OnvifDevice device({"hang"});
    std::atomic<bool> stop{false};
    Transport transport;
    transport.timeout = std::chrono::hours(1);
    transport.cancelled = [&stop] {
        return stop.load();
    };
    std::thread stopper([&stop] { stop = true; });
    const auto camera = probeOf(device.host(), {"admin", goodPassword}, transport);
    stopper.join();
    QCOMPARE(camera.failure().refusal, Refusal::Cancelled);
}

void tst_OnvifProbe::throughTheClientsTransport() {
    for (const char* const mode : {"prefixes", "http-digest"}) {
        const OnvifDevice device({mode});
        std::vector<std::unique_ptr<DirectDelegate>> delegates;
        Transport transport;
        transport.timeout = std::chrono::minutes(1);
        transport.socketDelegate = [&delegates] {
            return delegates.emplace_back(std::make_unique<DirectDelegate>()).get();
        };
        const auto camera = probeOf(device.host(), {"admin", goodPassword}, transport);
        QVERIFY2(camera, camera.failure().text.c_str());
        QVERIFY(!delegates.empty());
        for (const auto& delegate : delegates) {
            QCOMPARE(delegate->closes, 1);
            QCOMPARE(delegate->callsAfterClose, 0);
        }
    }
}

void tst_OnvifProbe::noSecondGuess() {
    CountingCamera camera;
    Outcome<CameraDescription> first = Failure{};
    Outcome<CameraDescription> second = Failure{};
    std::atomic<bool> over{false};
    std::thread asking([&] {
        CameraSession session({camera.host(), {"admin", "wrong"}}, {});
        first = probe(session);
        second = probe(session);
        over = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(over, 60000);
    asking.join();
    QCOMPARE(first.failure().refusal, Refusal::Password);
    QCOMPARE(second.failure().refusal, Refusal::Password);
    // Cameras lock out after a few wrong passwords.
    QCOMPARE(camera.tokens(), 1);
}

void tst_OnvifProbe::addresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("understood");
    const auto row = [](const char* address, const char* understood) {
        QTest::newRow(address) << QString(address) << QString(understood);
    };
    row("192.0.2.7", "http://192.0.2.7/onvif/device_service");
    row("camera:8080", "http://camera:8080/onvif/device_service");
    row("[2001:db8::1]:81", "http://[2001:db8::1]:81/onvif/device_service");
    row("https://camera/", "https://camera/onvif/device_service");
    row("http://user:secret@camera/dev?a=b#c", "http://camera/dev?a=b");
    row("HTTP://camera:80/x", "http://camera/x");
    for (const char* const bad : {"", "ftp://camera/", "file:///etc/passwd", "http://", "http://camera:0/",
                                  "http://camera:99999/", "camera\r\nX: y", "http://cam era/", "javascript:alert(1)"})
        row(bad, "");
}

void tst_OnvifProbe::addresses() {
    QFETCH(QString, address);
    QFETCH(QString, understood);
    const auto url = deviceServiceUrl(address.toStdString());
    QCOMPARE(QString::fromStdString(url ? url->text() : std::string()), understood);
}

QTEST_GUILESS_MAIN(tst_OnvifProbe)
#include "tst_OnvifProbe.moc"
