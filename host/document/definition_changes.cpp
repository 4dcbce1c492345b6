/*
 * Pattern and swatch changes each swap the held value with the live one, so one apply undoes and
 * the next redoes.
 */
#include "host/document/definition_changes.h"

#include <cstring>

#include "host/document/documents.h"

namespace refhost {

void PatternArt::apply(Documents& documents) {
  std::swap(pattern_->art, held_);
  // The art leaving the pattern loses its back link and is retired; the art coming in is linked
  // and revived.
  held_->patternOf = nullptr;
  documents.retire(*held_);
  pattern_->art->patternOf = pattern_;
  documents.revive(*pattern_->art);
  // A different state is now held, so the cached size is measured again.
  measured_.swapped();
}

size_t PatternArt::bytes() const {
  return heapBlockBytes(sizeof(PatternArt)) +
         measured_.get([this] { return held_ ? artBytes(*held_) : 0; });
}

void PatternFields::apply(Documents&) {
  std::swap(pattern_->name, name_);
  std::swap(pattern_->listed, listed_);
}

bool PatternFields::changesNothing() const {
  return pattern_->name == name_ && pattern_->listed == listed_;
}

size_t PatternFields::bytes() const {
  return heapBlockBytes(sizeof(PatternFields)) + stringBytes(name_);
}

void SwatchFields::apply(Documents&) {
  std::swap(swatch_->name, name_);
  std::swap(swatch_->color, color_);
}

bool SwatchFields::changesNothing() const {
  // Colours are compared byte for byte rather than field by field.
  return swatch_->name == name_ && std::memcmp(&swatch_->color, &color_, sizeof color_) == 0;
}

size_t SwatchFields::bytes() const {
  return heapBlockBytes(sizeof(SwatchFields)) + stringBytes(name_);
}

}  // namespace refhost
