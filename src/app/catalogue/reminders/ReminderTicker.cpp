/*
 * Steps a looping list of reminder cards forward each time a countdown runs out. `show` either
 * refreshes the cards in place or starts the list over, `update` runs the countdown and moves the
 * list, and `bindCard` fills a cell whenever the list asks. The list holds more cells than there
 * are reminders, so cell numbers are wrapped before they reach a record.
 */
#include "app/catalogue/reminders/ReminderTicker.h"

#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/util/TimeUtil.h"
#include "app/net/UserHelper.h"
#include "app/widgets/TextExtend.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {
namespace {

using UtilX::TimeUtil;

constexpr float stepSeconds = 7;
/// The first cards come again after the last, so that the list can jump back to its start unseen.
constexpr int repeatedCards = 3;
constexpr float userNameMaxWidth = 168;
constexpr float scoreNameMaxWidth = 216;

void showCut(Text& text, std::string value, float maxWidth) {
    text.setText(std::move(value));
    TextExtend::ResetTextWidth(text, maxWidth);
}

} // namespace

// Units run from the longest down and the first that fits wins, with the division rounding down:
// two and a half times `Hour_Second` gives "2小时前". What is shorter than the last unit, a negative
// age too, is "刚刚".
std::string timeAgoText(int64_t seconds) {
    constexpr std::pair<int, const char*> units[] = {{TimeUtil::Year_Second, "年前"},
                                                     {TimeUtil::Day_Second, "天前"},
                                                     {TimeUtil::Hour_Second, "小时前"},
                                                     {TimeUtil::Minute_Second, "分钟前"}};
    for (const auto& [length, suffix] : units)
        if (seconds >= length)
            return fmt::format("{}{}", seconds / length, suffix);
    return "刚刚";
}

REGISTER_COMPONENT(ReminderTicker);

void ReminderTicker::describe(Schema<ReminderTicker> schema) {
    schema.field("cards", &ReminderTicker::_list).field("signInFirst", &ReminderTicker::_signsInFirst);
}

void ReminderTicker::show(const Json& reminders) {
    const int instrument = ApplicationData::Instance().instrumentTypeInt();
    // Only the number of reminders and the instrument are compared. New contents of the same
    // number are bound into the cells on show, without a jump to the start.
    const bool keepsPlace = reminders.size() == _reminders.size() && instrument == _instrument;
    _reminders = reminders;
    _instrument = instrument;
    node().setActive(!reminders.empty());
    if (reminders.empty())
        return;
    if (keepsPlace)
        return _list->setUpdateRectItem(_list->getCurScrollPerLineIndex(), true);

    _index = 0;
    _secondsToStep = stepSeconds;
    // Set before `Init`, so that the list has its binder by the time it needs cells.
    _list->onInitializeItem = bind(&ReminderTicker::bindCard);
    _list->stopMove();
    _list->Init(reminders.size() + repeatedCards);
    _list->ResetContentX();
}

void ReminderTicker::update() {
    _secondsToStep -= Time::delta();
    // The countdown has already been lowered here, so it can run out during a drag; the step then
    // follows on the first update after it.
    if (_secondsToStep > 0 || _isPaused || _reminders.empty() || _list->scrollRect->isDragging())
        return;
    _secondsToStep = stepSeconds;
    // With four reminders the index runs 1, 2, 3, 4, 1. Cell 4 shows the first reminder again,
    // which is why cell 1 comes next and not cell 0.
    _index = _index % _reminders.size() + 1;
    _list->moveToIndexCell(_index);
}

std::optional<double> ReminderTicker::updateDueIn() const {
    if (_isPaused || _reminders.empty())
        return std::nullopt;
    return _list->scrollRect->isDragging() ? 0.0 : Time::realSecondsUntil(Time::now() + _secondsToStep);
}

void ReminderTicker::bindCard(Node& cell, int index) {
    // `show` leaves the list as it was when the reminders become empty, so a cell may still be
    // asked for, and the remainder below would divide by zero.
    if (_reminders.empty())
        return;
    const Json reminder = _reminders[index % _reminders.size()];
    Node& card = cell.at("Card");
    showCut(card.at<Text>("Line/name"), reminder["user_name"].asText(), userNameMaxWidth);
    showCut(card.at<Text>("Line/courese"), "《" + reminder["score_name"].asText() + "》", scoreNameMaxWidth);
    card.at<Text>("time").setText(timeAgoText(TimeUtil::getTimeStamp() - reminder["create_time"].asInt64()));
    // `set` replaces the handler of the reminder that the cell showed before. The id is copied, so
    // the tap does not depend on `_reminders` staying the same.
    card.require<Button>().onClick.set(bind([this, id = reminder["score_info"]["_id"].asText()] {
        if (!_signsInFirst || UserHelper::checkLoginForAction())
            slideIn(UIName::SingleDetailPanel, {id});
    }));
}

} // namespace app
