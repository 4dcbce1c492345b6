// A document as an SVG 1.1 picture of its page, drawn as the host shows it (see docs/host.md,
// "Pictures of a document").
#pragma once

#include <filesystem>
#include <string>

namespace refhost {

class Host;
struct Art;
struct Document;

// What a picture of the page shows beyond the art, for a person's session in a browser.
struct SvgPageOptions {
  // Each object's element carries its handle's value (see SvgWriter::markObjects).
  bool markObjects = false;
  // Art drawn last, on top of the page, as itself: the edit art of a plug-in object a person
  // works inside, which the page otherwise shows through the object's result art. Its group
  // carries data-isolated="1".
  const Art* onTop = nullptr;
};

// The page (0, 0)-(width, height) in points, one SVG unit a point. std::runtime_error for a
// page without area.
std::string exportSvg(Host& host, const Document& document, const SvgPageOptions& options = {});
// Replaces the file at path with the picture atomically; std::runtime_error, naming the file,
// when it cannot be written (and then no file of it is left).
void exportSvgFile(Host& host, const Document& document, const std::filesystem::path& path);

}  // namespace refhost
