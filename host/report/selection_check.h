// The consistency check of what the host keeps to answer selection queries quickly: the
// document's index of selected objects, the counts of selected objects below each container, and
// the order numbers of siblings, each compared with what a full walk finds.
#pragma once

#include <string>
#include <vector>

namespace refhost {

struct Document;

// What is wrong with the document's selection bookkeeping, one sentence each.
std::vector<std::string> checkSelectionBookkeeping(const Document& document);

}  // namespace refhost
