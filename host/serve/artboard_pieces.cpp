/*
 * Keeps the artboard as pieces of SVG text, each with the version it last changed in. next builds
 * a new snapshot from an SvgPage. It finds each key in the previous snapshot and reuses that
 * piece, with its version and shared text, when the text is unchanged. json writes a snapshot for
 * a page that holds some version, sending text only for pieces newer than that.
 */
#include "host/serve/artboard_pieces.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace refhost::serve {
namespace {

using Json = nlohmann::json;

// Appends [first, ..., last] with each element written by write.
template <typename List, typename Write>
void appendList(std::string& out, const List& list, Write write) {
  // Elements are joined by commas with no spaces, and an empty list gives [].
  out += '[';
  for (size_t i = 0; i < list.size(); ++i) {
    if (i != 0) out += ',';
    write(list[i]);
  }
  out += ']';
}

}  // namespace

std::shared_ptr<const ArtboardPieces> ArtboardPieces::next(const ArtboardPieces* previous,
                                                           SvgPage page, uint64_t version) {
  // The previous pieces by key; definitions, objects and openings (the frame among them) have
  // keys of their own kinds.
  using Table = std::unordered_map<std::string, const Piece*>;
  // A key is matched only against earlier pieces of its own kind. The frame sits among the
  // openings under the key "frame".
  Table definitions, objects, openings;
  if (previous != nullptr) {
    openings.emplace(previous->frame_.key, &previous->frame_);
    for (const Piece& piece : previous->definitions_) definitions.emplace(piece.key, &piece);
    for (const Container& container : previous->containers_) {
      openings.emplace(container.opening.key, &container.opening);
      for (const Piece& piece : container.pieces) objects.emplace(piece.key, &piece);
    }
  }
  // A piece keeps its old version only when both key and text match. For example, key p1 with the
  // same text at version 5 stays at version 5 in the version 9 snapshot, so a page holding version
  // 7 gets null for it.
  const auto take = [version](const Table& earlier, std::string key, std::string text) {
    if (const auto found = earlier.find(key);
        found != earlier.end() && *found->second->text == text) {
      return *found->second;
    }
    // A new or changed piece is stamped with this snapshot's version.
    return Piece{std::move(key), std::make_shared<const std::string>(std::move(text)), version};
  };

  auto pieces = std::make_shared<ArtboardPieces>();
  pieces->frame_ = take(openings, "frame", page.frame());
  pieces->definitions_.reserve(page.definitions.size());
  for (SvgPiece& definition : page.definitions) {
    pieces->definitions_.push_back(
        take(definitions, std::move(definition.key), std::move(definition.text)));
  }
  pieces->containers_.reserve(page.containers.size());
  for (SvgContainer& container : page.containers) {
    Container& kept = pieces->containers_.emplace_back();
    kept.opening = take(openings, std::move(container.key), std::move(container.open));
    kept.pieces.reserve(container.pieces.size());
    for (SvgPiece& piece : container.pieces) {
      kept.pieces.push_back(take(objects, std::move(piece.key), std::move(piece.text)));
    }
  }
  return pieces;
}

std::string ArtboardPieces::json(uint64_t have) const {
  std::string out;
  const auto appendText = [&out, have](const Piece& piece) {
    // have 0 means the page holds nothing, so every text is sent. Otherwise each piece of version
    // have or earlier is sent as null.
    if (have != 0 && piece.version <= have) {
      out += "null";
    } else {
      // Text is written as a JSON string, and bytes that are not UTF-8 become U+FFFD instead of
      // stopping the dump.
      out += Json(*piece.text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  };
  const auto appendPiece = [&out, &appendText](const Piece& piece) {
    // The key is sent even when the text is null, so the page can place a piece it already holds.
    out += '[' + Json(piece.key).dump() + ',';
    appendText(piece);
    out += ']';
  };
  out += "{\"frame\":";
  appendText(frame_);
  out += ",\"definitions\":";
  appendList(out, definitions_, appendPiece);
  out += ",\"containers\":";
  appendList(out, containers_, [&](const Container& container) {
    out += "{\"key\":" + Json(container.opening.key).dump() + ",\"open\":";
    appendText(container.opening);
    out += ",\"pieces\":";
    appendList(out, container.pieces, appendPiece);
    out += '}';
  });
  return out + '}';
}

}  // namespace refhost::serve
