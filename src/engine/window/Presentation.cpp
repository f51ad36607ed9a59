#include "engine/window/Presentation.h"

namespace engine {

bool Presentation::swaps(PixelSize size) {
    if (!_mustSwap && size == _presentedSize)
        return false;
    // The driver takes a new size from the swap of the first frame drawn at it, and sizes its buffers by it only for
    // the frame after; a copy in between puts the parts where the old size had them, and leaves the rest of the window
    // as it was. So the frame after is swapped too.
    _mustSwap = size != _presentedSize;
    _presentedSize = size;
    return true;
}

} // namespace engine
