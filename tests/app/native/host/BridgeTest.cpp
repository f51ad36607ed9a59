/*
 * Tests the bridge between the app and its host device against a server running in the same
 * process. The fixture points the API at that server and logs in, then each test feeds in a push,
 * a request or a picked picture and gathers what the callbacks report in heard. Replies and
 * delayed handlers arrive only while settle or the frame helpers run.
 */
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "engine/http/HttpCall.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "platform/host/Activity.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SentCode.h"

using namespace engine;

namespace app {
namespace {

using namespace testing;
using platform::host::activity;

class BridgeTest : public EngineTest {
protected:
    BridgeTest() {
        config().hosts.set("api", server.address());
        // The order matters: the server sends the code during this call, which settles before it
        // returns, so the login below can read it.
        call("code?zone=86&phone=13800138000");
        UserHelper::Instance().logIn(call("login?phone=13800138000&code=" + code()));
    }
    ~BridgeTest() override { SingletonBase::releaseAll(); }

    static void settle() {
        HttpClient::settle();
        runFrames(2);
    }

    static Json call(const std::string& path, const StringMap& fields = {}) {
        Json data;
        APIRequest::Create()->Send(Post, path, fields, [&](const APIReply& reply) { data = reply.data(); });
        settle();
        return data;
    }

    NativeBridgeHelper::NativeCallback noteAs(std::string name) {
        return [this, name](const std::string& text) { heard.push_back(name + text); };
    }

    // Declared before the server, whose callback writes to it, so that it is built first and
    // destroyed last.
    support::SentCode code;
    server::LocalServer server{{.sendTextMessage = [this](const auto& message) { code.keep(message.code); }}};
    NativeBridgeHelper& bridge = NativeBridgeHelper::Instance();
    std::vector<std::string> heard;
};

TEST_F(BridgeTest, APushReachesOnlyTheHandlerOfItsType) {
    bridge.onReceiveSingleRemoteNotificationHomeSceneCallback = noteAs("home ");
    bridge.onReceiveSingleRemoteNotificationCallback = noteAs("score ");
    bridge.onReceiveCollectionRemoteNotificationCallback = noteAs("set ");
    activity().onLinkOpened.add(noteAs("link "));
    const auto typed = [](std::string_view type) { return Json::object({{"enter_type", type}}).dump(); };
    // An unknown type such as "abc" counts as 0. Of two pushes in a row both reach the home
    // handler, but only the later one reaches the handler of its type. Rubbish or a missing type
    // reaches nobody, and a file link is not opened.
    const struct {
        std::vector<std::string> pushes, heard;
        bool staysKept = false;
    } cases[] = {{{typed("abc")}, {"home 0", "score " + typed("abc")}},
                 {{typed("0"), typed("1")}, {"home 0", "home 1", "set " + typed("1")}},
                 {{"rubbish", "{}", R"({"enter_type":null})"}, {}},
                 {{R"({"enter_type":"4","url":"https://a.example/b c"})"}, {"home 4", "link https://a.example/b%20c"}},
                 {{R"({"enter_type":"4","url":"file:///etc/passwd"})"}, {"home 4"}},
                 {{typed("4")}, {"home 4"}, true},
                 {{typed("5")}, {"home 5"}, true}};
    for (const auto& each : cases) {
        heard.clear();
        for (const std::string& push : each.pushes)
            activity().receivePush(push);
        // The handlers by type run with a delay, which this wait has to outlast.
        runSeconds(0.6);
        EXPECT_EQ(heard, each.heard);
        EXPECT_EQ(!bridge.notificationJosn.empty(), each.staysKept) << each.pushes[0];
    }
}

TEST_F(BridgeTest, OnlyAGoodReplyForTheSameUserChangesTheRecord) {
    const auto refreshed = [&](const engine::Action& meanwhile) {
        // A name set only on this side shows whether the reply was written into the record: it
        // survives unless the record is replaced.
        UserHelper::Instance().myUserData->nickname = "before";
        bool hasRun = false;
        NativeBridgeHelper::UpdateUserInfoRequset([&] { hasRun = true; });
        // This runs after the request has been sent and before its reply is handled, so a logout
        // here falls in between.
        meanwhile();
        settle();
        EXPECT_TRUE(hasRun);
        return UserHelper::Instance().getUserName();
    };
    EXPECT_THAT(refreshed({}), AllOf(Ne("before"), Ne("")));
    server.setFault({.kind = server::Fault::Kind::Rubbish});
    EXPECT_EQ(refreshed({}), "before");
    // With the fault removed the reply is good again, so only the logout can keep the old name in
    // the next check.
    server.setFault({});
    EXPECT_EQ(refreshed([] { UserHelper::Instance().LogOut(); }), "before");
}

TEST_F(BridgeTest, AnUploadSucceedsOnlyWithItsFileAndTokenAndEachOutcomeNamesItsUpload) {
    bridge.onQiniuUploadComplateCallback.add(
        [this](const std::string& outcome, const std::string& key) { heard.push_back(outcome + " " + key); });
    const Json grant = call("community/post", {{"score_id", "xiaoxingxing-guitar"}});
    const std::string file = dataFolder() / "take.mp4", token = grant["token"].asText(), key = grant["key"].asText();
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once: 4 + 18 = 22. The literal is split so that the f of ftyp is not read as another digit
    // of \x18.
    writeFile(file, std::string("\0\0\0\x18"
                                "ftypmp42 and so on",
                                22));
    // Asked for together, they are answered in turn, each with its own key.
    for (const auto& [path, under, with] :
         {std::tuple(file + ".gone", std::string("gone"), token), {file, "refused", "wrong"}, {file, key, token}})
        NativeBridgeHelper::UploadVideo(path, under, with);
    // Each round settles one upload, so three are needed.
    for (int turn = 0; turn < 3; ++turn)
        settle();
    // The missing file and the wrong token both give 0, and the key tells the outcomes apart.
    EXPECT_THAT(heard, ElementsAre("0 gone", "0 refused", "1 " + key));
}

TEST_F(BridgeTest, APickedPictureComesBackAsTheSquareThatWasChosen) {
    Picture photo({300, 100}, Color(1, 0, 0));
    // The left third is blue and the rest red, so colour alone tells which part was cut out.
    photo.paste(Picture({100, 100}, Color(0, 0, 1)), {0, 0});
    // The percent sign, the space and the Chinese letters check that the name is used as it
    // stands.
    writeFile(activity().albumFolder() / "100% 照片.png", photo.encodePng());
    writeFile(activity().albumFolder() / "broken.jpg", "no picture");
    bridge.onImagePickedCallback = noteAs("");

    NativeBridgeHelper::OpenPhotoLibrary();
    runFrames(2);
    const Node& grid = *Scenes::find("Cell")->parent();
    ASSERT_EQ(grid.childCount(), 2) << "The hidden pattern and the one readable picture";
    // Child 0 is the hidden pattern cell, so the photo is child 1.
    tap(grid.child(1));
    runFrames(2);
    drag({20, 777}, {720, 0});
    tap(*Scenes::find("Confirm"));
    runFrames(2);

    ASSERT_THAT(heard, SizeIs(1));
    const Picture square = Picture::load(heard[0]).value();
    EXPECT_EQ(square.size(), PixelSize(100));
    EXPECT_EQ(square.color(0, 0).b, 1);
    // Column 95 is still blue only if the square starts less than five pixels from the photo's
    // left edge, since red begins at column 100.
    EXPECT_EQ(square.color(95, 99).b, 1);
    EXPECT_FALSE(Scenes::find("CropSheet"));
}

} // namespace
} // namespace app
