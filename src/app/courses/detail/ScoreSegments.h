// The lower part of the score page: a bar that switches one list between the two rankings and the related scores.
#pragma once

#include "app/courses/detail/RankingRow.h"
#include "app/courses/detail/ScoreSubject.h"
#include "app/widgets/lists/PagedList.h"
#include "engine/ui/Toggle.h"

namespace app {

class SingleDetailVideoPreviewPanel;

/// In the order of the bar's toggles and of the record's "segements".
enum class SegementType { Non = -1, Game, Opus, Associated };

/// It lies on the list's node. All that comes above the rows is one column inside the list's content.
class ScoreSegments : public engine::Component {
public:
    static void describe(engine::Schema<ScoreSegments> schema);

    void init(std::shared_ptr<const ScoreSubject> subject, engine::Ref<SingleDetailVideoPreviewPanel> preview);
    /// One of these follows each request for the record. The first record selects the first segment that it offers.
    void show(const base::Json& record);
    void showFailure();
    /// After a sign-in or sign-out the ranking shown is fetched again; the other one is whenever it is next chosen.
    void catchUpWithViewer();

    /// A pull-down wants the whole record again.
    engine::Action requestRecord;

private:
    PagedList& list() const { return node().require<PagedList>(); }
    UIWarpContent& cells() const { return node().require<UIWarpContent>(); }
    bool isRanking() const { return _segment == SegementType::Game || _segment == SegementType::Opus; }

    void offerSegments();
    void onSegementValueChanged(SegementType segment);
    void styleToggles();
    void keepingScroll(const std::function<void()>& change);

    void fetch(const PageRequest& request);
    void SendRequestRankingData(const PageRequest& request);
    void layOut();

    void OnInitializeItem(engine::Node& row, int index, const base::Json& entry);
    void initSelfItem();
    void showEntry(engine::Node& row, const base::Json& entry, int index);
    void preview(const base::Json& entry, int index);
    void updateLikeStatus(const std::string& postId, bool wasLiked);

    std::shared_ptr<const ScoreSubject> _subject;
    base::Json _record;
    SegementType _segment = SegementType::Non;
    /// The pull-down that waits for the record.
    PageRequest _refresh;

    engine::Ref<SingleDetailVideoPreviewPanel> _preview;
    engine::Ref<engine::Node> _top, _bar, _selfItem, _rankingRow, _relatedRow, _empty, _failed;
    std::vector<engine::Ref<engine::Toggle>> _toggles;
};

} // namespace app
