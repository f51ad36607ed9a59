// Three texts whose arrangement can be switched between a row, a column and a grid.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Layout.h"

namespace app {

using namespace engine;

class TextTemplatePanel : public Component {
public:
    enum class TextLayoutType { H, V, G };

    static void describe(Schema<TextTemplatePanel> schema);

    void onStart() override;

    void changeLayout(TextLayoutType type);
    /// Each replaces the layout that the node had. The grid fills row by row.
    void addLayoutH(TextAnchor alignment);
    void addLayoutV(TextAnchor alignment);
    void addLayoutG(TextAnchor alignment, Vec2 cellSize, Vec2 spacing);
    void clearLayout();

    Ref<Text> text1, text2, text3;

private:
    template <class Group>
    Group& replaceLayout(TextAnchor alignment);
};

} // namespace app
