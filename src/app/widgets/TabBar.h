// A row of text tabs with a mark that slides under the selected one.
#pragma once

#include "base/Json.h"
#include "engine/graphics/Text.h"
#include "engine/tween/Tween.h"

namespace app {

/// A tab's node is named after its index. Tabs and mark hang from the left edge of `contentNode` by their middles.
class TabBar : public engine::Component {
public:
    using OnTabValueChange = engine::Callback<void(int index)>;

    static void describe(engine::Schema<TabBar> schema);

    TabBar();

    /// Selects tab 0. The callback hears clicks only.
    void InitTabbar(std::vector<std::string> tabs, OnTabValueChange callback);
    /// Does nothing while the app is in review.
    void ChangeTabFormIndex(int index);
    /// By a tab's text, or by a "value" of `nodeArray`; tab 0 when there is no such tab.
    void ChangeTabFormCategory(const std::string& category);

    /// The categories: records with "value" and "text".
    base::Json nodeArray;

    engine::Ref<engine::Node> contentNode;
    /// Tab 0, and the model of the others.
    engine::Ref<engine::Text> textObj;
    engine::Ref<engine::Node> checkMark;
    int tabSpace = 40;
    float tabPadding = 80;
    bool isCenter = false;
    int marginLeft = 0;
    /// The theme's ink and muted.
    base::Color selectedTabColor;
    int selectedFontSize = 42;
    base::Color defultTabColor;
    int defultFontSize = 32;

private:
    engine::Text& prepareTab(int index);
    void style(engine::Text& tab, bool selected) const;
    void select(int index);
    float shiftFor(const engine::Node& tab) const;

    std::vector<std::string> _texts;
    std::vector<engine::Ref<engine::Text>> _tabs;
    int _selected = 0;
    OnTabValueChange _onTabValueChange;
    engine::Tween _markSlide;
};

} // namespace app
