// What an art walk throws to get out of its recursion. Each signal is a plain value holding one
// 32-bit value; it is thrown by value and caught by reference. These are the only exceptions the
// plug-in throws outside the update's failure scope.
#pragma once

#include "host_types.h"

namespace morvellan {

// A host call, a predicate or a visit failed with this code (never 0); the walk ends with it.
struct AIErr_error {
  HostErr code;
};

// Stop iterating now with this code. Every level of a walk catches it: 0 ends only the level
// that catches it, any other code ends the whole walk with that code.
struct MatchFinished {
  HostErr code;
};

// The art a search was looking for. No walk catches it, so it leaves every level at once and
// reaches whoever started the search.
struct MatchFoundArt {
  ArtHandle art;
};

}  // namespace morvellan
