// Writes one syllable under its beat, in any notation.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "engine/text/TextStyle.h"

namespace app::com::brisolt::MusicalNotation {

/// The text hangs from the node's origin.
class MNLyricsNode : public CCNode {
public:
    MNLyricsNode(const DrawContext& context, const LyricsRender& lyricsRender);

    /// `shift` moves the text from its place under the note.
    engine::Node& drawLyricsNode(base::Vec2 shift = base::Vec2(0));

private:
    /// The share of its size at which the syllable's bar sets its syllables.
    float shareOfSize(const engine::FontStyle& style) const;

    const LyricsRender& _lyrics;
};

} // namespace app::com::brisolt::MusicalNotation
