// Draws the catalogue's pictures as SVG, in paths and gradients alone, which is all that the app can rasterise.
#pragma once

#include "server/art/Artwork.h"

namespace server {

/// Square.
std::string drawCover(const Artwork& artwork);
/// 690 by 240, with a margin at the sides that may be cropped.
std::string drawBanner(const Artwork& artwork);
/// A small animal that differs from user to user.
std::string drawAvatar(int user);

} // namespace server
