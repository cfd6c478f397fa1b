#pragma once

// The JSON hooks of the areas not yet typed (hooks/IVeltHostLegacyHooks.h).

#include "VeltHostProcess.h"
#include "hooks/IVeltHostLegacyHooks.h"

inline const VeltHostLegacyJSONHooks& VeltHostLegacyHooks() {
  return VeltHostProcess::hooks().area<IVeltHostLegacyHooks>().json();
}
