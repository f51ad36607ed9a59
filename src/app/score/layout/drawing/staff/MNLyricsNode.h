// Writes one syllable under its beat, in any notation.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"

namespace app::com::brisolt::MusicalNotation {

/// The text hangs from the node's origin.
class MNLyricsNode : public CCNode {
public:
    MNLyricsNode(const DrawContext& context, const LyricsRender& lyricsRender);

    /// `shift` moves the text from its place under the note.
    engine::Node& drawLyricsNode(base::Vec2 shift = base::Vec2(0));

private:
    const LyricsRender& _lyrics;
};

} // namespace app::com::brisolt::MusicalNotation
