// A card with the result of a run, which can be shared as a picture.
#pragma once

#include "app/net/APIReply.h"
#include "app/results/RunSummary.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace app {

class OpernSharePanel : public engine::Component {
public:
    using ResultPanelEvent = engine::Action;

    static void describe(engine::Schema<OpernSharePanel> schema);

    void showResult(const std::string& scoreId, const std::string& scoreName, const GameScore& gameScore);
    /// For whoever asks a server for the run's "ranking" and the address of its "qr_code".
    void onRankReply(const APIReply& reply);

    void againBtnClick();
    void shareBtnClick();
    void onCloseClick();

    ResultPanelEvent onPlayAgainClick;
    ResultPanelEvent onResultCloseClick;

private:
    void fillRing(float share);
    void raiseBars(const RunSummary& run);
    void dressForSharing(bool sharing);

    engine::Ref<engine::Image> _avatar, _ring, _qrImage;
    engine::Ref<engine::Text> _title, _percentText, _rankText, _scoreText;
    engine::Ref<engine::Node> _results;
    std::vector<engine::Ref<engine::Node>> _buttons;
    /// These two by `RunSummary::Outcome`.
    std::vector<engine::Ref<engine::Node>> _bars;
    std::vector<engine::Ref<engine::Text>> _counts;
    std::string _qrCodeUrl;
};

} // namespace app
