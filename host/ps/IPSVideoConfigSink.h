#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoConfigSink {
 public:
  virtual ~IPSVideoConfigSink() = default;
  virtual void OnVideoDefaultDeviceIdChanged(PSScene scene, const Bsk::CStringT<char>& deviceID, bool mandatory) {
    (void)scene, (void)deviceID, (void)mandatory;
  }
  virtual void OnDeviceHDEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnOriginalRatioEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnMirrorMyVideoEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnFaceBeautyEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnFaceBeautyStrengthValueChanged(PSScene scene, std::int32_t value, bool mandatory) {
    (void)scene, (void)value, (void)mandatory;
  }
  virtual void OnPoseCorrectionEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnPoseCorrectionFeatureSettingChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnLightAdaptionEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnAutoLightAdaptionEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnLightAdaptionManualValueChanged(PSScene scene, std::int32_t value, bool mandatory) {
    (void)scene, (void)value, (void)mandatory;
  }
  virtual void OnRecordLayoutChanged(PSScene scene, const PSRecordLayout& layout) { (void)scene, (void)layout; }
  virtual void OnAttentionLightEnabledStatusChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnVideoCameraRotationConfigChanged(const Bsk::CStringT<char>& deviceID, std::int32_t action) {
    (void)deviceID, (void)action;
  }
  virtual void OnVideoAutoFramingConfigChanged(PSScene scene, std::int32_t enabled, bool mandatory) {
    (void)scene, (void)enabled, (void)mandatory;
  }
  virtual void OnVideoModelDownloaded(PSScene scene, const Bsk::CStringT<char>& modelID, std::int32_t result) {
    (void)scene, (void)modelID, (void)result;
  }
};

}  // namespace ps
