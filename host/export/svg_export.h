// A document as an SVG 1.1 picture of its page, drawn as the host shows it (see docs/host.md,
// "Pictures of a document").
#pragma once

#include <filesystem>
#include <string>

namespace refhost {

class Host;
struct Document;

// The page (0, 0)-(width, height) in points, one SVG unit a point. std::runtime_error for a
// page without area.
std::string exportSvg(Host& host, const Document& document);
// Replaces the file at path with the picture atomically; std::runtime_error, naming the file,
// when it cannot be written (and then no file of it is left).
void exportSvgFile(Host& host, const Document& document, const std::filesystem::path& path);

}  // namespace refhost
