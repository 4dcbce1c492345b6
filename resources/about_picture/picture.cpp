/*
 * Renders the About picture by supersampling: each output pixel averages a 4x4 grid of sceneColour
 * samples. sceneColour sorts a point by its vertical distance from the centre line into page, band
 * edge or band. Within the band, the selection frame and handles win over the motif, and the
 * centre tile gets its own ground. tileLocal centres the tile grid on the picture, so motifColour
 * sees every tile the same way.
 */
#include "resources/about_picture/picture.h"

#include <algorithm>
#include <cmath>

#include "resources/about_picture/motif.h"

namespace {

// Splits a 24-bit value into its three bytes as floats in 0 to 255; channel() later rounds and
// clamps the averages back to bytes.
constexpr Rgb hex(unsigned v) {
  return {static_cast<float>((v >> 16) & 0xff), static_cast<float>((v >> 8) & 0xff),
          static_cast<float>(v & 0xff)};
}

constexpr MotifColours kPage{hex(0xF6EFE2), hex(0x2F8C8A), hex(0x7CC3B9), hex(0xE07A5F),
                             hex(0xB9CFA4)};
constexpr MotifColours kBand{hex(0x25424F), hex(0xF2C14E), hex(0xF8E2A0), hex(0xF4EBD9),
                             hex(0x4E8C8F)};
constexpr Rgb kSelectedGround = hex(0x31596B);
constexpr Rgb kFrame = hex(0xFFFFFF);
constexpr Rgb kHandleEdge = hex(0x1B2F38);
constexpr Rgb kBandEdge = hex(0xE9DCC3);

constexpr float kCentreX = kAboutWidth / 2.0f;
constexpr float kCentreY = kAboutHeight / 2.0f;
constexpr float kBandHalfHeight = 36.0f;
constexpr float kHalfTile = kTileSize / 2;
constexpr int kSamples = 4;  // per axis, for smooth edges

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Position within the tile whose centre lies on the picture's centre.
float tileLocal(float p, float centre) {
  // fmod keeps the dividend's sign, so points left of or above the grid give a negative t, and
  // adding kTileSize brings it into [0, kTileSize). E.g. 30 left of centre: fmod(-10, 40) = -10,
  // then 30, and the result is 10, which is 10 right of the neighbouring tile's centre.
  float t = std::fmod(p - centre + kHalfTile, kTileSize);
  if (t < 0) t += kTileSize;
  return t - kHalfTile;
}

// The selected tile's dashed frame and its eight square handles, or nothing (returns false).
bool selection(float x, float y, Rgb& out) {
  float dx = x - kCentreX;
  float dy = y - kCentreY;
  // Handles are tested before the dashed edges so they cover the dashes. Each handle spans 3
  // either way around a corner or edge midpoint: the inner 2 are filled with kFrame, and the outer
  // ring uses kHandleEdge.
  for (float hx : {-kHalfTile, 0.0f, kHalfTile}) {
    for (float hy : {-kHalfTile, 0.0f, kHalfTile}) {
      if (hx == 0 && hy == 0) continue;
      float ex = std::fabs(dx - hx);
      float ey = std::fabs(dy - hy);
      if (ex <= 3.0f && ey <= 3.0f) {
        out = ex <= 2.0f && ey <= 2.0f ? kFrame : kHandleEdge;
        return true;
      }
    }
  }
  bool onVertical = std::fabs(std::fabs(dx) - kHalfTile) <= 0.6f && std::fabs(dy) <= kHalfTile;
  bool onHorizontal = std::fabs(std::fabs(dy) - kHalfTile) <= 0.6f && std::fabs(dx) <= kHalfTile;
  float along = onVertical ? dy : dx;
  // Adding 2 * kTileSize keeps the fmod argument positive for any point on an edge, so the dashes
  // repeat every 6 units with 3.5 drawn and 2.5 skipped.
  if ((onVertical || onHorizontal) && std::fmod(along + 2 * kTileSize, 6.0f) < 3.5f) {
    out = kFrame;
    return true;
  }
  return false;
}

Rgb sceneColour(float x, float y) {
  float u = tileLocal(x, kCentreX);
  float v = tileLocal(y, kCentreY);
  // Positive outside the band and negative inside it.
  float fromBand = std::fabs(y - kCentreY) - kBandHalfHeight;

  if (fromBand > 0) {
    Rgb c = motifColour(u, v, kPage);
    // A soft shadow under the band lifts it off the page.
    if (fromBand < 6) c = mix(c, hex(0x8A8273), 0.25f * (1 - fromBand / 6) * (1 - fromBand / 6));
    // The page brightens gently towards the top.
    return mix(c, hex(0xFFFFFF), 0.12f * (1 - y / kAboutHeight));
  }
  // The outermost 1.5 units inside the band form its edge line.
  if (fromBand > -1.5f) return kBandEdge;

  Rgb selected;
  if (selection(x, y, selected)) return selected;
  MotifColours colours = kBand;
  // The selected tile is the one centred on the picture's centre.
  bool inSelectedTile = std::fabs(x - kCentreX) < kHalfTile && std::fabs(y - kCentreY) < kHalfTile;
  if (inSelectedTile) colours.ground = kSelectedGround;
  return motifColour(u, v, colours);
}

uint8_t channel(float v) {
  // Rounds to the nearest integer, then clamps into 0 to 255.
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Image drawAboutPicture() {
  Image image{kAboutWidth, kAboutHeight, {}};
  image.rgb.reserve(static_cast<size_t>(kAboutWidth) * kAboutHeight * 3);
  for (int py = 0; py < kAboutHeight; ++py) {
    for (int px = 0; px < kAboutWidth; ++px) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 4x4 subgrid, i.e. at offsets 0.125, 0.375, 0.625 and
          // 0.875 within the pixel.
          Rgb c = sceneColour(px + (sx + 0.5f) / kSamples, py + (sy + 0.5f) / kSamples);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      constexpr float n = kSamples * kSamples;
      image.rgb.push_back(channel(sum.r / n));
      image.rgb.push_back(channel(sum.g / n));
      image.rgb.push_back(channel(sum.b / n));
    }
  }
  return image;
}
