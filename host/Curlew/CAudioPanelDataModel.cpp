/*
 * Keeps two flags and an ordered list of call texts behind one mutex, and hands out copies so that
 * readers need no lock of their own.
 */
#include "Curlew/CAudioPanelDataModel.h"

#include "Foundation/VLKitShared.h"

CAudioPanelDataModel* CAudioPanelDataModel::GetInstance() { return VLKitShared<CAudioPanelDataModel>().get(); }

bool CAudioPanelDataModel::AdvancedMode() {
  std::lock_guard lock(mutex_);
  return advancedMode_;
}

void CAudioPanelDataModel::SetAdvancedMode(bool on) {
  // record locks mutex_ itself and a std::mutex can't be locked twice by one thread, so this has
  // to come before the lock below. Another thread can therefore see the call recorded a moment
  // before the flag changes.
  record(std::string("SetAdvancedMode ") + (on ? "1" : "0"));
  std::lock_guard lock(mutex_);
  advancedMode_ = on;
}

bool CAudioPanelDataModel::HideVoiceIsolationTip() {
  std::lock_guard lock(mutex_);
  return hideVoiceIsolationTip_;
}

void CAudioPanelDataModel::SetHideVoiceIsolationTip(bool hide) {
  record(std::string("SetHideVoiceIsolationTip ") + (hide ? "1" : "0"));
  std::lock_guard lock(mutex_);
  hideVoiceIsolationTip_ = hide;
}

void CAudioPanelDataModel::record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<std::string> CAudioPanelDataModel::callsForTesting() {
  std::lock_guard lock(mutex_);
  return calls_;
}

void CAudioPanelDataModel::clearCallsForTesting() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void CAudioPanelDataModel::resetForTesting() {
  SetInited(false);
  std::lock_guard lock(mutex_);
  calls_.clear();
  advancedMode_ = false;
  hideVoiceIsolationTip_ = false;
}
