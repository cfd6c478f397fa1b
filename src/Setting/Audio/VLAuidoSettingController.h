#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "App/HostEventProtocols.h"
#include "AppKit/NSAttributedString.h"
#include "SettingDialog/Page/VLSettingItemController.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"

class NSView;
class VLAlertPanel;
class VLPlainPanel;
class NSWindow;
class VLSelectChannelsViewController;
class VLVoicePrintViewController;

// The Audio page's item controller (the class name keeps its spelling): the
// panel's events become settings writes, dialogs and notices. Each write or
// read asks VLAudioSettingBackend::forOperation() for its backend: the
// settings service when the main process has unified audio settings, the
// meeting's interfaces otherwise. Main thread; events from other threads
// wait their turn on the main queue.
class VLAuidoSettingController : public VLSettingItemController,
                                 public VLPSAudioStatusProtocol,
                                 public IVLDeviceProtocol,
                                 public VLMeetingProtocol,
                                 public VLPTPolicyUpdateProtocol,
                                 public IVLAudioSettingViewProtocol {
 public:
  // Made and registered for the host's meeting and policy events.
  static std::shared_ptr<VLAuidoSettingController> create();
  ~VLAuidoSettingController() override;

  VLSettingItemType type() const override { return 2; }
  void vlViewWillAppear() override;
  void vlViewWillDisappear() override;
  void initModule() override;
  void unInitModele() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  void onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) override;
  void setVUIAdvanceMode(bool advanced) override;
  bool DunlinAdvanceMode() override;
  void refreshModelUI() override;

  // Reached through the Audio tab.
  virtual void onUpdateAudioSettings();
  virtual void startSelectedRecordingMic();
  virtual void didLogout();

  static std::uint32_t noiseSuppressModeFromMicrophoneModes(std::int32_t mode);
  static std::int32_t microphoneModesFromNoiseSuppressMode(std::int64_t mode);
  // Asked afresh at every use.
  bool isUnifiedAudioSettingBackend();
  bool isInMeeting();
  void enableAudioProfile(std::int32_t mode);
  void onAudioProfileChanged();
  void enableSuppressBackgroundNoiseHigh();
  bool isHIDEnabledForStandaloneMeeting();
  bool isAirPodsHIDEnabledForStandaloneMeeting();
  void showAccountSettingTab();
  // The window dialogs are shown on: none for a meeting's page.
  std::shared_ptr<NSWindow> vl_window();
  void showAlertView(const std::shared_ptr<NSView>& view);
  // Floats a meeting page's dialogs; made on first use.
  const std::shared_ptr<VLPlainPanel>& alertPanel();
  const std::shared_ptr<VLSelectChannelsViewController>& selectChannelViewCtrl();

  // Personalised voice: the flags live in the backend.
  bool isAudioSmartRecognitionEnable();
  bool isAgreedAudioSmartRecognitionDisclaimer();
  void agreeAudioSmartRecognitionDisclaimer();
  // YES when no voice-recording disclaimer is needed.
  bool checkAudioSmartRecognitionDiscalimer();
  bool isFTUPersonalizedVoiceIsolation();
  // Event 65: personalised voice isolation once its component and disclaimer allow.
  void checkPersonalizedVoiceState();
  bool canEnablePersonalVoice();
  void downloadNebulonForPersonalVoice();
  void showPersonalVoiceDisclaimer();
  void showAudioSmartRecognitionDisclaimer();
  void confirmAudioSmartRecognitionDiscalimer();
  // The host's request (any thread); the panel is made first if need be.
  void closePersonalVoiceDisclaimerIfNeed() override;
  void refreshAudioSettingUI() override;
  // The host's switch to personalised voice, placed as a meeting's page would.
  void mt_checkPersonalizedVoiceState() override;
  // Disclaimers, deletion prompts and the result panel, built afresh on each use.
  const std::shared_ptr<VLAlertPanel>& personalizedVoicePrivicy();
  void showAlertWindow(const std::shared_ptr<NSWindow>& window);
  bool isAgreePersonalVoiceDiscliamer();
  void agreePersonalVoiceDisclaimer();
  void resetPersonalVoiceDisclaimer();
  void onVoicePrint() { recordVoicePrint(); }
  void recordVoicePrint();
  const std::shared_ptr<VLVoicePrintViewController>& voicePrintVewCtrl();
  void voicePrintAnalyseCallback(std::uint32_t result);
  void showVoicePrintResultIfNeed();
  void onDeleteAllVoicePrint();
  void onDeleteAutoVoicePrint();
  // manual NO: the automatic signature; YES: the recorded one.
  void deletePersonalVoiceSignatureManual(bool manual);

  bool isVoicePrint() const { return isVoicePrint_; }
  void setIsVoicePrint(bool on) { isVoicePrint_ = on; }
  bool currentEventFromMeeting() const { return currentEventFromMeeting_; }

  // Host and service events; any thread.
  void onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) override;
  void onAudioLevelChanged(std::uint32_t level, std::uint32_t handle, bool isMic) override;
  void onCallStatusChange(long status) override;
  void policyUpdate(int policyID) override;
  void psSpkEmbInfoChanged(bool manual, bool exist) override;
  void psManualSpkEmbStatusChanged(bool status) override;
  void psPersonalizedAudioIsolationEnableChanged() override;
  void psSmartRecognitionSettingChanged() override;
  void psOrchardSNTSettingChanged() override;

 private:
  void addObservers();
  void removeObservers();
  void p_handleSettingUIEvent(VUIClientSettingEventParam* eventParam, bool fromMeeting);
  void handleEvent(std::uint32_t eventId, bool fromMeeting);
  void p_enableSuppressBackgroundNoiseHigh();
  void p_notifyAudioDeviceUpdated();
  void p_notifyAudioDeviceUpdatedForCCI();
  void switchHeadsetControl(bool airpods);
  void openChannelDialog();
  // Runs the step as if the event came from a meeting's page.
  void asFromMeeting(const std::function<void()>& step);
  using PanelAction = std::function<void(VLAuidoSettingController&)>;
  struct PanelButton {
    const char* title;
    PanelAction action;  // nil: only closes
  };
  // Builds and shows the alert with a default button and Cancel (or the
  // second button given); information is the attributed text shown under the message.
  void showPanel(const std::string& message, NSAttributedString information, PanelButton first, PanelButton second);
  std::weak_ptr<VLAuidoSettingController> weakSelf();
  // Runs the event now on the main thread, else later there in arrival order.
  void onMain(std::function<void(VLAuidoSettingController&)> event);

  bool isVoicePrint_ = false;
  bool currentEventFromMeeting_ = false;
  std::shared_ptr<VLSelectChannelsViewController> selectChannelViewCtrl_;
  std::shared_ptr<VLVoicePrintViewController> voicePrintVewCtrl_;
  std::shared_ptr<VLAlertPanel> personalizedVoicePrivicy_;
  std::shared_ptr<VLPlainPanel> alertPanel_;
};
