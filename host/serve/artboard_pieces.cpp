#include "host/serve/artboard_pieces.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace refhost::serve {
namespace {

using Json = nlohmann::json;

void appendText(std::string& out, const std::shared_ptr<const std::string>& text, uint64_t version,
                uint64_t have) {
  if (have != 0 && version <= have) {
    out += "null";
  } else {
    out += Json(*text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

std::shared_ptr<const ArtboardPieces> ArtboardPieces::next(const ArtboardPieces* previous,
                                                           SvgPage page, uint64_t version) {
  std::unordered_map<std::string, const Piece*> definitions, objects, openings;
  if (previous != nullptr) {
    for (const Piece& piece : previous->definitions_) definitions.emplace(piece.key, &piece);
    for (const Container& container : previous->containers_) {
      openings.emplace(container.opening.key, &container.opening);
      for (const Piece& piece : container.pieces) objects.emplace(piece.key, &piece);
    }
  }
  const auto take = [version](const std::unordered_map<std::string, const Piece*>& earlier,
                              std::string key, std::string text) {
    if (const auto found = earlier.find(key);
        found != earlier.end() && *found->second->text == text) {
      return *found->second;
    }
    return Piece{std::move(key), std::make_shared<const std::string>(std::move(text)), version};
  };

  auto pieces = std::make_shared<ArtboardPieces>();
  std::string frame = page.frame();
  if (previous != nullptr && *previous->frame_.text == frame) {
    pieces->frame_ = previous->frame_;
  } else {
    pieces->frame_ = {"frame", std::make_shared<const std::string>(std::move(frame)), version};
  }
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
  const auto appendPiece = [have](std::string& out, const Piece& piece) {
    out += Json(piece.key).dump();
    out += ',';
    appendText(out, piece.text, piece.version, have);
  };
  std::string out = "{\"frame\":";
  appendText(out, frame_.text, frame_.version, have);
  out += ",\"definitions\":[";
  for (size_t i = 0; i < definitions_.size(); ++i) {
    out += i == 0 ? "[" : ",[";
    appendPiece(out, definitions_[i]);
    out += ']';
  }
  out += "],\"containers\":[";
  for (size_t i = 0; i < containers_.size(); ++i) {
    const Container& container = containers_[i];
    out += i == 0 ? "{\"key\":" : ",{\"key\":";
    out += Json(container.opening.key).dump();
    out += ",\"open\":";
    appendText(out, container.opening.text, container.opening.version, have);
    out += ",\"pieces\":[";
    for (size_t j = 0; j < container.pieces.size(); ++j) {
      out += j == 0 ? "[" : ",[";
      appendPiece(out, container.pieces[j]);
      out += ']';
    }
    out += "]}";
  }
  return out + "]}";
}

}  // namespace refhost::serve
