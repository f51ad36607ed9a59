// The few large textures that hold all glyphs and vector art, so that a whole screen is drawn in a call or two.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Atlas {
public:
    static constexpr int pageSide = 2048;
    static constexpr int largestSharedSide = 512;
    /// Every page is white here, so plain colours join whatever batch is open.
    static constexpr Vec2 whiteUv{2.0f / pageSide, 1 - 2.0f / pageSide};

    static Atlas& shared();

    /// A picture too large to share a page gets a texture of its own.
    TextureRegion add(Picture picture);

    const Texture& firstPage();
    bool isPage(const Texture& texture) const;

    /// Starts afresh once too much has piled up; what is still shown comes back as it is drawn. Call between frames.
    void trim();
    /// Rises with each fresh start. Whoever keeps regions drops them then, so that the old pages can go.
    int generation() const { return _generation; }

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        size_t page;
        PixelSize next;
        int height;
    };

    Shelf& shelfFor(PixelSize size);
    void addPage();

    std::vector<Texture> _pages;
    std::vector<Shelf> _shelves;
    int _freeTop = 0; ///< Where the next shelf of the last page starts.
    size_t _pageBudget = 3;
    int _framesSinceFreshStart = 0;
    int _generation = 0;
};

} // namespace engine
