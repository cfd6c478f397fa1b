/*
 * Applies, selects and clears filter and studio effects for the main process by calling the
 * settings backend. runMakeup checks permission and consent before it hands over to
 * effectiveCurrentSettingToView, which applies the stored setting without those checks. Selecting
 * a filter or changing the persist flag can also reload the pages.
 */
#include "Base/VLSettingLog.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"

// The settings service draws the filter and studio effects itself: the main
// copy's backend only writes scene 1's settings, and the preview view is
// not used.

void VLSTVirtualEffectsMgr::runMakeup(const std::shared_ptr<NSView>& view) {
  if (!mayRunMakeup()) return;
  // An absent answer counts as no consent needed. The alert check runs only when consent is
  // needed, and a true result from it stops the filter from being applied.
  if (backend().needsBiometricConsent().value_or(false) && checkPopFaceLegalAlertIfNeed()) return;
  effectiveCurrentSettingToView(view);
}

void VLSTVirtualEffectsMgr::effectiveCurrentSettingToView(const std::shared_ptr<NSView>& view) {
  VLSettingLogEmpty();
  backend().applyFilterSettingToView(view, VL_LOG_FUNCTION);
}

void VLSTVirtualEffectsMgr::invalidateAllMakeup(const std::shared_ptr<NSView>& view) {
  backend().disableFiltersOnView(view, VL_LOG_FUNCTION);
}

void VLSTVirtualEffectsMgr::resetFaceMakeupSetting() {
  VLSettingLogEmpty();
  backend().clearFilterSetting();
}

// Without the configuration nothing is written, but the pages still reload.
void VLSTVirtualEffectsMgr::selectMakeupFilterWithType(std::int64_t type, std::int64_t index) {
  if (!couldSelectVideoFilter()) return;
  // A negative index means no filter: type 2 with index -1 writes an empty list and returns before
  // the reload, while type 2 with index 3 writes the single pair 2, 3 and then reloads.
  if (index < 0) {
    backend().writeFilterSetting({});
    return;
  }
  backend().writeFilterSetting({{static_cast<std::int32_t>(type), static_cast<std::int32_t>(index)}});
  reloadDataIfNeed();
}

void VLSTVirtualEffectsMgr::makeApplyAllButtonChecked(bool checked) {
  // A false result means the flag could not be stored, so the failure is logged and the pages are
  // left alone.
  if (!backend().setFilterSettingPersist(checked)) {
    VLSettingLog("filterConfig == nil");
    return;
  }
  reloadDataIfNeed();
}

void VLSTVirtualEffectsMgr::invalidateAllStudioEffectSettingToView(const std::shared_ptr<NSView>& view, bool save) {
  VLSettingLogEmpty();
  backend().removeStudioEffectsFromView(view, save, VL_LOG_FUNCTION);
}

void VLSTVirtualEffectsMgr::resetStudioEffectSetting() { backend().clearStudioEffectSetting(); }

VLVirtualEffectsMgrCore::AppliedFilter VLSTVirtualEffectsMgr::prepareAppliedFilter(std::int32_t type,
                                                                                   std::int32_t index) {
  // An unknown type and index pair gives a null record, which initWithFaceMakeupItem turns into a
  // null model, reported as Missing.
  auto model =
      VLSTVirtualEffectsCollectionItemVideoFilterModel::initWithFaceMakeupItem(backend().filterRecord(type, index));
  if (!model) return AppliedFilter::Missing;
  // Readiness is tested first, so a download starts only for a filter whose data is not there yet.
  if (model->dataReady()) return AppliedFilter::Ready;
  model->startDownloadData();
  return AppliedFilter::DownloadStarted;
}
