#include "app/hands/StringColor.h"

#include "engine/world/MeshRenderer.h"

using namespace engine;

namespace app {

namespace {

// Keeps a string's colour until its mesh renderer carries it.
class LineColor : public Component {
public:
    static void describe(Schema<LineColor> schema) { schema.field("color", &LineColor::color); }
    Color color = plainString;
};

REGISTER_COMPONENT(LineColor);

} // namespace

// A string drawn by a mesh shows the colour on its material; a bare one keeps it on a component of its own.
void setLineColor(Node& string, Color color) {
    if (MeshRenderer* renderer = string.findComponent<MeshRenderer>())
        renderer->material().setColor(lineColorName, color);
    else
        string.ensureComponent<LineColor>().color = color;
}

Color lineColorOf(const Node& string) {
    if (const MeshRenderer* renderer = string.findComponent<MeshRenderer>())
        return renderer->material().color(lineColorName);
    const LineColor* found = string.findComponent<LineColor>();
    return found ? found->color : plainString;
}

} // namespace app
