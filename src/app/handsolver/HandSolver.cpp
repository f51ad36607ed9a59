/*
 * Turns a chord table into finger positions, finger bends and an arm target by fixed rules. A
 * short-lived Solver reads which finger presses which fret and string, places the pressing fingers
 * on grid points, derives the others from them, then corrects the fret range and aims the arm at
 * its middle. The steps share the finger records in HandMemory, which last between calls, and the
 * ranges and flags in HandSolve, so their order in run matters. An open chord leaves early and
 * needs no grid; a failed solve puts the previous positions and rotations back.
 */
#include "app/handsolver/HandSolver.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

// Fret rows are zero-based, so the grid is read at rows 0 to 17; Q clamps anything beyond to the
// nearest end.
constexpr int lastFretRow = 17;

// ---- The fret-range corrections: each row a layout of the fingers and what it does to the top of the range. ----

enum class Barre : int8_t { Any, Yes, No };
/// `Each` rows are all tested; an `Ending` row that fires ends the table; of the `First` rows only the first that
/// fires counts.
enum class Pass : int8_t { Each, Ending, First };

// One condition of a rule. `a` and `b` are finger numbers, and `n` is the fret difference that the
// two difference kinds compare with. A default Term is None, which holds by itself, so a rule may
// fill fewer than its four places.
struct Term {
    enum Kind : int8_t {
        None,
        FretDiff,
        FretDiffAbove,
        StringAtLeast,
        StringBelow,
        Pressed,
        Unpressed,
        Pressure,
        TwoInOne,
        NotTwoInOne
    };
    Kind kind = None;
    int8_t a = 0, b = 0, n = 0;
};

Term fretEq(int a, int b) {
    return {Term::FretDiff, int8_t(a), int8_t(b), 0};
}
// Signed: holds when finger a's fret minus finger b's is exactly n, so fretDiff(2, 1, 1) wants
// finger 2 one fret above finger 1.
Term fretDiff(int a, int b, int n) {
    return {Term::FretDiff, int8_t(a), int8_t(b), int8_t(n)};
}
Term fretDiffAbove(int a, int b, int n) {
    return {Term::FretDiffAbove, int8_t(a), int8_t(b), int8_t(n)};
}
// Compares the stored string values of two fingers. A finger across several strings stores a
// multi-digit number there, which is larger than a single string.
Term stringAtLeast(int a, int b) {
    return {Term::StringAtLeast, int8_t(a), int8_t(b), 0};
}
Term stringBelow(int a, int b) {
    return {Term::StringBelow, int8_t(a), int8_t(b), 0};
}
Term pressed(int a) {
    return {Term::Pressed, int8_t(a), 0, 0};
}
Term unpressed(int a) {
    return {Term::Unpressed, int8_t(a), 0, 0};
}
// Tests the flag set while the table is read. It survives reduceBarre, so a rule for "no barre"
// can still ask for a finger that was named on several strings.
Term pressure(int a) {
    return {Term::Pressure, int8_t(a), 0, 0};
}
const Term twoInOne{Term::TwoInOne};
const Term notTwoInOne{Term::NotTwoInOne};

// A rule fires when barre, span and the terms hold together. What it changes is the top of the
// fret range, and through it the point the arm aims at; the fingers are already placed by then.
struct RangeRule {
    const char* name;
    Pass pass;
    Barre barre;
    int8_t span;     ///< -1 for any
    bool spanAtMost; ///< the span is at most `span` rather than equal to it
    std::array<Term, 4> terms;
    const char* diagnostic; ///< or none
    int8_t delta;           ///< added to `_maxFret`
};

constexpr int8_t anySpan = -1;

// U8 has no terms and so matches on barre and span alone. It stands last, where it takes the barre
// chords of span 3 that U6 left.
const RangeRule ukuleleRules[] = {
    {"U1", Pass::Each, Barre::Yes, 1, false, {twoInOne, fretEq(2, 4)}, "1", +1},
    {"U2", Pass::Each, Barre::No, 4, false, {twoInOne, fretEq(1, 2)}, "2", -1},
    {"U3", Pass::Each, Barre::No, 2, false, {twoInOne, fretEq(2, 4)}, "2323444", 0},
    {"U4", Pass::First, Barre::No, 1, true, {twoInOne, fretEq(1, 3), stringAtLeast(1, 3)}, "2323111", -2},
    {"U5", Pass::First, Barre::No, 1, true, {twoInOne, fretEq(2, 4), stringAtLeast(2, 4)}, "2323222", -1},
    {"U6",
     Pass::First,
     Barre::Any,
     anySpan,
     false,
     {pressure(1), fretDiff(2, 1, 1), fretDiff(3, 1, 1)},
     "34341111",
     -1},
    {"U7", Pass::First, Barre::Yes, 2, false, {pressed(4)}, "3", -1},
    {"U8", Pass::First, Barre::Yes, 3, false, {}, "4", -1},
};

// Order carries meaning: a narrow row stands before the wider one with the same barre and span, as
// G5 before G6, G13 before G14 and G18 before G19. A row with delta 0 still counts, because firing
// ends the search: G6 keeps the top where G9 might otherwise lower it by 1.
const RangeRule guitaRules[] = {
    {"G1", Pass::Each, Barre::Yes, 3, false, {}, nullptr, -1},
    {"G2", Pass::Ending, Barre::No, 3, false, {pressed(4), notTwoInOne}, "12", +1},
    {"G3",
     Pass::First,
     Barre::Any,
     anySpan,
     false,
     {pressure(1), fretDiff(2, 1, 1), fretDiff(3, 1, 1)},
     "34341111",
     -1},
    {"G4", Pass::First, Barre::No, 2, false, {fretEq(2, 4)}, "3434", +1},
    {"G5", Pass::First, Barre::No, 2, false, {fretEq(3, 4), unpressed(1)}, "1123123123", +1},
    {"G6", Pass::First, Barre::No, 2, false, {fretEq(3, 4)}, "343411", 0},
    {"G7", Pass::First, Barre::No, 2, false, {unpressed(2), unpressed(3), pressure(4)}, "343224", -1},
    {"G8", Pass::First, Barre::No, 2, false, {unpressed(2), unpressed(3)}, "3435544", 0},
    {"G9", Pass::First, Barre::No, 2, false, {twoInOne}, "123", -1},
    {"G10", Pass::First, Barre::No, 1, true, {twoInOne, fretEq(1, 3), stringAtLeast(1, 3)}, "2323111", -2},
    {"G11", Pass::First, Barre::No, 1, true, {twoInOne, fretEq(2, 4), stringAtLeast(2, 4)}, "2323222", -1},
    {"G12", Pass::First, Barre::No, 3, false, {fretEq(3, 1)}, "1234", -1},
    {"G13", Pass::First, Barre::No, 3, false, {fretEq(1, 2), fretEq(3, 4)}, "26868", -1},
    {"G14", Pass::First, Barre::No, 3, false, {fretEq(1, 2)}, "2", -2},
    {"G15", Pass::First, Barre::No, 3, false, {fretEq(4, 2)}, "1", +1},
    {"G16", Pass::First, Barre::No, 3, false, {fretEq(3, 2)}, "1111", -1},
    {"G17", Pass::First, Barre::Yes, 3, false, {fretEq(4, 2)}, "5555556", +1},
    {"G18", Pass::First, Barre::No, 4, false, {fretEq(1, 2), stringBelow(1, 2)}, "44", -1},
    {"G19", Pass::First, Barre::No, 4, false, {fretEq(1, 2)}, "3", -2},
    {"G20", Pass::First, Barre::No, 4, false, {fretEq(2, 4)}, "768", +1},
    {"G21", Pass::First, Barre::No, 4, false, {fretEq(2, 3), fretDiff(3, 1, 1)}, "5555", -1},
    {"G22", Pass::First, Barre::No, 1, false, {}, nullptr, -1},
    {"G23", Pass::First, Barre::Yes, 2, false, {fretEq(2, 3), fretEq(3, 4)}, "42", 0},
    {"G24", Pass::First, Barre::Yes, 2, false, {fretEq(3, 4)}, "4", -1},
    {"G25", Pass::First, Barre::Yes, 2, false, {unpressed(2), unpressed(3)}, "44555", -1},
    {"G26", Pass::First, Barre::Yes, 4, false, {fretEq(2, 4)}, "5567889", 0},
    {"G27", Pass::First, Barre::Yes, 4, false, {fretEq(2, 3), fretDiffAbove(2, 1, 1)}, "5222", +1},
    {"G28", Pass::First, Barre::Yes, 4, false, {fretEq(3, 4)}, "5", +1},
    {"G29", Pass::First, Barre::Yes, 4, false, {}, "6", -1},
};

// ---- The unpressed fingers between pressed ones: each row blends a finger's string and place from two others. ----

/// s(target) = int(wa c(a) + wb c(b)); pos(target) = P(b) + w (P(a) - P(b)).
struct Blend {
    // `target`, `a` and `b` are finger numbers. The string weights in the table add up to 1, and
    // `w` is the share of finger a's point, so w = 0.65 puts the target nearer to a than to b.
    int8_t target = 0, a = 0, b = 0;
    float wa = 0, wb = 0, w = 0;
};

// The masks are tested separately, so a finger in neither mask may be pressed or not. A finger
// used in a blend need not be pressed either; it then counts with the fret and string that
// fretsForUnpressed gave it.
struct BetweenRule {
    uint8_t spans;       ///< bit n for a span of n
    uint8_t pressedMask; ///< bit k for finger k
    uint8_t unpressedMask;
    const char* diagnostic;
    std::array<Blend, 2> blends;
    int blendCount;
};

// bits({1, 4}) gives 2 + 16 = 18. Items have to lie in 0 to 7, as the mask has eight bits.
constexpr uint8_t bits(std::initializer_list<int> items) {
    uint8_t mask = 0;
    for (int item : items)
        mask |= uint8_t(1 << item);
    return mask;
}

// In each span's group the first row that fits applies.
// clang-format off
const BetweenRule betweenRules[] = {
    {bits({1, 2}), bits({1, 4}), bits({2, 3}), nullptr, {Blend{2, 1, 4, .75f, .25f, .65f}, Blend{3, 1, 4, .25f, .75f, .35f}}, 2},
    {bits({1, 2}), bits({2, 4}), bits({3}),    nullptr, {Blend{3, 2, 4, .65f, .35f, .5f}}, 1},
    {bits({1, 2}), bits({1, 3}), bits({2}),    nullptr, {Blend{2, 1, 3, .75f, .25f, .6f}}, 1},
    {bits({1, 2}), bits({1, 2}), bits({3}),    "222",   {Blend{3, 2, 4, .75f, .25f, .6f}}, 1},
    {bits({3}),    bits({1, 3}), bits({2}),    nullptr, {Blend{2, 1, 3, .5f, .5f, .5f}}, 1},
    {bits({3}),    bits({2, 4}), bits({3}),    nullptr, {Blend{3, 2, 4, .5f, .5f, .5f}}, 1},
    {bits({3}),    bits({1, 4}), bits({2, 3}), nullptr, {Blend{2, 1, 4, .75f, .25f, .7f}, Blend{3, 1, 4, .25f, .75f, .3f}}, 2},
    {bits({4}),    bits({1, 3}), bits({2}),    nullptr, {Blend{2, 1, 3, .5f, .5f, .5f}}, 1},
    {bits({4}),    bits({2, 4}), bits({3}),    nullptr, {Blend{3, 2, 4, .5f, .5f, .5f}}, 1},
    {bits({4}),    bits({1, 4}), bits({2, 3}), nullptr, {Blend{2, 1, 4, .75f, .25f, .65f}, Blend{3, 1, 4, .25f, .75f, .35f}}, 2},
};
// clang-format on

Vec3 eulerScaled(Quat rotation, float factor) {
    return base::toEulerAngles(rotation) * factor;
}

/// One solve's working state.
class Solver {
public:
    // `f` refers to memory.fingers, so the steps write straight into the lasting pose, and run has
    // to restore it when a solve fails. D and R are copies of the set's offsets: D separates
    // fingers along the neck, R lifts a finger that does not press.
    Solver(const HandParams& params, GuitaType type, const RigPolicy& policy, const HandGrid* grid, HandMemory& memory,
           HandSolve& out)
        : p(params), guitar(type == GuitaType::Guita), policy(policy), grid(grid), memory(memory), f(memory.fingers),
          out(out), D(params.doubleFingerInSimPinDamping), R(params.raisingHandDamping),
          B(params.bilateralFingerHasNoFretMultiple), M(params.threeFingerInOneFretMultiple) {}

    void run(const ChordTable& parameters, std::span<const int> raiseNums, int specialSituation);

private:
    int& fr(int k) { return f[size_t(k)]._fret; }
    int& st(int k) { return f[size_t(k)]._chord; }
    // The last string of a finger: 13 gives 3, and a single string gives itself. A negative value
    // stays negative, since % keeps the sign of its left side.
    int c(int k) const { return f[size_t(k)]._chord % 10; }
    Vec3& pos(int k) { return f[size_t(k)].fingerPos; }
    /// A finger's target as a placing step writes it.
    Vec3& place(int k) {
        // The mark tells hoverUnplaced to leave this finger alone. Writing through pos instead
        // would let that later step overwrite the result.
        _placed[size_t(k)] = true;
        return pos(k);
    }
    bool isPressed(int k) const { return !f[size_t(k)].isNull; }
    bool barre() const { return out._hasPressureFinger; }
    // The highest string number: 5 on the guitar, 3 on the ukulele.
    int thumbString() const { return p.guitaChordTotalNum - 1; }

    /// The grid point, with the fret row and string clamped into the grid. A hole in the grid marks the solve as
    /// failed and gives the last point found, so that nothing downstream reads garbage.
    Vec3 Q(int fret, int string) {
        fret = std::clamp(fret, 0, lastFretRow);
        string = std::clamp(stringOfDigit(string), 0, p.guitaChordTotalNum - 1);
        if (auto point = grid->point(fret, string))
            return _lastPoint = *point;
        // The warning appears once per solve, for the first hole. Until a point has been found,
        // the fallback is the zero vector.
        if (!_hole)
            base::logWarning("hand solver: the fret grid has no point at fret row {} string {}", fret, string);
        _hole = true;
        return _lastPoint;
    }
    Vec3 P(int k) { return Q(fr(k), c(k)); }

    void diagnose(const char* text) {
        if (text)
            out.diagnostics.emplace_back(text);
    }
    /// The range trackers: the first value after the start value sets both ends, later ones widen the range.
    void widen(int& top, int& bottom, int value) const {
        // The start value in `bottom` stands for an empty range. With -2 as start, the values 4
        // and then 2 give 4..4 and then 2..4.
        if (bottom == p.theNullFretChordInitNum) {
            top = bottom = value;
        } else {
            top = std::max(top, value);
            bottom = std::min(bottom, value);
        }
    }
    void setMaxOrMinPin(int fret) { widen(out._maxFret, out._minFret, fret); }
    void setMaxOrMinXian(int string) { widen(out._maxChord, out._minChord, string); }

    void readTable(const ChordTable& parameters);
    void reduceBarre();
    bool openChord();
    void placePressed();
    void placeThreeOnAFret();
    bool fretsForUnpressed();
    void placeBetween();
    void placeOuter();
    void hoverUnplaced();
    void placeThumb();
    void bendMidJoints();
    bool ruleFits(const RangeRule& rule);
    void correctRange();
    void aimArm();
    void lift(std::span<const int> raiseNums);
    void startMotion(int specialSituation);

    const HandParams& p;
    bool guitar;
    const RigPolicy& policy;
    const HandGrid* grid;
    HandMemory& memory;
    std::array<FingerPose, 5>& f;
    HandSolve& out;
    Vec3 D, R;
    float B, M;
    // The first finger found on each fret row, as placePressed meets them.
    std::map<int, int> _fingerAbovePinNum;
    Vec3 _lastPoint{0};
    bool _hole = false;
    std::array<bool, 5> _placed{};
};

// Reads one row per string: the fret number, then the finger. Afterwards a pressing finger has a
// zero-based fret and its string or strings, and isNull is set for the others. The ranges cover
// pressed frets and strings alone at this point.
void Solver::readTable(const ChordTable& parameters) {
    out._maxChord = out._minChord = out._maxFret = out._minFret = p.theNullFretChordInitNum;
    for (int k = 0; k < p.fingerTotalNum; ++k) {
        f[size_t(k)]._fret = -1;
        f[size_t(k)]._chord = -1;
        f[size_t(k)].isPressureFinger = false;
    }
    // Extra rows are ignored and lacking ones count as strings without a finger, so a table of the
    // wrong length is still read.
    const int rows = std::min<int>(p.guitaChordTotalNum, int(parameters.size()));
    if (rows < p.guitaChordTotalNum)
        base::logWarning("hand solver: the chord table has {} rows for {} strings", parameters.size(),
                         p.guitaChordTotalNum);
    for (int s = 0; s < rows; ++s) {
        const int n = parameters[size_t(s)][0];
        const int k = parameters[size_t(s)][1];
        if (k == -1 || (k == 0 && policy.thumbRowsIgnored))
            continue;
        if (k < 0 || k >= p.fingerTotalNum) {
            base::logWarning("hand solver: string {} names finger {}, which the hand does not have", s, k);
            continue;
        }
        // Table frets count from 1, rows from 0: fret 3 becomes row 2. A fret of 0 or less is an
        // open string, and it clears the finger's fret, so the finger counts as not pressing
        // unless a later row sets it again.
        if (n - 1 < 0) {
            fr(k) = -1;
            continue;
        }
        fr(k) = n - 1;
        setMaxOrMinPin(n - 1);
        if (st(k) == -1) {
            st(k) = s;
        } else {
            // A second string for the same finger makes it a barre finger. The list takes each
            // finger once, however many strings follow.
            f[size_t(k)].isPressureFinger = true;
            if (std::find(out._pressureFingerList.begin(), out._pressureFingerList.end(), k) ==
                out._pressureFingerList.end())
                out._pressureFingerList.push_back(k);
            out._hasPressureFinger = true;
            // A finger across several strings spans the neck from the first string to the thumb's.
            setMaxOrMinXian(0);
            setMaxOrMinXian(5);
            // Strings are collected as decimal digits, and a leading 0 would be lost, so string 0
            // is stored as 6 when it comes first. Strings 1, 3, 4 become 1, 13, 134; strings 0, 1,
            // 2 become 0, 61, 612.
            if (st(k) == 0)
                st(k) = 6;
            st(k) = st(k) * 10 + s;
            out._pressureMaxChordNum = s;
        }
        if (s != 0 || policy.string0InRange)
            setMaxOrMinXian(s);
    }
    for (int k = 0; k < p.fingerTotalNum; ++k)
        f[size_t(k)].isNull = fr(k) == -1 || st(k) == -1;
    // Keeps the chord as it was read, before the fingers that press nothing receive a fret and a
    // string of their own.
    out.read = f;
}

// Keeps a barre when the index finger is the sole finger on several strings. Otherwise each such
// finger shrinks to its last string, for example 134 to 4, and the chord is solved without a
// barre. The index one past the strings then selects the arm offsets meant for this case.
void Solver::reduceBarre() {
    const auto& list = out._pressureFingerList;
    if (!((list.size() == 1 && list[0] != 1) || list.size() > 1))
        return;
    for (int k : list)
        st(k) = c(k);
    out._hasPressureFinger = false;
    out._pressureMaxChordNum = p.guitaChordTotalNum;
    out.reduced = true;
}

// Handles a chord in which no finger presses, and returns true when it has settled the solve. A
// pressing thumb is enough to make the chord count as not open, though fingers 1 to 4 cannot take
// their frets from it.
bool Solver::openChord() {
    using Outcome = HandSolve::Outcome;
    if (std::any_of(f.begin(), f.begin() + p.fingerTotalNum, [](const FingerPose& key) { return !key.isNull; })) {
        memory.provIsAllNull = false;
        return false;
    }
    if (!memory.provStateList) {
        out.outcome = Outcome::NothingSolvedYet;
        out.result = memory.provIsAllNull;
    } else if (memory.provIsAllNull) {
        // Raising happens once, on the first open chord after a pressed one. Without this branch,
        // repeated open chords would add R again and shrink the bend by another fifth each time.
        out.outcome = Outcome::StillOpen;
        out.result = true;
    } else {
        memory.provIsAllNull = true;
        for (int k = 1; k < p.fingerTotalNum; ++k) {
            pos(k) += R;
            f[size_t(k)].fingerRot = base::fromEulerAngles(eulerScaled(f[size_t(k)].fingerRot, 0.8f));
        }
        out.outcome = Outcome::OpenedUp;
        out.motion = HandMotion::Plain;
        out.result = true;
    }
    return true;
}

// Puts the pressing fingers on their grid points and pushes two on one fret apart. Fingers are
// visited in rising order, so `j` is the lower-numbered one. On the guitar D.x is 0.01 and the
// factor 0.6, so finger k moves by +0.006 and finger j by -0.006 along x.
void Solver::placePressed() {
    const float twoMul = p.twoFingerInOneFretMultiple;
    for (int k = 1; k <= 4; ++k) {
        if (!isPressed(k))
            continue;
        const Vec3 reference = P(k);
        auto [slot, fresh] = _fingerAbovePinNum.try_emplace(fr(k), k);
        if (fresh) {
            place(k) = reference;
            continue;
        }
        const int j = slot->second;
        out.twoFingerInOneFret = true;
        // Type 1 means the higher-numbered finger has the lower string number; aimArm picks the
        // arm's shift and tilt by it.
        out.twoFingerInOneFretType = st(k) < st(j) ? 1 : 2;
        // With a barre the higher-numbered finger stays on its point, and the lower-numbered one
        // alone gives way.
        place(k) = barre() ? reference : reference + D * twoMul;
        place(j) -= D * twoMul;
    }
}

// Replaces the pairwise shifts of placePressed for three or four neighbouring fingers on one fret.
// It starts again from the grid points, so shifts that piled up on the first finger are dropped,
// and it therefore has to run second.
void Solver::placeThreeOnAFret() {
    auto onOneFret = [&](std::initializer_list<int> fingers) {
        const int fret = fr(*fingers.begin());
        return std::all_of(fingers.begin(), fingers.end(), [&](int k) { return isPressed(k) && fr(k) == fret; });
    };
    const Vec3 MD = M * D;
    // Four fingers have to be tested first, because they satisfy the two tests for three as well.
    // On the guitar MD.x is 0.006, which puts finger 1 at -0.009 and finger 4 at +0.0054 from
    // their points.
    if (onOneFret({1, 2, 3, 4})) {
        place(3) = P(3);
        place(4) = P(4) + 0.9f * MD;
        place(2) = P(2) - 0.8f * MD;
        place(1) = P(1) - 1.5f * MD;
    } else if (onOneFret({2, 3, 4})) {
        place(3) = P(3);
        place(4) = P(4) + 0.9f * MD;
        place(2) = P(2) - MD;
    } else if (onOneFret({1, 2, 3})) {
        place(2) = P(2);
        place(3) = P(3) + 0.9f * MD;
        place(1) = P(1) - MD;
    }
}

// Gives fingers 1 to 4 that press nothing the fret they would have at one finger per fret, counted
// from the nearest pressing finger. With finger 1 on row 2 and finger 4 on row 5, finger 2 gets
// row 3 and finger 3 gets row 4. Returns false when none of the four presses, as with a thumb
// alone.
bool Solver::fretsForUnpressed() {
    for (int k = 1; k <= 4; ++k) {
        if (isPressed(k))
            continue;
        int neighbour = -1;
        for (int d = 1; d <= 4 && neighbour < 0; ++d) {
            // The lower side has to ask isPressed, since lower fingers may already have been given
            // a fret in this loop, and a fret test would build one guess on another. At equal
            // distance the lower finger wins.
            if (k - d >= 1 && isPressed(k - d))
                neighbour = k - d;
            else if (k + d <= 4 && fr(k + d) != -1)
                neighbour = k + d;
        }
        if (neighbour < 0) {
            base::logWarning("hand solver: finger {} has no pressed neighbour to take its fret from", k);
            return false;
        }
        fr(k) = fr(neighbour) + (k - neighbour);
        // The range now covers these fingers too: finger 3 alone on row 4 gives rows 2 to 5, a
        // span of 3.
        setMaxOrMinPin(fr(k));
        // A provisional string; placeBetween and placeOuter replace it where their layouts apply.
        st(k) = guitar ? out._minChord : 0;
    }
    return true;
}

// Places fingers that lie between two others. Spans above 7 do not fit the eight-bit mask, and a
// span of 0 has no row, so those chords leave this step unchanged.
void Solver::placeBetween() {
    const int span = out.fretSpan;
    if (span < 0 || span > 7)
        return;
    uint8_t pressedMask = 0;
    for (int k = 1; k <= 4; ++k)
        if (isPressed(k))
            pressedMask |= uint8_t(1 << k);
    for (const BetweenRule& rule : betweenRules) {
        if (!(rule.spans & (1 << span)) || (pressedMask & rule.pressedMask) != rule.pressedMask ||
            (pressedMask & rule.unpressedMask) != 0)
            continue;
        diagnose(rule.diagnostic);
        for (int i = 0; i < rule.blendCount; ++i) {
            const Blend& blend = rule.blends[size_t(i)];
            const Vec3 pa = P(blend.a), pb = P(blend.b);
            // With finger 1 on string 4 and finger 4 on string 1, finger 2 gets int(0.75 * 4 +
            // 0.25 * 1) = int(3.25) = 3 and finger 3 gets int(1.75) = 1. The cast drops the
            // fraction rather than rounding.
            st(blend.target) = int(blend.wa * float(c(blend.a)) + blend.wb * float(c(blend.b)));
            place(blend.target) = pb + blend.w * (pa - pb) + R;
        }
        return;
    }
}

// Places fingers outside the pressing ones by stepping BD along the neck from a neighbour. The
// steps form chains in which each position is read from the one just written, so the assignments
// cannot be reordered. It runs after placeBetween and may overwrite its result for finger 2 under
// a barre.
void Solver::placeOuter() {
    const Vec3 BD = B * D;
    if (!isPressed(2) && barre()) {
        place(2) = pos(1) + 0.5f * R + D;
        st(2) = out._pressureMaxChordNum - 1;
    }
    if (!isPressed(1)) {
        // Finger 4 is the one that presses here, since fretsForUnpressed has ruled out a chord
        // with none. The chain runs 4, 3, 2, 1, and R is added once, at its start, and carried
        // along by the rest.
        if (!isPressed(2) && !isPressed(3)) {
            place(3) = pos(4) - BD + R;
            place(2) = pos(3) - BD;
            place(1) = pos(2) - BD;
            out._minFret += 1;
        } else if (!isPressed(2)) {
            place(2) = pos(3) - 0.8f * BD + R;
            place(1) = pos(2) - BD;
            st(2) = st(3);
            st(1) = st(2);
        } else {
            const int t = st(2);
            Vec3 reference;
            Vec3 o;
            // The index finger starts from the middle finger's fret, one string lower when there
            // is room: finger 2 on row 5 and string 4 gives row 5 and string 3, from which BD
            // leads back along the neck.
            if (t > 2) {
                reference = Q(fr(2), t - 1);
                st(1) = t - 1;
                o = out.twoFingerInOneFret ? 1.5f * BD : BD;
            } else {
                reference = Q(fr(2), t);
                st(1) = t;
                o = 1.5f * BD;
            }
            place(1) = reference - o + R;
        }
    }
    if (!isPressed(4)) {
        if (!isPressed(3)) {
            // With fingers 2, 3 and 4 free, the index finger is the pressing one, and the chain
            // runs upwards from it.
            if (!isPressed(2)) {
                place(2) = pos(1) + BD + R;
                st(2) = c(1) > 1 ? c(1) - 1 : c(1);
                if (st(2) > 2) {
                    place(3) = Q(fr(2), 3) + BD + 0.6f * R;
                    st(3) = 3;
                    st(4) = 3;
                } else {
                    place(3) = pos(2) + BD + 0.5f * R;
                    if (barre()) {
                        st(3) = st(2);
                        st(4) = st(3);
                    } else {
                        st(3) = st(2) > 2 ? st(2) - 1 : st(2);
                        st(4) = st(3) > 2 ? st(3) - 1 : st(3);
                    }
                }
            } else if (st(2) > 2) {
                place(3) = Q(fr(2), 3) + BD + 0.8f * R;
                st(3) = 3;
                st(4) = 2;
            } else {
                place(3) = pos(2) + BD + R;
                st(3) = st(2) > 1 ? st(2) - 1 : st(2);
                st(4) = st(3) > 1 ? st(3) - 1 : st(3);
            }
            // Comes after the branches because it needs the position that one of them has just
            // given finger 3.
            place(4) = pos(3) + BD + 0.5f * R;
        } else {
            Vec3 reference;
            if (barre()) {
                const int t = st(3);
                st(4) = t <= 1 ? t : t - 1;
                reference = Q(fr(3), st(4));
            } else {
                // The lower end of the string range is moved down one string, not below 0, and the
                // little finger takes the middle: a range of 2 to 4 becomes 1 to 4, and int(2.5)
                // gives string 2.
                out._minChord = std::max(out._minChord - 1, 0);
                st(4) = int(float(out._maxChord + out._minChord) * 0.5f);
                reference = Q(fr(3), st(4));
            }
            // How many times D the little finger stands off from its reference. On the guitar,
            // where B is 2, the three cases give 2.4, 2.2 and 2.6.
            float W;
            if (barre() && out.fretSpan == 2)
                W = 1.2f * B;
            else if (fr(1) == fr(3) && !barre() && st(3) < st(1))
                W = 1.1f * B;
            else
                W = B * p.miniFingerMul;
            place(4) = reference + W * D + R;
        }
    }
}

// The steps before leave a finger that presses nothing unplaced where their layouts do not cover the chord: between
// fingers more than four frets apart, or between two fingers on one fret. Such a finger hovers over the fret and
// string it was given, rather than reach for wherever the last chord left it.
void Solver::hoverUnplaced() {
    for (int k = 1; k <= 4; ++k)
        if (!_placed[size_t(k)])
            pos(k) = Q(fr(k), st(k)) + R;
}

void Solver::placeThumb() {
    const int b = thumbString();
    // The index finger's fret, or the middle finger's where the grid has no point for it.
    const bool indexHasPoint = fr(1) >= 0 && fr(1) <= lastFretRow && grid->point(fr(1), b).has_value();
    const Vec3 reference = Q(indexHasPoint ? fr(1) : fr(2), b);
    // The ukulele takes this branch under either policy, so the fixed string 5 in the last branch
    // is reached on the guitar alone. A pressing thumb sits on its grid point with no offset.
    if (policy.thumbAtReference || !guitar)
        pos(0) = reference + p.thumbAndGuitaDisDamping;
    else if (!isPressed(0))
        pos(0) = reference + 0.008f * grid->forward + 0.015f * grid->up + p.thumbAndGuitaDisDamping;
    else
        pos(0) = Q(fr(0), 5);
}

// Builds each finger's rotation from the grid's x and y angles and a bend about z. The bend starts
// from the table by finger and string, is relaxed for a finger that does not press, and is then
// adjusted for barre chords. Rotations are rebuilt in each solve, so scaling does not pile up
// between chords.
void Solver::bendMidJoints() {
    const int strings = p.guitaChordTotalNum;
    for (int k = 1; k < p.fingerTotalNum; ++k) {
        const Vec3 E = grid->midJointAngles[size_t(k)];
        int i = c(k);
        // An unpressed finger can still carry the range's start value -2 as its string, for
        // instance when string 0 alone is pressed and does not count towards the range. Column 0
        // serves for it.
        if (i < 0 || i == strings)
            i = 0;
        i = std::min(i, strings - 1);
        const float base = p.allFingerMidJointAngles[size_t(k)][size_t(i)];
        float a = base;
        if (!isPressed(k)) {
            switch (k) {
            // Finger 1 on string 0 of the guitar has base 110, which becomes 77 when it does not
            // press.
            case 1: a = st(1) <= 1 ? 0.7f * base : 0.9f * base; break;
            case 2: a = barre() && st(2) > 3 ? 0.7f * base : 0.9f * base; break;
            case 3: a = 0.9f * base; break;
            default:
                if (barre()) {
                    a = !isPressed(2) && !isPressed(3) ? 0.7f * base : !isPressed(3) ? 0.9f * base : base;
                } else if (i > 3 || !isPressed(3)) {
                    const float q = guitar ? -0.17f : -0.27f, r = guitar ? 1.2f : 1.1f;
                    // With finger 3 pressing, strings 4 and 5 use the linear term. On the guitar a
                    // top string of 5 gives 6 * -0.17 * 0.1 + 1.2 = 1.098, so a base of 55 becomes
                    // about 60.4.
                    a = !isPressed(3) ? base * 0.8f : base * (float(out._maxChord + 1) * q * 0.1f + r);
                }
            }
        } else if (k != 4 && st(4) == 5 && st(k) <= 1) {
            a = 110;
        }
        // Replaces the bend chosen above: a barre's index finger has its own table, read by the
        // last string it covers. A string range centred on 2.5 adds nothing to the entry.
        if (barre() && k == 1)
            a = p.PressureFingerAngles[size_t(std::clamp(c(1), 0, strings - 1))] +
                p.fingerOneRotDamping * ((0.5f * float(out._maxChord + out._minChord) - 2.5f) * 0.33f);
        const bool listed = std::find(out._pressureFingerList.begin(), out._pressureFingerList.end(), k) !=
                            out._pressureFingerList.end();
        // The list keeps its fingers after reduceBarre, so a finger shrunk to one string is bent
        // 20 degrees more instead of being scaled with the others. The index finger is excluded
        // here and goes on to the scaling.
        if (k != 1 && listed)
            a += 20;
        else if (out.reduced)
            a *= guitar ? (k != 1 ? 0.8f : 1.f) : (k == 1 ? 0.7f : 0.6f);
        f[size_t(k)].fingerRot = base::fromEulerAngles({E.x, E.y, a});
    }
}

// Barre, span and terms are joined by "and". The span compared is the one run stored, which later
// changes to the two ends of the range do not touch.
bool Solver::ruleFits(const RangeRule& rule) {
    if ((rule.barre == Barre::Yes && !barre()) || (rule.barre == Barre::No && barre()))
        return false;
    if (rule.span != anySpan && (rule.spanAtMost ? out.fretSpan > rule.span : out.fretSpan != rule.span))
        return false;
    for (const Term& term : rule.terms) {
        bool holds = true;
        switch (term.kind) {
        case Term::None: break;
        case Term::FretDiff: holds = fr(term.a) - fr(term.b) == term.n; break;
        case Term::FretDiffAbove: holds = fr(term.a) - fr(term.b) > term.n; break;
        case Term::StringAtLeast: holds = st(term.a) >= st(term.b); break;
        case Term::StringBelow: holds = st(term.a) < st(term.b); break;
        case Term::Pressed: holds = isPressed(term.a); break;
        case Term::Unpressed: holds = !isPressed(term.a); break;
        case Term::Pressure: holds = f[size_t(term.a)].isPressureFinger; break;
        case Term::TwoInOne: holds = out.twoFingerInOneFret; break;
        case Term::NotTwoInOne: holds = !out.twoFingerInOneFret; break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Walks the instrument's table and shifts the top of the range. No condition reads `_maxFret`, so
// one row's shift cannot change whether a later row fits. With an index barre on row 0, finger 2
// on row 1 and fingers 3 and 4 on row 2 of the guitar, the span is 2, G24 fires, and the top goes
// from 2 to 1.
void Solver::correctRange() {
    const std::span<const RangeRule> rules =
        guitar ? std::span<const RangeRule>(guitaRules) : std::span<const RangeRule>(ukuleleRules);
    for (const RangeRule& rule : rules) {
        if (!ruleFits(rule))
            continue;
        diagnose(rule.diagnostic);
        out._maxFret += rule.delta;
        out.rules.emplace_back(rule.name);
        // Both Ending and First rows stop the walk; Each rows let it go on, so their shift can add
        // to that of a later row.
        if (rule.pass != Pass::Each)
            return;
    }
}

// Aims the arm at the middle of the corrected fret range, on the highest string, and chooses its
// angles. Without a barre the angles follow the strings of the four fingers; with one they keep
// the start rotation.
void Solver::aimArm() {
    const int b = thumbString();
    // The entry past the strings, 6 on the guitar and 4 on the ukulele, is the one reduceBarre
    // selects. The clamp keeps both barre tables within bounds.
    const int pressureIndex = std::clamp(out._pressureMaxChordNum, 0, p.guitaChordTotalNum);
    Vec3 target = 0.5f * (Q(out._maxFret, b) + Q(out._minFret, b)) + p.artificeAndGuitaDisDamping +
                  p.PressureFingerDisDamping[size_t(pressureIndex)];
    if (out.twoFingerInOneFret && !barre()) {
        if (out.twoFingerInOneFretType == 1)
            target -= 0.6f * D;
        else if (out.twoFingerInOneFretType == 2)
            target += 0.5f * D;
    }

    Vec3 angles = p.artificeStartRot;
    // The sums below need single string numbers. A barre finger holds a digit list such as 612 in
    // `st`, which would throw the angles far off.
    if (!barre()) {
        const float n = float(p.guitaChordTotalNum);
        const float s1 = float(st(1)), s2 = float(st(2)), s3 = float(st(3)), s4 = float(st(4));
        const Vec2 x = p.artificeXAngleRange, y = p.artificeYAngleRange, z = p.artificeZAngleRange;
        // The weights are not clamped to 0..1, so the result may leave the range. On the guitar,
        // all four fingers on string 3 give a weight of -0.295 and an angle of about 17, beyond
        // the range's first end of 12.
        angles.y = y[0] + (y[1] - y[0]) * (0.3f * (0.7f * s4 + s3) - 0.6f * s2 - 0.5f * s1) / n;
        // Little finger on string 3 of six: 10 + 0.5 * 10 = 15 degrees on the guitar.
        angles.x = x[0] + (s4 / n) * (x[1] - x[0]);
        angles.z = z[0] + (z[1] - z[0]) * (0.2f * s1 + 0.1f * s2 + 0.2f * (0.5f * s4 + s3)) / n;
    }

    if (barre()) {
        if (out.fretSpan > 3) {
            // The pull along x fades towards row 16: a top row of 8 gives 8 * -0.04 / 16 = -0.02,
            // and row 16 gives 0.
            target.x += float(16 - out._maxFret) * -0.04f * 0.0625f;
            const float d = float(out._maxFret / 16) * -0.03f + 0.01f;
            target.y += d;
            target.z += d;
            angles.z -= 10;
        }
    } else {
        if (isPressed(0) && policy.pressedThumbNudge)
            target += 0.01f * grid->forward;
        if (out.twoFingerInOneFret && out.twoFingerInOneFretType == 1) {
            diagnose("11111111113313");
            if (fr(1) == fr(2) && fr(2) == fr(3) && fr(3) == fr(4)) {
                diagnose("10002220");
                angles.y += 20;
            } else {
                // The default tilt, replaced when the chord is narrow and fingers 1 and 3, or 2
                // and 4, share a fret with the lower-numbered one on the same or a higher string.
                float v = guitar ? -7.f : -5.f;
                if (out.fretSpan <= 1) {
                    if (fr(1) == fr(3) && st(1) >= st(3)) {
                        diagnose("0");
                        v = guitar ? -10.f : -15.f;
                    } else if (fr(2) == fr(4) && st(2) >= st(4)) {
                        diagnose("1");
                        v = -10.f;
                    }
                }
                angles.x += v;
            }
        } else if (out.twoFingerInOneFret && out.twoFingerInOneFretType == 2) {
            diagnose("33333333333");
        }
    }
    out.armAngles = angles;
    out.artificeTargetPosition = target;
    out.artificeTargetRotation = base::fromEulerAngles(angles);
    out.artificePressureRotation = base::fromEulerAngles(p.PressureFingerAngleList[size_t(pressureIndex)]);
}

// Raises pressing fingers that the list names. The index in the list is the finger; its value is
// tested for being a valid finger number and not used further. Positions are taken from the grid
// again, so the shifts for shared frets are dropped.
void Solver::lift(std::span<const int> raiseNums) {
    const int records = p.fingerTotalNum;
    for (int k = 0; k < int(raiseNums.size()) && k < records; ++k) {
        const int value = raiseNums[size_t(k)];
        if (value < 0 || value >= records || !isPressed(k))
            continue;
        FingerPose& key = f[size_t(k)];
        if (k == 0) {
            key.fingerPos = Q(fr(0), thumbString()) + 0.008f * grid->forward + 0.015f * grid->up;
            continue;
        }
        // Two or more digits mean a finger that still bars. Its first and last digits give the
        // string in the middle: 1345 gives (1 + 5) / 2 = 3. It is raised by twice R and loses half
        // its bend.
        if (st(k) >= 11) {
            int first = st(k);
            while (first >= 10)
                first /= 10;
            key.fingerPos = Q(fr(k), (first + st(k) % 10) / 2) + 2.f * R;
            key.fingerRot = base::fromEulerAngles(eulerScaled(key.fingerRot, 0.5f));
            continue;
        }
        const Vec3 left{-1, 0, 0};
        switch (k) {
        case 1: key.fingerPos = Q(fr(1), st(1)) + R + 0.025f * left; break;
        case 2: key.fingerPos = Q(fr(2), st(2)) + R + (guitar ? 0.008f : -0.01f) * left; break;
        case 3: key.fingerPos = Q(fr(3), st(3)) + R; break;
        // When fingers 3 and 4 share a fret, the little finger is raised over the next row, clear
        // of its neighbour.
        default: key.fingerPos = Q(fr(4) + (fr(4) == fr(3) ? 1 : 0), st(4)) + R;
        }
        key.fingerRot = base::fromEulerAngles(eulerScaled(key.fingerRot, 0.8f));
    }
}

// Splits the number into its last digit, which picks the motion, and the rest, which is the
// amount: 35 gives Pizzicato with amount 3. The remainder of a negative number is negative, so abs
// keeps the index within the table, while the amount keeps its sign.
void Solver::startMotion(int specialSituation) {
    static constexpr HandMotion byDigit[10] = {
        HandMotion::Plain,     HandMotion::Paddle, HandMotion::None, HandMotion::None, HandMotion::None,
        HandMotion::Pizzicato, HandMotion::None,   HandMotion::None, HandMotion::None, HandMotion::None};
    out.motion = byDigit[std::abs(specialSituation % 10)];
    out.amount = specialSituation / 10;
}

void Solver::run(const ChordTable& parameters, std::span<const int> raiseNums, int specialSituation) {
    using Outcome = HandSolve::Outcome;
    readTable(parameters);
    reduceBarre();
    // Comes before the grid check, because opening up works on the stored pose alone.
    if (openChord())
        return;
    if (!grid || !grid->point) {
        out.outcome = Outcome::NoGrid;
        return;
    }
    // Work on a copy, so that a chord that cannot be solved leaves the last pose as it was.
    const std::array<FingerPose, 5> before = f;
    // Positions and rotations go back, but the frets, strings and isNull flags in memory keep the
    // values of the failed chord.
    auto fail = [&](Outcome outcome) {
        for (size_t k = 0; k < f.size(); ++k) {
            f[k].fingerPos = before[k].fingerPos;
            f[k].fingerRot = before[k].fingerRot;
        }
        out.outcome = outcome;
        out.result = false;
        out.motion = HandMotion::None;
    };
    placePressed();
    placeThreeOnAFret();
    if (!fretsForUnpressed())
        return fail(Outcome::NoNeighbour);
    // The span is fixed here, before the top is raised for narrow chords and before placeOuter may
    // raise the bottom. Later steps choose their layouts by this value, so it need not equal the
    // difference of the two ends any more.
    out.fretSpan = out._maxFret - out._minFret;
    if (out.fretSpan <= 1)
        out._maxFret += 1;
    placeBetween();
    placeOuter();
    hoverUnplaced();
    placeThumb();
    if (policy.midJointBends)
        bendMidJoints();
    // Has to stand between placing and aiming: its conditions read the strings that placing
    // assigned, and aimArm reads the top it corrects.
    correctRange();
    aimArm();
    if (policy.liftList && !raiseNums.empty())
        lift(raiseNums);
    // Tested once at the end, since Q lets the steps run on with a substitute point. The arm
    // fields are already filled by then, so the outcome or result decides whether they mean
    // anything.
    if (_hole)
        return fail(Outcome::GridHole);
    startMotion(specialSituation);
    // Set after a success alone; from then on an open chord has a pose it can raise.
    memory.provStateList = true;
    out.outcome = Outcome::Solved;
    out.result = true;
}

} // namespace

// Runs one solve and returns its result by value. `memory` is what carries over, so a hand needs
// its own and has to pass the same one each time. A null grid is accepted and gives NoGrid for a
// chord that has a pressing finger.
HandSolve solveHand(const HandParams& params, GuitaType type, const RigPolicy& policy, const HandGrid* grid,
                    const ChordTable& parameters, std::span<const int> raiseNums, int specialSituation,
                    HandMemory& memory) {
    HandSolve out;
    Solver(params, type, policy, grid, memory, out).run(parameters, raiseNums, specialSituation);
    return out;
}

} // namespace app
