#include "Viewer.h"

#include <QtTest>

using namespace ipncsdk;
using namespace ipncsdk::test;

/// Devices that are added to an account and deleted from it: those that wait to be claimed by their word, and cameras
/// on the network.
class tst_AddedDevices final : public QObject {
    Q_OBJECT

private slots:
    void waitingDevice();
    void deletedDeviceStartsAnew();
    void wordsAreNotGuessed();
    void networkCamera();
    void addRefusals_data();
    void addRefusals();
    void camerasOfTheFileStay();
    void addedCameraNeedsTheStoresKey();
};

void tst_AddedDevices::waitingDevice() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.registerAndSignIn("13512345678"));
    const Json params = {{"ipncid", "SPARE002"}, {"word", "word-0002"}, {"name", "后院"}};
    const Json added = sdk.askAccount("addipnc", params);
    QCOMPARE(codeOf(added), 0);
    QCOMPARE(added.at("resp").at("ipncid"), Json("SPARE002"));
    const Json device = sdk.device("SPARE002");
    QCOMPARE(device.at("nickname"), Json("后院"));
    QCOMPARE(device.at("name"), Json("备用二号"));
    QCOMPARE(device.at("authority").at("admin"), Json(true));
    QCOMPARE(device.at("online"), Json(true));
    QCOMPARE(codeOf(sdk.askAccount("addipnc", params)), 18);
    Viewer viewer(sdk);
    viewer.open("SPARE002");
    QVERIFY(!viewer.messages.waitForType("avopen").is_null());
    // Deleting it ends the stream, and anybody may add it again.
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", "SPARE002"}})), 0);
    QCOMPARE(viewer.messages.waitForType("avclose").at("retcode"), Json(1));
    QVERIFY(sdk.device("SPARE002").is_null());
    QVERIFY(sdk.signIn("13700137000"));
    QCOMPARE(codeOf(sdk.askAccount("addipnc", {{"ipncid", "SPARE002"}, {"word", "word-0002"}})), 0);
    QCOMPARE(sdk.device("SPARE002").at("nickname"), Json("备用二号"));
}

void tst_AddedDevices::deletedDeviceStartsAnew() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    const Json secret = {{"ipncid", "CAM0001"}, {"setcmds", {{"ftppwd", "hidden"}, {"mirror", 1}}}};
    QCOMPARE(codeOf(sdk.askDevice(secret)), 0);
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", "CAM0001"}})), 0);
    QVERIFY(sdk.signIn("13600136000"));
    QVERIFY(sdk.device("CAM0001").is_null());
    QCOMPARE(codeOf(sdk.askAccount("addipnc", {{"ipncid", "CAM0001"}, {"word", "word-cam0001"}})), 0);
    // The new owner finds nothing of the one before.
    const Json read = sdk.askDevice({{"ipncid", "CAM0001"}, {"getcmds", {"ftppwd", "mirror"}}}).at("resp");
    QCOMPARE(read.at("getcmds").at("ftppwd"), Json(""));
    QCOMPARE(read.at("getcmds").at("mirror"), Json(0));
    QVERIFY(sdk.signIn());
    QVERIFY(sdk.device("CAM0001").is_null());
    QCOMPARE(sdk.sqlite("select count(*) from shares where ipncid = 'CAM0001'"), std::string("0"));
}

void tst_AddedDevices::wordsAreNotGuessed() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    const auto add = [&sdk](const std::string& word) {
        return codeOf(sdk.askAccount("addipnc", {{"ipncid", "SPARE001"}, {"word", word}}));
    };
    for (const char* word : {"word-0002", "", "WORD-0001", "word-0001 ", "word-000"})
        QCOMPARE(add(word), 24);
    QCOMPARE(add("word-0001"), 11);
    sdk.clock->advance(std::chrono::seconds(5));
    QCOMPARE(add("word-0001"), 0);
}

void tst_AddedDevices::networkCamera() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    const Json added = sdk.askAccount("addipnc", {{"name", "门口"},
                                                  {"main", "rtsp://inline:hidden@192.0.2.7/main"},
                                                  {"light", "rtsp://192.0.2.7:8554/sub"},
                                                  {"user", "viewer"},
                                                  {"password", "geheim-word"}});
    QCOMPARE(codeOf(added), 0);
    const std::string id = added.at("resp").at("ipncid").get<std::string>();
    QCOMPARE(id.size(), std::size_t{11});
    QCOMPARE(id.substr(0, 3), std::string("NET"));
    // Neither the store nor any document tells where it is.
    for (const std::string& text :
         {sdk.sqlite(".dump"), toText(sdk.document("ipnclist")), toText(sdk.document("localdevice")),
          toText(sdk.askAccount("getalldevicesharelist"))}) {
        QVERIFY(text.find(id) != std::string::npos || text.find("localdevice") != std::string::npos);
        for (const char* hidden : {"192.0.2.7", "viewer", "geheim", "hidden"})
            QVERIFY(text.find(hidden) == std::string::npos);
    }
    sdk.runtime.cleanup();
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    for (const bool hd : {true, false}) {
        Viewer viewer(sdk);
        viewer.open(id, {{"hd", hd}});
        QVERIFY(!viewer.messages.waitForType("avopen").is_null());
        viewer.stop();
        const auto source = std::get<media::RtspSource>(sdk.hub->subscriptions().back().source);
        QCOMPARE(source.url, std::string(hd ? "rtsp://inline:hidden@192.0.2.7/main" : "rtsp://192.0.2.7:8554/sub"));
        QCOMPARE(source.user, std::string("viewer"));
        QCOMPARE(source.password, std::string("geheim-word"));
    }
    // One that can't be reached is seen offline, as those of the configuration file are.
    sdk.hub->fail(id, media::StreamError::AddressUnreachable);
    Viewer viewer(sdk);
    viewer.open(id);
    QCOMPARE(viewer.messages.waitForType("avclose").at("retcode"), Json(10));
    QCOMPARE(sdk.device(id).at("online"), Json(false));
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", id}})), 0);
    QCOMPARE(sdk.sqlite("select count(*) from netcameras"), std::string("0"));
    QCOMPARE(codeOf(sdk.askAccount("addipnc", {{"ipncid", id}, {"word", ""}})), 7);
}

void tst_AddedDevices::addRefusals_data() {
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<int>("code");
    const auto row = [](const char* name, const QByteArray& params, int code) {
        QTest::newRow(name) << params << code;
    };
    row("nothing", "{}", 2);
    row("id alone", R"({"ipncid":"SPARE001"})", 2);
    row("no such device", R"({"ipncid":"SPARE999","word":"x"})", 7);
    row("word of a number", R"({"ipncid":"SPARE001","word":1})", 2);
    row("word of 10,000 characters", R"({"ipncid":"SPARE001","word":")" + QByteArray(10000, 'x') + "\"}", 2);
    row("id is a path", R"({"ipncid":"../SPARE001","word":"x"})", 2);
    row("word and address", R"({"ipncid":"SPARE001","word":"word-0001","main":"rtsp://192.0.2.1/","name":"x"})", 2);
    row("empty name", R"({"ipncid":"SPARE001","word":"word-0001","name":""})", 2);
    row("no such group", R"({"ipncid":"SPARE001","word":"word-0001","groupid":"1"})", 8);
    row("address without a name", R"({"main":"rtsp://192.0.2.1/"})", 2);
    row("address of a file", R"({"name":"x","main":"file:///etc/passwd"})", 2);
    row("address over HTTP", R"({"name":"x","main":"http://192.0.2.1/"})", 2);
    row("address without a host", R"({"name":"x","main":"rtsp:///x"})", 2);
    row("address with a line feed", R"({"name":"x","main":"rtsp://192.0.2.1/\nx"})", 2);
    row("light of a list", R"({"name":"x","main":"rtsp://192.0.2.1/","light":[]})", 2);
    row("light without a host", R"({"name":"x","main":"rtsp://192.0.2.1/","light":"rtsp://"})", 2);
    row("user of a number", R"({"name":"x","main":"rtsp://192.0.2.1/","user":5})", 2);
    row("password with NUL", R"({"name":"x","main":"rtsp://192.0.2.1/","password":"a\u0000"})", 2);
    row("id of a path", R"({"name":"x","main":"rtsp://192.0.2.1/","ipncid":"a/b"})", 2);
    row("id of a device that waits", R"({"name":"x","main":"rtsp://192.0.2.1/","ipncid":"spare001"})", 18);
    row("name of 10,000 characters", R"({"main":"rtsp://192.0.2.1/","name":")" + QByteArray(10000, 'x') + "\"}", 2);
}

void tst_AddedDevices::addRefusals() {
    QFETCH(QByteArray, params);
    QFETCH(int, code);
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    const std::string before = sdk.sqlite(".dump");
    QCOMPARE(codeOf(sdk.askAccount("addipnc", Json::parse(params.toStdString()))), code);
    QVERIFY(sdk.sqlite(".dump") == before);
}

void tst_AddedDevices::camerasOfTheFileStay() {
    TestSdk sdk;
    sdk.write("config/service.json", R"({"cameras":[{"ipncid":"porch","main":"rtsp://192.0.2.7/"},
                                                    {"ipncid":"SPARE003","main":"rtsp://192.0.2.8/"}]})");
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", "porch"}})), 6);
    QVERIFY(!sdk.device("porch").is_null());
    // A device that waits keeps its id.
    QVERIFY(sdk.device("SPARE003").is_null());
    QCOMPARE(sdk.client.ofType("servicenotice").size(), std::size_t{1});
}

void tst_AddedDevices::addedCameraNeedsTheStoresKey() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(codeOf(sdk.askAccount("addipnc", {{"name", "门口"}, {"main", "rtsp://192.0.2.7/"}, {"ipncid", "door"}})),
             0);
    sdk.runtime.cleanup();
    sdk.write("service/service.db.key", "not a key");
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QVERIFY(!sdk.device("door").is_null());
    Viewer viewer(sdk);
    viewer.open("door");
    QCOMPARE(viewer.messages.waitForType("avclose").at("retcode"), Json(2));
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", "door"}})), 0);
}

QTEST_APPLESS_MAIN(tst_AddedDevices)
#include "tst_AddedDevices.moc"
