#pragma once

#include <cstdint>
#include <memory>

#include "Foundation/NSObject.h"
#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

// The main process's door from the settings service's effect callbacks to
// the effects manager. The sinks call it on the service's thread, before any
// broadcast of the same callback, with the service's values as received
// (records and strings valid only during the call). Absent in a meeting
// process, whose effects follow the conference's notifications instead.
class VLSTVideoEffectsSinkAdapter : public NSObject {
 public:
  ~VLSTVideoEffectsSinkAdapter() override = default;

  // The one adapter, or nil when shouldWork answers NO.
  static std::shared_ptr<VLSTVideoEffectsSinkAdapter> shared();
  static bool shouldWork();
  // Puts another adapter (or none: back to the built-in one) in place.
  static void setSharedForTesting(std::shared_ptr<VLSTVideoEffectsSinkAdapter> adapter);

  // Feature switches of the context: reload the page, signal a background change.
  virtual void On3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnAnimal3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnCustom3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnGenerativeAIVBEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnVideoFilterEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnStudioEffectEnabledChanged(ps::PSScene scene, std::int32_t currentEnable);
  virtual void OnVideoEffectsDisabledForDeepfakeChanged(bool disabled);
};
