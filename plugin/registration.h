// What the plug-in registers with the host at start-up: the class of its live copies and its
// notifiers (the menus join them), and the lookup of another plug-in's class by name.
#pragma once

#include "sp_messages.h"

namespace morvellan {

inline constexpr const char* kLiveCopyClassName = "Quorvanta Morvellan class";
inline constexpr const char* kLiveCopyClassDescription = "Quorvanta Morvellan Plug-in";
inline constexpr int32_t kLiveCopyClassMajor = 1;
inline constexpr int32_t kLiveCopyClassMinor = 0;
// The host's option bits for the class, as it expects them.
inline constexpr int32_t kLiveCopyClassOptions = 0x222C;
// The trailing space belongs to the name.
inline constexpr const char* kNotifierName = "Quorvanta Morvellan ";

// Registers the plug-in with the host; each step runs only while the ones before succeeded,
// and the first failure is answered. Handles already registered stay.
HostErr setUpPlugin(HostMessage* message);

// The first class registered with the host under exactly that name, in the host's order: 0, or
// 'PARM' when there is none. A class that cannot be fetched is passed over; a failure to read
// a fetched class's name is answered at once.
HostErr findPluginGroupClass(const char* name, PluginClassHandle* found);

}  // namespace morvellan
