// A document as an SVG 1.1 picture of its page, drawn as the host shows it (see docs/host.md,
// "Pictures of a document").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host_types.h"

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

// The picture of a page in pieces that a viewer can keep when they are unchanged: the frame
// (the whole picture with nothing in its definitions and its flipped page group), each
// definition, and per container (a layer's group, the on-top group) its opening tag and one
// piece per object in it drawn, back to front. Each piece is one element; joined in order they
// make exportSvg's text.
struct SvgPiece {
  std::string key;  // a definition's id, or the handle value of the object drawn
  std::string text;
};
struct SvgContainer {
  std::string key;   // the layer's handle value, or "top"
  std::string open;  // its opening tag; it ends with "</g>\n"
  std::vector<SvgPiece> pieces;
};
struct SvgPage {
  std::string frameStart;   // through "<defs>\n"
  std::string frameMiddle;  // "</defs>\n" through the flipped group's opening tag
  std::string frameEnd;     // the flipped group's end and the picture's
  std::vector<SvgPiece> definitions;
  std::vector<SvgContainer> containers;

  std::string frame() const { return frameStart + frameMiddle + frameEnd; }
  std::string text() const;
};

// The page (0, 0)-(width, height) in points, one SVG unit a point. std::runtime_error for a
// page without area.
SvgPage exportSvgPage(Host& host, const Document& document, const SvgPageOptions& options = {});
std::string exportSvg(Host& host, const Document& document, const SvgPageOptions& options = {});
// Replaces the file at path with the picture atomically; std::runtime_error, naming the file,
// when it cannot be written (and then no file of it is left).
void exportSvgFile(Host& host, const Document& document, const std::filesystem::path& path);

}  // namespace refhost
