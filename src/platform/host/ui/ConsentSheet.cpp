// Stands in for the consent screen of WeChat or QQ.
#include "base/Digest.h"
#include "base/Json.h"
#include "base/Paths.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "platform/host/Messages.h"
#include "platform/host/ui/Overlay.h"
#include "platform/host/ui/Sheets.h"

namespace platform::host {

using namespace engine;

namespace {

// Not among the app's stores, which a logout wipes: the server knows an account by this pair.
Json identityFor(const std::string& platform) {
    // One file for each platform, so the logins don't share an identity.
    const Path file = dataFolder() / "host" / (platform + ".json");
    Json identity = Json::parse(readFile(file).value_or(""));
    // A file that yields no openId is replaced by a fresh pair. Otherwise the stored pair is
    // returned unchanged, and a later login meets the same account.
    if (!identity.has("openId")) {
        identity = Json::object({{"openId", secureToken()}, {"accessToken", secureToken()}});
        writeFile(file, identity.dump(), FileAccess::OwnerOnly);
    }
    return identity;
}

// Shows who asks for consent, sends one answer for either choice, and then removes itself.
class ConsentSheet : public Sheet {
public:
    static void describe(Schema<ConsentSheet> schema) {
        // Registers "cancel" through the base class; as that method is virtual, the override below
        // is what runs.
        Sheet::describe(schema);
        schema.handler("allow", &ConsentSheet::allow);
    }

    void show(LoginService service) {
        _service = std::move(service);
        // The names looked up here must exist in the template that openSheet builds for this
        // sheet.
        Node& card = node().at("Card");
        card.at<Image>("Badge").setColor(parsed<Color>(_service.color));
        card.at<Image>("Badge/Icon").setSprite(Sprite::load(_service.icon));
        card.at<Image>("Allow").setColor(parsed<Color>(_service.color));
        card.at<Text>("Heading").setText(_service.name + "授权（本机模拟）");
        card.at<Text>("Account/Nickname").setText(nickname());
        card.at<Text>("Note").setText(fmt::format("不会连接真正的{0}，这个身份只保存在这台电脑上。", _service.name));
    }

private:
    std::string nickname() const { return _service.name + "用户"; }

    // The state and nickname go into the message alone, as the identity was written to its file
    // before they are added.
    void allow() { answer(identityFor(_service.platform).set("state", 1).set("nickname", nickname())); }
    // The base class would close without a word. Here a refusal is an answer too, with state 0 and
    // no tokens.
    void cancel() override { answer(Json::object({{"state", 0}})); }

    // Adds the platform to either result, so the receiver can tell which login it belongs to. The
    // sheet is destroyed last, as the message is built from its fields.
    void answer(Json result) {
        sendToBridge("OnThridLoginCallback", result.set("platform", _service.platform).dump());
        node().destroy();
    }

    LoginService _service;
};
REGISTER_COMPONENT(ConsentSheet);

} // namespace

void askForConsent(LoginService service) {
    Overlay::instance().openSheet("ConsentSheet").require<ConsentSheet>().show(std::move(service));
}

} // namespace platform::host
