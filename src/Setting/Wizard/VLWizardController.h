/*
 * Puts one window with three tabbed pages behind the host's start and stop commands and the media
 * back ends' callbacks. A run starts through startWizard or startAudioWizard, and
 * activeBackendType_ records which media it uses. Callbacks arrive on any thread from two
 * interfaces, one for the meeting's devices and one for the settings service. Each kind is
 * described by a Source and a Step, which deliver takes along with the page call, so that an event
 * belonging to another back end or an earlier step can be told from a current one.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "App/HostEventProtocols.h"
#include "AppKit/NSWindowDelegate.h"
#include "Foundation/NSObject.h"
#include "Setting/Wizard/VLWizardProtocol.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"

class NSTabView;
class VLInvisiblePlainWindow;
class VLWizardAlertViewController;
class VLWizardEnvironmentDelegate;
class VLWizardResultViewController;
class VLWizardViewController;

// The test wizard's spine: its window with the test, result and alert
// pages, the start and end of a run, and the back end's device and level
// events passed to the test page. The host creates it, sets the delegate
// and drives it on the main thread.
class VLWizardController : public NSObject,
                           public NSWindowDelegate,
                           public IVLDeviceProtocol,
                           public VLPSAudioStatusProtocol,
                           public VLWizardProtocol {
 public:
  // These identifiers tell the pages of the one tab view apart, so they must stay different from
  // each other.
  static constexpr const char* kTestTab = "TestTab";
  static constexpr const char* kResultTab = "ResultTab";
  static constexpr const char* kAlertTab = "AlertTab";

  ~VLWizardController() override;

  // Null when no delegate was set or the host has gone, so lock it once, test the result and use
  // that copy throughout.
  std::shared_ptr<VLWizardEnvironmentDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLWizardEnvironmentDelegate> delegate) { delegate_ = std::move(delegate); }

  void startWizard(bool isTestMeeting) override;
  void startAudioWizard() override;
  void stopWizard() override;
  void changeSpeakerByDeviceID(const std::optional<std::string>& deviceID,
                               const std::optional<std::string>& deviceName) override;
  void changeMicByDeviceID(const std::optional<std::string>& deviceID,
                           const std::optional<std::string>& deviceName) override;
  void cameraChangedWithResult(int result) override;
  bool isVisible() const override;
  bool isInTesting() const override;
  bool isTestingMic() const override;
  bool isTestingSpeaker() const override;
  void onMyVideoStateDidChanged();
  void cleanUp();

  // The window, made on first use.
  const std::shared_ptr<VLInvisiblePlainWindow>& window();
  // Asks about the window without making it, which a call to window() would do.
  bool hasWindow() const { return window_ != nullptr; }
  std::string selectedTabIdentifier() const;
  // Uses the delegate's numbering: 0 is the meeting's media, 1 the settings service.
  std::uint64_t activeBackendType() const { return activeBackendType_; }
  // The page getters return references to the members, which start out null. Copy the pointer if
  // the page must outlive a change to the member.
  const std::shared_ptr<VLWizardViewController>& wizardViewController() const { return wizardViewController_; }
  const std::shared_ptr<VLWizardResultViewController>& wizardResultViewController() const {
    return wizardResultViewController_;
  }
  const std::shared_ptr<VLWizardAlertViewController>& wizardAlertViewController() const {
    return wizardAlertViewController_;
  }

  void windowWillClose(const NSNotification& notification) override;

  // The back ends' events; any thread.
  void onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) override;
  // One callback serves both meters here, with isMic telling them apart, while the service has a
  // separate method for each.
  void onAudioLevelChanged(std::uint32_t level, std::uint32_t handle, bool isMic) override;
  void psMicAudioLevelChanged(unsigned long level) override;
  void psSpeakerAudioLevelChanged(unsigned long level) override;
  void psMicRecordVoiceDetection(bool detected) override;
  void psPlayFileSeriallyStoppedSoundType(unsigned long scene, long soundType) override;
  void psPlayRecordSeriallyStopped(unsigned long scene) override;
  void psMicDeviceChanged() override;
  void psSpeakerDeviceChanged() override;

 private:
  // Names the interface an event came in by, to be matched against the back end in use.
  enum class Source { Device, Service };
  // Any is for events that are not tied to the speaker or the microphone step.
  enum class Step { Any, Speaker, Microphone };
  void updateActiveBackendType();
  void startVideoWizard();
  void startRun(bool withCamera);
  void showWizard();
  void showWizardCameraAlert();
  void showWindow(const std::string& identifier);
  void setWindowTitle(const std::string& title);
  void registerWizardCallbacks();
  void unregisterWizardCallbacks();
  void testFinish();
  void endTest();
  // Runs the page call on the main thread when the run still matches the event.
  void deliver(Source source, Step step, std::function<void(VLWizardController&)> call);
  // Only answers whether an event fits; being const, it leaves the run as it is.
  bool accepts(Source source, Step step) const;

  bool isTestMeeting_ = false;
  // Held weakly so that the wizard does not keep its host alive.
  std::weak_ptr<VLWizardEnvironmentDelegate> delegate_;
  std::shared_ptr<NSTabView> tabView_;
  std::shared_ptr<VLInvisiblePlainWindow> window_;
  std::shared_ptr<VLWizardViewController> wizardViewController_;
  std::shared_ptr<VLWizardResultViewController> wizardResultViewController_;
  std::shared_ptr<VLWizardAlertViewController> wizardAlertViewController_;
  std::uint64_t activeBackendType_ = 0;
};
