// The repeating motif of the About picture: a four-petal flower per tile, with diamonds at the
// tile corners and dots at the edge midpoints so that neighbouring tiles join into a lattice.
#ifndef RESOURCES_ABOUT_PICTURE_MOTIF_H
#define RESOURCES_ABOUT_PICTURE_MOTIF_H

#include "resources/about_picture/image.h"

struct MotifColours {
  Rgb ground;
  Rgb petal;
  Rgb petalHeart;
  Rgb centre;
  Rgb lattice;
};

inline constexpr float kTileSize = 40.0f;

// The colour at (u, v), measured from the centre of a tile; both in [-kTileSize/2, kTileSize/2).
Rgb motifColour(float u, float v, const MotifColours& colours);

#endif  // RESOURCES_ABOUT_PICTURE_MOTIF_H
