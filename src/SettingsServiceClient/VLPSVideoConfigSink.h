/*
 * Declares the receiver for video-setting callbacks. Not every callback takes both routes: some
 * end at the adapter and others are only broadcast, so check the implementation before relying on
 * either. It has no fields, and each callback is handled on its own.
 */
#pragma once

#include "ps/IPSVideoConfigSink.h"

// The video configuration's changes: the effects adapter first, then the
// scene's video broadcasts, on the service's thread.
class VLPSVideoConfigSink : public ps::IPSVideoConfigSink {
 public:
  // Only the scene is used, to filter the broadcast; listeners do not receive the device ID.
  void OnVideoDefaultDeviceIdChanged(ps::PSScene scene, const Bsk::CStringT<char>& deviceID, bool mandatory) override;
  void OnDeviceHDEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnOriginalRatioEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnMirrorMyVideoEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnFaceBeautyEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnFaceBeautyStrengthValueChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;
  // This and the feature-setting callback below it go to the adapter alone.
  void OnPoseCorrectionEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnPoseCorrectionFeatureSettingChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnLightAdaptionEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnAutoLightAdaptionEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  void OnLightAdaptionManualValueChanged(ps::PSScene scene, std::int32_t value, bool mandatory) override;
  void OnRecordLayoutChanged(ps::PSScene scene, const ps::PSRecordLayout& layout) override;
  void OnAttentionLightEnabledStatusChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  // Takes no scene, so it is posted to all enumerated scene contexts, without the device ID or the
  // action.
  void OnVideoCameraRotationConfigChanged(const Bsk::CStringT<char>& deviceID, std::int32_t action) override;
  void OnVideoAutoFramingConfigChanged(ps::PSScene scene, std::int32_t enabled, bool mandatory) override;
  // Reaches the adapter alone, and without its scene.
  void OnVideoModelDownloaded(ps::PSScene scene, const Bsk::CStringT<char>& modelID, std::int32_t result) override;
};
