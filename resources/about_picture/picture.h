// The About box picture: a pattern swatch being edited. The page is tiled with the motif; a dark
// band across the middle shows the same pattern as the live copy, with the centre tile framed by
// a dashed selection and its handles.
#ifndef RESOURCES_ABOUT_PICTURE_PICTURE_H
#define RESOURCES_ABOUT_PICTURE_PICTURE_H

#include "resources/about_picture/image.h"

inline constexpr int kAboutWidth = 293;
inline constexpr int kAboutHeight = 313;

Image drawAboutPicture();

#endif  // RESOURCES_ABOUT_PICTURE_PICTURE_H
