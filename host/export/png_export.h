// A document as a PNG picture of its page (see docs/host.md, "Pictures of a document").
#pragma once

#include <filesystem>

namespace refhost {

class Host;
struct Document;

// The most and the default dots per inch of a picture; at 72 a point is a pixel.
inline constexpr double kMaxPictureDpi = 2400;
inline constexpr double kDefaultPictureDpi = 72;

// The page drawn as its SVG picture shows it, on white, at dpi dots per inch. Replaces the file
// atomically. std::runtime_error with the reason: a dpi that is not a positive number up to
// kMaxPictureDpi, a picture too large, librsvg refusing, a file that cannot be written.
void exportPng(Host& host, const Document& document, const std::filesystem::path& path,
               double dpi = kDefaultPictureDpi);

}  // namespace refhost
