/*
 * Recolours the image and the text of the node, whichever it has, at start; the text takes the
 * colour's own alpha too.
 */
#include "app/widgets/controls/ColorConfig.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ColorConfig);

void ColorConfig::onStart() {
    if (auto* image = node().findComponent<Image>())
        image->setColor(scoreTrainerColor.withAlpha(node().name() == "Arrow" ? 1 : image->alpha()));
    if (auto* text = node().findComponent<Text>())
        text->setColor(scoreTrainerColor);
}

} // namespace app
