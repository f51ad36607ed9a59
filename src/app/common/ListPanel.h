// The lesson screens' list of what is being practised: the rows before the current one carry a tick.
#pragma once

#include "app/core/Singleton.h"

namespace app {

/// A scene includes the template "Prefabs/ListPanel", shown, so that `Instance` finds it.
class ListPanel : public SceneNormalSingleton<ListPanel> {
public:
    static void describe(engine::Schema<ListPanel> schema);

    /// The first row becomes the current one.
    void InitList(std::vector<std::string> data);
    void Show() { node().setActive(true); }
    void Hidden() { node().setActive(false); }
    /// Also shows the list. The colour is not used.
    void SetCurrentItemIndex(int index, base::Color color = {});
    void removeFirst();

private:
    void refresh();

    engine::Ref<engine::Node> _rows;
    engine::Ref<engine::Node> _row;
    std::vector<std::string> listData;
    int curIndex = 0;
};

} // namespace app
