// The cards of a <reminder-ticker>, which pass by in an endless row: who has lately customised which score.
#pragma once

#include "app/widgets/lists/UIWarpContent.h"
#include "base/Json.h"

namespace app {

/// "刚刚", "5分钟前", "3小时前", "2天前" or "1年前".
std::string timeAgoText(int64_t seconds);

class ReminderTicker : public engine::Component {
public:
    static void describe(engine::Schema<ReminderTicker> schema);

    /// Takes a reply's "reminds", and hides without any. The row stays where it is unless their number or the
    /// instrument has changed.
    void show(const base::Json& reminders);
    void pause() { _isPaused = true; }
    void resume() { _isPaused = false; }

    void update() override;
    std::optional<double> updateDueIn() const override;

private:
    void bindCard(engine::Node& cell, int index);

    engine::Ref<UIWarpContent> _list;
    base::Json _reminders;
    int _instrument = -1;
    int _index = 0;
    float _secondsToStep = 0;
    bool _isPaused = false;
    /// A guest who taps a card is asked to sign in rather than taken to the score.
    bool _signsInFirst = false;
};

} // namespace app
