/*
 * Packs small pictures into square pages, in shelves filled from left to right, and hands back
 * each one's texture and place in it. Adding pads the picture, finds a shelf with room and pastes
 * it there; new shelves open only on the last page. Trimming counts its calls and, once the pages
 * exceed the budget, drops pages and shelves together and raises the generation.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int whiteSide = 4;
constexpr int shelfStep = 8;

/// Repeats the outermost pixels once, so that filtering at the edge never reads a neighbour.
Picture withGutter(const Picture& picture) {
    Picture padded(picture.size() + 2);
    for (int y = 0; y < padded.height(); ++y) {
        const auto source = picture.row(std::clamp(y - 1, 0, picture.height() - 1));
        const auto target = padded.row(y);
        std::ranges::copy(source, target.begin() + 1);
        target.front() = source.front();
        target.back() = source.back();
    }
    return padded;
}

} // namespace

Atlas& Atlas::shared() {
    static Atlas atlas;
    return atlas;
}

TextureRegion Atlas::add(Picture picture) {
    if (picture.empty())
        picture = Picture({1, 1});
    if (std::max(picture.width(), picture.height()) > largestSharedSide)
        return {Texture(std::move(picture))};

    const Picture padded = withGutter(picture);
    // Comes before the page is looked up, as it may add one and so move the elements of _pages.
    Shelf& shelf = shelfFor(padded.size());
    const Texture& page = _pages[shelf.page];
    page.paste(padded, shelf.next);
    // Shelves count down from the top, texture coordinates up from the bottom: a 10 by 10 picture
    // at {0, 4} gets (1, 2033).
    const Vec2 bottomLeft(shelf.next.x + 1, pageSide - (shelf.next.y + 1 + picture.height()));
    shelf.next.x += padded.width();
    return {page, {bottomLeft / float(pageSide), (bottomLeft + Vec2(picture.size())) / float(pageSide)}};
}

Atlas::Shelf& Atlas::shelfFor(PixelSize size) {
    // Rounded up so that similar heights share a shelf: 12 becomes 16.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.next.x + size.x <= pageSide)
            return shelf;
    }
    if (_pages.empty() || _freeTop + height > pageSide)
        addPage();
    _shelves.push_back({_pages.size() - 1, {0, _freeTop}, height});
    _freeTop += height;
    return _shelves.back();
}

void Atlas::addPage() {
    _pages.emplace_back(Picture({pageSide, pageSide})).paste(Picture({whiteSide, whiteSide}, Color::white()), {0, 0});
    // Shelves start below the white square, so no picture covers it.
    _freeTop = whiteSide;
}

const Texture& Atlas::firstPage() {
    if (_pages.empty())
        addPage();
    return _pages.front();
}

bool Atlas::isPage(const Texture& texture) const {
    return std::ranges::find(_pages, texture) != _pages.end();
}

void Atlas::trim() {
    const bool oneFrameOld = ++_framesSinceFreshStart == 1;
    if (_pages.size() <= _pageBudget)
        return;
    if (oneFrameOld) {
        // One screen needs all of this, so starting afresh would only repeat itself.
        _pageBudget = _pages.size() + 1;
        return;
    }
    _pages.clear();
    // Shelves name pages by index, so they must go too; _freeTop is set again by addPage.
    _shelves.clear();
    _framesSinceFreshStart = 0;
    ++_generation;
}

} // namespace engine
