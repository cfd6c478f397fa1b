/*
 * Tells sinks added through IPSContext::AddSink that a feature switch, user setting or meeting
 * state has changed. Most handlers carry the new value, some per scene, so a listener can update
 * without asking the context again.
 */
#pragma once

#include <cstdint>

#include "ps/PSTypes.h"

namespace ps {

class IPSContextSink {
 public:
  virtual ~IPSContextSink() = default;
  virtual void On3DAvatarEnabledChanged(PSScene scene, std::int32_t enabled) { (void)scene, (void)enabled; }
  virtual void OnAnimal3DAvatarEnabledChanged(PSScene scene, std::int32_t enabled) { (void)scene, (void)enabled; }
  virtual void OnCustom3DAvatarEnabledChanged(PSScene scene, std::int32_t enabled) { (void)scene, (void)enabled; }
  virtual void OnVideoVirtualBkgndEnabledChanged(PSScene scene, std::int32_t enabled) { (void)scene, (void)enabled; }
  virtual void OnGenerativeAIVBEnabledChanged(PSScene scene, std::int32_t enabled) { (void)scene, (void)enabled; }
  virtual void OnVideoFilterEnabledChanged(PSScene scene, std::int32_t enabled) { (void)scene, (void)enabled; }
  virtual void OnStudioEffectEnabledChanged(PSScene scene, std::int32_t enabled) { (void)scene, (void)enabled; }
  // Carries a set of changed flags instead of a new state, so the current values have to be read
  // from the context.
  virtual void OnPersonalizedAudioIsolationEnableChanged(std::uint32_t changedFlags) { (void)changedFlags; }
  virtual void OnSmartRecognitionSettingChanged(std::uint32_t changedFlags) { (void)changedFlags; }
  virtual void OnOrchardSNTSettingChanged(std::uint32_t changedFlags) { (void)changedFlags; }
  virtual void OnMyBandwidthLimitInfoChanged(const PSBandwidthLimitInfo& info) { (void)info; }
  virtual void OnIsVappStudioPublishingChanged(bool publishing) { (void)publishing; }
  virtual void OnIsVideoEffectsDisabledForDeepfakeChanged(bool disabled) { (void)disabled; }
  virtual void OnIsMySelfInVeltAppImmersiveModeChanged(bool immersive) { (void)immersive; }
  // Has no arguments: reread the list with GetAllowedUnmutePrivacyHostInfoCount and
  // GetAllowedUnmutePrivacyHostInfoAt, as indexes held from before may now point elsewhere.
  virtual void OnAllowUnmuteAudioListChanged() {}
};

}  // namespace ps
