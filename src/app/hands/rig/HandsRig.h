// Builds a hands object in code when its template is made: the instrument with its strings and marker grid, the
// left hand with its joints, handles and wrist poses, the right hand with its handles, the viewpoints and the three
// cameras, and wires the controllers to them. The templates name only the instrument.
#pragma once

#include "app/hands/HandTypes.h"
#include "engine/scene/Component.h"

namespace app {

class HandsRig : public engine::Component {
public:
    static void describe(engine::Schema<HandsRig> schema);

    GuitaType instrument = GuitaType::Guita;

    void onCreate() override;
};

} // namespace app
