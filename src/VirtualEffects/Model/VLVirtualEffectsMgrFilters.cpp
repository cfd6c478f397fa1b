/*
 * Decides whether stored filters and studio effects may be drawn on a preview, then leaves the
 * drawing to the backend. runMakeup and runStudioEffects are the checked ways in: policy, machine,
 * installed component and consent come before the matching effective method. Methods given a view
 * act on that preview, while the reset and select methods change the stored setting.
 */
#include "Base/VLSettingLog.h"
#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"

// The meeting copy's backend draws the stored filter and studio effects on
// the preview's camera controller; the settings stay in the conference
// video API.

bool VLVirtualEffectsMgrCore::couldSelectVideoFilter() {
  // The policy switch is not part of this test; mayRunMakeup checks that one.
  return canSupportFaceMakeup() && !is3DAvatarOpened() && !isLipsyncOpened();
}

bool VLVirtualEffectsMgrCore::mayRunMakeup() {
  VLSettingLogEmpty();
  if (!isFaceMakeupEnabled()) {
    VLSettingLog("isFaceMakeupEnabled not ennale");
    return false;
  }
  if (!canSupportFaceMakeup()) {
    VLSettingLog("canSupportFaceMakeup not ennale");
    return false;
  }
  if (!isPinholeInstalled()) {
    VLSettingLog("pinholeDownloadMgr needUpdate");
    return false;
  }
  return true;
}

void VLVirtualEffectsMgr::runMakeup(const std::shared_ptr<NSView>& view) {
  if (!mayRunMakeup()) return;
  // Empty means there is no video API and ends the run. False goes straight to drawing, and true
  // asks for consent first.
  auto needsConsent = backend().storedFiltersNeedConsent();
  if (!needsConsent) {
    VLSettingLog("pVideoApi == nil");
    return;
  }
  // The prompt check is reached only when the stored filters need consent; when it returns true,
  // nothing is drawn in this run.
  if (*needsConsent && checkPopFaceLegalAlertIfNeed()) return;
  effectiveCurrentSettingToView(view);
}

// Makes none of the checks in runMakeup, so a direct caller must have made them.
void VLVirtualEffectsMgr::effectiveCurrentSettingToView(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  backend().applyFilterSettingToView(view, VL_LOG_FUNCTION);
}

// The stored setting is kept: only the preview loses its filters.
void VLVirtualEffectsMgr::invalidateAllMakeup(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  backend().disableFiltersOnView(view, VL_LOG_FUNCTION);
}

void VLVirtualEffectsMgr::resetFaceMakeupSetting() {
  VLSettingLogEmpty();
  backend().clearFilterSetting();
}

void VLVirtualEffectsMgr::selectMakeupFilterWithType(std::int64_t type, std::int64_t index) {
  // This guard also covers clearing: while an avatar or lipsync is open, a negative index writes
  // nothing either.
  if (!couldSelectVideoFilter()) return;
  // A negative index stores an empty list, which means no filter.
  if (index < 0) {
    backend().writeFilterSetting({});
    return;
  }
  // Both values are narrowed to 32 bits and must fit. If the write fails, the pages aren't
  // reloaded.
  if (!backend().writeFilterSetting({{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)}})) return;
  reloadDataIfNeed();
}

void VLVirtualEffectsMgr::makeApplyAllButtonChecked(bool checked) {
  if (!backend().setFilterSettingPersist(checked)) {
    VLSettingLog("pVideoApi == nil");
    return;
  }
  reloadDataIfNeed();
}

void VLVirtualEffectsMgr::runStudioEffects(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  bool vbLocked = isVideoVirtualBkgndLocked();
  bool filtersLocked = isFaceMakeupLocked();
  bool vbEnabled = isVideoVBEnable();
  bool filtersEnabled = isFaceMakeupEnabled();
  if (!isStudioEffectsEnabled()) {
    VLSettingLog("isStudioEffectsEnabled == NO");
    return;
  }
  if (!canSupportFaceMakeup()) {
    VLSettingLog("canSupportFaceMakeup == NO");
    return;
  }
  // Stops only when both kinds are off and locked. If filters are off but not locked, the run goes
  // on even with backgrounds off and locked.
  if (!vbEnabled && vbLocked && !filtersEnabled && filtersLocked) return;
  if (!isPinholeInstalled()) {
    VLSettingLog("pinholeDownloadMgr needUpdate");
    return;
  }
  // The consent check runs once, at the first kind with an effect.
  auto hasEffect = backend().hasStoredStudioEffect();
  if (!hasEffect) {
    VLSettingLog("pVideoApi == nil");
    return;
  }
  // With no stored effect the consent prompt is skipped, but the backend is still called below.
  if (*hasEffect && checkPopFaceLegalAlertIfNeed()) {
    VLSettingLog("checkPopFaceLegalAlertIfNeed");
    return;
  }
  effectiveAllStudioEffectSettingToView(view);
}

// Repeats the component check for calls that don't come through runStudioEffects; policy and
// consent are not checked here.
void VLVirtualEffectsMgr::effectiveAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  if (!isPinholeInstalled()) {
    VLSettingLog("pinholeDownloadMgr needUpdate");
    return;
  }
  backend().applyStudioEffectsToView(view, VL_LOG_FUNCTION);
}

void VLVirtualEffectsMgr::invalidateAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view, bool save) {
  VLSettingLogEmpty();
  backend().removeStudioEffectsFromView(view, save, VL_LOG_FUNCTION);
}

void VLVirtualEffectsMgr::resetStudioEffectSetting() { backend().clearStudioEffectSetting(); }

VLVirtualEffectsMgrCore::AppliedFilter VLVirtualEffectsMgr::prepareAppliedFilter(std::int32_t type,
                                                                                 std::int32_t index) {
  auto model = VLVECollectionItemVideoFilterModel::initWithFaceMakeupItem(backend().filterRecord(type, index));
  if (!model) return AppliedFilter::Missing;
  // Tested before the download, so data already present isn't fetched again.
  if (model->dataReady()) return AppliedFilter::Ready;
  model->startDownloadData();
  // Returned as soon as the download has been started, so the caller must not use the filter's
  // data yet.
  return AppliedFilter::DownloadStarted;
}
