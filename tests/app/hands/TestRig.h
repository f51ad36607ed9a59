// A hands object built in code for the tests: the fret grid of an instrument, its strings, a wrist with every
// authored pose, and the front on its root. It has no fingers, meshes or cameras.
#pragma once

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/HandCtr.h"
#include "app/hands/LeftHandGestureFix.h"
#include "app/hands/rig/FretGrid.h"

#include <fmt/format.h>

namespace app {

// Holds plain pointers into the node tree it builds and frees nothing itself.
struct TestRig {
    engine::Node* root;
    HandCtr* front;
    LeftHandGestureFix* left;
    GuitaBodyCtr* body;
    PointCtr* points;

    // The default of 34 poses gives pose numbers 0 to 33; a test can pass fewer or more.
    explicit TestRig(GuitaType type = GuitaType::Guita, int poses = 34) {
        const InstrumentMetrics& metrics = instrumentMetrics(type);
        root = &engine::Node::create("hands", {}, engine::NodeKind::Plain);
        // The root stays inactive until the last statement, so whatever activation sets off finds
        // the references and lists below already filled. Activating earlier would expose
        // half-built parts.
        root->setActive(false);
        engine::Node& guitar = engine::Node::create("guitar", *root, engine::NodeKind::Plain);
        engine::Node& grid = engine::Node::create("Point", guitar, engine::NodeKind::Plain);
        buildFretGrid(grid, metrics);
        // Added once the grid has been built under its node.
        points = &grid.addComponent<PointCtr>();
        engine::Node& hand = engine::Node::create("LeftHandCtr", *root, engine::NodeKind::Plain);
        left = &hand.addComponent<LeftHandGestureFix>();
        left->guitaType = type;
        left->guitaObj = guitar;
        left->pointCtr = *points;
        left->wristObj = engine::Node::create("wrist", hand, engine::NodeKind::Plain);
        engine::Node& poseRoot = engine::Node::create("poses", hand, engine::NodeKind::Plain);
        for (int pose = 0; pose < poses; ++pose) {
            engine::Node& at = engine::Node::create(fmt::format("pose{}", pose), poseRoot, engine::NodeKind::Plain);
            // Each pose gets its own x, pose 5 at 0.05 for instance, so a test can tell from a
            // position which pose was used.
            at.setLocalPosition({0.01f * pose, 0, 0.05f});
            left->handTypePointObjs.emplace_back(at);
        }
        body = &guitar.addComponent<GuitaBodyCtr>();
        // Names count from 1 while list indices count from 0: string 0 is the node named string1.
        for (int string = 0; string < metrics.strings; ++string) {
            engine::Node& line =
                engine::Node::create(fmt::format("string{}", string + 1), guitar, engine::NodeKind::Plain);
            line.setLocalPosition(stringEnds(metrics, string)[0]);
            // The hand and the body refer to the same string nodes at the same indices, so a
            // change to a node made through one list shows through the other.
            left->chordObjs.emplace_back(line);
            body->qinxian.emplace_back(line);
        }
        body->qinshen.emplace_back(engine::Node::create("top", guitar, engine::NodeKind::Plain));
        // The front is added last, when the guitar, the hand and their lists are in place.
        front = &root->addComponent<HandCtr>();
        root->setActive(true);
    }
};

} // namespace app
