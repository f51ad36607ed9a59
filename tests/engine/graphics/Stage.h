// A screen-sized canvas on which tests put graphics.
#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {

// Gives each test a fresh canvas node, under which `add` hangs graphics at set places. Frame and
// screen are static state that outlives the fixture, so the destructor shuts down both for the
// next test.
class Stage : public testing::Test {
protected:
    static constexpr Color red = Color::rgb(0xFF0000);
    static constexpr Color blue = Color::rgb(0x0000FF);

    ~Stage() override {
        Frame::shutDown();
        Screen::reset();
    }

    /// `rect` counts from the parent's bottom-left corner.
    template <class T = Image>
    static T& add(Node& parent, const Rect& rect, Color color = Color::white()) {
        Node& node = Node::create("graphic", parent);
        // With both anchors on one corner the offsets are the rectangle itself: {10, 20} to {30,
        // 50} makes a graphic of 20 by 30, whatever the parent's size.
        node.setAnchors({0, 0}, {0, 0});
        node.setOffsets(rect.min, rect.max);
        T& graphic = node.addComponent<T>();
        graphic.setColor(color);
        return graphic;
    }

    Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
};

} // namespace engine
