/*
 * Turns a finished run's score into a graded card, and sends it on for a rank and a place to
 * upload a recording. Both ways of showing a run go through `present`, which wipes what the last
 * run left before it fills the card; `showPanel` then posts the very figures shown. The reply and
 * the recording may come in either order, and meet in `_audioFilePath`, `_qiniuKey` and
 * `_qiniuToken`. The rank unfolds last, when the reply brings one.
 */
#include "app/game/result/ResultRankPanel.h"

#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/resources/ResourceManager.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/results/RunSummary.h"
#include "base/Numbers.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ResultRankPanel);

void ResultRankPanel::describe(Schema<ResultRankPanel> schema) {
    schema.field("title", &ResultRankPanel::_title)
        .field("score", &ResultRankPanel::_score)
        .field("scoreLight", &ResultRankPanel::_scoreLight)
        .field("lightLine", &ResultRankPanel::_lightLine)
        .field("lightPoint", &ResultRankPanel::_lightPoint)
        .field("star", &ResultRankPanel::_star)
        .field("level", &ResultRankPanel::_level)
        .field("plusMark", &ResultRankPanel::_plusMark)
        .field("rank", &ResultRankPanel::_rank)
        .field("rankText", &ResultRankPanel::_rankText)
        .field("notices", &ResultRankPanel::_notices)
        .field("bars", &ResultRankPanel::_bars)
        .field("barLabels", &ResultRankPanel::_barLabels)
        .handler("AgainBtnCallBack", &ResultRankPanel::AgainBtnCallBack)
        .handler("CloseBtnCallBack", &ResultRankPanel::CloseBtnCallBack);
}

// These two pulses run without end from creation on; `forgetRun` kills the tweens of `_rank`
// alone, so they carry over from run to run.
void ResultRankPanel::onCreate() {
    tween(_star).alpha(0.5f, 1).ease(Ease::InSine).loops(Tween::endless, Loop::Yoyo);
    tween(_lightPoint).scale(Vec3(0.4f), 1).ease(Ease::InSine).loops(Tween::endless, Loop::Yoyo);
}

void ResultRankPanel::update() {
    constexpr float degreesPerSecond = 10;
    // Scaled by the frame time, the turn keeps its pace at any frame rate: a frame of 0.02 s adds
    // 0.2 degrees, a full turn takes 36 s.
    _lightLine->setLocalRotation(_lightLine->localRotation() *
                                 fromEulerAngles({0, 0, degreesPerSecond * Time::delta()}));
    // The recording's preview lies on top, and is closed first.
    const auto above = node().parent()->children().subspan(node().siblingIndex() + 1);
    // Only siblings after this node are looked at, and an inactive preview does not count. As the
    // last child the panel has none after it, and takes the keys itself.
    const bool isCovered = std::ranges::any_of(
        above, [](const Node* sibling) { return sibling->activeSelf() && sibling->findComponent<RecordingPreview>(); });
    if (isCovered)
        return;
    if (takeBackKey(*this))
        CloseBtnCallBack();
    // Enter takes the card's one button, 再来一次.
    else if (takeKey(*this, Key::Enter))
        AgainBtnCallBack();
}

void ResultRankPanel::showPanel(const StringMap& scoreData, const GameScore& gameScore, Action playAgain, int fileType,
                                int scoreType) {
    const RunSummary run = present(scoreData, gameScore, std::move(playAgain));
    postData(scoreData, run.points, run.level, fileType, scoreType);
}

// Without a post the key and token stay empty, so a recording handed over for this run is kept but
// not uploaded.
void ResultRankPanel::showUnposted(const StringMap& scoreData, const GameScore& gameScore, Action playAgain) {
    present(scoreData, gameScore, std::move(playAgain));
}

RunSummary ResultRankPanel::present(const StringMap& scoreData, const GameScore& gameScore, Action playAgain) {
    node().setActive(true);
    // Has to come before the setters and before any post: it advances `_run`, which `postData`
    // captures.
    forgetRun();
    _playAgain = std::move(playAgain);

    const RunSummary run = RunSummary::of(gameScore);
    const auto [early, perfect, later, errors] = run.shares;
    _title->setText(scoreData.get("score_name"));
    setScore(run.points);
    setLevel(run.levelIndex);
    setDistributed(early, perfect, later, errors);
    return run;
}

void ResultRankPanel::forgetRun() {
    ++_run;
    _audioFilePath.clear();
    _qiniuKey.clear();
    _qiniuToken.clear();
    _rankText->setText("");
    // An unfolding still under way from the last run would go on writing the scale, so it is
    // stopped before the width is set to 0.
    killTweens(*_rank);
    _rank->setLocalScale({0, 1, 1});
}

void ResultRankPanel::setScore(int score) {
    tween(_scoreLight).sizeDelta({300, 80}, 0.8f);
    _score->setText(toText(score));
}

// `level` must be an index into the table. A text such as "A+" shows the sprite "ResultPanel/A"
// with the plus mark beside it; "A" shows the same sprite without it.
void ResultRankPanel::setLevel(int level) {
    const std::string_view text = GameScoreClass::GameResultLevelStr.at(level);
    _level->setSprite(ResourceManager::Instance().getSprite(fmt::format("ResultPanel/{}", text.front())));
    _plusMark->setActive(text.ends_with('+'));
}

// Shares are fractions of 1, in the order of the bars: 0.256 fills about a quarter and reads
// "26%". Each label is rounded by itself, so they need not add up to 100: three shares of a third
// read 33% each.
void ResultRankPanel::setDistributed(float early, float perfect, float later, float errors) {
    const std::array shares = {early, perfect, later, errors};
    for (size_t i = 0; i < shares.size(); ++i) {
        tween(_bars.at(i)).fillAmount(shares[i], 1);
        _barLabels.at(i)->setText(fmt::format("{}%", roundToInt(shares[i] * 100)));
    }
}

// Rank 12 is shown with its number and backing; a rank below 1 gets the unranked text, its backing
// folded to zero width. Either way the line unfolds from the zero width that `forgetRun` left.
void ResultRankPanel::setRank(int rank) {
    const bool isRanked = rank >= 1;
    _rankText->setText(isRanked ? fmt::format("当前排名：<color=#FFFFFFFF><size=35>{}</size></color>名", rank)
                                : "当前排名：未排名");
    _rank->at("BG").setLocalScale({isRanked ? 1 : 0, 1, 1});
    tween(_rank).scale(Vec3(1), 1);
}

void ResultRankPanel::postData(const StringMap& scoreData, int scoreInt, const std::string& level, int fileType,
                               int scoreType) {
    const StringMap fields = {{"score_id", scoreData.get("score_id")},
                              {"score_name", scoreData.get("score_name")},
                              {"score_cover", scoreData.get("score_cover")},
                              {"duration", scoreData.get("duration")},
                              {"play_score", toText(scoreInt)},
                              {"level", level},
                              {"file_type", toText(fileType)},
                              // The post names the field so; the spelling is its own.
                              {"scoreTyep", toText(scoreType)}};
    // `run` is copied as the post goes out. If run 4 is on show when the reply to run 3 comes, 3
    // differs from 4 and nothing of it reaches the card.
    const auto onReply = [this, run = _run](const APIReply& reply) {
        if (run == _run)
            onPosted(reply);
    };
    APIRequest::Create()->Send(Post, "community/post", fields, bind(onReply));
}

void ResultRankPanel::onPosted(const APIReply& reply) {
    hideToast();
    // After a failed post the callback still gets its call, with empty values, and the rank line
    // stays folded.
    if (!reply.ok())
        return onQiniuTokenCallback({}, {});
    _qiniuKey = reply.data()["key"].asText();
    _qiniuToken = reply.data()["token"].asText();
    // A recording that came before the reply has been waiting here; one that comes later finds the
    // key and token set and goes out at once.
    if (!_audioFilePath.empty())
        uploadAudioFile(_audioFilePath);
    onQiniuTokenCallback(_qiniuKey, _qiniuToken);
    // A rank of 0 leaves the line hidden, while a negative one shows as unranked.
    if (const int rank = reply.data()["rank"].asInt(); rank != 0)
        setRank(rank);
}

void ResultRankPanel::uploadAudioFile(std::string filePath) {
    _audioFilePath = std::move(filePath);
    if (!_qiniuKey.empty() && !_qiniuToken.empty())
        NativeBridgeHelper::UploadVideo(_audioFilePath, _qiniuKey, _qiniuToken);
}

// Closing does not advance `_run`, so a reply that is still on its way counts as the current
// run's.
void ResultRankPanel::CloseBtnCallBack() {
    node().setActive(false);
    onClose();
}

void ResultRankPanel::AgainBtnCallBack() {
    // Hidden before the call, so that a callback which shows the panel again is not undone.
    node().setActive(false);
    _playAgain();
}

} // namespace app
