// What the host tells the manager: its own video starting, the meeting's
// states, avatar data and a generated avatar, notes about backgrounds and
// filter thumbnails, logging in and out and the call's end.

#include <any>
#include <memory>

#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Merlin/VLLogger.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VQMainWindowProtocol.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLDelayCall.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

namespace {
constexpr long kCallStatusEnded = 2;
constexpr std::int64_t kFilterCategory = 1;
constexpr std::uint32_t kAvatarGenerated = 1;

// A missing key and a value of another type both give no value, so noteVBVideoNote can try one key
// after the other without checks of its own.
std::optional<std::string> stringValue(const nlohmann::json& info, const char* key) {
  if (!info.is_object()) return std::nullopt;
  auto it = info.find(key);
  if (it == info.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
// Accepts numbers and booleans: true gives 1, and 3.7 gives 3. Everything else gives 0, including
// a missing key and the text "1", so a caller cannot tell a real 0 from an absent value.
std::int64_t integerValue(const nlohmann::json& info, const char* key) {
  if (!info.is_object()) return 0;
  auto it = info.find(key);
  if (it == info.end()) return 0;
  if (it->is_number()) return it->get<std::int64_t>();
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  return 0;
}
}  // namespace

// Puts the effects back on the view when the user's own video starts: rotation first, then the
// background effects, then the preview. A start for sharing is only logged.
void VLVirtualEffectsMgrCore::onMyVideoDeviceRunStarted(const std::shared_ptr<NSView>& renderView, std::int32_t type,
                                                        const std::string& device) {
  (void)device;
  if (type == kRunTypeShare) {
    VLSettingLog("[%s] videoType == BSK_MY_VIDEO_RUN_TYPE_SHARE", className().c_str());
    return;
  }
  // While a colour is being picked, the view is left exactly as it is.
  if (isPickingVBColor_) return;
  reflectRotate(renderView);
  reflectAllVBRelatedEffectIfAny(renderView);
  updatePreview();
}

void VLVirtualEffectsMgrCore::myselfMergedStatusChangedWhenSharingDoc() { reloadDataIfNeed(); }
void VLVirtualEffectsMgrCore::onImmersiveVideoUpdated() { reloadDataIfNeed(); }
void VLVirtualEffectsMgrCore::onVideoEffectsDisabledForDeepfakeChanged(bool disabled) {
  VLSettingLog("[%s] disabled=%d", className().c_str(), disabled ? 1 : 0);
  reloadDataIfNeed();
}

// The delayed call is created on the first update and reused afterwards, so later updates go
// through the same object instead of each making a timer.
void VLVirtualEffectsMgrCore::onCustom3DAvatarDataUpdated() {
  if (!reloadVEUICall_) {
    // The manager owns the delayed call, so the block holds only a weak pointer; a strong one
    // would keep the manager alive through its own member.
    std::weak_ptr<VLVirtualEffectsMgrCore> weak = std::static_pointer_cast<VLVirtualEffectsMgrCore>(shared_from_this());
    reloadVEUICall_ = std::make_unique<VLDelayCall>(kAvatarReloadDelay, [weak] {
      if (auto manager = weak.lock()) manager->reloadDataIfNeed();
    });
  }
  reloadVEUICall_->setNeedsCall(true);
}

std::shared_ptr<NSView> VLVirtualEffectsMgrCore::fetchBindedRenderView() { return backend_.fetchBindedRenderView(); }

// Without a bound view nothing happens at all, and the backend's effects are not refreshed either.
void VLVirtualEffectsMgrCore::reflectAllVirtualEffects() {
  auto view = fetchBindedRenderView();
  if (!view) return;
  reflectAllVBRelatedEffectIfAny(view);
  refreshEffects();
}

void VLVirtualEffectsMgrCore::refreshEffects() { backend_.refreshEffects(); }

void VLVirtualEffectsMgrCore::tmpCancelVB() {
  auto view = fetchBindedRenderView();
  if (!view) return;
  // Green screen is assumed only when neither smart mode nor blur is in use. With smart mode off
  // but blur on, the second branch runs. Neither branch touches the stored setting.
  if (!vbSettingIsUseSmartVB() && !vbSettingIsUseBlur()) {
    VLSettingLog("[%s] none for green screen", className().c_str());
    enableGreenVB(false, view);
  } else {
    VLSettingLog("[%s] none for smart mode", className().c_str());
    enableSmartVB(false, view);
  }
}

// Keying is the backend's per meeting, not per view: nothing to change here.
bool VLVirtualEffectsMgrCore::enableGreenVB(bool enable, const std::shared_ptr<NSView>& view) {
  (void)view;
  VLSettingLog("[%s] enableGreenVB: %d, not supported", className().c_str(), enable ? 1 : 0);
  return false;
}
bool VLVirtualEffectsMgrCore::enableSmartVB(bool enable, const std::shared_ptr<NSView>& view) {
  (void)view;
  VLSettingLog("[%s] enableSmartVB: %d, not supported", className().c_str(), enable ? 1 : 0);
  return false;
}

// Reacts to a background whose thumbnail or playback failed by deleting it. The thumbnail key is
// looked at first, and if both are present only its path is handled. The error number is used for
// the log alone.
void VLVirtualEffectsMgrCore::noteVBVideoNote(const NSNotification& note) {
  VLSettingLog("[%s] %s", className().c_str(), VLLogger::rotatePIINSString(note.userInfo.dump()).c_str());
  auto error = static_cast<int>(integerValue(note.userInfo, "VideoError"));
  if (auto path = stringValue(note.userInfo, "kVLVBThumbError")) {
    VLSettingLog("[%s] VB thumb error: %d, path: %s", className().c_str(), error,
                 VLLogger::rotatePIINSString(*path).c_str());
    removeVBItemWithPath(*path);
  } else if (auto played = stringValue(note.userInfo, "kVLVBPlayError")) {
    VLSettingLog("[%s] VB play error: %d, path: %s", className().c_str(), error,
                 VLLogger::rotatePIINSString(*played).c_str());
    removeVBItemWithPath(*played);
  }
}

// Goes through deleteVBItemWithModel rather than asking the backend directly, so a broken
// background that is in effect gets a replacement before it is removed. A path without a record is
// ignored.
void VLVirtualEffectsMgrCore::removeVBItemWithPath(const std::string& path) {
  if (path.empty()) return;
  auto record = backend_.findBackgroundByPath(path);
  if (!record) return;
  if (auto model = makeVBModel(*record)) deleteVBItemWithModel(model);
}

// Checks the applied filters again once a thumbnail has arrived. Notes of another category are
// ignored, and so are notes without "cate", since that reads as 0.
void VLVirtualEffectsMgrCore::onFaceMakeupThumbDownloaded(const NSNotification& note) {
  VLSettingLog("[%s] %s", className().c_str(), VLLogger::rotatePIINSString(note.userInfo.dump()).c_str());
  if (integerValue(note.userInfo, "cate") != kFilterCategory) return;
  auto applied = backend_.appliedFaceMakeups();
  if (!applied) return;
  // An applied filter that is gone clears the setting; one whose data is
  // missing starts its download.
  for (const auto& [type, index] : *applied) {
    // A negative type or index ends the loop instead of skipping the entry; the reload at the end
    // still runs.
    if (type < 0 || index < 0) break;
    auto found = prepareAppliedFilter(type, index);
    if (found == AppliedFilter::Missing) {
      // The reset applies to the setting as a whole, so the remaining entries are no longer worth
      // checking.
      resetFaceMakeupSetting();
      break;
    }
    // One started download is enough for this pass, and the later entries are not looked at.
    if (found == AppliedFilter::DownloadStarted) break;
  }
  reloadDataIfNeed();
}

// Tells the user with a toast how the generation of an avatar ended. Nothing is shown while the
// avatar window is open or during a meeting.
void VLVirtualEffectsMgrCore::onGeneratePhotorealisticAvatar(std::uint32_t result, std::int32_t type,
                                                             std::int32_t index) {
  VLSettingLog("[%s] result = %d", className().c_str(), static_cast<int>(result));
  if (isHumanAvatarWindowShowing()) {
    VLSettingLog("[%s] isHumanAvatarWindowShowing", className().c_str());
    return;
  }
  if (VLSettingHelper::isInMeeting()) {
    VLSettingLog("[%s] isInMeeting", className().c_str());
    return;
  }
  std::shared_ptr<VLToast> toast;
  // Only the value 1 means success. Every other result gives the error toast, which has no action
  // and no context.
  if (result != kAvatarGenerated) {
    toast = VLToast::toastWithType(VLToastTypeError, localizedString("LN_AI_Avatar_Creation_Failed_1107967"));
  } else {
    toast = VLToast::toastWithType(VLToastTypeConfirmation, localizedString("LN_AI_Avatar_Ready_1107967"));
    toast->setActionName(localizedString("LN_RA_Preview_Apply_AI_Avatar_1107967"));
    // The toast can outlive the manager, so it gets a weak target, and the cast gives null if that
    // target is gone or of another class.
    toast->setTarget(weakSelf(this), [](const std::shared_ptr<NSObject>& target, const std::shared_ptr<VLToast>& t) {
      if (auto manager = std::dynamic_pointer_cast<VLVirtualEffectsMgrCore>(target)) manager->onShowAvatarFromToast(t);
    });
    // Carries the new avatar's identity to onShowAvatarFromToast, which reads the same two keys.
    // With type 2 and index 5 stored here, a click ends in applyAvatarFromToast(2, 5). Renaming a
    // key on one side only would make it read as 0.
    toast->setContext(nlohmann::json{{"type", type}, {"index", index}});
  }
  toast->setAutoDisappear(true);
  toast->setRemainDuration(kToastDuration);
  // The toast needs the main window's coordinator, which is reached in three steps. If any of them
  // gives nothing, the toast is dropped silently.
  auto mainRouter = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>();
  auto mainWindow = mainRouter ? mainRouter->singletonForProtocol<VQMainWindowProtocol>() : nullptr;
  auto coordinator = mainWindow ? mainWindow->toastCoordinator() : nullptr;
  if (coordinator) coordinator->addToast(toast);
}

void VLVirtualEffectsMgrCore::onShowAvatarFromToast(const std::shared_ptr<NSObject>& sender) {
  auto toast = std::dynamic_pointer_cast<VLToast>(sender);
  if (!toast) return;
  // The pointer form of any_cast returns null when the context holds another type, where the
  // reference form would throw.
  const auto* context = std::any_cast<nlohmann::json>(&toast->context());
  if (!context || !context->is_object()) return;
  applyAvatarFromToast(static_cast<std::int32_t>(integerValue(*context, "type")),
                       static_cast<std::int32_t>(integerValue(*context, "index")));
}

// Shared by login and logout, so that no alert or window opened under one account stays on screen
// under the next.
void VLVirtualEffectsMgrCore::closeEverythingShown() {
  closeAvatarLegalAlertIfNeed();
  closeVirtualEffectsWindow();
  closeAvatarApplyFailedAlert();
  closeVideoModelDownloadingAlert();
}
void VLVirtualEffectsMgrCore::didLogin() { closeEverythingShown(); }
void VLVirtualEffectsMgrCore::willLogout() { closeEverythingShown(); }
// Only the status for an ended call matters. It closes the two avatar notices, while the consent
// alert and the effects window stay open, unlike at login and logout.
void VLVirtualEffectsMgrCore::onCallStatusChange(long status) {
  if (status != kCallStatusEnded) return;
  closeAvatarApplyFailedAlert();
  closeVideoModelDownloadingAlert();
}

// The setting is saved before the reload, so that the sections are rebuilt from the new state.
void VLVirtualEffectsMgrCore::resetAvatarSetting() {
  VLSettingLog("[%s] ", className().c_str());
  saveNoAvatarSetting();
  reloadDataIfNeed();
}
