#include "engine/window/Presentation.h"

#include <gtest/gtest.h>

namespace engine {

// A copy made before the driver has sized its buffers for the window leaves parts of the window black.
TEST(Presentation, CopiesPartsOnlyOnceAFrameDrawnAtTheWindowsSizeHasBeenSwapped) {
    Presentation presentation;
    const PixelSize portrait{546, 972};
    EXPECT_TRUE(presentation.swaps(portrait));
    EXPECT_TRUE(presentation.swaps(portrait));
    EXPECT_FALSE(presentation.swaps(portrait));

    const PixelSize smaller{420, 747};
    presentation.swapNext();
    EXPECT_TRUE(presentation.swaps(smaller));
    EXPECT_TRUE(presentation.swaps(smaller));
    EXPECT_FALSE(presentation.swaps(smaller));
    EXPECT_FALSE(presentation.swaps(smaller));

    // A size that the events have not told of yet, as when the window turns.
    EXPECT_TRUE(presentation.swaps(portrait));
    EXPECT_TRUE(presentation.swaps(portrait));
    EXPECT_FALSE(presentation.swaps(portrait));

    // A copy that the server refused is made good by one swap: the driver knows the size.
    presentation.swapNext();
    EXPECT_TRUE(presentation.swaps(portrait));
    EXPECT_FALSE(presentation.swaps(portrait));
}

} // namespace engine
