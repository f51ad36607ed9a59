/*
 * Runs the page on which a user picks the chords they can play and orders an arrangement of a
 * score at that level, or opens the original. A tab sets the level and rebuilds the chord grid;
 * ordering starts a progress bar that finishes once its time has run and the order has succeeded.
 * The page follows its current attempt by a number, while the order is a shared object that lives
 * on after the page closes. Orders for the same score and level are sent one after another, so
 * that taking one back cannot remove the next one's result.
 */
#include "app/score/arrangement/pages/CustomOpernAlertPanel.h"

#include "app/catalogue/HomeTabs.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/entrance/score/ScoreEntry.h"
#include "app/net/ApiManager.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "app/records/RSChordMapUtil.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/templates/Templates.h"

#include <map>

using namespace engine;

namespace app {
namespace {

constexpr int originalLevel = 0;
constexpr int entryLevel = 1;
constexpr int levelCount = 4;
constexpr const char* networkErrorText = "网络错误! 请稍后再试";

// The place of a tab in its row sets its level: places 0, 1, 2, 3 are levels 1, 2, 3, 0, so the
// original comes last. Reordering the tabs in the template changes what they order.
int levelOfTab(const Node& tab) {
    return (tab.siblingIndex() + 1) % levelCount;
}

} // namespace

REGISTER_COMPONENT(CustomOpernAlertPanel);

void CustomOpernAlertPanel::describe(Schema<CustomOpernAlertPanel> schema) {
    schema.field("title", &CustomOpernAlertPanel::_title)
        .field("simpleText", &CustomOpernAlertPanel::_simpleText)
        .field("tabPanel", &CustomOpernAlertPanel::_tabPanel)
        .field("toggles", &CustomOpernAlertPanel::_toggles)
        .field("chordLayout", &CustomOpernAlertPanel::_chordLayout)
        .field("selectBottomBtn", &CustomOpernAlertPanel::_customiseButton)
        .field("selectBottomBtn2", &CustomOpernAlertPanel::_playOriginalButton)
        .field("origianlBtn", &CustomOpernAlertPanel::_originalLink)
        .field("animationPanel", &CustomOpernAlertPanel::_animationPanel)
        .field("slider", &CustomOpernAlertPanel::_slider)
        .handler("OnToggleClick", &CustomOpernAlertPanel::OnToggleClick)
        .handler("OnCustomClick", &CustomOpernAlertPanel::OnCustomClick)
        .handler("OnOrigianlChangeClick", &CustomOpernAlertPanel::OnOrigianlChangeClick)
        .handler("OnCancelCustomClick", &CustomOpernAlertPanel::OnCancelCustomClick)
        .handler("OnCancelButtonClick", &CustomOpernAlertPanel::OnCancelButtonClick)
        .handler("OnCloseClick", &CustomOpernAlertPanel::OnCloseClick);
}

// Keeps the first of equal entries, in the order in which they came.
std::vector<std::string> CustomOpernAlertPanel::filterStringArr(const Json& items) {
    std::vector<std::string> distinct;
    for (const Json& item : items)
        if (std::ranges::find(distinct, item.asText()) == distinct.end())
            distinct.push_back(item.asText());
    return distinct;
}

void CustomOpernAlertPanel::onStart() {
    _id = parameter[1].asText();
    _name = parameter[2].asText();
    _record = parameter[3].asJson();
    // A callback changes how the page ends: it is given the chosen level, in place of opening the
    // original or going to the home tab. The bar also runs for less time then.
    _levelChangedCallback = parameter[5].as<Callback<void(int)>>();
    _totalTime =
        static_cast<float>(_levelChangedCallback ? Random::shared().range(3, 6) : Random::shared().range(7, 12));

    const std::string key = parameter[4].asText();
    _title->setText("请选择会弹的和弦组" + (key.empty() ? "" : " (" + key + ")"));
    ChangeTabTogglesUI();
}

void CustomOpernAlertPanel::update() {
    // Leaving this way does not cancel an order that is under way; `OnCloseClick` does.
    if (takeBackKey(*this)) {
        EventManager::Instance().Send(HomeEvent::reloadMine);
        close();
    } else if (_animationPanel->activeSelf()) {
        advanceProgress();
    }
}

void CustomOpernAlertPanel::ChangeTabTogglesUI() {
    constexpr float tabWidth = 159;
    constexpr float borders = 2;
    std::vector<Ref<Toggle>> shown;
    for (const Ref<Toggle>& toggle : _toggles) {
        const int level = levelOfTab(toggle->node());
        // The original's tab shows even without chords, which is what gives `shown` a front
        // element below.
        toggle->node().setActive(level == originalLevel || !chordsOf(level).empty());
        if (toggle->node().activeSelf())
            shown.push_back(toggle);
    }
    // Three tabs make 3 * 159 + 2 = 479.
    _tabPanel->setWidth(static_cast<float>(shown.size()) * tabWidth + borders);
    shown.front()->setIsOn(true);
}

// Runs for the tab that goes off as well as the one that comes on: both change their look, but
// only the second selects a level.
void CustomOpernAlertPanel::OnToggleClick(bool isOn, Node& tab) {
    Text& label = tab.at<Text>("Label");
    label.setColor(isOn ? Color::white() : Templates::color("tab-ink"));
    label.setBold(isOn);
    if (isOn)
        OnTabClick(levelOfTab(tab));
}

// The original level swaps the customise button and the link for the button that plays the
// original. The text is cleared for levels other than the entry one, or that level's text would
// stay.
void CustomOpernAlertPanel::OnTabClick(int level) {
    _level = level;
    _simpleText->setText(level == entryLevel ? _record["customOpernData"]["simple_content"].asText() : "");
    _customiseButton->setActive(level != originalLevel);
    _originalLink->setActive(level != originalLevel);
    _playOriginalButton->setActive(level == originalLevel);
    SetSelectChordData(chordsOf(level));
}

void CustomOpernAlertPanel::SetSelectChordData(const Json& chords) {
    Node& grid = _chordLayout->node();
    grid.destroyChildren();
    grid.setAnchoredY(0);
    for (const std::string& entry : filterStringArr(chords)) {
        ChordNodeInfor chord = RSChordMapUtil::dealChordString(entry);
        chord.baseFret = 1;
        ChordNodeItem& diagram = ChordNodeItem::create(ChordNodeStyle::Normal, grid);
        // The diagram is already a child of the grid, hence the minus one: in an emptied grid the
        // first is named 0.
        diagram.node().setName(toText(grid.childCount() - 1));
        diagram.setChordData(chord);
        _chordLayout->cellSize = diagram.node().size();
    }
}

void CustomOpernAlertPanel::OnCustomClick() {
    if (_level == originalLevel)
        return OnOrigianlChangeClick();
    // Must come before the reply handler is made, which captures the attempt number that this call
    // raises.
    showProgress(true);
    // The order outlives the page, which may be closed before the server has answered it.
    auto order = std::make_shared<Order>(Order{.scoreId = _id, .level = toText(_level)});
    _order = order;
    // Starting, cancelling and failing each raise the number. If an order starts attempt 1, a
    // cancel makes it 2 and a new order 3, so the late reply to the first is ignored here.
    const Callback<void(const APIReply&)> onReply = bind([this, attempt = _attempt](const APIReply& reply) {
        if (attempt == _attempt)
            onCustomReply(reply);
    });
    // Captures copies and the shared order, not the page, as it may run from another order's
    // `settle` after the page has closed.
    const Action send = [order, onReply, name = _name] {
        ApiManager::CustomOpernRequest(order->scoreId, name, order->level, [order, onReply](const APIReply& reply) {
            order->isAnswered = true;
            order->isMade = reply.ok();
            // Cancelled before the answer came: the page's attempt is already over, so the order
            // goes to be taken back, and is settled there.
            if (order->isCancelled)
                return takeBack(order);
            settle(*order);
            onReply(reply);
        });
    };
    // A cancelled order of the same arrangement may still have to be taken back, and its deletion would remove what
    // this one makes: this one is sent once that is done.
    static std::map<std::string, std::weak_ptr<Order>> lastOrders;
    // Shared by all pages, so an order also waits for one made on a page since closed. The weak
    // pointers do not keep finished orders alive.
    std::weak_ptr<Order>& last = lastOrders[order->scoreId + "/" + order->level];
    // The entry moves on to the newest order each time, so an order gets at most one follower and
    // several form a chain.
    if (const std::shared_ptr<Order> earlier = last.lock(); earlier && !earlier->isSettled)
        earlier->next = send;
    else
        send();
    last = order;
}

void CustomOpernAlertPanel::takeBack(const std::shared_ptr<Order>& order) {
    // Taking back what the server has not made would remove a course of the same score and level instead.
    if (!order->isMade)
        return settle(*order);
    // An order cancelled after its answer was settled already. It is reopened so that a new order
    // for the same arrangement waits for the deletion.
    order->isSettled = false;
    ApiManager::UnCustomOpernRequest(order->scoreId, order->level, [order](const APIReply& reply) {
        if (!reply.ok())
            showToast(reply.isSuccess ? "取消失败! 请稍后再试" : networkErrorText);
        // Settled even when the deletion failed, or the order waiting behind it would never be
        // sent.
        settle(*order);
    });
}

void CustomOpernAlertPanel::settle(Order& order) {
    order.isSettled = true;
    // The slot is emptied before the call, so a follower is sent once even if this order is
    // settled again.
    if (const Action next = std::exchange(order.next, {}))
        next();
}

// Success only sets the flag, and `advanceProgress` ends the page once the bar is full enough. A
// failure ends the attempt at once and brings the choice back.
void CustomOpernAlertPanel::onCustomReply(const APIReply& reply) {
    _isCustomSuccess = reply.ok();
    if (reply.ok())
        return;
    showProgress(false);
    showToast(reply.isSuccess ? "定制失败! 请稍后再试!" : networkErrorText);
}

// Starts or ends an attempt. Either way the number goes up and the time, the flag and the bar
// start afresh, so nothing of the last attempt counts in the next.
void CustomOpernAlertPanel::showProgress(bool shown) {
    ++_attempt;
    _elapsed = 0;
    _isCustomSuccess = false;
    _slider->setValue(0);
    _animationPanel->setActive(shown);
    _title->node().setActive(!shown);
}

void CustomOpernAlertPanel::advanceProgress() {
    // The bar waits here for a late reply.
    constexpr float nearlyDone = 0.99f;
    _elapsed += Time::delta();
    _slider->setValue(std::min(_elapsed / _totalTime, nearlyDone));
    // Both conditions are needed: an early reply waits for the bar, and the bar for a late reply.
    // With a total time of 8 the page ends at 7.92 at the earliest.
    if (_slider->value() >= nearlyDone && _isCustomSuccess)
        OnCustomOpernDone();
}

void CustomOpernAlertPanel::OnCustomOpernDone() {
    close();
    EventManager::Instance().Send(HomeEvent::reloadMine);
    // With a callback, what follows is the caller's business: no change of tab and no toast.
    if (_levelChangedCallback)
        return _levelChangedCallback(_level);
    if (AISceneManager::Instance().CureentSceneName() == "HomeScene")
        goToHomeTab(PanelIndex::MinePanel);
    showToast("定制成功! 快点击曲谱查看吧!");
}

void CustomOpernAlertPanel::OnCancelCustomClick() {
    showProgress(false);
    // Emptying the member means that a second cancel finds no order, so one order is not taken
    // back twice.
    const std::shared_ptr<Order> order = std::exchange(_order, nullptr);
    // With a callback, cancelling only ends the wait on this page; the order itself stands.
    if (_levelChangedCallback || !order)
        return;
    // Before the answer, the server may not have the order yet: it is taken back once it is made.
    order->isCancelled = true;
    // An order still unanswered is left to its reply handler, which sees the mark set above. Just
    // one of the two paths takes it back.
    if (order->isAnswered)
        takeBack(order);
}

void CustomOpernAlertPanel::OnCancelButtonClick() {
    // The cancel button shows where the customise button was: the second tap of a double tap is not a cancel.
    constexpr float doubleTapTime = 0.5f;
    // `_elapsed` starts from 0 when the progress shows, so a tap at 0.2 is ignored and one at 0.6
    // cancels.
    if (_elapsed >= doubleTapTime)
        OnCancelCustomClick();
}

void CustomOpernAlertPanel::OnOrigianlChangeClick() {
    // Taken before the page closes, while its node still has this parent; the download is given it
    // in place of the page.
    Node& below = *node().parent();
    close();
    if (_levelChangedCallback)
        return _levelChangedCallback(originalLevel);
    if (!UserHelper::checkLoginForAction())
        return;
    _record.set("user_is_customOpern", "1").set("score_version", "0");
    // The record and id are copied into the handler because the page is already closed when the
    // score arrives.
    downloadScore(below, _record, [record = _record, id = _id](const std::string& path) {
        UsageStatistics::event("enterMusicNotation", "CustomOpernAlertPage");
        AIGameEntrance::enterMusicNotation(path, record, AIGameEntrance::scoreMode);
        ApiManager::StatisticsData("进入曲谱", "曲谱定制", id);
    });
}

// Closing during progress counts as a cancel, without the wait that guards the cancel button.
void CustomOpernAlertPanel::OnCloseClick() {
    if (_animationPanel->activeSelf())
        OnCancelCustomClick();
    close();
}

// Some callers still read members after this, such as `_levelChangedCallback` and `_record`, so
// the page object has to outlast the call.
void CustomOpernAlertPanel::close() {
    PanelManager::Instance().closePage(node());
}

} // namespace app
