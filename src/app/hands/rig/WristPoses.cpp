/*
 * Makes the table of the left hand's wrist poses and carries it to text and back. `fitted` groups
 * the known chord shapes by the pose that `wristOf` gives them and fits each pose to its own
 * group, starting from `unfitted`. `write` numbers the poses by their place in the list; `read`
 * puts them back by that number and refuses the whole text on a fault, so a caller gets a full
 * table or nothing.
 */
#include "app/hands/rig/WristPoses.h"

#include "app/hands/LeftHandData.h"
#include "app/hands/LeftHandPose.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/LibraryShapes.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <array>

namespace app::WristPoses {

WristPoseFit::WristPose unfitted(const InstrumentMetrics& metrics, int pose) {
    return {HandGeometry::wristAtFirstFret(metrics) + HandGeometry::wristPoseShift(pose),
            HandGeometry::wristPoseAngles(pose)};
}

std::vector<WristPoseFit::WristPose> fitted(const InstrumentMetrics& metrics) {
    std::vector<std::vector<ChordInfor>> takers(count);
    const std::vector<ChordInfor> references = LeftHandData::referenceChords(metrics.type, count);
    // A shape in both lists is pushed twice and so counts double in the mean that the fit
    // minimises. The range check must come before the indexing below.
    for (const std::vector<ChordInfor>& shapes : {libraryShapes(metrics.type), references})
        for (const ChordInfor& chord : shapes)
            if (const auto wrist = LeftHandPose::wristOf(chord); wrist && wrist->pose >= 0 && wrist->pose < count)
                takers[size_t(wrist->pose)].push_back(chord);
    std::vector<WristPoseFit::WristPose> poses;
    for (int pose = 0; pose < count; ++pose) {
        const WristPoseFit::WristPose start = unfitted(metrics, pose);
        // The thumb's poses start turned about the neck, the palm under it, so that the thumb can wrap round its
        // bass edge.
        const bool thumb = pose == LeftHandPose::thumbPoseHigh || pose == LeftHandPose::thumbPoseLow;
        poses.push_back(takers[size_t(pose)].empty() ? start
                                                     : WristPoseFit::fit(metrics, takers[size_t(pose)], start,
                                                                         thumb ? Vec3(75, 0, 0) : Vec3(0)));
    }
    return poses;
}

// The number written is the index, so the list must be in pose order; `read` accepts the text only
// if the list held `count` poses. Five decimals keep a hundredth of a millimetre.
std::string write(const std::vector<WristPoseFit::WristPose>& poses) {
    std::string text;
    for (size_t pose = 0; pose < poses.size(); ++pose) {
        const auto& [at, turn] = poses[pose];
        text += fmt::format("{} {:.5f} {:.5f} {:.5f} {:.3f} {:.3f} {:.3f}\n", pose, at.x, at.y, at.z, turn.x, turn.y,
                            turn.z);
    }
    return text;
}

std::optional<std::vector<WristPoseFit::WristPose>> read(std::string_view text) {
    std::vector<std::optional<WristPoseFit::WristPose>> found(count);
    for (const std::string& line : base::split(text, '\n')) {
        const std::string trimmed = base::trim(line);
        if (trimmed.empty())
            continue;
        const std::vector<std::string> fields = base::split(trimmed, ' ', base::EmptyParts::Drop);
        // The pose's number, whole, then its place and turn.
        const auto pose = fields.size() == 7 ? base::parseInt(fields[0]) : std::nullopt;
        // A pose's second line is refused rather than left to overwrite the first.
        if (!pose || *pose < 0 || *pose >= count || found[size_t(*pose)])
            return std::nullopt;
        std::array<float, 6> numbers{};
        for (size_t i = 0; i < numbers.size(); ++i) {
            const auto number = base::parseDouble(fields[i + 1]);
            if (!number)
                return std::nullopt;
            numbers[i] = float(*number);
        }
        found[size_t(*pose)] =
            WristPoseFit::WristPose{{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]}};
    }
    // Going through the slots in order sorts the result by pose number, whatever the order of the
    // lines, and finds the gaps.
    std::vector<WristPoseFit::WristPose> poses;
    for (const auto& pose : found) {
        if (!pose)
            return std::nullopt;
        poses.push_back(*pose);
    }
    return poses;
}

} // namespace app::WristPoses
