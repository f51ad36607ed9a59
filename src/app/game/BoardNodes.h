// Fills the ball game's pooled node objects for the beats, measures and chords of a track: note and strum blocks with
// their frets, strum signs and technique labels; bars cut into their beats and the end bar; the chord diagrams.
#pragma once

#include "app/game/BeatFeedback.h"
#include "app/game/GameRecords.h"
#include "app/game/NodeObjectPool.h"
#include "app/game/TrackLayout.h"
#include "engine/graphics/Camera.h"
#include "engine/render/Sprite.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace app {

class BoardNodes {
public:
    /// Where the filled objects go, and what they are made from.
    struct Roots {
        Ref<Node> beats, measures, chords;
        engine::Ref<engine::Camera> camera; ///< The diagrams face it.
        Ref<Node> measureTemplate;          ///< The end bar is a copy of it.
    };

    BoardNodes(NodeObjectPool& pool, BeatFeedback& feedback) : _pool(pool), _feedback(feedback) {}

    void setRoots(Roots roots) { _roots = std::move(roots); }
    /// The track being filled; both must outlive the next call. A beat's random finger colours are kept in `data`.
    void setTrack(DataInfo& data, const TrackLayout& layout) {
        _data = &data;
        _layout = &layout;
    }

    /// The objects that show beat, measure or chord `i`, taken from the pools; each goes back to the pool of its name.
    std::vector<Ref<Node>> fillBeat(int i);
    std::vector<Ref<Node>> fillMeasure(int i);
    std::vector<Ref<Node>> fillChord(int i);
    /// The bar at the end of the track, made afresh for every track.
    void SetFinalMeasure();

private:
    /// A strum: one block across the strings it plays, with its sign and, away from the chord shape, its frets.
    void fillStrum(int beat, std::vector<Ref<Node>>& shown);
    /// A block a note, in its lane, with the labels of its techniques.
    void fillNotes(int beat, std::vector<Ref<Node>>& shown);
    /// A note block from the pool at `base` on the track, of `size` less a hair across, showing `digits`.
    Ref<Node> placeBlock(glm::vec3 base, glm::vec3 size, base::Color colour, std::string digits);
    /// Whether strum `beat` plays other frets than the chord shape in force, or there is none.
    bool differsFromShape(int beat) const;
    /// Fret digits on a strum block, one over each string it plays; `baseZ` is the block's near edge.
    void SetChordNumber(Node& block, int beat, float baseZ);

    NodeObjectPool& _pool;
    BeatFeedback& _feedback;
    Roots _roots;
    DataInfo* _data = nullptr;
    const TrackLayout* _layout = nullptr;
    std::mt19937 _random{7};
    /// The pictures of the chord diagrams shown so far, by their drawing.
    std::map<std::string, engine::Sprite> _chordPictures;
    Ref<Node> _finalMeasure;
};

} // namespace app
