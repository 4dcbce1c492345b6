// The host's consistency check of a document: every link of its art trees, every handle and
// reference the host keeps for it, and what must hold between operations. Tests and long random
// sessions run it after each step, so that a fault shows where it happens rather than much later.
#pragma once

#include <string>
#include <vector>

namespace refhost {

class Host;
struct Document;

// What the check expects of plug-in art. Settled: every change came through an operation, so
// plug-in art in the layers may be dirty only when its last update failed. Unsettled: art
// changed outside any operation (as a test that calls suites directly does) may wait, dirty.
enum class Updates { Settled, Unsettled };

// What is wrong with the document, one sentence each; empty when nothing is.
std::vector<std::string> checkDocument(Host& host, const Document& document, Updates updates);

// Every open document, and the host's own references to them.
std::vector<std::string> checkDocuments(Host& host, Updates updates);

}  // namespace refhost
