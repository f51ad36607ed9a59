// Three texts whose arrangement can be switched between a row, a column and a grid.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Layout.h"

namespace app {

class TextTemplatePanel : public engine::Component {
public:
    enum class TextLayoutType { H, V, G };

    static void describe(engine::Schema<TextTemplatePanel> schema);

    void onStart() override;

    void changeLayout(TextLayoutType type);
    /// Each replaces the layout that the node had. The grid fills row by row.
    void addLayoutH(engine::TextAnchor alignment);
    void addLayoutV(engine::TextAnchor alignment);
    void addLayoutG(engine::TextAnchor alignment, base::Vec2 cellSize, base::Vec2 spacing);
    void clearLayout();

    engine::Ref<engine::Text> text1, text2, text3;

private:
    template <class Group>
    Group& replaceLayout(engine::TextAnchor alignment);
};

} // namespace app
