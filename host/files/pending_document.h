// A document as read from a file, before any of it joins the host: art trees held by their
// roots, and the references between them kept by position in the file, to become handles once
// the patterns and classes they name exist. Dropping it frees everything read.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/document/art.h"
#include "host/document/dictionary.h"

namespace refhost {

using DictionaryEntries = std::map<std::string, DictionaryValue, std::less<>>;

struct PendingLayer {
  std::string name;
  bool visible = true;
  bool locked = false;
  ArtPtr group;
};

struct PendingPattern {
  int64_t id = 0;
  std::string name;
  bool symbol = false;
  bool listed = true;
  ArtPtr art;
};

struct PendingSwatch {
  std::string name;
  HostColor color{};
};

struct PendingClass {
  std::string name;
  int32_t majorVersion = 0;
  int32_t minorVersion = 0;
};

// What the file's ids name, and the places that wait for a handle.
struct FileReferences {
  std::map<int64_t, size_t> patternIndex;  // file id to position in the pattern list
  std::vector<bool> patternIsSymbol;       // by position
  std::map<int64_t, size_t> classIndex;    // file id to position in the class list
  std::map<int64_t, Art*> art;             // by file id

  // Fields that get the handle of the pattern at a position.
  std::vector<std::pair<PatternHandle*, size_t>> patternFields;
  // Instances and the position of their symbol, to find symbols that hold themselves.
  std::map<const Art*, size_t> instanceSymbols;
  // Plug-in art and the position of its class.
  std::vector<std::pair<Art*, size_t>> artClasses;
  // Labels and the art they name; each label names one object of the file.
  std::map<std::string, Art*, std::less<>> labels;
};

struct PendingDocument {
  std::string name;
  HostPoint pageSize{};  // width and height
  HostPoint viewCenter{};
  std::vector<PendingLayer> layers;  // frontmost first
  size_t currentLayer = 0;
  DictionaryEntries dictionary;
  std::vector<PendingPattern> patterns;
  std::deque<PendingSwatch> swatches;  // a deque: colours stay put while their patterns wait
  std::vector<PendingClass> classes;
  Art* insertionArt = nullptr;
  Placement insertionPlacement = Placement::InsideOnTop;
  Art* lastCreated = nullptr;
  FileReferences references;
};

}  // namespace refhost
