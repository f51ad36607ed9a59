// The page that plays one posted recording, as the pages that list such recordings open it: by its name,
// "MediaPreviewPanel", and through this face of its script.
#pragma once

#include "app/records/PreviewedWork.h"

namespace engine {
class Node;
}

namespace app {

class WorkPreview {
public:
    /// Opens the page over the whole screen, the tabs too, without the like control. It closes when `opener` goes.
    static void open(engine::Node& opener, const PreviewedWork& work);

protected:
    ~WorkPreview() = default;

private:
    virtual void openOver(engine::Node& opener, const PreviewedWork& work) = 0;
};

} // namespace app
