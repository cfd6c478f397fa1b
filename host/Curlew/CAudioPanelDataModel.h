/*
 * Turns the panel's events into lines of text, so that a test can read back what was called and
 * with which arguments. The event methods do nothing else; the two flag setters also change a
 * value that their getters return. Calls and flags share one mutex, which the methods take
 * themselves.
 */
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Curlew/CVUISettingDataModel.h"
#include "Foundation/RecordLimit.h"

using DEVICE_CMD = std::int32_t;

// The Audio panel's data model. The simulated model records every call, in
// order ("OnActive", "TestMic 1", "OnDeviceStatusChanged 2 1 0", ...), and
// keeps its two states.
class CAudioPanelDataModel : public CVUISettingDataModel {
 public:
  static CAudioPanelDataModel* GetInstance();

  void OnActive() override { record("OnActive"); }
  void InitOnce() override { record("InitOnce"); }
  void StartStateObserver() { record("StartStateObserver"); }
  void OnSelect() { record("OnSelect"); }
  void OnUnSelect() { record("OnUnSelect"); }
  void InitSpks() { record("InitSpks"); }
  void InitMics() { record("InitMics"); }
  void StopMic() { record("StopMic"); }
  void StopSpk() { record("StopSpk"); }
  void TestMic(int value) { record("TestMic " + std::to_string(value)); }
  void SetIsInMeeting(int inMeeting) { record("SetIsInMeeting " + std::to_string(inMeeting)); }
  void RefreshAudioSettingUI() { record("RefreshAudioSettingUI"); }
  void RefreshAudioProfileUI() { record("RefreshAudioProfileUI"); }
  void RefreshSelChannelNum() { record("RefreshSelChannelNum"); }
  void OnDeviceStatusChanged(DEVICE_CMD cmd, unsigned param, unsigned handle) {
    // Numbers are written in decimal with a space between them. cmd is signed and the other two
    // are not, so -1, 2 and 3 give "OnDeviceStatusChanged -1 2 3".
    record("OnDeviceStatusChanged " + std::to_string(cmd) + " " + std::to_string(param) + " " + std::to_string(handle));
  }
  void ShowMyAudioLevel(unsigned level, unsigned handle, int isMic) {
    record("ShowMyAudioLevel " + std::to_string(level) + " " + std::to_string(handle) + " " + std::to_string(isMic));
  }
  void OnManulRecordedWndClose() { record("OnManulRecordedWndClose"); }
  // The panel's advanced mode, and the state paired with memory key 6094.
  bool AdvancedMode();
  void SetAdvancedMode(bool on);
  bool HideVoiceIsolationTip();
  void SetHideVoiceIsolationTip(bool hide);

  std::vector<std::string> callsForTesting();
  // Drops the recorded calls but keeps both flags; resetForTesting clears the flags too and calls
  // SetInited(false).
  void clearCallsForTesting();
  void resetForTesting();

 private:
  // Takes mutex_, so no caller may hold it.
  void record(std::string call);
  std::mutex mutex_;
  VLRecord<std::string> calls_;
  bool advancedMode_ = false;
  bool hideVoiceIsolationTip_ = false;
};
