// The marker points of a hands guitar: a point per fret and string, the ends and pluck points of each string, and the
// pin that stands for no fret. `PointCtr` files them by their own numbers and answers look-ups by fret row and string.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace app {

/// A fret point (x the fret row 0 to 17, y the string 1 to 6) or a string's end point (x -2). Numbers truncate.
class Point : public engine::Component {
public:
    static void describe(engine::Schema<Point> schema) { schema.field("point", &Point::point); }
    base::Vec2 point{0};
};

/// One of a string's two pluck points: x the string index 0 to 5, y the first (0) or second (1) point.
class PizzicatoPoint : public engine::Component {
public:
    static void describe(engine::Schema<PizzicatoPoint> schema) { schema.field("point", &PizzicatoPoint::point); }
    base::Vec2 point{0};
};

class PointCtr : public engine::Component {
public:
    static constexpr int rowCount = 18;
    static constexpr int stringCount = 6;
    static constexpr int endPointFret = -2;

    using LinePoints = std::array<base::Vec3, 2>;

    /// -1 is the pin, and a y of 6 is read as 0.
    engine::Ref<engine::Node> GetPoint(int x, int y) const;
    /// The world positions of string `ChordNum`'s two ends (6 read as 0). Returned by value, so that each caller
    /// keeps its own pair.
    std::optional<LinePoints> GetLinePointPoss(int ChordNum) const;
    /// String x's two pluck points; either may be empty.
    std::array<engine::Ref<engine::Node>, 2> GetPizzicatoPoint(int x) const;

    void PointSoft(const std::vector<engine::Ref<Point>>& points);
    void PizzicatoSoft(const std::vector<engine::Ref<PizzicatoPoint>>& points);

    void onEnable() override;

private:
    template <size_t Rows, size_t Columns>
    using Grid = std::array<std::array<engine::Ref<engine::Node>, Columns>, Rows>;

    engine::Ref<engine::Node> _pinNulltrans;
    Grid<rowCount, stringCount> pointArr;
    Grid<stringCount, 2> pizzicatoArr;
    Grid<stringCount, 2> lineEndpointArr;
};

} // namespace app
