/*
 * Shows the result of a run on a card with animated figures, and makes a picture of that card for
 * sharing. showResult reduces the GameScore to a RunSummary and starts the ring and the bars from
 * it. The rank and the address of the QR code come separately through onRankReply, and the address
 * is kept until a share needs it. Sharing changes the card's look, captures it and changes it back
 * within one call.
 */
#include "app/score/sheets/OpernSharePanel.h"

#include "app/core/util/UtilTools.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "base/Config.h"
#include "base/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace app {
namespace {

// Also the delay before the ring and the first bar move, so that they start once the card has
// reached its size.
constexpr float entranceSeconds = 0.5f;
/// The least room the card leaves at each edge of the screen that holds it.
constexpr float screenMargin = 20;

/// The card is laid out for a portrait screen; on a landscape one it shrinks to fit, its buttons within reach.
float fittingScale(const Node& card) {
    const Node* screen = card.parent();
    const Vec2 size = card.size();
    // Without a parent or a real size there is nothing to fit to, and the divisions below would
    // have a zero divisor.
    if (!screen || size.x <= 0 || size.y <= 0 || screen->size().x <= 0 || screen->size().y <= 0)
        return 1;
    const Vec2 room = screen->size() - 2 * screenMargin;
    // The tighter direction decides: a card of 600 by 1300 on a screen of 1920 by 1080 has 1040 of
    // height to use, so it gets 0.8. The upper bound keeps a small card from growing; the lower
    // one keeps the scale positive when the margins exceed the screen.
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.1f, 1.0f);
}

} // namespace

REGISTER_COMPONENT(OpernSharePanel);

void OpernSharePanel::describe(Schema<OpernSharePanel> schema) {
    schema.field("avatarImage", &OpernSharePanel::_avatar)
        .field("title", &OpernSharePanel::_title)
        .field("scoreImage", &OpernSharePanel::_ring)
        .field("percentText", &OpernSharePanel::_percentText)
        .field("rankText", &OpernSharePanel::_rankText)
        .field("scoreText", &OpernSharePanel::_scoreText)
        .field("resultNodeObj", &OpernSharePanel::_results)
        .field("bars", &OpernSharePanel::_bars)
        .field("counts", &OpernSharePanel::_counts)
        .field("qr_Image", &OpernSharePanel::_qrImage)
        .field("buttons", &OpernSharePanel::_buttons)
        .handler("againBtnClick", &OpernSharePanel::againBtnClick)
        .handler("shareBtnClick", &OpernSharePanel::shareBtnClick)
        .handler("onCloseClick", &OpernSharePanel::onCloseClick);
}

void OpernSharePanel::showResult(const std::string& /*scoreId*/, const std::string& scoreName,
                                 const GameScore& gameScore) {
    node().setActive(true);
    const float scale = fittingScale(node());
    // Starts at half the fitted scale, so a card that fits at 0.8 grows from 0.4.
    node().setLocalScale(Vec3(0.5f * scale));
    tween(node()).scale(Vec3(scale), entranceSeconds).ease(Ease::OutBounce);

    const RunSummary run = RunSummary::of(gameScore);
    _title->setText(fmt::format("我在{}弹奏了《{}》", config().productName, scoreName));
    _scoreText->setText(toText(run.points));
    // A placeholder that stays until a successful rank reply.
    _rankText->setText("排名:...");
    fillRing(run.right);
    raiseBars(run);
    ImageLoader::Instance().LoadImage(UserHelper::Instance().getUserAvatar(), _avatar);
    _avatar->node().parent()->setActive(false);
}

void OpernSharePanel::fillRing(float share) {
    // A tween left from an earlier result would go on filling the ring towards the old share.
    killTweens(*_ring);
    _ring->setFillAmount(0);
    _percentText->setText("...");
    // The text is derived from the ring's current fill at each update, so the two count up
    // together.
    tween(_ring).fillAmount(share, 0.5f).delay(entranceSeconds).onUpdate(bind([this] {
        // Without it, a share such as 0.53 would end as 52%.
        constexpr float roundingError = 1e-3f;
        _percentText->setText(fmt::format("{}%", floorToInt(_ring->fillAmount() * 100 + roundingError)));
    }));
}

void OpernSharePanel::raiseBars(const RunSummary& run) {
    constexpr Vec2 fullBar(32, 300);
    constexpr float stagger = 0.2f;
    for (size_t i = 0; i < run.counts.size(); ++i) {
        // Both lists are read by the index of the count, with checked access, so the scene must
        // supply a label and a bar for each count.
        _counts.at(i)->setText(toText(run.counts[i]));
        Node& bar = *_bars.at(i);
        killTweens(bar);
        bar.setHeight(0);
        // Only the height depends on the share: 0.25 gives a bar of 32 by 75. Each bar starts 0.2
        // seconds after the one before, the third at 0.9 seconds.
        tween(bar).sizeDelta(fullBar * Vec2(1, run.shares[i]), 0.4f).delay(entranceSeconds + stagger * i);
    }
}

void OpernSharePanel::onRankReply(const APIReply& reply) {
    // A failed reply leaves the rank's placeholder and the QR address untouched.
    if (!reply.ok())
        return;
    _rankText->setText(fmt::format("排名:{}", reply.data()["ranking"].asInt()));
    _qrCodeUrl = reply.data()["qr_code"].asText();
    // Requested ahead of a share, because the picture is captured in the same call that shows the
    // code.
    ImageLoader::Instance().FetchImage(_qrCodeUrl);
}

void OpernSharePanel::shareBtnClick() {
    const std::string path = UtilTools::appDataPath("/share.png");
    dressForSharing(true);
    // The file is written before its path is handed over for sharing, and each share writes to the
    // same path.
    UtilTools::SavePNG(UtilTools::CaptureCamera(node(), {Vec2(0), Vec2(Screen::size())}), path);
    dressForSharing(false);
    NativeBridgeHelper::share(path);
}

void OpernSharePanel::dressForSharing(bool sharing) {
    for (const Ref<Node>& button : _buttons)
        button->setActive(!sharing);
    _results->setWidth(sharing ? 498 : 655);
    // The capture follows at once, so the new width has to be laid out now and not in a later
    // pass.
    forceRebuildLayout(*_results);
    // The code appears only in the shared picture, and only if an address has arrived.
    _qrImage->node().setActive(sharing && !_qrCodeUrl.empty());
    if (_qrImage->node().activeSelf())
        ImageLoader::Instance().LoadImage(_qrCodeUrl, _qrImage);
}

void OpernSharePanel::againBtnClick() {
    // Hidden before the callback, so that a callback which shows a new result at once is not
    // undone. onCloseClick keeps the same order.
    node().setActive(false);
    onPlayAgainClick();
}

void OpernSharePanel::onCloseClick() {
    node().setActive(false);
    onResultCloseClick();
}

} // namespace app
