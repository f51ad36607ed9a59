// What a cover or a banner shows.
#pragma once

#include <string>

namespace server {

struct Artwork {
    std::string title;
    std::string subtitle; ///< Banners only.
    /// A drawing of content/catalogue/motifs/, by name.
    std::string motif;
    /// A few characters, set large, for a picture without a motif.
    std::string emblem;
    /// A palette of Pictures.cpp, by name; when empty, the seed picks one.
    std::string palette;
    /// Shapes the landscape, so that no two pictures are alike.
    std::string seed;
};

} // namespace server
