#include "media/rtsp/RtspAddress.h"

#include <QtTest>

using namespace ipncsdk::media;

class tst_RtspAddress : public QObject {
    Q_OBJECT

private slots:
    void takes_data();
    void takes();
    void refuses_data();
    void refuses();
    void relayKeepsTheRest();
};

void tst_RtspAddress::takes_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const char* url, const char* user, const char* password,
                        const char* expected) {
        QTest::newRow(name) << QString(url) << QString(user) << QString(password) << QString(expected);
    };
    row("plain", "rtsp://cam/live", "", "", "rtsp://cam:554/live");
    row("port and query", "rtsp://192.0.2.7:8554/a/b?c=1&d=2", "", "", "rtsp://192.0.2.7:8554/a/b?c=1&d=2");
    row("no path", "rtsp://cam", "", "", "rtsp://cam:554/");
    row("query alone", "rtsp://cam?x=1", "", "", "rtsp://cam:554/?x=1");
    row("scheme in capitals", "RTSP://Cam/x", "", "", "rtsp://Cam:554/x");
    row("secure", "rtsps://cam/x", "", "", "rtsps://cam:322/x");
    row("IPv6", "rtsp://[2001:db8::1]:554/x", "", "", "rtsp://[2001:db8::1]:554/x");
    row("fields", "rtsp://cam/x", "viewer", "secret", "rtsp://viewer:secret@cam:554/x");
    row("fields win", "rtsp://old:pair@cam/x", "viewer", "secret", "rtsp://viewer:secret@cam:554/x");
    row("pair of the URL", "rtsp://viewer:s%40cret@cam/x", "", "", "rtsp://viewer:s%40cret@cam:554/x");
    row("bare at sign in the password", "rtsp://viewer:p@ss@cam/x", "", "", "rtsp://viewer:p%40ss@cam:554/x");
    row("everything encoded", "rtsp://cam/x", "a:b/c@d", "?#%&= \n密",
        "rtsp://a%3Ab%2Fc%40d:%3F%23%25%26%3D%20%0A%E5%AF%86@cam:554/x");
    row("user alone", "rtsp://viewer@cam/x", "", "", "rtsp://viewer:@cam:554/x");
    row("fragment goes", "rtsp://cam/x#y", "", "", "rtsp://cam:554/x");
}

void tst_RtspAddress::takes() {
    QFETCH(QString, url);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    const auto address = RtspAddress::parse({url.toStdString(), user.toStdString(), password.toStdString()});
    QVERIFY(address);
    QCOMPARE(QString::fromStdString(address->url()), expected);
}

void tst_RtspAddress::refuses_data() {
    QTest::addColumn<QString>("url");
    for (const char* url : {"",
                            "rtsp://",
                            "rtsp:///x",
                            "rtsp:cam/x",
                            "cam/x",
                            "http://cam/x",
                            "file:///etc/passwd",
                            "concat:a|b",
                            "pipe:0",
                            "rtmp://cam/x",
                            "rtsp+http://cam/x",
                            "rtsp://cam:0/x",
                            "rtsp://cam:65536/x",
                            "rtsp://cam:x/x",
                            "rtsp://cam:/x",
                            "rtsp://cam:80x/x",
                            "rtsp://[::1/x",
                            "rtsp://[::1]x/x",
                            "rtsp://a b/x",
                            "rtsp://cam/x y",
                            "rtsp://cam/x\r\nEvil: 1",
                            "rtsp://cam/\"x",
                            "rtsp://-x/y",
                            "rtsp://ca,m/x",
                            "rtsp://::1/x",
                            "rtsp://u:p@/x"}) {
        QTest::newRow(url) << QString(url);
    }
    QTest::newRow("too long") << "rtsp://cam/" + QString(2000, 'x');
    QTest::newRow("host too long") << "rtsp://" + QString(300, 'x');
}

void tst_RtspAddress::refuses() {
    QFETCH(QString, url);
    QVERIFY(!RtspAddress::parse({url.toStdString(), "", ""}));
}

void tst_RtspAddress::relayKeepsTheRest() {
    const auto address = RtspAddress::parse({"rtsp://cam:8554/a?b=c", "u", "p w"});
    QVERIFY(address);
    QCOMPARE(address->urlTo("127.0.0.1", 4000), std::string("rtsp://u:p%20w@127.0.0.1:4000/a?b=c"));
    QCOMPARE(address->host(), std::string("cam"));
    QCOMPARE(address->port(), std::uint16_t{8554});
}

QTEST_APPLESS_MAIN(tst_RtspAddress)
#include "tst_RtspAddress.moc"
