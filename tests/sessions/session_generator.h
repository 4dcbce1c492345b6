// Chooses a random user's next action from what the document holds now: objects to select, move,
// delete or move into groups and live copies, things to draw, the plug-in's commands from the
// menu and the palette, time, undo and redo, saving and opening again. Each choice is written out
// as shell command lines naming objects by label or by a path from one, never by a number the
// run made up, so that the action replays in a fresh host.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "session_action.h"

namespace refhost {
class Host;
struct Art;
}  // namespace refhost

namespace refhost::sessions {

class SessionGenerator {
 public:
  explicit SessionGenerator(uint64_t seed) : random_(seed) {}

  // The next action for the document the host has open now.
  Action next(Host& host);

  // An undo-and-redo check, when the document has a step to undo (and chance says so).
  bool wantsUndoRedoCheck(Host& host);

  // An object of the document as a script can name it.
  struct Target {
    Art* art = nullptr;
    std::string ref;
    bool inEditArt = false;  // inside some plug-in art's edit art
    bool inGroup = false;    // below the layer's top level
  };

 private:
  struct Scene;

  Scene look(Host& host) const;

  // Choices.
  Action draw(const Scene& scene);
  Action isolate(const Scene& scene);
  Action select(const Scene& scene);
  Action directSelect(const Scene& scene);
  Action move(const Scene& scene);
  Action transform(const Scene& scene);
  Action paint(const Scene& scene);
  Action remove(const Scene& scene);
  Action arrange(const Scene& scene);
  Action group(const Scene& scene);
  Action ungroup(const Scene& scene);
  Action sibling(const Scene& scene);
  Action make(const Scene& scene);
  Action release(const Scene& scene);
  Action palette(const Scene& scene);
  Action wait();
  Action reopen();

  // Helpers.
  size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[below(from.size())];
  }
  std::string paintWord(const Scene& scene);
  std::string label(const char* prefix) { return prefix + std::to_string(++labels_); }
  std::string newName(const Scene& scene);

  std::mt19937_64 random_;
  int labels_ = 0;
  int files_ = 0;
};

// A word as the shell reads it back: quoted when it holds spaces, quotes or is empty.
std::string shellWord(const std::string& word);

}  // namespace refhost::sessions
