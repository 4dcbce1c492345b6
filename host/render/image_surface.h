// Moving pictures between the host's Image and cairo image surfaces.
#pragma once

#include "host/render/cairo_owners.h"
#include "host/render/image.h"

namespace refhost::render {

// A new ARGB32 surface holding a copy of the picture.
Surface surfaceOf(const Image& image);
// The pixels of an image surface of the ARGB32 or RGB24 format (whose pixels become opaque).
Image imageOf(cairo_surface_t* surface);

}  // namespace refhost::render
