#include "TestSdk.h"
#include "world/FirstWorld.h"

#include <QtTest>

#include <array>

using namespace ipncsdk;
using namespace ipncsdk::test;

/// Friends, what they share, devices that come and go: who may do what, and what it changes.
class tst_Sharing final : public QObject {
    Q_OBJECT

private slots:
    void rights_data();
    void rights();
    void friendship();
    void friendRefusals_data();
    void friendRefusals();
    void endOfFriendshipEndsShares();
    void shareAndAuthority();
    void shareRefusals_data();
    void shareRefusals();
    void waitingDevice();
    void deletedDeviceStartsAnew();
    void wordsAreNotGuessed();
    void networkCamera();
    void addRefusals_data();
    void addRefusals();
    void camerasOfTheFileStay();
    void addedCameraNeedsTheStoresKey();
    void timeZones_data();
    void timeZones();
};

namespace {

constexpr auto owner = world::firstPhone; // owns CAM0001
constexpr auto sharer = "13600136000";    // a friend who sees it
constexpr auto other = "13700137000";     // a friend who does not
constexpr auto stranger = "13512345678";
constexpr std::array roles = {owner, sharer, other, stranger, ""};
constexpr std::array roleNames = {"owner", "friend with share", "friend without", "stranger", "signed out"};

Json firstGroup(TestSdk& sdk) {
    const Json groups = sdk.document("ipnclist").at("group");
    return groups.empty() ? Json("1") : groups.at(0).at("id");
}

Json shareRow(TestSdk& sdk, const std::string& phone, const std::string& ipncid) {
    const Json rows = sdk.askAccount("getalldevicesharelist").at("resp").at("devicesharelist");
    for (const Json& row : rows) {
        if (row.at("friendphone") == phone && row.at("ipncid") == ipncid)
            return row;
    }
    return {};
}

} // namespace

void tst_Sharing::rights_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("code");
    // OWN stands for a group of the caller, HIS for one of the owner.
    const auto row = [](const char* request, const char* params, const std::array<int, 5>& codes) {
        for (std::size_t role = 0; role < codes.size(); ++role)
            QTest::addRow("%s %.40s, %s", request, params, roleNames[role])
                << QByteArray(request) << QByteArray(params) << static_cast<int>(role) << codes[role];
    };
    row("setphoneparam", R"({"nickname":"x"})", {0, 0, 0, 0, 3});
    row("uploadhead", R"({"uploadpath":"/nothing"})", {19, 19, 19, 19, 3});
    row("downhead", R"({"downpath":"/nothing/x","friendphone":"13800138000"})", {16, 404, 404, 16, 3});
    row("unbindphonemode", R"({"phonetype":"pc"})", {0, 0, 0, 0, 3});
    row("addgroup", R"({"name":"x"})", {0, 0, 0, 0, 3});
    row("editgroup", R"({"groupid":"HIS","name":"x"})", {0, 8, 8, 8, 3});
    row("delgroup", R"({"groupid":"HIS"})", {9, 8, 8, 8, 3});
    row("movegroupindex", R"({"groupid":"HIS","index":1})", {0, 8, 8, 8, 3});
    row("movedeviceindex", R"({"groupid":"OWN","ipncid":"CAM0001","index":0})", {0, 0, 7, 7, 3});
    row("movedeviceindex", R"({"groupid":"HIS","ipncid":"CAM0001","index":0})", {0, 8, 7, 7, 3});
    row("setipncparam", R"({"ipncid":"CAM0001","nickname":"x"})", {0, 0, 7, 7, 3});
    row("setipncparam", R"({"ipncid":"CAM0001","groupid":"HIS"})", {0, 8, 7, 7, 3});
    row("setipncadminparam", R"({"ipncid":"CAM0001","timezone":"GMT+01:00"})", {0, 6, 7, 7, 3});
    row("addipnc", R"({"ipncid":"CAM0001","word":"word-cam0001"})", {18, 18, 18, 18, 3});
    row("addipnc", R"({"ipncid":"SPARE001","word":"word-0001","groupid":"HIS"})", {0, 8, 8, 8, 3});
    row("addipnc", R"({"name":"x","main":"rtsp://192.0.2.1/","ipncid":"cam0001"})", {18, 18, 18, 18, 3});
    row("addipnc", R"({"name":"x","main":"rtsp://192.0.2.1/","groupid":"HIS"})", {0, 8, 8, 8, 3});
    row("delipnc", R"({"ipncid":"CAM0001"})", {0, 0, 7, 7, 3});
    row("addfriend", R"({"friendphone":"13900139000","remarkname":"x"})", {17, 0, 0, 0, 3});
    row("setfriendparam", R"({"friendphone":"13800138000","remarkname":"x"})", {16, 0, 0, 16, 3});
    row("delfriend", R"({"friendphone":"13800138000"})", {16, 0, 0, 16, 3});
    row("setfrienddeviceshare", R"({"friendphone":"13700137000","ipncid":"CAM0001","share":true})",
        {0, 16, 16, 16, 3});
    row("setfrienddeviceshare", R"({"friendphone":"13800138000","ipncid":"CAM0001","share":false})",
        {16, 6, 7, 16, 3});
    row("setfrienddeviceshare", R"({"friendphone":"13600136000","ipncid":"FRD0001","share":true})",
        {6, 16, 16, 16, 3});
    row("loginphone", R"({"phonenumber":"13411112222","phonepassword":"secret-1234"})", {15, 15, 15, 15, 15});
    row("changephonepas", R"({"phonenumber":"13800138000","phonepassword":"secret-1234"})", {15, 15, 15, 15, 15});
    row("rebindphone", R"({"phonenumber":"13800138000","phonetype":"pc"})", {15, 15, 15, 15, 15});
    row("p2pmsg", R"({"ipncid":"CAM0001","setcmds":{"mirror1":1}})", {1, 1, 1, 1, 3});
    row("p2pmsg", R"({"ipncid":"CAM0001","setcmds":{"mirror":1}})", {0, 6, 7, 7, 3});
    row("p2pmsg", R"({"ipncid":"CAM0001","getcmds":["mirror"]})", {0, 0, 7, 7, 3});
}

void tst_Sharing::rights() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, params);
    QFETCH(int, role);
    QFETCH(int, code);
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.registerAndSignIn(stranger));
    QVERIFY(sdk.signIn(owner));
    const Json his = firstGroup(sdk);
    const std::string phone = roles[static_cast<std::size_t>(role)];
    if (phone.empty())
        sdk.command({{"type", "logout"}});
    else
        QVERIFY(sdk.signIn(phone));
    const Json own = firstGroup(sdk);
    params.replace("OWN", QByteArray::fromStdString(own.get<std::string>()));
    params.replace("HIS", QByteArray::fromStdString(his.get<std::string>()));
    sdk.settle();
    const std::string before = sdk.sqlite(".dump");
    const Json message = Json::parse(withDrive(params.toStdString()));
    const Json response =
        request == "p2pmsg" ? sdk.askDevice(message) : sdk.askAccount(request.toStdString(), message);
    QCOMPARE(codeOf(response), code);
    QCOMPARE(response.at("resp").at("state"), Json(code == 0 ? "ok" : "error"));
    // What is refused leaves no trace.
    if (code != 0)
        QVERIFY(sdk.sqlite(".dump") == before);
    else if (!message.contains("getcmds"))
        QVERIFY(sdk.sqlite(".dump") != before);
    QCOMPARE(sdk.sqlite("pragma foreign_key_check"), std::string());
}

void tst_Sharing::friendship() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.registerAndSignIn(stranger));
    QCOMPARE(codeOf(sdk.askAccount("setphoneparam", {{"nickname", "小陈"}})), 0);
    sdk.settle();
    sdk.client.clear();
    const Json added = sdk.askAccount("addfriend", {{"friendphone", other}, {"remarkname", "李 <b>工</b>"}});
    QCOMPARE(codeOf(added), 0);
    QCOMPARE(added.at("resp").at("friendphone"), Json(other));
    QCOMPARE(added.at("resp").at("nickname"), Json("李工"));
    QCOMPARE(added.at("resp").at("remarkname"), Json("李 <b>工</b>"));
    sdk.settle();
    QCOMPARE(sdk.client.ofType("freshlist").size(), std::size_t{1});
    QCOMPARE(codeOf(sdk.askAccount("addfriend", {{"friendphone", other}, {"remarkname", "x"}})), 17);
    QCOMPARE(codeOf(sdk.askAccount("setfriendparam", {{"friendphone", other}, {"remarkname", "同事"}})), 0);
    QCOMPARE(sdk.askAccount("getfriends").at("resp").at("friendlist").at(0).at("remarkname"), Json("同事"));
    // The other side sees the adder under the adder's own name.
    QVERIFY(sdk.signIn(other));
    const Json friends = sdk.askAccount("getfriends").at("resp").at("friendlist");
    QCOMPARE(friends.size(), std::size_t{2});
    QCOMPARE(friends.at(0).at("friendphone"), Json(stranger));
    QCOMPARE(friends.at(0).at("remarkname"), Json("小陈"));
}

void tst_Sharing::friendRefusals_data() {
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<int>("code");
    const auto row = [](const char* name, const char* operation, const QByteArray& params, int code) {
        QTest::addRow("%s: %s", operation, name) << QByteArray(operation) << params << code;
    };
    row("nobody", "addfriend", R"({"friendphone":"13000000000","remarkname":"x"})", 4);
    row("40 digits", "addfriend", R"({"friendphone":")" + QByteArray(40, '1') + R"(","remarkname":"x"})", 4);
    row("10,000 characters", "addfriend", R"({"friendphone":")" + QByteArray(10000, 'x') + R"(","remarkname":"x"})",
        4);
    row("quotes", "addfriend", R"({"friendphone":"' or ''='","remarkname":"x"})", 4);
    row("oneself", "addfriend", R"({"friendphone":"13800138000","remarkname":"x"})", 23);
    row("a number", "addfriend", R"({"friendphone":13900139000,"remarkname":"x"})", 2);
    row("no remark", "addfriend", R"({"friendphone":"13512345678"})", 2);
    row("blank remark", "addfriend", R"({"friendphone":"13512345678","remarkname":"  "})", 2);
    row("long remark", "addfriend", R"({"friendphone":"13512345678","remarkname":")" + QByteArray(10000, 'x') + "\"}",
        2);
    row("remark with a line feed", "addfriend", R"({"friendphone":"13512345678","remarkname":"a\nb"})", 2);
    row("nobody", "setfriendparam", R"({"friendphone":"13000000000","remarkname":"x"})", 16);
    row("oneself", "setfriendparam", R"({"friendphone":"13800138000","remarkname":"x"})", 16);
    row("empty remark", "setfriendparam", R"({"friendphone":"13900139000","remarkname":""})", 2);
    row("nobody", "delfriend", R"({"friendphone":"13000000000"})", 16);
    row("nothing", "delfriend", "{}", 2);
    row("a list", "delfriend", R"({"friendphone":["13900139000"]})", 2);
}

void tst_Sharing::friendRefusals() {
    QFETCH(QByteArray, operation);
    QFETCH(QByteArray, params);
    QFETCH(int, code);
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    sdk.settle();
    sdk.client.clear();
    QCOMPARE(codeOf(sdk.askAccount(operation.toStdString(), Json::parse(params.toStdString()))), code);
    QCOMPARE(sdk.askAccount("getfriends").at("resp").at("friendlist").size(), std::size_t{3});
    sdk.settle();
    QVERIFY(sdk.client.all().empty());
}

void tst_Sharing::endOfFriendshipEndsShares() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(codeOf(sdk.askAccount("delfriend", {{"friendphone", "13900139000"}})), 0);
    QCOMPARE(sdk.document("ipnclist").at("ipnclist").size(), std::size_t{68});
    const Json lists = sdk.askAccount("getalldevicesharelist").at("resp");
    QCOMPARE(lists.at("devicesharelist").size(), std::size_t{5});
    QVERIFY(sdk.signIn("13900139000"));
    QCOMPARE(sdk.document("ipnclist").at("ipnclist").size(), std::size_t{5}); // its own
    QVERIFY(sdk.askAccount("getalldevicesharelist").at("resp").at("devicesharelist").empty());
    QCOMPARE(
        sdk.sqlite("select count(*) from placements p where not exists (select 1 from devices d left join shares s"
                   " on s.ipncid = d.ipncid and s.friendid = p.accountid where d.ipncid = p.ipncid and"
                   " (d.ownerid = p.accountid or s.rights is not null))"),
        std::string("0"));
}

void tst_Sharing::shareAndAuthority() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    const auto share = [&sdk](const Json& more) {
        Json params = {{"friendphone", other}, {"ipncid", "CAM0001"}, {"share", true}};
        params.update(more);
        return codeOf(sdk.askAccount("setfrienddeviceshare", params));
    };
    QCOMPARE(share(Json::object()), 0);
    const Json all = {{"admin", false}, {"video", true}, {"record", true}, {"ptz", true}, {"param", true}};
    QVERIFY(shareRow(sdk, other, "CAM0001").at("authority") == all);
    QCOMPARE(share({{"authority", {{"record", false}, {"ptz", false}}}}), 0);
    Json some = all;
    some["record"] = some["ptz"] = false;
    QVERIFY(shareRow(sdk, other, "CAM0001").at("authority") == some);
    // The same again changes nothing and tells nobody.
    sdk.settle();
    sdk.client.clear();
    QCOMPARE(share(Json::object()), 0);
    QCOMPARE(share({{"authority", some}}), 0);
    sdk.settle();
    QVERIFY(sdk.client.all().empty());
    QVERIFY(shareRow(sdk, other, "CAM0001").at("authority") == some);

    QVERIFY(sdk.signIn(other));
    const Json device = sdk.device("CAM0001");
    QVERIFY(device.at("authority") == some);
    QCOMPARE(device.at("groupid"), firstGroup(sdk));
    QCOMPARE(device.at("nickname"), Json("东大门入口"));
    QVERIFY(sdk.signIn());
    QCOMPARE(share({{"share", false}}), 0);
    QCOMPARE(share({{"share", false}}), 0);
    QVERIFY(shareRow(sdk, other, "CAM0001").is_null());
    QVERIFY(sdk.signIn(other));
    QVERIFY(sdk.device("CAM0001").is_null());
}

void tst_Sharing::shareRefusals_data() {
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<int>("code");
    const auto row = [](const char* name, const QByteArray& more, int code) {
        QTest::newRow(name) << R"({"friendphone":"13700137000",)" + more + "}" << code;
    };
    row("no such device", R"("ipncid":"CAM9999","share":true)", 7);
    row("a friend's own device", R"("ipncid":"FRD0005","share":true)", 7);
    row("a device that waits", R"("ipncid":"SPARE001","share":true)", 7);
    row("share is a number", R"("ipncid":"CAM0001","share":1)", 2);
    row("share is missing", R"("ipncid":"CAM0001")", 2);
    row("authority of a list", R"("ipncid":"CAM0001","share":true,"authority":[])", 2);
    row("authority with a number", R"("ipncid":"CAM0001","share":true,"authority":{"video":1})", 2);
    row("authority that is not known", R"("ipncid":"CAM0001","share":true,"authority":{"own":true})", 2);
    row("authority to own it", R"("ipncid":"CAM0001","share":true,"authority":{"admin":true})", 2);
    row("number twice", R"("friendphone":"13000000000","ipncid":"CAM0001","share":true)", 16);
}

void tst_Sharing::shareRefusals() {
    QFETCH(QByteArray, params);
    QFETCH(int, code);
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(codeOf(sdk.askAccount("setfrienddeviceshare", Json::parse(params.toStdString()))), code);
    QCOMPARE(sdk.askAccount("getalldevicesharelist").at("resp").at("devicesharelist").size(), std::size_t{6});
}

void tst_Sharing::waitingDevice() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.registerAndSignIn(stranger));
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
    Received video;
    int id = 0;
    sdk.runtime.requestMessage(toText(openMessage("SPARE002")), id,
                               [&](const std::string& text) { video.add(text); });
    QVERIFY(!video.waitForType("avopen").is_null());
    // Deleting it ends the stream, and anybody may add it again.
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", "SPARE002"}})), 0);
    QCOMPARE(video.waitForType("avclose").at("retcode"), Json(1));
    sdk.runtime.stopRequest(id);
    QVERIFY(sdk.device("SPARE002").is_null());
    QVERIFY(sdk.signIn(other));
    QCOMPARE(codeOf(sdk.askAccount("addipnc", {{"ipncid", "SPARE002"}, {"word", "word-0002"}})), 0);
    QCOMPARE(sdk.device("SPARE002").at("nickname"), Json("备用二号"));
}

void tst_Sharing::deletedDeviceStartsAnew() {
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    const Json secret = {{"ipncid", "CAM0001"}, {"setcmds", {{"ftppwd", "hidden"}, {"mirror", 1}}}};
    QCOMPARE(codeOf(sdk.askDevice(secret)), 0);
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", "CAM0001"}})), 0);
    QVERIFY(sdk.signIn(sharer));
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

void tst_Sharing::wordsAreNotGuessed() {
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

void tst_Sharing::networkCamera() {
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
        Json message = openMessage(id);
        message["avreq"]["hd"] = hd;
        Received video;
        int request = 0;
        sdk.runtime.requestMessage(toText(message), request, [&](const std::string& text) { video.add(text); });
        QVERIFY(!video.waitForType("avopen").is_null());
        sdk.runtime.stopRequest(request);
        const auto source = std::get<media::RtspSource>(sdk.hub->subscriptions().back().source);
        QCOMPARE(source.url, std::string(hd ? "rtsp://inline:hidden@192.0.2.7/main" : "rtsp://192.0.2.7:8554/sub"));
        QCOMPARE(source.user, std::string("viewer"));
        QCOMPARE(source.password, std::string("geheim-word"));
    }
    // One that can't be reached is seen offline, as those of the configuration file are.
    sdk.hub->fail(id, media::StreamError::AddressUnreachable);
    Received video;
    int request = 0;
    sdk.runtime.requestMessage(toText(openMessage(id)), request, [&](const std::string& text) { video.add(text); });
    QCOMPARE(video.waitForType("avclose").at("retcode"), Json(10));
    sdk.runtime.stopRequest(request);
    QCOMPARE(sdk.device(id).at("online"), Json(false));
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", id}})), 0);
    QCOMPARE(sdk.sqlite("select count(*) from netcameras"), std::string("0"));
    QCOMPARE(codeOf(sdk.askAccount("addipnc", {{"ipncid", id}, {"word", ""}})), 7);
}

void tst_Sharing::addRefusals_data() {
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

void tst_Sharing::addRefusals() {
    QFETCH(QByteArray, params);
    QFETCH(int, code);
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    const std::string before = sdk.sqlite(".dump");
    QCOMPARE(codeOf(sdk.askAccount("addipnc", Json::parse(params.toStdString()))), code);
    QVERIFY(sdk.sqlite(".dump") == before);
}

void tst_Sharing::camerasOfTheFileStay() {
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

void tst_Sharing::addedCameraNeedsTheStoresKey() {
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
    Received video;
    int request = 0;
    sdk.runtime.requestMessage(toText(openMessage("door")), request,
                               [&](const std::string& text) { video.add(text); });
    QCOMPARE(video.waitForType("avclose").at("retcode"), Json(2));
    sdk.runtime.stopRequest(request);
    QCOMPARE(codeOf(sdk.askAccount("delipnc", {{"ipncid", "door"}})), 0);
}

void tst_Sharing::timeZones_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("code");
    for (const char* zone : {"GMT+08:00", "GMT-12:00", "UTC+14:00", "GMT+05:45"})
        QTest::newRow(zone) << QByteArray(zone) << 0;
    for (const char* zone : {"", "GMT", "GMT+8:00", "GMT+14:01", "GMT+08:60", "GMT+08:00 ", "PST+08:00", "GMT*08:00",
                             "GMT+-8:00", "'; drop"})
        QTest::newRow(zone) << QByteArray(zone) << 2;
}

void tst_Sharing::timeZones() {
    QFETCH(QByteArray, zone);
    QFETCH(int, code);
    TestSdk sdk;
    QCOMPARE(sdk.start(), emSuccess);
    QVERIFY(sdk.signIn());
    QCOMPARE(codeOf(sdk.askAccount("setipncadminparam", {{"ipncid", "CAM0001"}, {"timezone", zone.toStdString()}})),
             code);
    const Json info = sdk.device("CAM0001").at("info");
    QCOMPARE(info.at("timezone"), code == 0 ? Json(zone.toStdString()) : Json("UTC+08:00"));
    QCOMPARE(info.at("serial"), Json("CAM0001"));
}

QTEST_APPLESS_MAIN(tst_Sharing)
#include "tst_Sharing.moc"
