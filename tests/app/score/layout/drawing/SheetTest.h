// A fixture that sets one track of a score in wrapped lines with the drawers alone, and takes its picture.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/ScorePools.h"
#include "engine/render/Picture.h"
#include "tests/support/EngineTest.h"

namespace app {

enum class Notation { Tab, Staff, Numbered };

struct Sheet {
    std::string sample;
    Notation notation;
    int track = 0;
    float spaceHeight = 15;
    float width = 750;
    bool isNolinear = false;
};

class SheetTest : public engine::EngineTest {
protected:
    ~SheetTest() override;

    /// The first track of score text, laid out in one line.
    static TrackRender layOut(const std::string& bars);
    /// Needs a renderer.
    engine::Picture pictureOf(const Sheet& sheet);

    ScorePools& scorePools = engine::Node::create("pools").addComponent<ScorePools>();
};

} // namespace app
