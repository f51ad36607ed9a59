#include "app/game/BoardNodes.h"

#include "app/game/ChordDiagram.h"
#include "app/game/NoteLook.h"
#include "base/Numbers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/world/MeshRenderer.h"

#include <fmt/format.h>

namespace app {

using namespace engine;

namespace {

/// Chord diagrams stand behind the board, facing the camera.
constexpr float chordY = 1, chordZ = 12;
constexpr float arrowScale = 4;
/// The technique labels: a hammer-on to a higher fret, a pull-off, a slide.
constexpr std::array<const char*, 3> techniqueNames = {"H", "P", "S"};
/// Finger circles by finger number, the last one standing for a chord without finger data.
constexpr int fingerSprites = 6;

} // namespace

std::vector<Ref<Node>> BoardNodes::fillBeat(int i) {
    const BeatRender& beat = _data->beatRenderArr[i];
    if (beat.noteRenderArr.empty() || startsTied(beat))
        return {};
    std::vector<Ref<Node>> shown;
    if (isStrum(beat) && !_layout->nodeRenderposzList[i].empty())
        fillStrum(i, shown);
    else
        fillNotes(i, shown);
    return shown;
}

Ref<Node> BoardNodes::placeBlock(glm::vec3 base, glm::vec3 size, base::Color colour, std::string digits) {
    Ref<Node> object = _pool.take("nodeRenderPrefab");
    if (!object)
        return {};
    object->setParent(_roots.beats);
    _feedback.fresh(*object);
    if (Ref<Node> arrow = object->find("numParent/Arrow"))
        arrow->setActive(false);
    // Neighbouring lanes stay apart by a hair on each side.
    size.z -= 0.06f;
    object->setLocalPosition(base + glm::vec3(0, 0, 0.03f));
    if (const NodeObjectPool::Parts* parts = _pool.parts(*object); parts && parts->mesh) {
        parts->mesh->node().setLocalPosition(size * 0.5f);
        parts->mesh->node().setLocalScale(size);
        parts->mesh->material().setColor(colour);
    }
    if (Ref<Node> number = object->find("num")) {
        number->setLocalPosition({std::min(0.35f, size.x * 0.5f), TrackLayout::nodeHeight + 0.12f, 0.1f});
        number->component<TextMesh>()->setText(std::move(digits));
    }
    return object;
}

void BoardNodes::fillStrum(int i, std::vector<Ref<Node>>& shown) {
    const BeatRender& beat = _data->beatRenderArr[i];
    const TrackLayout& layout = *_layout;
    const float width = _data->beatWidthArr[i] * 0.92f;
    const int strings =
        TrackLayout::maxNodeIndex(beat.noteRenderArr) - TrackLayout::minNodeIndex(beat.noteRenderArr) + 1;
    const float depth = layout.spaceHeight * strings;
    const glm::vec3 base = layout.nodeRenderposzList[i][0];
    const Ref<Node> block =
        placeBlock(base, {width, TrackLayout::nodeHeight, depth}, NoteLook::chordColorArr[0], beat.markName);
    if (!block)
        return;
    shown.push_back(block);
    // The way the pick crosses the strings: a down stroke towards string 1 in the far lane, an up stroke back.
    if (Ref<Node> arrow = block->find("numParent/Arrow")) {
        arrow->setActive(true);
        arrow->setLocalPosition({std::min(width * 0.5f, 0.5f), TrackLayout::nodeHeight + 0.02f, depth * 0.5f});
        // A rolled chord shows a wave across the strings in place of the arrow.
        const bool rolled = NoteLook::isRolled(beat);
        if (SpriteRenderer* sign = arrow->findComponent<SpriteRenderer>())
            sign->setSprite(Sprite::load(rolled ? "icon:waves" : "icon:arrow_downward"));
        const float turn = rolled ? 90.0f : beat.upStroke ? 180.0f : 0.0f;
        arrow->setLocalRotation(fromEulerAngles({90, 0, turn}));
        // The icon is drawn a hundredth of a unit a pixel; it fills most of the block's narrower side.
        const float size = std::clamp(std::min(width, depth) * 0.7f, 0.3f, 1.2f);
        arrow->setLocalScale(glm::vec3(size * arrowScale));
    }
    if (differsFromShape(i))
        SetChordNumber(*block, i, base.z);
}

void BoardNodes::fillNotes(int i, std::vector<Ref<Node>>& shown) {
    BeatRender& beat = _data->beatRenderArr[i];
    const TrackLayout& layout = *_layout;
    const BeatRender* next = _data->beatRenderArr.find(i + 1);
    for (int k = 0; k < static_cast<int>(beat.noteRenderArr.size()); ++k) {
        const NoteRender& note = beat.noteRenderArr[k];
        const bool tone =
            NoteLook::isChordTone(_data->beatRenderArr, i, note.index, note.fret, layout.chordFretMeasureList);
        const base::Color colour = NoteLook::noteColour(beat, k, tone, _random);
        const glm::vec3 base = layout.nodeRenderpossList[i][k];
        const std::vector<NoteLook::TechniqueLabel> labels = NoteLook::techniqueLabels(beat, k, next);
        // A slide to the same fret holds the note over the next beat.
        const bool reachesOver = std::ranges::any_of(labels, &NoteLook::TechniqueLabel::reachesOver);
        const float width = (_data->beatWidthArr[i] + (reachesOver ? _data->beatWidthArr[i + 1] : 0)) * 0.92f;
        if (const Ref<Node> block = placeBlock(base, {width, TrackLayout::nodeHeight, layout.spaceHeight}, colour,
                                               NoteLook::fretText(note.fret, tone)))
            shown.push_back(block);
        // The label stands where the two notes meet, over the lane.
        for (const NoteLook::TechniqueLabel& label : labels) {
            Ref<Node> tag = _pool.take("HpsPrefab");
            if (!tag)
                continue;
            tag->setParent(_roots.beats);
            _feedback.fresh(*tag);
            tag->setLocalPosition(
                {next->beatOffsetWidth, TrackLayout::nodeHeight + 0.05f, base.z + layout.spaceHeight * 0.5f});
            if (Ref<Node> text = tag->find("Label"))
                text->component<TextMesh>()->setText(techniqueNames[label.technique]);
            shown.push_back(tag);
        }
    }
}

std::vector<Ref<Node>> BoardNodes::fillMeasure(int i) {
    Ref<Node> bar = _pool.take("measureRenderPrefab");
    if (!bar)
        return {};
    const MeasureRender& measure = _data->measureRenderArr[i];
    bar->setParent(_roots.measures);
    bar->setLocalPosition({measure.measureOffsetWidth, 0, 0});
    // Thinner lines cut the measure into its beats; they go back to their pool with the bar.
    std::vector<Ref<Node>> objects{bar};
    for (const float x : ChordDiagram::beatLines(measure, 1)) {
        Ref<Node> line = _pool.take("linePrefab");
        if (!line)
            break;
        line->setParent(bar);
        line->setLocalPosition({x, 0, 0});
        objects.push_back(line);
    }
    return objects;
}

bool BoardNodes::differsFromShape(int i) const {
    const BeatRender& beat = _data->beatRenderArr[i];
    const std::optional<NoteLook::ChordShape> shape = NoteLook::findPreChord(_data->beatRenderArr, i);
    if (!shape)
        return true;
    // A strum that plays the shape in force needs no digits; one that leaves it says which frets it plays.
    return std::ranges::any_of(beat.noteRenderArr, [&](const NoteRender& note) {
        return shape->frets.hasIndex(note.index) && shape->frets[note.index] != note.fret;
    });
}

void BoardNodes::SetChordNumber(Node& block, int i, float baseZ) {
    const BeatRender& beat = _data->beatRenderArr[i];
    const Ref<Node> original = block.find("num");
    if (!original)
        return;
    // The block keeps the digits that it grew for earlier strums, and grows to as many as this one needs.
    while (block.childCount() < BeatFeedback::chordDigitsFrom + std::ssize(beat.noteRenderArr))
        original->clone(&block).setName("chordNum");
    for (int k = 0; k < std::ssize(beat.noteRenderArr); ++k) {
        const NoteRender& note = beat.noteRenderArr[k];
        Node& digit = block.child(BeatFeedback::chordDigitsFrom + k);
        digit.setActive(note.fret >= 0);
        digit.setLocalPosition(
            {0.32f, TrackLayout::nodeHeight + 0.08f, _layout->laneMiddleZ(note.index) - baseZ - 0.2f});
        digit.setLocalScale(original->localScale());
        // The notes that the shape in force plays are marked; the others give their frets.
        if (Ref<TextMesh> text = digit.component<TextMesh>())
            text->setText(
                NoteLook::fretText(note.fret, NoteLook::isChordTone(_data->beatRenderArr, i, note.index, note.fret,
                                                                    _layout->chordFretMeasureList)));
    }
    // The digits take the place of the chord's name, and the strum's arrow moves over to make room for them.
    original->setActive(false);
    const NodeObjectPool::Parts* parts = _pool.parts(block);
    if (Ref<Node> arrow = block.find("numParent/Arrow"); arrow && parts && parts->mesh) {
        const float width = parts->mesh->node().localScale().x;
        arrow->setLocalPosition({std::max(width * 0.62f, 0.55f), arrow->localPosition().y, arrow->localPosition().z});
    }
}

void BoardNodes::SetFinalMeasure() {
    if (_finalMeasure)
        _finalMeasure->destroy();
    if (!_roots.measureTemplate)
        return;
    _finalMeasure = &_roots.measureTemplate->clone(_roots.measures);
    _finalMeasure->setName("finalMeasure");
    _finalMeasure->setActive(true);
    _finalMeasure->setLocalPosition({_layout->sumLength, 0, 0});
    if (Ref<Node> bar = _finalMeasure->find("Bar"))
        bar->setLocalScale({3, 1, 1});
}

std::vector<Ref<Node>> BoardNodes::fillChord(int i) {
    const ChordRender& chord = _data->chordRenderArr[i];
    const std::optional<ChordDiagram> diagram = ChordDiagram::of(chord, _layout->stringNum, fingerSprites);
    // A chord symbol without frets has no diagram to show.
    if (!diagram)
        return {};
    Ref<Node> card = _pool.take("chordRenderPrefab");
    const NodeObjectPool::Parts* parts = card ? _pool.parts(*card) : nullptr;
    if (!parts || card->childCount() < 15)
        return card ? std::vector<Ref<Node>>{card} : std::vector<Ref<Node>>{};
    card->setParent(_roots.chords);
    card->setLocalPosition({chord.chordOffsetWidth, chordY, chordZ});
    card->setWorldRotation(_roots.camera->node().worldRotation());
    // The diagram is one picture, made once for each shape: one draw for the card, drawn in the right order.
    if (parts->chord[0]) {
        std::string svg = diagram->svg(_layout->stringNum);
        auto found = _chordPictures.find(svg);
        if (found == _chordPictures.end())
            found = _chordPictures.emplace(svg, Sprite::fromSvg(svg)).first;
        parts->chord[0]->setSprite(found->second);
    }
    if (parts->leftText)
        parts->leftText->setText(diagram->baseFret);
    if (parts->markName)
        parts->markName->setText(diagram->name);
    return {card};
}

} // namespace app
