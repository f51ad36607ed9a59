// The row of dots under a rhythm stave that counts the passes of a step: grey for those to come, orange for those
// played. The trainer scene holds its template; each stave plays with a copy of it.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace app {

class TrainerSimpleProgress : public engine::Component {
public:
    static void describe(engine::Schema<TrainerSimpleProgress> schema);

    static constexpr uint32_t nomarlColor = 0xD8D8D8, highlightColor = 0xFF871B;

    /// Rebuilds `count` dots, all still to come.
    void showItems(int count);
    /// Marks the first `index` dots as played.
    void setProgress(int index);

    int itemCount() const { return static_cast<int>(itemList.size()); }

    /// The dot template, usually an inactive child.
    engine::Ref<engine::Node> itemObj;

private:
    std::vector<engine::Ref<engine::Node>> itemList;
};

} // namespace app
