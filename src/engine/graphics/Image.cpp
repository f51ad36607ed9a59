/*
 * Draws a node's rectangle as shadow, body and border, in that order, each over the one before. A
 * partial fill first narrows what the painter keeps, so it has to come ahead of all three. The
 * body goes one of two ways: a whole picture with round corners is handed to the painter as such,
 * and everything else becomes quads from `populateMesh`, which a subclass may override.
 * `isInPieces` settles for layout, mesh and raster size alike whether the sprite is cut up.
 */
#include "engine/graphics/Image.h"

namespace engine {

namespace {

/// Shared by all images, to spare each frame its allocations.
std::vector<QuadVertex>& scratchVertices() {
    // The capacity survives the clear. The next call empties the same vector, so the quads must be
    // painted before it is asked for again.
    static std::vector<QuadVertex> vertices;
    vertices.clear();
    return vertices;
}

} // namespace

void parseValue(std::string_view text, Gradient& gradient) {
    const std::vector<std::string> items = listItems(text);
    if (items.size() != 2 && items.size() != 3)
        throwBadValue(text, "two colours, with or without an angle");
    // This also puts the angle back to its default, so two colours alone leave no earlier angle
    // behind.
    gradient = {parsed<Color>(items[0]), parsed<Color>(items[1])};
    if (items.size() == 3)
        parseValue(items[2], gradient.degrees);
}

void Image::describe(Schema<Image> schema) {
    Graphic::describe(schema);
    const auto shadowPart = [&](std::string name, auto part) {
        schema.property(
            std::move(name), [part](Image& image) { return image._shadow.*part; },
            [part](Image& image, auto value) { image._shadow.*part = value; });
    };
    shadowPart("shadow-color", &Shadow::color);
    shadowPart("shadow-blur", &Shadow::blur);
    shadowPart("shadow-offset", &Shadow::offset);
    // The fill amount goes through its setter, which keeps template values between 0 and 1 too.
    // `Usual` has no name here; it is what remains when no origin is given.
    schema.field("sprite", &Image::_sprite)
        .choice("type", &Image::_type,
                {{"simple", ImageType::Simple},
                 {"sliced", ImageType::Sliced},
                 {"tiled", ImageType::Tiled},
                 {"filled", ImageType::Filled}})
        .field("fit", &Image::_fit)
        .property("fill-amount", &Image::fillAmount, &Image::setFillAmount)
        .choice("fill-method", &Image::_fillMethod,
                {{"horizontal", FillMethod::Horizontal},
                 {"vertical", FillMethod::Vertical},
                 {"radial", FillMethod::Radial360}})
        .choice("fill-origin", &Image::_fillOrigin,
                {{"bottom", FillOrigin::Bottom},
                 {"right", FillOrigin::Right},
                 {"top", FillOrigin::Top},
                 {"left", FillOrigin::Left}})
        .field("fill-clockwise", &Image::_fillClockwise)
        .field("radius", &Image::_radii)
        .field("border-width", &Image::_borderWidth)
        .field("border-color", &Image::_borderColor)
        .field("gradient", &Image::_gradient)
        .field("raster-size", &Image::_rasterSize);
}
REGISTER_COMPONENT(Image);

void Image::setNativeSize() {
    if (!_sprite)
        return;
    // With both anchors in one place, the size delta is the whole size rather than an addition to
    // a stretched span.
    node().setAnchors(node().anchorMin(), node().anchorMin());
    node().setSizeDelta(_sprite.size());
}

float Image::preferredWidth() const {
    // The middle can stretch or repeat, so only the borders need room: 12 and 8 ask for 20,
    // however wide the sprite is.
    return isInPieces() ? _sprite.border().left + _sprite.border().right : _sprite.width();
}

float Image::preferredHeight(float) const {
    return isInPieces() ? _sprite.border().top + _sprite.border().bottom : _sprite.height();
}

bool Image::isInPieces() const {
    // A sliced sprite without borders counts as whole, so the fit and the round corners still
    // apply to it.
    return _sprite && (_type == ImageType::Tiled || (_type == ImageType::Sliced && _sprite.border() != SpriteBorder{}));
}

void Image::populateMesh(std::vector<QuadVertex>& vertices) const {
    const Rect rect = node().rect();
    if (!isInPieces()) {
        const FittedPicture fitted = fitPicture(_sprite.size(), rect, _fit);
        addQuad(vertices, fitted.rect, fitted.part);
    } else if (_type == ImageType::Sliced) {
        addSlices(vertices, rect, _sprite.size(), _sprite.border());
    } else {
        addTiles(vertices, rect, _sprite.size());
    }
}

Rect Image::reach() const {
    const Rect rect = node().rect();
    // The offset widens both sides, whatever its sign: a blur of 8 with an offset of (0, -4) gives
    // margins of 8 across and 12 up and down.
    const Vec2 margin = glm::abs(_shadow.offset) + _shadow.blur;
    return {rect.min - margin, rect.max + margin};
}

void Image::draw(Painter& painter) const {
    const Rect rect = node().rect();
    if (_type == ImageType::Filled && _fillAmount < 1) {
        if (_fillAmount <= 0)
            return;
        keepFilledPart(painter, rect);
    }
    if (_shadow.shown()) {
        const RoundedRect cast{{rect.min + _shadow.offset, rect.max + _shadow.offset}, _radii};
        painter.shadow(cast, _shadow.blur, _shadow.color.withAlpha(_shadow.color.a * shownColor().a));
    }
    // A transparent body is skipped, but the border below is still drawn, since it takes only the
    // tint.
    if (shownColor().a > 0)
        drawBody(painter, rect);
    painter.stroke({rect, _radii}, _borderWidth, _borderColor * tint());
}

void Image::keepFilledPart(Painter& painter, const Rect& rect) const {
    if (_fillMethod == FillMethod::Radial360) {
        // Indexed by `FillOrigin`, so the order must follow that enum. The last entry is `Usual`,
        // which starts where `Top` does.
        constexpr std::array<float, 5> degreesOfOrigin{-90, 0, 90, 180, 90};
        const float start = degreesOfOrigin[static_cast<size_t>(_fillOrigin)];
        painter.keepSector({rect.center(), start, _fillAmount * (_fillClockwise ? -360 : 360)});
        return;
    }
    const bool horizontal = _fillMethod == FillMethod::Horizontal;
    const bool backwards = _fillOrigin == (horizontal ? FillOrigin::Right : FillOrigin::Top);
    const Vec2 growth = Vec2(horizontal, !horizontal) * (backwards ? -1.0f : 1.0f);
    // The cut lies across the growth, and the side it grew from is kept. A quarter filled from the
    // left of a width of 100 puts the cut at 50 + 100 * (0.25 - 0.5) = 25 and keeps what is left
    // of it.
    painter.keepSide(rect.center() + growth * rect.size() * (_fillAmount - 0.5f), -growth);
}

Paint Image::paint(const Rect& rect) const {
    if (!_gradient)
        return shownColor();
    return Paint::gradient(_gradient->start * shownColor(), _gradient->end * shownColor(), rect, _gradient->degrees);
}

void Image::drawBody(Painter& painter, const Rect& rect) const {
    const FittedPicture fitted = fitPicture(_sprite.size(), rect, _fit);
    // The raster is sized for the whole picture, including what a cover fit crops away, so the
    // visible part stays sharp.
    const Vec2 rastered = _rasterSize == Vec2(0) ? fitted.wholeSize()
                                                 : fitPicture(_sprite.size(), {{0, 0}, _rasterSize}, _fit).wholeSize();
    const TextureRegion& region = _sprite.region((isInPieces() ? _sprite.size() : rastered) * painter.density());
    if (_radii != CornerRadii(0) && !isInPieces()) {
        painter.picture({fitted.rect, _radii}, region, fitted.part, paint(rect));
        return;
    }
    std::vector<QuadVertex>& vertices = scratchVertices();
    populateMesh(vertices);
    painter.quads(vertices, region, paint(rect));
}

} // namespace engine
