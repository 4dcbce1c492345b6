// The outline of path art as SVG path data ("d"), in document coordinates.
#pragma once

#include <string>

namespace refhost {
struct Art;
}

namespace refhost::svg {

// One sub-path per path: segment i's out handle and segment i+1's in handle are the control
// points of the cubic between their anchors, the closing one too when the path is closed.
// Empty for a path without segments or with a coordinate that is not finite.
std::string pathData(const Art& path);
// Every visible path of a compound path, one sub-path each.
std::string compoundPathData(const Art& compoundPath);

}  // namespace refhost::svg
