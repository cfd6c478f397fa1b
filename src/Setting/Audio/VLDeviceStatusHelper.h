#pragma once

#include <cstdint>
#include <memory>

#include "App/HostEventProtocols.h"
#include "Foundation/NSObject.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"

// Keeps the client in step with device changes: audio changes reach the
// calling module, camera changes the camera listeners, and each new working
// microphone or speaker brings the headset host's echo-cancellation advice to
// the settings service. Runs on the thread that delivers each event.
class VLDeviceStatusHelper : public NSObject,
                             public IVLDeviceProtocol,
                             public VLPSAudioStatusProtocol,
                             public VLPSVideoStatusProtocol {
 public:
  static std::shared_ptr<VLDeviceStatusHelper> shared();
  void startup();
  void cleanup() {}
  // Registered for the host's device events.
  bool isStarted();

  void onAudioChanged(std::uint32_t param, std::uint32_t handle);
  void onMicStatusChanged(std::uint32_t status);
  void onSpeakerStatusChanged(std::uint32_t status);
  void onCameraStatusChanged(std::uint32_t status);
  void onMicSelectedChanged();
  void onSpeakerSelectedChanged();
  void notifyConfCameraStatusChangedWithValue(std::int32_t value);
  void notifyConfCameraSelectedChanged();
  void updateAECMode();

  // IVLDeviceProtocol
  void onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) override;
  // VLPSAudioStatusProtocol
  void psMicDeviceChanged() override;
  void psSpeakerDeviceChanged() override;
  void psMicDeviceAdded(const std::shared_ptr<VLPSAudioDevice>& device) override;
  void psMicDeviceRemovedForCurrentDevice(bool wasActive) override;
  // VLPSVideoStatusProtocol
  void psVideoDeviceChanged() override;
};
