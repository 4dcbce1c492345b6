// An RGB picture held as top-down rows of 3 bytes per pixel.
#ifndef RESOURCES_ABOUT_PICTURE_IMAGE_H
#define RESOURCES_ABOUT_PICTURE_IMAGE_H

#include <cstdint>
#include <vector>

struct Rgb {
  float r, g, b;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

#endif  // RESOURCES_ABOUT_PICTURE_IMAGE_H
