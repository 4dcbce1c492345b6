// Reads art trees, their dictionaries and their paint from a document file into detached art,
// checking every value against what the host allows. References to patterns and classes are
// checked against the file's lists and recorded in FileReferences for later.
#pragma once

#include "host/files/json_values.h"
#include "host/files/pending_document.h"
#include "host/files/read_context.h"

namespace refhost {

class ArtStore;

class ArtReader {
 public:
  ArtReader(ArtStore& store, ReadContext& context, FileReferences& references)
      : store_(store), context_(context), references_(references) {}

  // An art object and everything below it. depth counts the art above it, the object itself
  // included (a root has depth 1).
  ArtPtr art(const ReadJson& value, int depth);
  // Dictionary entries; depth is that of the art owning the dictionary (0 for a document's).
  void entries(const ReadJson& list, DictionaryEntries& into, int depth);
  void color(const ReadJson& value, HostColor& into);

 private:
  ArtPtr artOfType(const Members& members, int64_t id, int depth);
  void label(const Members& members, Art& art);
  void path(const Members& members, Art& art);
  void style(const ReadJson& value, HostPathStyle& into);
  void pluginArt(const ReadJson& value, Art& art, int depth);
  ArtPtr ownedGroup(const ReadJson& value, int depth, const char* what);
  void instance(const Members& members, Art& art);
  void children(const Members& members, Art& art, int depth);
  void entry(const ReadJson& value, DictionaryEntries& into, int depth);
  // The position of the pattern an id names; refused when there is none, or it must be a
  // symbol and is not.
  size_t pattern(int64_t id, const char* key, bool symbolOnly) const;

  ArtStore& store_;
  ReadContext& context_;
  FileReferences& references_;
};

}  // namespace refhost
