// Whether a frame reaches the window by a swap or by a copy of the parts that changed, for a window whose driver can
// copy parts of its back buffer.
#pragma once

#include "engine/render/Picture.h"

namespace engine {

class Presentation {
public:
    /// The window changed size, or the server refused a copy: the next frame is swapped.
    void swapNext() { _mustSwap = true; }
    /// True when the frame, drawn at `size` pixels, is to be swapped; false when its parts are to be copied.
    bool swaps(PixelSize size);

private:
    /// Until the driver knows the window's size, which it learns from a swap.
    bool _mustSwap = true;
    PixelSize _presentedSize{0};
};

} // namespace engine
