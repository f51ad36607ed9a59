/*
 * Switches one paged list between two rankings, which are fetched page by page, and a list of
 * related scores that arrives inside the page's record. A toggle turning on sets the segment,
 * picks the row template and shows the list under that segment's own key; the list then asks
 * `fetch` for rows and has `OnInitializeItem` fill them. `init` has to run before `show`, since it
 * wires the toggles that the first record switches on. What lies above the rows scrolls with them,
 * so its height is measured again as padding when the rows or the record change.
 */
#include "app/courses/detail/ScoreSegments.h"

#include "app/catalogue/Links.h"
#include "app/catalogue/ScoreRows.h"
#include "app/courses/preview/SingleDetailVideoPreviewPanel.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace app {
namespace {

/// A short list is padded to this, so that switching to it does not pull the bar away from under the finger.
constexpr float leastListHeight = 800;
// Stands in for a row index where the user's own entry is meant; rows count from 0, so it cannot
// collide with one.
constexpr int ownIndex = -1;

// Indexed by `SegementType`, so the order has to follow the enum: 0 is Game, 1 Opus, 2 Associated.
// `Non` is -1 and must not be used as an index here.
constexpr const char* emptyTexts[] = {"还没有人上榜，快来挑战吧", "还没有作品，来录第一个吧", "暂无相关曲谱"};

} // namespace

void ScoreSegments::describe(Schema<ScoreSegments> schema) {
    schema.field("topColumn", &ScoreSegments::_top)
        .field("segmentBar", &ScoreSegments::_bar)
        .field("toggles", &ScoreSegments::_toggles)
        .field("selfItem", &ScoreSegments::_selfItem)
        .field("rankingRow", &ScoreSegments::_rankingRow)
        .field("relatedRow", &ScoreSegments::_relatedRow)
        .field("empty", &ScoreSegments::_empty)
        .field("failed", &ScoreSegments::_failed);
}
REGISTER_COMPONENT(ScoreSegments);

void ScoreSegments::init(std::shared_ptr<const ScoreSubject> subject, Ref<SingleDetailVideoPreviewPanel> preview) {
    _subject = std::move(subject);
    _preview = std::move(preview);
    list().emptyState = _empty;
    list().failedState = _failed;
    list().fetch = bind(&ScoreSegments::fetch);
    list().bindRow = bind(&ScoreSegments::OnInitializeItem);
    // Showing or hiding the own entry can change the height that `layOut` measures, so it goes
    // first.
    list().onRows = bind([this] {
        initSelfItem();
        layOut();
    });
    for (int index = 0; index < std::ssize(_toggles); ++index) {
        // Reports of a toggle going off are ignored; otherwise the segment being left would be
        // selected as well.
        _toggles[index]->onValueChanged.add(bind([this, index](bool isOn) {
            if (isOn)
                onSegementValueChanged(static_cast<SegementType>(index));
        }));
    }
    // Comes last, because it may ask for rows at once and the callbacks have to be in place by
    // then.
    list().show();
}

void ScoreSegments::show(const Json& record) {
    _record = record;
    // Ends the waiting pull-down without handing it rows; for the related scores, the reload below
    // brings them from the new record.
    list().fail(_refresh);
    // The list holds `_failed` as its failed state, and ending a request by `fail` may bring it up
    // although a record has come.
    _failed->setActive(false);
    if (_segment == SegementType::Non)
        offerSegments();
    else if (_segment == SegementType::Associated)
        list().reload();

    // What lies above the rows may have changed its height.
    layOut();
    // The paddings may have changed under cells already laid out, so these are set up again for
    // the same number of rows.
    cells().Init(list().rows().size());
}

// A failed refresh leaves a record that is already shown standing; the failed state is for a page
// that has nothing yet.
void ScoreSegments::showFailure() {
    list().fail(_refresh);
    if (_record.isNull())
        _failed->setActive(true);
}

void ScoreSegments::catchUpWithViewer() {
    if (isRanking())
        list().reload();
}

// Shows a toggle for each 1 in "segements" and turns on the first of them: 0, 1, 1 starts the page
// on Opus. If none is offered, the bar is hidden and the segment stays `Non`, so the next record
// gets to offer again.
void ScoreSegments::offerSegments() {
    for (int index = 0; index < std::ssize(_toggles); ++index)
        _toggles[index]->node().setActive(_record["segements"][index].asInt() == 1);
    const auto first = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle->node().activeSelf(); });
    _bar->setActive(first != _toggles.end());
    if (first != _toggles.end())
        (*first)->setIsOn(true);
}

void ScoreSegments::onSegementValueChanged(SegementType segment) {
    _segment = segment;
    styleToggles();
    _empty->at<Text>("Text").setText(emptyTexts[static_cast<int>(segment)]);
    // Template, height and paging are set before the list is shown, so that the new rows are not
    // laid out by the measures of the segment being left.
    cells().goItemTemplate = isRanking() ? _rankingRow : _relatedRow;
    cells().cellHeight = cells().goItemTemplate->size().y;
    list().loadsMore = isRanking();

    keepingScroll([this] {
        const std::string key = toText(static_cast<int>(_segment));
        // Asked before `show`, which may itself add the key. A segment seen earlier appears from
        // the cache and is then fetched again.
        const bool wasShownBefore = list().pages.cache->contains(key);
        list().show(key);
        if (wasShownBefore)
            list().reload();
    });
}

void ScoreSegments::styleToggles() {
    for (const Ref<Toggle>& toggle : _toggles) {
        Text& label = toggle->node().at<Text>("Text");
        label.setFontSize(toggle->isOn() ? 36 : 28);
        label.setBold(toggle->isOn());
    }
}

// A list starts new rows at its top, which here would be the page's cover.
void ScoreSegments::keepingScroll(const std::function<void()>& change) {
    Node& content = *cells().content;
    const float offset = content.anchoredPosition().y;
    change();
    // Clamps to what the new content can scroll: an offset of 500 with content 1200 high in a view
    // of 800 becomes 400. Content shorter than the view gives 0, not a negative offset.
    content.setAnchoredY(std::min(offset, std::max(content.size().y - node().size().y, 0.0f)));
    cells().refreshCurrentItem();
}

// Rankings have a request of their own. The related scores are part of the record, so a pull-down
// for them, or one made before there is a record, is parked in `_refresh` until `show` or
// `showFailure` ends it; their other requests are served from the record in hand.
void ScoreSegments::fetch(const PageRequest& request) {
    const bool isPullDown = request.load == PageLoad::Refresh;
    if (isRanking()) {
        SendRequestRankingData(request);
    } else if (isPullDown && (_segment == SegementType::Associated || _record.isNull())) {
        _refresh = request;
        requestRecord();
    } else if (_segment == SegementType::Associated) {
        keepingScroll([&] { list().deliver(request, _record["name_search"]); });
    } else {
        // Reached only while no segment is chosen: there are no rows to fetch, so the request is
        // ended and the failed state kept off.
        list().fail(request);
        _failed->setActive(false);
    }
}

void ScoreSegments::SendRequestRankingData(const PageRequest& request) {
    StringMap query = _subject->parameters({{"uid", UserHelper::Instance().UID()},
                                            {"score_id", _subject->id},
                                            {"score_type", _segment == SegementType::Game ? "1" : "0"},
                                            {"page", toText(request.page)}});
    if (!_subject->version.empty())
        query["score_version"] = _subject->version;

    // The reply is handed over with the request it answers. "self_info" travels along as the
    // list's extra, which `initSelfItem` reads.
    APIRequest::Create(kAPIPianoUrl)
        ->Send(Get, "kp/get_score_rank", query, bind([this, request](const APIReply& reply) {
                   if (reply.ok())
                       keepingScroll([&] { list().deliver(request, reply.data()["rank"], reply.data()["self_info"]); });
                   else
                       list().fail(request);
               }));
}

void ScoreSegments::layOut() {
    forceRebuildLayout(*_top);
    cells().paddingTop = _top->size().y;
    // Three rows of 120 make 360, so 440 is added below them; seven rows make 840 and need
    // nothing.
    cells().paddingBottom = std::max(leastListHeight - list().rows().size() * cells().cellHeight, 0.0f);
}

void ScoreSegments::OnInitializeItem(Node& row, int index, const Json& entry) {
    if (isRanking())
        return showEntry(row, entry, index);
    bindNumberedScoreRow(row, entry, index);
    openOnTap(row, UIName::SingleDetailPanel, {ScoreRecord{entry}.id()});
}

void ScoreSegments::initSelfItem() {
    const Json entry = list().extra();
    _selfItem->setActive(!entry.empty());
    if (!entry.empty())
        showEntry(*_selfItem, asOwnEntry(entry), ownIndex);
}

void ScoreSegments::showEntry(Node& row, const Json& entry, int index) {
    // Row 0 shows rank 1. The own entry has no place among the rows, so its rank comes from
    // "self_rank".
    showRankingEntry(row, entry, index == ownIndex ? entry["self_rank"].asInt() : index + 1,
                     _segment == SegementType::Game ? RankedBy::Score : RankedBy::Likes);
    ClickListener::Get(row).onClick = bind([this, entry, index] {
        if (hasWork(entry))
            preview(entry, index);
    });
}

void ScoreSegments::preview(const Json& entry, int index) {
    // Taken by id and not by index, because the rows may have been reloaded by the time the
    // preview reports a like.
    const std::string postId = entry["post_id"].asText();
    _preview->show({.index = index,
                    .avatar = entry["avatar"].asText(),
                    .userName = entry["nickname"].asText(),
                    .userId = entry["uid"].asText(),
                    .workId = postId,
                    .isLiked = entry["is_like"].asInt() == 1,
                    .fileType = entry["file_type"].asInt(),
                    .url = entry["url"].asText()},
                   bind([this, postId](int, bool wasLiked) { updateLikeStatus(postId, wasLiked); }));
}

// One work may stand in both rankings, and in each also as the user's own entry.
void ScoreSegments::updateLikeStatus(const std::string& postId, bool wasLiked) {
    // `wasLiked` is the state before the change: with 12 likes, true clears the mark and leaves
    // 11, false sets it and makes 13.
    const auto update = [&](Json entry) {
        if (entry["post_id"].asText() == postId)
            entry.set("is_like", wasLiked ? 0 : 1).set("like", entry["like"].asInt64() + (wasLiked ? -1 : 1));
    };
    for (const auto& [key, ranking] : *list().pages.cache) {
        std::ranges::for_each(ranking.rows, update);
        update(ranking.extra);
    }
    initSelfItem();
    list().redraw();
}

} // namespace app
