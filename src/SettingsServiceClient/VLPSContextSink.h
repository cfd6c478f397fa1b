/*
 * Receives the change callbacks of the service's context. VLPSContextMgr keeps the instance in its
 * sink slot and attaches it to the context, after which the service calls these overrides
 * directly.
 */
#pragma once

#include "ps/IPSContextSink.h"

// The context's feature switches and flags, turned into effects-adapter
// calls, tab calls and broadcasts on the service's thread.
class VLPSContextSink : public ps::IPSContextSink {
 public:
  // The scene here and in the next six callbacks is the service's own number, not a VLPSScene, and
  // has to be converted before it is handed to the module.
  void On3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t enabled) override;
  void OnAnimal3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t enabled) override;
  void OnCustom3DAvatarEnabledChanged(ps::PSScene scene, std::int32_t enabled) override;
  void OnVideoVirtualBkgndEnabledChanged(ps::PSScene scene, std::int32_t enabled) override;
  void OnGenerativeAIVBEnabledChanged(ps::PSScene scene, std::int32_t enabled) override;
  void OnVideoFilterEnabledChanged(ps::PSScene scene, std::int32_t enabled) override;
  void OnStudioEffectEnabledChanged(ps::PSScene scene, std::int32_t enabled) override;
  void OnPersonalizedAudioIsolationEnableChanged(std::uint32_t changedFlags) override;
  void OnSmartRecognitionSettingChanged(std::uint32_t changedFlags) override;
  void OnOrchardSNTSettingChanged(std::uint32_t changedFlags) override;
  void OnMyBandwidthLimitInfoChanged(const ps::PSBandwidthLimitInfo& info) override;
  void OnIsVappStudioPublishingChanged(bool publishing) override;
  void OnIsVideoEffectsDisabledForDeepfakeChanged(bool disabled) override;
  void OnIsMySelfInVeltAppImmersiveModeChanged(bool immersive) override;
  // Carries no list, so whoever displays the hosts has to read them again.
  void OnAllowUnmuteAudioListChanged() override;
};
