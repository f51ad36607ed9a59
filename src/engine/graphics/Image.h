// A sprite or a plain colour in a node's rectangle, with round corners, a border, a shadow and a gradient if wanted.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/ImageQuads.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

enum class FillMethod { Horizontal, Vertical, Radial360 };
/// `Usual` is the left for a horizontal fill, the bottom for a vertical one and the top for a radial one.
enum class FillOrigin { Bottom, Right, Top, Left, Usual };

/// Multiplies the colour.
struct Gradient {
    Color start;
    Color end;
    float degrees = -90; ///< 0 runs to the right, -90 downwards.
};

/// In a template: "#FF871B #FF5E1E", or with the degrees "#FF871B #FF5E1E 0".
void parseValue(std::string_view text, Gradient& gradient);

struct Shadow {
    Color color = Color::black().withAlpha(0.1f);
    float blur = 0;
    Vec2 offset{0};

    bool shown() const { return blur > 0 || offset != Vec2(0); }
};

class Image : public Graphic {
public:
    static void describe(Schema<Image> schema);

    const Sprite& sprite() const { return _sprite; }
    void setSprite(Sprite sprite) { _sprite = std::move(sprite); }
    /// Gives the node the sprite's own size.
    void setNativeSize();

    ImageType type() const { return _type; }
    void setType(ImageType type) { _type = type; }
    ImageFit fit() const { return _fit; }
    void setFit(ImageFit fit) { _fit = fit; }

    /// These count for the type `Filled`. The amount is kept between 0 and 1.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    FillMethod fillMethod() const { return _fillMethod; }
    void setFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void setFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void setFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    /// A radius of half the shorter side or more makes a pill or a circle. Sliced and tiled sprites are not rounded.
    CornerRadii radii() const { return _radii; }
    void setRadii(CornerRadii radii) { _radii = radii; }
    void setRadius(float radius) { _radii = CornerRadii(radius); }

    /// The border runs inside the rectangle. It has a colour of its own, which the image's alpha does not fade.
    float borderWidth() const { return _borderWidth; }
    void setBorderWidth(float width) { _borderWidth = width; }
    Color borderColor() const { return _borderColor; }
    void setBorderColor(Color color) { _borderColor = color; }

    const Shadow& shadow() const { return _shadow; }
    void setShadow(const Shadow& shadow) { _shadow = shadow; }
    const std::optional<Gradient>& gradient() const { return _gradient; }
    void setGradient(const std::optional<Gradient>& gradient) { _gradient = gradient; }

    /// Vector art is rasterised as if the image were this large, in units, however large it is shown: art enlarged
    /// for its colours alone needs no raster of its shown size. (0, 0), the default, rasterises at the shown size.
    Vec2 rasterSize() const { return _rasterSize; }
    void setRasterSize(Vec2 size) { _rasterSize = size; }

    /// Appends the quads of the image in the node's space: bottom left, top left, top right, bottom right. It runs
    /// whenever the image is drawn without round corners, so an override that moves vertices shows at once.
    virtual void populateMesh(std::vector<QuadVertex>& vertices) const;

    float preferredWidth() const override;
    float preferredHeight(float width) const override;
    Rect reach() const override;
    void draw(Painter& painter) const override;

private:
    bool isInPieces() const;
    Paint paint(const Rect& rect) const;
    void keepFilledPart(Painter& painter, const Rect& rect) const;
    void drawBody(Painter& painter, const Rect& rect) const;

    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    ImageFit _fit = ImageFit::Stretch;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Usual;
    bool _fillClockwise = true;
    CornerRadii _radii{0};
    float _borderWidth = 0;
    Color _borderColor = Color::black();
    Shadow _shadow;
    std::optional<Gradient> _gradient;
    Vec2 _rasterSize{0};
};

} // namespace engine
