#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSGeometry.h"

class NSWindow;

// What the host tells the test wizard about the meeting and the user's own
// video, and what it is told back. Implemented by the host.
class VLWizardEnvironmentDelegate {
 public:
  virtual ~VLWizardEnvironmentDelegate() = default;
  // Optional: 0 the meeting's media, 1 the settings service.
  virtual bool respondsToPreferredWizardMediaBackendType() const { return false; }
  virtual std::uint64_t preferredWizardMediaBackendType() { return 0; }

  virtual bool isCameraConnected() = 0;
  virtual bool isMyVideoTurnOn() = 0;
  virtual void unmuteMyVideo() = 0;
  virtual void closeRelatedSettings() = 0;
  virtual void addAudioTestFeatures() = 0;
  virtual void releaseAudioTestFeatures() = 0;
  virtual void updateOriginalSoundButton() = 0;
  // The window's lower left corner on the screen.
  virtual NSPoint wizardWindowPositionForWindow(const std::shared_ptr<NSWindow>& window) = 0;
  virtual void showAudioInfoWindowWithAvailablePhone() = 0;

  virtual bool isConfReady() = 0;
  virtual bool isE2EEncMeeting() = 0;
  virtual bool isSupportTelephony() = 0;
  // 1 microphone, 0 speaker; nil or empty when the system has none.
  virtual std::optional<std::string> getSystemDeviceName(int deviceType) = 0;
  virtual void onDeviceSettingChanged() = 0;
  // An AVFoundation media type.
  virtual void showDeviceAuthorizedAlertForMediaType(const std::string& mediaType) = 0;
  virtual void updateToolbarVideoButton() = 0;
  virtual void updateFitVideo() = 0;
  virtual void updateToolbarAudioButton() = 0;
  virtual void updateFitAudio() = 0;
};
