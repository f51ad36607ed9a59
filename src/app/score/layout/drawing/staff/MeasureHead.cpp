/*
 * Places the opening signs from the notes leftwards: metre, then key, then clef, with `left` as
 * the running edge that each sign moves further out. The metre appears only on a change or in the
 * first measure, while the clef and the key also return at every line start. Readers rely on this
 * order, as drawMeasureNode takes the last sign for the clef.
 */
#include "app/score/layout/drawing/staff/MeasureHead.h"

#include "app/score/layout/drawing/Rhythm.h"
#include "platform/score/Codes.h"

namespace app::com::brisolt::MusicalNotation {

namespace {

using platform::score::Clef;

constexpr int stepsPerOctave = 7;
constexpr float changedClefScale = 0.7f;

// In staff spaces. The first note may have an accidental.
constexpr float roomBeforeNotes = 1.4f, groupGap = 0.5f;

/// In the order in which they are written.
std::vector<int> positionsOf(int key, int clef) {
    // These are treble positions, which the shift moves for other clefs. Only the last digit of
    // the key counts: 2 gives 8 and 5, which become 6 and 3 in the bass clef.
    constexpr std::array sharps{8, 5, 9, 6, 3, 7, 4}, flats{4, 7, 3, 6, 2, 5, 1};
    const int shift = Clef(clef) == Clef::Bass ? -2 : Clef(clef) == Clef::Alto ? -1 : Clef(clef) == Clef::Tenor ? 1 : 0;
    std::vector<int> positions;
    for (const int position : (key > 0 ? sharps : flats) | std::views::take(std::abs(key) % 10))
        positions.push_back(position + shift);
    return positions;
}

StaffSign clefSign(int clef) {
    const MNSpriteSet& sprites = MNSpriteSet::Instance();
    switch (Clef(clef)) {
    case Clef::Bass: return {sprites.lowF4, 6};
    case Clef::Alto: return {sprites.centerC3, 4};
    case Clef::Tenor: return {sprites.centerC3, 6};
    default: return {sprites.highG2, 2};
    }
}

} // namespace

std::vector<StaffSign> keySigns(int key, int keyBefore, int clef) {
    const MNSpriteSet& sprites = MNSpriteSet::Instance();
    const std::vector<int> positions = positionsOf(key, clef);
    std::vector<StaffSign> signs;
    for (const int old : positionsOf(keyBefore, clef)) {
        // Positions seven steps apart are the same note in another octave. Going from two sharps,
        // 8 and 5, to one, 8, leaves a natural at 5 only.
        if (std::ranges::none_of(positions, [&](int position) { return (position - old) % stepsPerOctave == 0; }))
            signs.push_back({sprites.inflexionReset, old});
    }
    for (const int position : positions)
        signs.push_back({key > 0 ? sprites.inflexionAsc : sprites.inflexionDesc, position});
    return signs;
}

MeasureHead::MeasureHead(const DrawContext& context, const MeasureRender& measure) {
    const float space = context.spaceHeight, scale = context.globalScale();
    const MeasureRender* before = context.track.measureRenderArr.find(measure.measureRenderIndex - 1);
    startsLine = !before || measure.measureOffsetWidth <= 0;

    // From right to left.
    left = -roomBeforeNotes * space;
    const auto prepend = [&](const StaffSign& sign, float size) {
        left -= sign.sprite.width() * size;
        signs.push_back({sign.sprite, {left, sign.position * space / 2}, size});
    };

    if (!before || metreOf(*before) != metreOf(measure)) {
        const GlyphRow row{MNSpriteSet::Instance().tempoSpriteMap, scale};
        const auto [upper, lower] = metreOf(measure);
        const float width = std::max(row.widthOf(upper), row.widthOf(lower));
        // Both numbers are centred on one column. With widths of 20 and 10 and `left` at -14, the
        // middle is -24, so the upper starts from -14 and the lower from -19.
        const float middle = left - width / 2;
        for (const auto& [number, position] : {std::pair(upper, 6), std::pair(lower, 2)}) {
            left = middle + row.widthOf(number) / 2;
            for (const char digit : number | std::views::reverse)
                prepend({spriteIn(row.sprites, {&digit, 1}), position}, scale);
        }
        left = middle - width / 2 - groupGap * space;
    }
    // Without a measure before, startsLine is true, so `before` is not read here or in the clef's
    // test.
    if (startsLine || before->key != measure.key) {
        const std::vector<StaffSign> key = keySigns(measure.key, before ? before->key : 0, measure.clef);
        for (const StaffSign& sign : key | std::views::reverse)
            prepend(sign, scale);
        left -= key.empty() ? 0 : groupGap * space;
    }
    if (startsLine || before->clef != measure.clef) {
        prepend(clefSign(measure.clef), startsLine ? scale : scale * changedClefScale);
        left -= groupGap * space;
    }

    // Every line opens at the same place, however few signs it has.
    if (startsLine && context.verticalMode) {
        // With a cursorOffsetWidth of 100, a `left` of -70 moves everything 30 further left. At
        // -120 nothing moves.
        const float spare = std::max(context.cursorOffsetWidth + left, 0.0f);
        left -= spare;
        for (Sign& sign : signs)
            sign.position.x -= spare;
    }
}

} // namespace app::com::brisolt::MusicalNotation
