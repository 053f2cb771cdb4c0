#include "map/web/GeoPoint.h"
#include "map/web/ScriptCall.h"
#include "map/web/ScriptQueue.h"
#include "map/web/TileAddress.h"

#include <QTest>
#include <QUrl>

#include <limits>

using namespace corvanta::map;

/// What the online map needs no browser for.
class tst_WebMapRules : public QObject {
    Q_OBJECT

private slots:
    void latitudeComesFirstInCallsAndLastAtTheBridge();
    void tileAddresses_data();
    void tileAddresses();
    void aPageThatIsSlowGetsTheNewestTextOnly();
    void aLateAnswerOfAPageThatIsGoneIsNone();
};

void tst_WebMapRules::latitudeComesFirstInCallsAndLastAtTheBridge() {
    const GeoPoint beijing = GeoPoint::fromBridge(116.4, 39.9);
    const MapMarker marker = beijing.toMarker();
    QCOMPARE(marker.lat, 39.9);
    QCOMPARE(marker.lng, 116.4);
    QVERIFY(GeoPoint::of(marker).isValid());
    const QStringList numbers = beijing.toCallArguments().split(QLatin1Char(','));
    QCOMPARE(numbers.size(), 2);
    QCOMPARE(numbers[0].toDouble(), 39.9);
    QCOMPARE(numbers[1].toDouble(), 116.4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(!(GeoPoint{116.4, 39.9}).isValid()); // the wrong way round: there is no latitude of 116 degrees
    QVERIFY(!(GeoPoint{nan, 0}).isValid());
    QCOMPARE((GeoPoint{nan, std::numeric_limits<double>::infinity()}).toCallArguments(), QStringLiteral("0,0"));
}

void tst_WebMapRules::tileAddresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("covered"); ///< empty: the template is refused
    QTest::addColumn<QString>("other");
    const auto row = [](const char* text, const char* covered, const char* other) {
        QTest::newRow(text) << QString(QLatin1String(text)) << QString(QLatin1String(covered))
                            << QString(QLatin1String(other));
    };
    row(" https://T.example/{z}/{x}/{y}.png ", "https://t.example/1/2/3.png", "http://t.example/1/2/3.png");
    row("http://127.0.0.1:8080/{z}/{x}/{-y}?k=1", "http://127.0.0.1:8080/", "http://127.0.0.1:8081/");
    row("https://{s}.t.example/{z}/{x}/{y}{r}.png", "https://c.t.example/", "https://d.t.example/");
    row("https://t.example/{z}/{x}.png", "", "");
    row("https://{x}.example/{z}/{y}/{x}.png", "", "");
    row("https://user:word@t.example/{z}/{x}/{y}", "", "");
    row("https://t.example/{z}/{x}/{y}/{key}", "", "");
    row("file:///{z}/{x}/{y}.png", "", "");
    row("javascript://t.example/{z}/{x}/{y}", "", "");
    row("https://t.example;script-src *:443/{z}/{x}/{y}", "", "");
    row("https:///{z}/{x}/{y}", "", "");
}

void tst_WebMapRules::tileAddresses() {
    QFETCH(const QString, text);
    QFETCH(const QString, covered);
    QFETCH(const QString, other);
    const auto address = TileAddress::parse(text);
    QCOMPARE(address.has_value(), !covered.isEmpty());
    QCOMPARE(TileAddress::problemOf(text).has_value(), covered.isEmpty());
    if (!address)
        return;
    QVERIFY(address->covers(QUrl(covered)));
    QVERIFY(!address->covers(QUrl(other)));
    QVERIFY(!address->covers(QUrl(QStringLiteral("https://t.example.evil.example/"))));
}

void tst_WebMapRules::aPageThatIsSlowGetsTheNewestTextOnly() {
    QStringList sent;
    std::function<void()> answer;
    ScriptQueue queue([&](const QString& script, const std::function<void()>& done) {
        sent += script;
        answer = done;
    });
    const auto text = [&queue](int index, const char* label) {
        queue.addText(index, ScriptCall(QLatin1String("T")).number(index).text(QLatin1String(label)));
    };
    text(0, "a");
    QTRY_COMPARE(sent.size(), 1);
    for (int i = 0; i < 1000; ++i)
        text(0, i % 2 == 0 ? "b" : "c");
    text(1, "d");
    queue.indicesChanged(); // from here on 1 is another marker
    text(1, "e");
    QTest::qWait(0);
    QCOMPARE(sent.size(), 1);
    answer();
    QCOMPARE(sent.value(1), QStringLiteral("T(0,'c');\nT(1,'d');\nT(1,'e');"));
}

void tst_WebMapRules::aLateAnswerOfAPageThatIsGoneIsNone() {
    QStringList sent;
    std::vector<std::function<void()>> answers;
    ScriptQueue queue([&](const QString& script, const std::function<void()>& done) {
        sent += script;
        answers.push_back(done);
    });
    queue.add(ScriptCall(QLatin1String("a")));
    QTRY_COMPARE(sent.size(), 1);
    queue.clear();
    queue.add(ScriptCall(QLatin1String("b")));
    QTRY_COMPARE(sent.size(), 2);
    queue.add(ScriptCall(QLatin1String("c")));
    answers[0]();
    QCOMPARE(sent.size(), 2);
    answers[1]();
    QCOMPARE(sent.value(2), QStringLiteral("c();"));
}

QTEST_GUILESS_MAIN(tst_WebMapRules)
#include "tst_WebMapRules.moc"
