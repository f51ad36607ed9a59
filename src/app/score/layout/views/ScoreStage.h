// The nodes of the score view's template, which the views of all modes take turns to use.
#pragma once

#include "app/score/layout/ChordSheet.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "app/score/layout/views/ScoreScrollView.h"

namespace app::MultiScore {

struct ScoreStage {
    /// `barRoom` is the height of a bar over the top of the host.
    ScoreStage(engine::Node& host, float barRoom);

    /// Returns all that was drawn to the pools, and hides the rest.
    void clear();
    /// Puts the scroll view into one of the two layers, with its content at the start.
    void open(engine::Node& layer, base::Vec2 contentSize, bool scrollsSideways);
    /// Shows the endless line, `headingRoom` of whose headings stands above its top, with the title over them.
    void openStrip(base::Vec2 contentSize, float headingRoom);
    void setScrollEnabled(bool enabled);
    void showTitle(const std::string& text);

    /// Null until a chord sheet has been shown.
    ChordSheet* sheet() const { return sheetNode ? sheetNode->findComponent<ChordSheet>() : nullptr; }

    ScorePools& pools;
    engine::Node& horizontalLayer;
    engine::Node& strings;
    engine::Node& cursor;
    engine::Node& ball;
    engine::Node& verticalLayer;
    ScoreScrollView& scroll;
    engine::Node& content;
    engine::Node& drawing; ///< The part of the content that holds the notation.
    engine::Node& title;
    engine::Node& judgeLine;
    engine::Node& dots;
    engine::Ref<engine::Node> sheetNode;

private:
    /// Keeps the strip, with the headings and the title over it, clear of the bar over the top of the view.
    void placeStrip();

    const float _barRoom;
    bool _scrollsSideways = false;
    float _stripY = 0; ///< Where the template centres the strip.
    float _stripHeadingRoom = 0;
};

} // namespace app::MultiScore
