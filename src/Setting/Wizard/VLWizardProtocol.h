/*
 * Lets the host command and query the wizard through an abstract type, without depending on the
 * controller's window and pages.
 */
#pragma once

#include <optional>
#include <string>

// How the host drives the test wizard.
class VLWizardProtocol {
 public:
  // Virtual, so deleting through this interface runs the implementing class's destructor.
  virtual ~VLWizardProtocol() = default;
  // isTestMeeting: the run belongs to a test meeting.
  virtual void startWizard(bool isTestMeeting) = 0;
  // Unlike startWizard, takes no test meeting flag.
  virtual void startAudioWizard() = 0;
  virtual void stopWizard() = 0;
  virtual void changeSpeakerByDeviceID(const std::optional<std::string>& deviceID,
                                       const std::optional<std::string>& deviceName) = 0;
  virtual void changeMicByDeviceID(const std::optional<std::string>& deviceID,
                                   const std::optional<std::string>& deviceName) = 0;
  virtual void cameraChangedWithResult(int result) = 0;
  virtual bool isVisible() const = 0;
  virtual bool isInTesting() const = 0;
  virtual bool isTestingMic() const = 0;
  virtual bool isTestingSpeaker() const = 0;
};
