// Writes the value of a speed slider as a factor, such as "0.75x".
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"

namespace app {

using namespace engine;

class SpeedLabel : public Component {
public:
    static void describe(Schema<SpeedLabel> schema) { schema.field("slider", &SpeedLabel::_slider); }

    void update() override { node().require<Text>().setText(fmt::format("{:.2f}x", _slider->value())); }

private:
    Ref<Slider> _slider;
};

REGISTER_COMPONENT(SpeedLabel);

} // namespace app
