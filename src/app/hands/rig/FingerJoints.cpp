#include "app/hands/rig/FingerJoints.h"

#include "app/hands/C_Finger.h"
#include "app/hands/rig/CompassSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>

namespace app::FingerJoints {

namespace {

float square(float value) {
    return value * value;
}

// Halvings of a search for a bend, to well under a hundredth of a degree.
constexpr int bisections = 24;
// A resting finger that cannot keep its skin off the others without sinking towards the strings weighs each
// millimetre that it sinks at this share of one that the skins overlap; its second search starts from the cheapest
// of a lattice of places this far apart, this many steps round its rest.
constexpr float sinkWeight = 0.01f, latticeStep = 0.008f;
constexpr int latticeSteps = 4;
// Pressing fingers lean no further over than this, and raise their arches no more than this, tried in steps of this
// many degrees, the whole set this many times over; each degree of lean or lift weighs as a few hundredths of a
// millimetre of skin that runs into another's.
constexpr float mostLean = 60, mostLift = 30, leanStep = 4, liftStep = 10, leanWeight = 3e-9f;
constexpr int leanSweeps = 3;
// Their skins are kept off the strings that ring at this many places along each bone, a millimetre that one runs
// into a string weighing as this many that it comes nearer another finger than they keep where they can.
constexpr int ringingSamples = 5;
constexpr float ringingWeight = 1000;
// Their middle joints keep at least this high over the board where they stand as high unleaned.
constexpr float leastJointHeight = 0.012f;
// The skins of the pressing fingers keep this far apart where they can, as their chains are foreseen: the joints settle
// a little otherwise from one shape to the next.
constexpr float fanClearance = 0.005f;
// Skins nearer than this count as touching: the tapered covers meet a little nearer than their bones' nearest points
// tell.
constexpr float touching = 0.001f;

// A chain of two or three bones, and the bend of each joint between them in degrees.
struct Chain {
    std::array<float, 3> lengths;
    int bones;
};
using Bends = std::array<float, 2>;
using Flat = std::array<glm::vec2, 4>;

Chain chainOf(const HandGeometry::FingerBones& bones, int count) {
    return {bones.bones, count};
}

// The joints of a chain laid out flat from its knuckle at the origin, its first bone along x, each joint turning the
// next bone by its bend towards -y; the first `bones` + 1 are used.
Flat flat(const Chain& chain, const Bends& bends) {
    Flat joints{};
    float heading = 0;
    for (int bone = 0; bone < chain.bones; ++bone) {
        if (bone > 0)
            heading -= glm::radians(bends[size_t(bone - 1)]);
        joints[size_t(bone + 1)] =
            joints[size_t(bone)] + chain.lengths[size_t(bone)] * glm::vec2(std::cos(heading), std::sin(heading));
    }
    return joints;
}

float reachOf(const Chain& chain, const Bends& bends) {
    return glm::length(flat(chain, bends)[size_t(chain.bones)]);
}

// The bends, from `start`, curled towards `most` or stretched all by one share of what each can, as far as brings the
// tip to `reach` or as near as they come.
Bends byShare(const Chain& chain, const Bends& start, float reach, float most = chainCurl) {
    const auto at = [&](float share) {
        Bends bends = start;
        for (float& bend : bends)
            bend = share < 0 ? bend * (1 + share) : bend + share * (most - bend);
        return bends;
    };
    // The reach shortens as the share grows.
    float low = -1, high = 1;
    if (reachOf(chain, at(low)) <= reach)
        return at(low);
    if (reachOf(chain, at(high)) >= reach)
        return at(high);
    for (int step = 0; step < bisections; ++step) {
        const float middle = (low + high) / 2;
        (reachOf(chain, at(middle)) > reach ? low : high) = middle;
    }
    return at((low + high) / 2);
}

// The flat chain stood in the plane of the knuckle, the tip and the hint, its tip on the line to `tip` and its
// joints on the hint's side of that line.
Joints stand(const Chain& chain, const Flat& points, Vec3 knuckle, Vec3 tip, Vec3 hint) {
    const Vec3 way = tip - knuckle;
    const float distance = glm::length(way);
    const Vec3 along = distance > 1e-9f ? way / distance : Vec3(0, 1, 0);
    Vec3 side = base::projectOnPlane(hint - knuckle, along);
    side = glm::length(side) > 1e-9f ? glm::normalize(side) : base::projectOnPlane({0, 0, 1}, along);
    const glm::vec2 reach = points[size_t(chain.bones)];
    const glm::vec2 u = glm::length(reach) > 1e-9f ? glm::normalize(reach) : glm::vec2(1, 0);
    glm::vec2 w(-u.y, u.x);
    glm::vec2 middle(0);
    for (int joint = 1; joint < chain.bones; ++joint)
        middle += points[size_t(joint)];
    if (glm::dot(middle, w) < 0)
        w = -w;
    Joints joints;
    for (int joint = 0; joint <= chain.bones; ++joint)
        joints.push_back(knuckle + along * glm::dot(points[size_t(joint)], u) +
                         side * glm::dot(points[size_t(joint)], w));
    return joints;
}

// The nearest points of the segments from `a0` to `a1` and from `b0` to `b1`, as shares along each.
std::pair<float, float> nearestShares(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    const Vec3 u = a1 - a0, v = b1 - b0, w = a0 - b0;
    const float uu = glm::dot(u, u), uv = glm::dot(u, v), vv = glm::dot(v, v), uw = glm::dot(u, w), vw = glm::dot(v, w);
    const float denominator = uu * vv - uv * uv;
    float s = denominator > 1e-12f ? std::clamp((uv * vw - vv * uw) / denominator, 0.0f, 1.0f) : 0.0f;
    float t = vv > 1e-12f ? std::clamp((uv * s + vw) / vv, 0.0f, 1.0f) : 0.0f;
    s = uu > 1e-12f ? std::clamp((uv * t - uw) / uu, 0.0f, 1.0f) : 0.0f;
    return {s, t};
}

// A chain's bones as the gap between two chains measures them: each bone's axis and skin, the first bone from halfway
// along, since beside the knuckles the fingers lie skin to skin as a hand's do. Each bone's skin lies within `reach`
// of its middle.
struct Stretch {
    Vec3 from, to;
    float fromSkin, toSkin;
    Vec3 middle;
    float reach;
};
struct Skin {
    std::array<Stretch, 3> stretches;
    size_t count = 0;
};

Skin skinOf(const HandGeometry::FingerBones& bones, const Joints& joints) {
    Skin skin;
    for (size_t bone = 0; bone + 1 < joints.size() && bone < skin.stretches.size(); ++bone) {
        const HandGeometry::BoneSkin radii = HandGeometry::boneSkin(bones.radius, int(bone));
        const float start = bone == 0 ? 0.5f : 0.0f;
        const Vec3 from = glm::mix(joints[bone], joints[bone + 1], start), to = joints[bone + 1];
        const float fromSkin = glm::mix(radii.start, radii.end, start);
        skin.stretches[skin.count++] = {from,
                                        to,
                                        fromSkin,
                                        radii.end,
                                        (from + to) / 2.0f,
                                        glm::distance(from, to) / 2 + std::max(fromSkin, radii.end)};
    }
    return skin;
}

// Far more than the rounding of a gap between two bones that lie within a hand's reach.
constexpr float gapRounding = 1e-5f;

// The least gap between two skins where it is under `within`; where it is not, some gap no less than `within`. A
// pair of bones whose skins' bounds lie further apart than that, or than the least gap found so far, is not measured.
float clearance(const Skin& a, const Skin& b, float within = INFINITY) {
    float least = INFINITY;
    for (const Stretch& one : std::span(a.stretches).first(a.count))
        for (const Stretch& other : std::span(b.stretches).first(b.count)) {
            if (glm::distance(one.middle, other.middle) - one.reach - other.reach >
                std::min(least, within) + gapRounding)
                continue;
            const auto [s, t] = nearestShares(one.from, one.to, other.from, other.to);
            const float gap = glm::distance(glm::mix(one.from, one.to, s), glm::mix(other.from, other.to, t)) -
                              glm::mix(one.fromSkin, one.toSkin, s) - glm::mix(other.fromSkin, other.toSkin, t);
            least = std::min(least, gap);
        }
    return least;
}

// The flat chain of a finger that presses a string `reach` from its knuckle: leaning its plane over leaves it as it is.
Flat pressedFlat(const HandGeometry::FingerBones& bones, float reach, int pressCount, float lift) {
    const Chain chain = chainOf(bones, 3);
    const float ratio = reach / (bones.bones[0] + bones.bones[1] + bones.bones[2]);
    // Each frame the controller gives the middle joint the table's bend and the chain makes up the reach from there,
    // so that the joint below takes what is left.
    const float middle = std::min(C_Finger::bendZ(C_Finger::bendAngle(ratio), pressCount, 0) + lift, chainCurl);
    const bool tooShort = reachOf(chain, {middle, 0})<reach, tooLong = reachOf(chain, {middle, chainCurl})> reach;
    Bends bends{middle, 0};
    if (tooShort || tooLong) {
        bends = byShare(chain, {middle, tooShort ? 0 : chainCurl}, reach);
    } else {
        float low = 0, high = chainCurl;
        for (int step = 0; step < bisections; ++step) {
            bends[1] = (low + high) / 2;
            (reachOf(chain, bends) > reach ? low : high) = bends[1];
        }
    }
    return flat(chain, bends);
}

} // namespace

Joints pressing(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 target, Vec3 hint, int pressCount,
                float lift) {
    return stand(chainOf(bones, 3), pressedFlat(bones, glm::distance(knuckle, target), pressCount, lift), knuckle,
                 target, hint);
}

Joints resting(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 rest, Vec3 hint, float most) {
    const Chain chain = chainOf(bones, 3);
    return stand(chain, flat(chain, byShare(chain, {0, 0}, glm::distance(knuckle, rest), most)), knuckle, rest, hint);
}

float nearestRest(const HandGeometry::FingerBones& bones, float most) {
    return reachOf(chainOf(bones, 3), {most, most});
}

Joints thumb(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 tip, Vec3 hint) {
    const Chain chain = chainOf(bones, 2);
    return stand(chain, flat(chain, byShare(chain, {0, 0}, glm::distance(knuckle, tip))), knuckle, tip, hint);
}

float clearance(const HandGeometry::FingerBones& a, const Joints& aJoints, const HandGeometry::FingerBones& b,
                const Joints& bJoints) {
    return clearance(skinOf(a, aJoints), skinOf(b, bJoints));
}

Vec3 leaned(Vec3 knuckle, Vec3 tip, Vec3 hint, float degrees) {
    const Vec3 way = tip - knuckle;
    if (degrees == 0 || glm::length(way) < 1e-9f)
        return hint;
    return knuckle + glm::angleAxis(glm::radians(degrees), glm::normalize(way)) * (hint - knuckle);
}

Joints pressing(const Press& press, Fan fan) {
    return pressing(press.bones, press.knuckle, press.target, leaned(press.knuckle, press.target, press.hint, fan.lean),
                    press.pressCount, fan.lift);
}

std::vector<Fan> fanned(const std::vector<Press>& presses, Vec3 up, const IntoBall& intoNeck,
                        const IntoBall& intoRinging) {
    // How low each finger's middle joints may go: as low as they stand upright, or a finger's width over the board.
    std::vector<float> lowest;
    for (const Press& press : presses) {
        const Joints upright = pressing(press, {});
        float low = INFINITY;
        for (size_t joint = 1; joint + 1 < upright.size(); ++joint)
            low = std::min(low, glm::dot(upright[joint] - press.target, up));
        lowest.push_back(std::min(low, leastJointHeight));
    }
    // A way that a finger may stand aside, with its chain and what that costs whatever the others do: how far it runs
    // into the neck and below its lowest, squared, and how far it leans and lifts; with the strings that ring, and how
    // far its skin runs into them, once asked for. The gap to each other finger's skin is kept with the way that
    // finger stood when it was measured.
    struct Gap {
        size_t otherWay = SIZE_MAX;
        float gap = 0;
    };
    struct Tried {
        Fan fan;
        Joints joints;
        Skin skin;
        float own = 0;
        std::optional<float> ownRinging;
        std::vector<Gap> gaps;
    };
    // A lift bends the chain; a lean only turns its plane, so the bends of each lift serve every lean.
    const auto tryFan = [&](size_t press, Fan fan, const Flat& bent) {
        const Press& given = presses[press];
        Tried way{fan, stand(chainOf(given.bones, 3), bent, given.knuckle, given.target,
                             leaned(given.knuckle, given.target, given.hint, fan.lean))};
        way.skin = skinOf(given.bones, way.joints);
        way.gaps.resize(presses.size());
        const float thick = given.bones.radius * 0.5f;
        way.own = leanWeight * (square(fan.lean) + square(fan.lift));
        for (size_t joint = 1; joint + 1 < way.joints.size(); ++joint)
            way.own += square(std::max(lowest[press] - glm::dot(way.joints[joint] - given.target, up), 0.0f)) +
                       square(intoNeck(way.joints[joint], thick)) +
                       square(intoNeck((way.joints[joint - 1] + way.joints[joint]) / 2.0f, thick));
        return way;
    };
    const auto bentBy = [&](size_t press, float lift) {
        const Press& given = presses[press];
        return pressedFlat(given.bones, glm::distance(given.knuckle, given.target), given.pressCount, lift);
    };
    // Each finger at first stands as it would alone, the only way known until one runs into something.
    std::vector<std::vector<Tried>> tried;
    for (size_t press = 0; press < presses.size(); ++press)
        tried.push_back({tryFan(press, {}, bentBy(press, 0))});
    std::vector<size_t> chosen(presses.size(), 0);
    // Then every way, in the order that the search tries them, each worked out once: the sweeps try each again and
    // again as the others move.
    bool everyFanTried = false;
    const auto tryEveryFan = [&] {
        everyFanTried = true;
        for (size_t press = 0; press < presses.size(); ++press) {
            tried[press].clear();
            for (float lift = 0; lift <= mostLift; lift += liftStep) {
                const Flat bent = bentBy(press, lift);
                for (float lean = -mostLean; lean <= mostLean; lean += leanStep)
                    tried[press].push_back(tryFan(press, {lean, lift}, bent));
            }
            chosen[press] = size_t(std::ranges::find(tried[press], Fan{}, &Tried::fan) - tried[press].begin());
        }
    };
    const auto ownCost = [&](size_t press, Tried& way, bool ringing) {
        if (!ringing)
            return way.own;
        if (!way.ownRinging) {
            // From halfway along the first bone to the tip: beside the knuckle the skin lies below the strings.
            const Joints& joints = way.joints;
            float total = way.own;
            for (size_t bone = 0; bone + 1 < joints.size(); ++bone) {
                const HandGeometry::BoneSkin skin = HandGeometry::boneSkin(presses[press].bones.radius, int(bone));
                for (int step = bone == 0 ? ringingSamples / 2 : 1; step < ringingSamples; ++step) {
                    const float t = float(step) / float(ringingSamples - 1);
                    total += ringingWeight * square(intoRinging(glm::mix(joints[bone], joints[bone + 1], t),
                                                                glm::mix(skin.start, skin.end, t)));
                }
            }
            way.ownRinging = total;
        }
        return *way.ownRinging;
    };
    // The gap between a finger's skin, standing so, and each other finger's as it stands now; the least of them. Gaps
    // of `fanClearance` or more cost nothing, and lie above any that the search compares them with.
    std::vector<float> gaps(presses.size());
    const auto measureGaps = [&](size_t press, Tried& way) {
        for (size_t other = 0; other < presses.size(); ++other) {
            if (other == press) {
                gaps[other] = INFINITY;
                continue;
            }
            Gap& known = way.gaps[other];
            if (known.otherWay != chosen[other])
                known = {chosen[other], clearance(way.skin, tried[other][chosen[other]].skin, fanClearance)};
            gaps[other] = known.gap;
        }
        return std::ranges::min(gaps);
    };
    // What it costs beside the others, once its gaps are measured: that, and how far it runs into them, squared.
    const auto costBeside = [&](size_t press, Tried& way, bool ringing) {
        float total = ownCost(press, way, ringing);
        for (size_t other = 0; other < presses.size(); ++other)
            if (other != press)
                total += square(std::max(fanClearance - gaps[other], 0.0f));
        return total;
    };
    const auto costNow = [&](size_t press, bool ringing) {
        Tried& way = tried[press][chosen[press]];
        measureGaps(press, way);
        return costBeside(press, way, ringing);
    };
    // Each finger in turn stands as suits it best beside the others as they stand. Then, from there, each stands off
    // the strings that ring as far as it can without running into another finger any further than it does.
    for (const bool ringing : {false, true}) {
        if (std::ranges::all_of(std::views::iota(size_t(0), presses.size()),
                                [&](size_t press) { return costNow(press, ringing) == 0; }))
            continue;
        if (!everyFanTried)
            tryEveryFan();
        // A sweep in which no finger moves leaves the next one nothing to do.
        bool moved = true;
        for (int sweep = 0; sweep < leanSweeps && moved; ++sweep) {
            moved = false;
            for (size_t press = 0; press < presses.size(); ++press) {
                Tried& now = tried[press][chosen[press]];
                const float nearest = measureGaps(press, now);
                float best = costBeside(press, now, ringing);
                const float deepest = ringing ? std::min(nearest, 0.0f) : -INFINITY;
                for (size_t way = 0; way < tried[press].size(); ++way) {
                    if (measureGaps(press, tried[press][way]) < deepest)
                        continue;
                    if (const float cost = costBeside(press, tried[press][way], ringing); cost < best) {
                        best = cost;
                        chosen[press] = way;
                        moved = true;
                    }
                }
            }
        }
    }
    std::vector<Fan> fans;
    for (size_t press = 0; press < presses.size(); ++press)
        fans.push_back(tried[press][chosen[press]].fan);
    return fans;
}

Vec3 clearedRest(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 rest, Vec3 hint, Vec3 towardsBridge,
                 Vec3 up, const std::vector<Placed>& others, float margin, const std::function<float(Vec3)>& outside,
                 float most) {
    std::vector<Skin> otherSkins;
    for (const Placed& other : others)
        otherSkins.push_back(skinOf(other.bones, other.joints));
    // How far the chain from a rest runs into the others' margins, and how far the rest is out of its room, squared.
    const auto intoOthers = [&](Vec3 at) {
        const Skin skin = skinOf(bones, resting(bones, knuckle, at, hint, most));
        float total = 0;
        for (const Skin& other : otherSkins)
            total += square(std::max(margin - clearance(skin, other, margin), 0.0f));
        return total + 10 * square(outside(at));
    };
    if (intoOthers(rest) == 0)
        return rest;
    // That, and how far the rest is below `rest`, squared and weighed by `sinking`.
    const auto overlap = [&](Vec3 at, float sinking) {
        return intoOthers(at) + sinking * square(std::max(glm::dot(rest - at, up), 0.0f));
    };
    // Each millimetre that the rest moves weighs far less than one that the skins overlap. It keeps over the board
    // best by going up the neck, then by rising; towards the nut, or across to the board's edges, it soon leaves it.
    const Vec3 across = glm::normalize(glm::cross(up, towardsBridge));
    const auto costOf = [&](float sinking) {
        return [&, sinking](Vec3 at) {
            const Vec3 moved = at - rest;
            const float along = glm::dot(moved, towardsBridge), rise = glm::dot(moved, up),
                        aside = glm::dot(moved, across);
            return 1e-4f * (square(std::max(along, 0.0f)) + 25 * square(std::min(along, 0.0f)) + 4 * square(rise) +
                            25 * square(aside)) +
                   overlap(at, sinking);
        };
    };
    // Steps of 8 mm at first, down to a quarter of a millimetre.
    const std::array<Vec3, 6> directions{towardsBridge, -towardsBridge, up, -up, across, -across};
    const auto moved = [&](Vec3 at, size_t move, float scale) { return at + directions[move] * (0.008f * scale); };
    // A rest sinks no lower than it is, where it can help it: a finger that drops towards the strings looks as if it
    // would press.
    const Vec3 found = compassSearch(rest, costOf(1), directions.size(), moved, 0.025f);
    // Whether the chain from a rest comes to another finger's skin, or as near as `touching`.
    const auto touches = [&](Vec3 at) {
        const Skin skin = skinOf(bones, resting(bones, knuckle, at, hint, most));
        return std::ranges::any_of(otherSkins,
                                   [&](const Skin& other) { return clearance(skin, other, touching) < touching; });
    };
    if (!touches(found))
        return found;
    // It could not keep its skin clear of the others so. From the rest alone the search may also have settled in a
    // hollow beside another finger's chain, while a clear place lies further off: search again, letting the rest sink
    // towards the strings as far as its room allows, from the cheapest of a lattice of places round it.
    const auto sinkingCost = costOf(sinkWeight);
    Vec3 seed = found;
    float seedCost = sinkingCost(found);
    for (int along = -latticeSteps / 2; along <= latticeSteps; ++along)
        for (int rise = -latticeSteps / 2; rise <= latticeSteps / 2; ++rise)
            for (int aside = -latticeSteps; aside <= latticeSteps; ++aside) {
                const Vec3 at =
                    rest + (towardsBridge * float(along) + up * float(rise) + across * float(aside)) * latticeStep;
                if (const float atCost = sinkingCost(at); atCost < seedCost) {
                    seed = at;
                    seedCost = atCost;
                }
            }
    const Vec3 again = compassSearch(seed, sinkingCost, directions.size(), moved, 0.025f);
    // Take that place where its skin keeps clear of every other finger's; one that still touches another helps
    // nothing that a learner sees, and the finger keeps its first place.
    return touches(again) ? found : again;
}

} // namespace app::FingerJoints
