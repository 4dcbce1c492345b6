// The names scripts give objects: labels, and references that find objects by where they are.
//
//   LABEL          a labelled object        #N       the object the shell printed as #N
//   @top           the front-most object of the current layer
//   @last          the object created last in the document, by anyone
//   @sel, @sel:N   the first, or N-th, selected object in document order
//   @layer:N       the top-level group of layer N (0 is the front-most layer)
//   REF/N          child N of a group (0 is the front-most)
//   REF/edit, REF/result   the edit or result art of plug-in art
#pragma once

#include <string>
#include <vector>

namespace refhost {

class Host;
struct Art;

class References {
 public:
  explicit References(Host& host) : host_(host) {}

  // The object a reference names; a reference that names nothing is a CommandError saying why.
  Art& resolve(const std::string& reference) const;
  std::vector<Art*> resolveAll(const std::vector<std::string>& words, size_t first,
                               size_t last) const;
  // The selected objects of the current document, in document order.
  std::vector<Art*> selected() const;

 private:
  Art& start(const std::string& word) const;
  Art& step(Art& from, const std::string& word, const std::string& reference) const;

  Host& host_;
};

}  // namespace refhost
