#pragma once

// The areas not yet typed, as the JSON hooks they were: each takes a JSON
// request and answers JSON text that lives until its next call. An area
// typed since loses its member here; the last goes with the class.

#include "VeltHostHooks.h"

struct VeltHostLegacyJSONHooks {
  using JSONHook = const char* (*)(const char* requestJSON);
  // What the Audio page asks of the settings service (VeltSettingServiceHook.h).
  JSONHook settingsService;
  // The effects manager of this process (VeltSettingEffectsHook.h).
  JSONHook virtualEffects;
};

class IVeltHostLegacyHooks : public VeltHostHookArea {
 public:
  virtual const VeltHostLegacyJSONHooks& json() const = 0;
};
