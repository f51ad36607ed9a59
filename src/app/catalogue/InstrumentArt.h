// A picture drawn for one instrument, such as chord boxes with six strings or with four: the node's image shows the
// one for the instrument in use, and follows a change of instrument.
#pragma once

#include "engine/graphics/Image.h"

namespace app {

using namespace engine;

class InstrumentArt : public Component {
public:
    static void describe(Schema<InstrumentArt> schema);

private:
    void onCreate() override;
    void show();

    /// By instrument number; an instrument without a picture of its own gets the first.
    std::vector<Sprite> _sprites;
};

} // namespace app
