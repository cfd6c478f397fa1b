#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "App/HostEventProtocols.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/VLBaseViewController.h"

class NSLevelIndicator;
class NSTextField;
class VLButton;
class VLTimer;
class VLVoicePrintTextView;

// The voice-print dialog: records within a 60-second countdown while a
// level meter moves, has the settings service analyse the recording, and
// closes itself on success so that its opener can show the result.
class VLVoicePrintViewController : public VLBaseViewController,
                                   public IVLDeviceProtocol,
                                   public VLPSAudioStatusProtocol {
 public:
  enum State : std::uint64_t { Idle = 0, Recording = 1, Analysing = 2, Success = 3, Failed = 4 };

  // Builds every subview.
  static std::shared_ptr<VLVoicePrintViewController> create();

  void viewWillAppear() override;
  void viewWillDisappear() override;
  void relayoutUI();
  void updateUI();
  void updateDocument();
  void updateVoicePrintState();
  void updateMicVolume(std::int32_t volume);
  void updateRecordingState();
  void cancelAndClose() { dismiss(false); }
  void dismiss(bool showResult);
  void onCancel() { dismiss(true); }
  void onReconding();
  std::uint64_t voicePrintState() const { return isRecording_ ? Recording : state_; }
  void voicePrintAnalyseCallback(bool result);
  void startRecordingMic(bool bDummy);
  void stopRecrodingMic();
  void startAnalyse();
  VLTimer& voicePrintTimer();

  // Router events, handled on the main thread in arrival order.
  void onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) override;
  void psMicDeviceChanged() override;
  void psMicAudioLevelChanged(unsigned long level) override;
  void psManualSpkEmbStatusChanged(bool status) override;

  bool isRecording() const { return isRecording_; }
  std::uint64_t state() const { return state_; }
  void setDismissBlock(std::function<void(bool)> block) { dismissBlock_ = std::move(block); }
  const std::shared_ptr<VLButton>& recordBtn() const { return recordBtn_; }
  const std::shared_ptr<VLButton>& cancelBtn() const { return cancelBtn_; }
  const std::shared_ptr<VLVoicePrintTextView>& documentView() const { return documentView_; }
  const std::shared_ptr<NSLevelIndicator>& microphoneIndeicator() const { return microphoneIndeicator_; }

 private:
  void setupSubviews();
  void onTimerTick(std::uint64_t tick);
  bool isShowing();
  // Runs the event now on the main thread, else posts it there.
  void onMain(std::function<void(VLVoicePrintViewController&)> event);

  bool isRecording_ = false;
  std::function<void(bool)> dismissBlock_;
  std::shared_ptr<NSTextField> titleLabel_;
  std::shared_ptr<NSTextField> infoLabel_;
  std::shared_ptr<VLVoicePrintTextView> documentView_;
  std::shared_ptr<NSTextField> inputLevel_;
  std::shared_ptr<NSLevelIndicator> microphoneIndeicator_;
  std::shared_ptr<VLButton> cancelBtn_;
  std::shared_ptr<VLButton> recordBtn_;
  std::unique_ptr<VLTimer> voicePrintTimer_;
  std::uint64_t state_ = Idle;
};
