// The result of a scored run: shows its grade, posts it, and shows the rank that comes back.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "app/net/APIReply.h"
#include "app/results/RunPanels.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace app {

struct RunSummary;

/// One panel serves every run of its screen, and keeps nothing of a run once the next is shown.
class ResultRankPanel : public BasePanel, public GameResultView {
public:
    static void describe(engine::Schema<ResultRankPanel> schema);

    /// `scoreData` holds "score_id", "score_name", "score_cover" and "duration".
    void showPanel(const base::StringMap& scoreData, const GameScore& gameScore, engine::Action playAgain, int fileType,
                   int scoreType) override;
    void showUnposted(const base::StringMap& scoreData, const GameScore& gameScore, engine::Action playAgain) override;
    engine::Ref<engine::Node> noticePlace() const override {
        return node().activeSelf() ? _notices : engine::Ref<engine::Node>();
    }
    /// Uploads a recording of the shown run, as soon as its post has been answered.
    void uploadAudioFile(std::string filePath);

    void setScore(int score);
    void setLevel(int level);
    void setDistributed(float early, float perfect, float later, float errors);
    void setRank(int rank);
    void postData(const base::StringMap& scoreData, int scoreInt, const std::string& level, int fileType,
                  int scoreType);

    void onCreate() override;
    void update() override;

private:
    void forgetRun();
    /// Shows the run's grade and returns the summary it was read from.
    RunSummary present(const base::StringMap& scoreData, const GameScore& gameScore, engine::Action playAgain);
    void onPosted(const APIReply& reply);
    void AgainBtnCallBack();
    void CloseBtnCallBack();

    engine::Ref<engine::Text> _title, _score, _rankText;
    engine::Ref<engine::Node> _lightLine, _lightPoint, _scoreLight, _plusMark, _rank, _notices;
    engine::Ref<engine::Image> _star, _level;
    /// Early, perfect, late, wrong.
    std::vector<engine::Ref<engine::Image>> _bars;
    std::vector<engine::Ref<engine::Text>> _barLabels;

    engine::Action _playAgain;
    /// The recording to upload, and the key and token of the post's reply; a new run starts without them.
    std::string _audioFilePath, _qiniuKey, _qiniuToken;
    /// Counts the runs shown, so that the reply to an earlier run's post is let go.
    int _run = 0;
};

} // namespace app
