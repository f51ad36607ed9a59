// The script of <history-chips>: a search history as chips that repeat a search or forget it.
#pragma once

#include "app/catalogue/SearchHistory.h"
#include "engine/scene/Component.h"

namespace app {

class HistoryChips : public engine::Component {
public:
    static void describe(engine::Schema<HistoryChips> schema);

    /// Shows the history of that settings key. The node hides itself while the history is empty.
    void load(std::string key);
    void add(std::string text);

    /// The tapped entry, which has moved to the front.
    engine::Signal<std::string> onPick;
    /// Whether there are entries; also after `load`.
    engine::Signal<bool> onChanged;

private:
    void InitHistoryItem();
    void pick(std::string text);
    void remove(std::string text);

    engine::Ref<engine::Node> _container, _chipModel;
    std::optional<SearchHistory> _history;
};

} // namespace app
