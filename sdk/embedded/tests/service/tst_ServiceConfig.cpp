#include "TestSdk.h"
#include "device/LineJson.h"
#include "device/ServiceConfig.h"

#include <QtTest>

#include <fstream>
#include <iterator>

using namespace ipncsdk;
using namespace ipncsdk::test;
using Kind = device::ConfigMistake::Kind;

Q_DECLARE_METATYPE(ipncsdk::device::ConfigMistake::Kind)

/// The configuration file: mistakes are named with their line and key, and what is right is served.
class tst_ServiceConfig final : public QObject {
    Q_OBJECT

private slots:
    void mistakes_data();
    void mistakes();
    void linesOfValues();
    void addresses_data();
    void addresses();
    void fileAddresses_data();
    void fileAddresses();
    void missingFileIsWritten();
    void camerasAreServedBesideMistakes();
    void cameraKeepsItsPlaceUntilTheFileNamesAnotherGroup();
    void cameraThatIsTakenOutComesBackWhereItWas();
    void localListTellsNoPasswords();
};

namespace {

/// A file with one good camera in line 3 and `entry` in line 4.
std::string fileWith(const std::string& entry) {
    return "{ \"cameras\": [\n\n{\"ipncid\": \"good\", \"main\": \"rtsp://192.0.2.1/a\"},\n" + entry + "\n]}";
}

} // namespace

void tst_ServiceConfig::mistakes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("served"); // cameras
    const auto row = [](const char* name, const std::string& text, Kind kind, int line, const char* key, int served) {
        QTest::newRow(name) << QByteArray::fromStdString(text) << kind << line << QByteArray(key) << served;
    };
    row("empty", "", Kind::NotJson, 1, "", 0);
    row("a comma too many", "{\n\"cameras\": [],\n}", Kind::NotJson, 3, "", 0);
    row("a comma missing", "{\n\"store\": \"a\"\n\"cameras\": []}", Kind::NotJson, 3, "", 0);
    row("not closed", "{\n\"cameras\": [\n", Kind::NotJson, 2, "", 0);
    row("not UTF-8", "{\n\"store\": \"\xff\"}", Kind::NotJson, 2, "", 0);
    row("text behind the end", "{}\n\nx", Kind::NotJson, 3, "", 0);
    row("a list", "[\n]", Kind::WrongType, 1, "", 0);
    row("unknown key", "{\n\n\"camera\": []}", Kind::UnknownKey, 3, "camera", 0);
    row("key twice", "{\"store\": \"a\",\n\"store\": \"b\"}", Kind::DuplicateKey, 2, "store", 0);
    row("store is a number", "{\n\"store\":\n 5\n}", Kind::WrongType, 3, "store", 0);
    row("store is empty", "{\n\"store\": \"\"}", Kind::BadText, 2, "store", 0);
    row("store with a quotation mark", "{\n\"store\": \"a\\\"b\"}", Kind::BadText, 2, "store", 0);
    row("cameras is an object", "{\"cameras\":\n{}}", Kind::WrongType, 2, "cameras", 0);
    row("camera is a text", fileWith("\"x\""), Kind::WrongType, 4, "cameras[1]", 1);
    row("no id", fileWith(R"({"main": "rtsp://h/"})"), Kind::Missing, 4, "cameras[1].ipncid", 1);
    row("empty id", fileWith(R"({"ipncid": "", "main": "rtsp://h/"})"), Kind::BadId, 4, "cameras[1].ipncid", 1);
    row("id with a slash", fileWith(R"({"ipncid": "a/b", "main": "rtsp://h/"})"), Kind::BadId, 4, "cameras[1].ipncid",
        1);
    row("id with a backslash", fileWith(R"({"ipncid": "a\\b", "main": "rtsp://h/"})"), Kind::BadId, 4,
        "cameras[1].ipncid", 1);
    row("id climbs", fileWith(R"({"ipncid": "..", "main": "rtsp://h/"})"), Kind::BadId, 4, "cameras[1].ipncid", 1);
    row("id with a line feed", fileWith(R"({"ipncid": "a\nb", "main": "rtsp://h/"})"), Kind::BadId, 4,
        "cameras[1].ipncid", 1);
    row("id with NUL", fileWith(R"({"ipncid": "a\u0000b", "main": "rtsp://h/"})"), Kind::BadId, 4,
        "cameras[1].ipncid", 1);
    row("id of a number", fileWith(R"({"ipncid": 7, "main": "rtsp://h/"})"), Kind::WrongType, 4, "cameras[1].ipncid",
        1);
    row("id twice", fileWith("{\n\"main\": \"rtsp://h/\",\n\"ipncid\": \"good\"}"), Kind::DuplicateId, 6,
        "cameras[1].ipncid", 1);
    row("id twice but for case", fileWith(R"({"ipncid": "GOOD", "main": "rtsp://h/"})"), Kind::DuplicateId, 4,
        "cameras[1].ipncid", 1);
    row("no address", fileWith(R"({"ipncid": "x"})"), Kind::Missing, 4, "cameras[1].main", 1);
    row("http", fileWith(R"({"ipncid": "x", "main": "http://h/"})"), Kind::BadAddress, 4, "cameras[1].main", 1);
    row("a file above", fileWith(R"({"ipncid": "x", "main": "file:a/../../b.mp4"})"), Kind::BadAddress, 4,
        "cameras[1].main", 1);
    row("a file elsewhere", fileWith(R"({"ipncid": "x", "main": "rtsp://h/", "light": "file://host/b.mp4"})"),
        Kind::BadAddress, 4, "cameras[1].light", 1);
    row("light is no address", fileWith(R"({"ipncid": "x", "main": "rtsp://h/", "light": ""})"), Kind::BadAddress, 4,
        "cameras[1].light", 1);
    row("name is a list", fileWith(R"({"ipncid": "x", "main": "rtsp://h/", "name": []})"), Kind::WrongType, 4,
        "cameras[1].name", 1);
    row("name with a control character", fileWith(R"({"ipncid": "x", "main": "rtsp://h/", "name": "a\tb"})"),
        Kind::BadText, 4, "cameras[1].name", 1);
    row("overlong name",
        fileWith(R"({"ipncid": "x", "main": "rtsp://h/", "name": ")" + std::string(300, 'n') + "\"}"), Kind::BadText,
        4, "cameras[1].name", 1);
    row("misspelt key is passed over", fileWith("{\"ipncid\": \"x\", \"main\": \"rtsp://h/\",\n\"pasword\": \"\"}"),
        Kind::UnknownKey, 5, "cameras[1].pasword", 2);
}

void tst_ServiceConfig::mistakes() {
    QFETCH(QByteArray, text);
    QFETCH(Kind, kind);
    QFETCH(int, line);
    QFETCH(QByteArray, key);
    QFETCH(int, served);
    const auto config = device::parseServiceConfig(text.toStdString());
    QCOMPARE(config.mistakes.size(), std::size_t{1});
    QVERIFY(config.mistakes.front().kind == kind);
    QCOMPARE(config.mistakes.front().line, line);
    QCOMPARE(config.mistakes.front().key, key.toStdString());
    QCOMPARE(static_cast<int>(config.cameras.size()), served);
    // Both wordings name the line.
    for (const std::string& wording : {config.mistakes.front().english(), config.mistakes.front().chinese()})
        QVERIFY(wording.find(std::to_string(line)) != std::string::npos);
}

void tst_ServiceConfig::linesOfValues() {
    const auto parsed = device::parseWithLines("\n{ \"a\": 12\n,\n\"b\" :\n[ true,\n 3.5\n], \"c\": \"x\\n\"\n}");
    QVERIFY(parsed.ok);
    QCOMPARE(parsed.root.line, 2);
    const auto& members = parsed.root.members;
    QCOMPARE(members.size(), std::size_t{3});
    QCOMPARE(members[0].value.line, 2); // a number ends before the line feed behind it
    QCOMPARE(members[1].line, 4);
    QCOMPARE(members[1].value.line, 5);
    QCOMPARE(members[1].value.items[1].line, 6);
    QCOMPARE(members[2].value.line, 7);
}

void tst_ServiceConfig::addresses_data() {
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("host"); // empty: no address
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("told");
    const auto row = [](const char* url, const char* host, int port, const char* told) {
        QTest::newRow(url) << QByteArray(url) << QByteArray(host) << port << QByteArray(told);
    };
    row("rtsp://192.0.2.7:8554/main", "192.0.2.7", 8554, "rtsp://192.0.2.7:8554/main");
    row("RTSP://cam/x?y=1", "cam", 554, "rtsp://cam/x?y=1");
    row("rtsp://user:p@ss@cam/x", "cam", 554, "rtsp://cam/x");
    row("rtsp://[2001:db8::1]:8554/x", "2001:db8::1", 8554, "rtsp://[2001:db8::1]:8554/x");
    row("rtsp://cam", "cam", 554, "rtsp://cam");
    row("rtsp://", "", 0, "");
    row("rtsp:///x", "", 0, "");
    row("rtsp://user@/x", "", 0, "");
    row("rtsp://cam:0/", "", 0, "");
    row("rtsp://cam:70000/", "", 0, "");
    row("rtsp://cam:12x/", "", 0, "");
    row("rtsp://[::1/x", "", 0, "");
    row("rtsp://a b/x", "", 0, "");
    row("rtsps://cam/x", "", 0, "");
    row("", "", 0, "");
}

void tst_ServiceConfig::addresses() {
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, host);
    const auto address = device::parseRtspAddress(url.toStdString());
    QCOMPARE(address.has_value(), !host.isEmpty());
    if (!address)
        return;
    QCOMPARE(QByteArray::fromStdString(address->host), host);
    QTEST(address->port, "port");
    QTEST(QByteArray::fromStdString(address->withoutPassword), "told");
}

void tst_ServiceConfig::fileAddresses_data() {
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("path"); // empty: no address
    const auto row = [](const char* url, const char* path) {
        QTest::newRow(url) << QByteArray(url) << QByteArray(path);
    };
    row("file:///videos/gate.mp4", "/videos/gate.mp4");
    row("FILE:///videos/gate.mp4", "/videos/gate.mp4");
    row("file:/videos/gate.mp4", "/videos/gate.mp4");
    row("file:videos/gate.mp4", "videos/gate.mp4");
    row("file:gate..mp4", "gate..mp4");
    row("file:%E5%A4%A7%E9%97%A8%20%231%25.mp4", "大门 #1%.mp4");
    row("file:大门 1.mp4", "大门 1.mp4");
#ifdef Q_OS_WIN
    row("file:///C:/videos/gate.mp4", "C:/videos/gate.mp4");
#else
    row("file:///C:/videos/gate.mp4", "/C:/videos/gate.mp4");
#endif
    row("", "");
    row("file", "");
    row("file:", "");
    row("file://", "");
    row("file:///", "");
    row("file:////host/share/gate.mp4", "");
    row("file://host/gate.mp4", "");
    row("file://localhost/gate.mp4", "");
    row("file:%2F%2Fhost/gate.mp4", "");
    row("file:%5C%5Chost/gate.mp4", "");
    row("file:videos/", "");
    row("file:..", "");
    row("file:../gate.mp4", "");
    row("file:a/../gate.mp4", "");
    row("file:a/%2E%2e/gate.mp4", "");
    row("file:a%5C..%5Cgate.mp4", "");
    row("file:gate.mp4?x", "");
    row("file:gate.mp4#x", "");
    row("file:gate%.mp4", "");
    row("file:gate%4", "");
    row("file:gate%+4.mp4", "");
    row("file:gate%00.mp4", "");
    row("file:gate%0A.mp4", "");
    row("file:gate%FF.mp4", "");
    row("files:gate.mp4", "");
}

void tst_ServiceConfig::fileAddresses() {
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, path);
    const auto file = device::parseFileAddress(url.toStdString());
    QCOMPARE(file.has_value(), !path.isEmpty());
    if (file)
        QCOMPARE(QByteArray::fromStdString(textOf(*file)), path);
}

void tst_ServiceConfig::missingFileIsWritten() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    std::ifstream in(sdk.path("config/service.json"));
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    QVERIFY(device::parseServiceConfig(text).mistakes.empty());
    QVERIFY(Json::parse(text).at("cameras").empty());
    QVERIFY(sdk.client.ofType("servicenotice").empty());
}

void tst_ServiceConfig::camerasAreServedBesideMistakes() {
    TestSdk sdk;
    sdk.write("config/service.json", R"({"cameras": [
        {"ipncid": "porch", "name": "门廊", "main": "rtsp://192.0.2.7/main", "group": "仓库"},
        {"ipncid": "bad/id", "main": "rtsp://192.0.2.8/"},
        {"ipncid": "CAM0001", "main": "rtsp://192.0.2.9/"},
        {"ipncid": "yard", "main": "rtsp://192.0.2.10/", "group": "没有这个组"}
    ]})");
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QVERIFY(waitFor([&] { return sdk.client.ofType("servicenotice").size() == 3; }));
    const auto notices = sdk.client.ofType("servicenotice");
    for (const auto& [line, key] : {std::pair{"3", "ipncid"}, std::pair{"4", "ipncid"}, std::pair{"5", "group"}}) {
        const auto names = [line = line, key = key](const Json& notice) {
            const auto text = notice.at("text").get<std::string>();
            return text.find(line) != std::string::npos && text.find(key) != std::string::npos;
        };
        QVERIFY(std::any_of(notices.begin(), notices.end(), names));
    }
    const Json porch = sdk.device("porch");
    QCOMPARE(porch.at("name"), Json("门廊"));
    QCOMPARE(porch.at("type"), Json("video"));
    QCOMPARE(porch.at("online"), Json(true));
    QCOMPARE(porch.at("authority").at("admin"), Json(true));
    const Json groups = sdk.document("ipnclist").at("group");
    QCOMPARE(groups.at(2).at("ipnclist").back(), Json("porch"));
    QCOMPARE(groups.at(0).at("ipnclist").back(), Json("yard"));
    // The device that had the id keeps it.
    QCOMPARE(sdk.device("CAM0001").at("name"), Json("东大门入口"));
}

void tst_ServiceConfig::cameraKeepsItsPlaceUntilTheFileNamesAnotherGroup() {
    TestSdk sdk;
    const auto groupOf = [&sdk] {
        return sdk.device("porch").at("groupid");
    };
    const auto restart = [&sdk](const std::string& group) {
        sdk.runtime.cleanup();
        sdk.write("config/service.json",
                  R"({"cameras": [{"ipncid": "porch", "main": "rtsp://h/", "group": ")" + group + R"("}]})");
        return sdk.start() == emSuccess && sdk.signIn();
    };
    QVERIFY(restart("仓库"));
    const Json groups = sdk.document("ipnclist").at("group");
    QCOMPARE(groupOf(), groups.at(2).at("id"));
    const Json moved = sdk.askAccount("setipncparam", {{"ipncid", "porch"}, {"groupid", groups.at(4).at("id")}});
    QCOMPARE(moved.at("retcode"), Json(0));
    QVERIFY(restart("仓库"));
    QCOMPARE(groupOf(), groups.at(4).at("id"));
    QVERIFY(restart("停车场"));
    QCOMPARE(groupOf(), groups.at(3).at("id"));
}

void tst_ServiceConfig::cameraThatIsTakenOutComesBackWhereItWas() {
    TestSdk sdk;
    const std::string with = R"({"cameras": [{"ipncid": "porch", "main": "rtsp://h/"}]})";
    sdk.write("config/service.json", with);
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(sdk.askAccount("setipncparam", {{"ipncid", "porch"}, {"nickname", "我的门廊"}}).at("retcode"), Json(0));
    sdk.runtime.cleanup();
    sdk.write("config/service.json", R"({"cameras": []})");
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QVERIFY(sdk.device("porch").is_null());
    QCOMPARE(sdk.ask(openMessage("porch")).at("type"), Json("avclose"));
    sdk.runtime.cleanup();
    sdk.write("config/service.json", with);
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(sdk.device("porch").at("nickname"), Json("我的门廊"));
}

void tst_ServiceConfig::localListTellsNoPasswords() {
    TestSdk sdk;
    sdk.write("config/service.json", R"({"cameras": [{"ipncid": "porch", "main": "rtsp://u:geheim@192.0.2.7:8554/m",
        "user": "viewer", "password": "secret"}]})");
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(sdk.command({{"type", "freshlocal"}}).at("retcode"), Json(0));
    const Json local = sdk.client.waitForType("freshlocal").at("freshlocal");
    QCOMPARE(local.at("porch").at("ip"), Json("192.0.2.7"));
    QCOMPARE(local.at("porch").at("url"), Json("rtsp://192.0.2.7:8554/m"));
    for (const std::string& text : {toText(local), toText(sdk.document("ipnclist")), sdk.sqlite(".dump")}) {
        QVERIFY(text.find("geheim") == std::string::npos);
        QVERIFY(text.find("secret") == std::string::npos);
    }
}

QTEST_APPLESS_MAIN(tst_ServiceConfig)
#include "tst_ServiceConfig.moc"
