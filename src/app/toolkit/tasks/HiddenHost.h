// Components that exist only to give other code a place in the frame.
#pragma once

#include "engine/scene/Scenes.h"

namespace app::ToolkitUtils {

/// The one `T`, on a node of that name that survives scene loads. It is made anew when it has been destroyed.
template <class T>
T& hiddenHost(const char* nodeName) {
    static engine::Ref<T> host;
    if (!host)
        host = engine::Node::create(nodeName, engine::Scenes::lasting().holder(), engine::NodeKind::Plain)
                   .addComponent<T>();
    return *host;
}

/// For the toolkit's timed tasks.
class CHost : public engine::Component {
public:
    static CHost& host() { return hiddenHost<CHost>("Toolkit.Tools.Host"); }
};

} // namespace app::ToolkitUtils
