// A picture drawn for one instrument, such as chord boxes with six strings or with four: the node's image shows the
// one for the instrument in use, and follows a change of instrument.
#pragma once

#include "engine/graphics/Image.h"

namespace app {

class InstrumentArt : public engine::Component {
public:
    static void describe(engine::Schema<InstrumentArt> schema);

private:
    void onCreate() override;
    void show();

    /// By instrument number; an instrument without a picture of its own gets the first.
    std::vector<engine::Sprite> _sprites;
};

} // namespace app
