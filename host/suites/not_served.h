// A stand-in for a call of any signature that the host declares before it serves it: converts
// to a function pointer of the slot's type whose call answers '!Imp'.
#pragma once

#include "host_errors.h"
#include "host_types.h"

namespace refhost {

template <typename Result, typename... Args>
Result HOST_API notServedCall(Args...) {
  return static_cast<Result>(HOST_ERR_NOT_IMPLEMENTED);
}

struct NotServed {
  template <typename Result, typename... Args>
  using Call = Result(HOST_API*)(Args...);
  template <typename Result, typename... Args>
  operator Call<Result, Args...>() const {
    return &notServedCall<Result, Args...>;
  }
};

inline constexpr NotServed kNotServed{};

}  // namespace refhost
