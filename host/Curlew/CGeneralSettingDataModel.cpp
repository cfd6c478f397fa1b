/*
 * Registers the General panel's states by name with the base model, and keeps the web-app version
 * list, its publish count and a record of calls. The four operations after SetVeltOrchardVersions
 * only leave a line in the record. SetVeltOrchardVersions leaves none: it stores the list and
 * counts the call instead. Those three members are read and changed under mutex_, and the test
 * getters return copies.
 */
#include "Curlew/CGeneralSettingDataModel.h"

#include "Foundation/RecordLimit.h"

// Each string is the spelling of its member. A new state needs a line here as well as its
// declaration, because nothing else in the class registers it.
CGeneralSettingDataModel::CGeneralSettingDataModel() {
  declareState("userAppearanceSupported", userAppearanceSupported);
  declareState("appearanceChoice", appearanceChoice);
  declareState("lightAppearance", lightAppearance);
  declareState("policy45", policy45);
  declareState("dataViewerAvailable", dataViewerAvailable);
  declareState("appsEnabled", appsEnabled);
  declareState("meetingAssistantShown", meetingAssistantShown);
  declareState("meetingAssistantEnabled", meetingAssistantEnabled);
  declareState("meetingAssistantValue", meetingAssistantValue);
  declareState("phoneAssistantShown", phoneAssistantShown);
  declareState("phoneAssistantEnabled", phoneAssistantEnabled);
  declareState("phoneAssistantValue", phoneAssistantValue);
  declareState("hideOnIdleShown", hideOnIdleShown);
  declareState("hideOnIdleEnabled", hideOnIdleEnabled);
  declareState("hideOnIdleValue", hideOnIdleValue);
  declareState("cookieClearDate", cookieClearDate);
  declareState("cookieClearDateShown", cookieClearDateShown);
  declareState("sidebarAppearanceShown", sidebarAppearanceShown);
  declareState("sidebarAppearanceEnabled", sidebarAppearanceEnabled);
  declareState("sidebarAppearanceChoice", sidebarAppearanceChoice);
  declareState("versionNumbersShown", versionNumbersShown);
}

CGeneralSettingDataModel* CGeneralSettingDataModel::GetInstance() {
  return CSettingDataModelInstance<CGeneralSettingDataModel>();
}

void CGeneralSettingDataModel::SetVeltOrchardVersions(const std::vector<AppVersionItem>& versions) {
  std::lock_guard lock(mutex_);
  versions_ = versions;
  // Counts calls, not changes: publishing the same list twice gives 2, and an empty list counts
  // too.
  ++publishes_;
}

// The bool is promoted to int, so the line ends in 1 or 0 and not in a word.
void CGeneralSettingDataModel::SetAppInDarkMode(bool dark) { record("SetAppInDarkMode " + std::to_string(dark)); }
void CGeneralSettingDataModel::UpdateVeltAssistant(bool update) {
  record("UpdateVeltAssistant " + std::to_string(update));
}
void CGeneralSettingDataModel::RefreshEmojiSkinTone() { record("RefreshEmojiSkinTone"); }
void CGeneralSettingDataModel::OnUpdatesPolicyUpdated(std::int32_t policyId) {
  record("OnUpdatesPolicyUpdated " + std::to_string(policyId));
}

void CGeneralSettingDataModel::record(std::string call) {
  std::lock_guard lock(mutex_);
  vl_recordBounded(calls_, std::move(call));
}

std::vector<std::string> CGeneralSettingDataModel::callsForTesting() {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<CGeneralSettingDataModel::AppVersionItem> CGeneralSettingDataModel::veltOrchardVersionsForTesting() {
  // The copy is finished before the lock is released, so the caller's list can't change under it.
  std::lock_guard lock(mutex_);
  return versions_;
}

int CGeneralSettingDataModel::veltOrchardVersionsPublishCountForTesting() {
  std::lock_guard lock(mutex_);
  return publishes_;
}

void CGeneralSettingDataModel::resetForTesting() {
  // Runs before mutex_ is taken, so the base's reset doesn't work under this lock.
  CSettingDataModelBase::resetForTesting();
  std::lock_guard lock(mutex_);
  versions_.clear();
  publishes_ = 0;
  calls_.clear();
}
