// The rule-based chord solver of the older left hands: one chord table in, a target for every fingertip, a bend for
// every middle joint and a target for the arm out. It touches no node; the rig components feed it the fret grid and
// the joints' current angles and apply what it returns.
#pragma once

#include "app/handsolver/HandParams.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

/// One row per string: the fret number (1 the first fret, 0 or less unpressed) and the finger (-1 none).
using ChordTable = std::vector<std::array<int, 2>>;

/// The fret point grid as the solver sees it: fret index 0 to 17 by string index, in world space.
struct HandGrid {
    std::function<std::optional<Vec3>(int fret, int string)> point;
    Vec3 forward{0, 0, 1}; ///< the instrument body's forward axis
    Vec3 up{0, 1, 0};      ///< and its up axis
    /// The middle joints' current local rotations as Euler angles, by finger.
    std::array<Vec3, 5> midJointAngles{};
};

/// The pose of one finger, kept from solve to solve.
struct FingerPose {
    int _fret = -1;
    /// The string, or several as decimal digits with string 0 written as 6.
    int _chord = -1;
    Vec3 fingerPos{0};
    Quat fingerRot{1, 0, 0, 0};
    bool isNull = true;
    bool isPressureFinger = false;
};

enum class HandMotion { None, Plain, Paddle, Pizzicato };

/// What carries from one solve to the next.
struct HandMemory {
    std::array<FingerPose, 5> fingers;
    bool provStateList = false; ///< a chord has been solved
    bool provIsAllNull = false; ///< the last call was an all-open chord
};

/// Everything one solve found, for the rig to apply and for tests to read.
struct HandSolve {
    enum class Outcome {
        Solved,
        NothingSolvedYet, ///< an all-open chord before any chord: false
        StillOpen,        ///< an all-open chord after one: true, nothing changes
        OpenedUp,         ///< the first all-open chord after a chord: fingers lifted, arm back to its targets
        NoGrid,           ///< false
        NoNeighbour,      ///< only the thumb presses: false
        GridHole,         ///< the grid lacks a point the chord needs: false
    };
    Outcome outcome = Outcome::Solved;
    bool result = false;

    /// The fingers' frets and strings as read from the table, for the icons and highlights.
    std::array<FingerPose, 5> read;

    int _maxFret = 0, _minFret = 0, _maxChord = 0, _minChord = 0;
    int fretSpan = 0;
    bool _hasPressureFinger = false;
    std::vector<int> _pressureFingerList;
    int _pressureMaxChordNum = 0;
    bool twoFingerInOneFret = false;
    int twoFingerInOneFretType = 0;
    bool reduced = false;

    Vec3 armAngles{0};
    Vec3 artificeTargetPosition{0};
    Quat artificeTargetRotation{1, 0, 0, 0};
    Quat artificePressureRotation{1, 0, 0, 0};

    HandMotion motion = HandMotion::None;
    int amount = 0; ///< the technique's amount: `specialSituation` / 10, sign kept

    /// The diagnostics that the rig writes to its error log when asked to.
    std::vector<std::string> diagnostics;
    /// The rule rows of the fret-range corrections that fired, by name.
    std::vector<std::string> rules;
};

/// Solves one chord. `memory` holds the finger poses, which the solve rewrites and which all-open chords and the lift
/// list start from. Rows beyond the instrument's strings are not read; fingers outside 0 to 4 are skipped and logged.
HandSolve solveHand(const HandParams& params, GuitaType type, const RigPolicy& policy, const HandGrid* grid,
                    const ChordTable& parameters, std::span<const int> raiseNums, int specialSituation,
                    HandMemory& memory);

/// Where the digit packing's 6 stands for string 0.
inline int stringOfDigit(int digit) {
    return digit == 6 ? 0 : digit;
}

} // namespace app
