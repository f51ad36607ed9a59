// A hands object built in code for the tests: the fret grid of an instrument, its strings, a wrist with every
// authored pose, and the front on its root. It has no fingers, meshes or cameras.
#pragma once

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/HandCtr.h"
#include "app/hands/LeftHandGestureFix.h"
#include "app/hands/rig/FretGrid.h"

#include <fmt/format.h>

namespace app {

struct TestRig {
    Node* root;
    HandCtr* front;
    LeftHandGestureFix* left;
    GuitaBodyCtr* body;
    PointCtr* points;

    explicit TestRig(GuitaType type = GuitaType::Guita, int poses = 34) {
        const InstrumentMetrics& metrics = instrumentMetrics(type);
        root = &Node::create("hands", {}, NodeKind::Plain);
        root->setActive(false);
        Node& guitar = Node::create("guitar", *root, NodeKind::Plain);
        Node& grid = Node::create("Point", guitar, NodeKind::Plain);
        buildFretGrid(grid, metrics);
        points = &grid.addComponent<PointCtr>();
        Node& hand = Node::create("LeftHandCtr", *root, NodeKind::Plain);
        left = &hand.addComponent<LeftHandGestureFix>();
        left->guitaType = type;
        left->guitaObj = guitar;
        left->pointCtr = *points;
        left->wristObj = Node::create("wrist", hand, NodeKind::Plain);
        Node& poseRoot = Node::create("poses", hand, NodeKind::Plain);
        for (int pose = 0; pose < poses; ++pose) {
            Node& at = Node::create(fmt::format("pose{}", pose), poseRoot, NodeKind::Plain);
            at.setLocalPosition({0.01f * pose, 0, 0.05f});
            left->handTypePointObjs.emplace_back(at);
        }
        body = &guitar.addComponent<GuitaBodyCtr>();
        for (int string = 0; string < metrics.strings; ++string) {
            Node& line = Node::create(fmt::format("string{}", string + 1), guitar, NodeKind::Plain);
            line.setLocalPosition(stringEnds(metrics, string)[0]);
            left->chordObjs.emplace_back(line);
            body->qinxian.emplace_back(line);
        }
        body->qinshen.emplace_back(Node::create("top", guitar, NodeKind::Plain));
        front = &root->addComponent<HandCtr>();
        root->setActive(true);
    }
};

} // namespace app
