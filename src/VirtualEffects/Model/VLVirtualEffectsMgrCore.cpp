#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cmath>
#include <memory>

#include "App/INBPTAppAPI.h"
#include "App/IVLPTHelper.h"
#include "App/VLCEventTrackerProtocol.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSRunLoop.h"
#include "App/VLVappConfProtocol.h"
#include "Helper/VLDownloadViewMgrProtocol.h"
#include "Helper/VLOndemandProtocol.h"
#include "Helper/VLVideoEventProtocol.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorPanel.h"
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"
#include "Helper/VLSettingHelper.h"
#include "Helper/VLSettingLog.h"
#include "Merlin/VLLogger+PII.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VQMainWindowProtocol.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLDelayCall.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"

namespace {
constexpr std::int32_t kBackgroundNone = 0;
constexpr std::int32_t kBackgroundBlur = 3;
constexpr double kChannelScale = 255.0;

constexpr std::int32_t kTrackSource = 0;
constexpr std::int32_t kTrackFeature = 6;
constexpr std::int32_t kTrackLocation = 46;
constexpr long kCallStatusEnded = 2;
constexpr std::int64_t kFilterCategory = 1;
constexpr std::uint32_t kAvatarGenerated = 1;
// The media-processing component, and why an apps-platform request waiting
// on it was not served: 1 the user cancelled, 2 a newer request came.
constexpr VLDownloadType kPinholeDownloadType = 4;
constexpr std::int64_t kPinholeReasonCancelled = 1;
constexpr std::int64_t kPinholeReasonSuperseded = 2;

const char* const kFaceMakeupThumbDownloaded = "kVLFaceMakeupThumbDownloaded";
const char* const kVBVideoNote = "kVLVBVideoNote";

const char* yesNo(bool value) { return value ? "YES" : "NO"; }

std::optional<std::string> stringValue(const nlohmann::json& info, const char* key) {
  if (!info.is_object()) return std::nullopt;
  auto it = info.find(key);
  if (it == info.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
std::int64_t integerValue(const nlohmann::json& info, const char* key) {
  if (!info.is_object()) return 0;
  auto it = info.find(key);
  if (it == info.end()) return 0;
  if (it->is_number()) return it->get<std::int64_t>();
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  return 0;
}
}  // namespace

VLVirtualEffectsMgrCore::VLVirtualEffectsMgrCore(std::unique_ptr<VLVirtualEffectsBackend> backend)
    : backend_(std::move(backend)) {}

// The router keeps its targets weakly; only the observers go.
VLVirtualEffectsMgrCore::~VLVirtualEffectsMgrCore() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void VLVirtualEffectsMgrCore::start() {
  auto self = std::static_pointer_cast<VLVirtualEffectsMgrCore>(shared_from_this());
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VLLoginProtocol>(self);
  router.registerTartget<VLMeetingProtocol>(self);
  std::weak_ptr<VLVirtualEffectsMgrCore> weak = self;
  auto& center = NSNotificationCenter::defaultCenter();
  center.addObserver(this, kFaceMakeupThumbDownloaded, nullptr, [weak](const NSNotification& note) {
    if (auto manager = weak.lock()) manager->onFaceMakeupThumbDownloaded(note);
  });
  center.addObserver(this, kVBVideoNote, nullptr, [weak](const NSNotification& note) {
    if (auto manager = weak.lock()) manager->noteVBVideoNote(note);
  });
}

std::shared_ptr<VLVirtualEffectsPage> VLVirtualEffectsMgrCore::newViewControllerWithScene(std::int64_t scene) {
  auto page = makePage();
  page->setScene(scene);
  viewControllersMap_[scene] = page;
  return page;
}

std::shared_ptr<VLVirtualEffectsPage> VLVirtualEffectsMgrCore::pageForScene(std::int64_t scene) const {
  auto it = viewControllersMap_.find(scene);
  return it == viewControllersMap_.end() ? nullptr : it->second.lock();
}

std::map<std::int64_t, std::shared_ptr<VLVirtualEffectsPage>> VLVirtualEffectsMgrCore::pages() const {
  std::map<std::int64_t, std::shared_ptr<VLVirtualEffectsPage>> live;
  for (const auto& [scene, page] : viewControllersMap_)
    if (auto strong = page.lock()) live[scene] = strong;
  return live;
}

void VLVirtualEffectsMgrCore::showVirtualEffectsWindow() {
  if (!window_ || !window_->isVisible()) {
    if (!window_) {
      window_ = makeWindow();
      window_->setEffectsWindowDelegate(std::static_pointer_cast<VLVirtualEffectsMgrCore>(shared_from_this()));
      window_->setVirtualEffectsViewController(newViewControllerWithScene(kSceneWindow));
    }
    window_->layoutIfNeeded();
    window_->center();
  }
  window_->makeKeyAndOrderFront();
}

void VLVirtualEffectsMgrCore::closeVirtualEffectsWindow() {
  if (window_ && window_->isVisible()) window_->close();
  if (auto hostPage = pageForScene(kSceneHostPage)) hostPage->closeHumanAvatarWindowIfNeed();
}

void VLVirtualEffectsMgrCore::virtualEffectsWindowDidClose(VLVirtualEffectsWindowBase& window) {
  if (window_.get() == &window) window_.reset();
}

void VLVirtualEffectsMgrCore::showVB() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showVB();
}
void VLVirtualEffectsMgrCore::showFilters() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showFilters();
}
void VLVirtualEffectsMgrCore::showAvatar() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showAvatar();
}
void VLVirtualEffectsMgrCore::showVirtualEffects() {
  showVirtualEffectsWindow();
  if (auto page = pageForScene(kSceneWindow)) page->showVirtualEffects();
}

template <class F>
void VLVirtualEffectsMgrCore::forEachVisiblePage(F&& call) {
  for (const auto& [scene, page] : pages())
    if (page->isOnScreen() && !call(*page)) return;
}

void VLVirtualEffectsMgrCore::reloadDataIfNeed() {
  forEachVisiblePage([](VLVirtualEffectsPage& page) {
    page.reloadData();
    return true;
  });
}
void VLVirtualEffectsMgrCore::updatePreview() {
  forEachVisiblePage([](VLVirtualEffectsPage& page) {
    page.updatePreview();
    return true;
  });
}
void VLVirtualEffectsMgrCore::greenScreenStateChanged() {
  forEachVisiblePage([](VLVirtualEffectsPage& page) {
    page.greenScreenStateChanged();
    return true;
  });
}
bool VLVirtualEffectsMgrCore::isHumanAvatarWindowShowing() {
  bool showing = false;
  forEachVisiblePage([&showing](VLVirtualEffectsPage& page) {
    showing = page.isHumanAvatarWindowShowing();
    return !showing;
  });
  return showing;
}

void VLVirtualEffectsMgrCore::closeColorPanelIfNeed() { vl_studio_color_panel::close(); }

void VLVirtualEffectsMgrCore::onMyVideoDeviceRunStarted(const std::shared_ptr<NSView>& renderView, std::int32_t type,
                                                        const std::string& device) {
  (void)device;
  if (type == kRunTypeShare) {
    VLSettingLog("[%s] videoType == BSK_MY_VIDEO_RUN_TYPE_SHARE", name());
    return;
  }
  if (isPickingVBColor_) return;
  reflectRotate(renderView);
  reflectAllVBRelatedEffectIfAny(renderView);
  updatePreview();
}

void VLVirtualEffectsMgrCore::myselfMergedStatusChangedWhenSharingDoc() { reloadDataIfNeed(); }
void VLVirtualEffectsMgrCore::onImmersiveVideoUpdated() { reloadDataIfNeed(); }
void VLVirtualEffectsMgrCore::onVideoEffectsDisabledForDeepfakeChanged(bool disabled) {
  VLSettingLog("[%s] disabled=%d", name(), disabled ? 1 : 0);
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::onCustom3DAvatarDataUpdated() {
  if (!reloadVEUICall_) {
    std::weak_ptr<VLVirtualEffectsMgrCore> weak =
        std::static_pointer_cast<VLVirtualEffectsMgrCore>(shared_from_this());
    reloadVEUICall_ = std::make_unique<VLDelayCall>(kAvatarReloadDelay, [weak] {
      if (auto manager = weak.lock()) manager->reloadDataIfNeed();
    });
  }
  reloadVEUICall_->setNeedsCall(true);
}

std::shared_ptr<NSView> VLVirtualEffectsMgrCore::fetchBindedRenderView() { return backend_->fetchBindedRenderView(); }

void VLVirtualEffectsMgrCore::reflectAllVirtualEffects() {
  auto view = fetchBindedRenderView();
  if (!view) return;
  reflectAllVBRelatedEffectIfAny(view);
  refreshEffects();
}

void VLVirtualEffectsMgrCore::refreshEffects() { backend_->refreshEffects(); }

void VLVirtualEffectsMgrCore::tmpCancelVB() {
  auto view = fetchBindedRenderView();
  if (!view) return;
  if (!vbSettingIsUseSmartVB() && !vbSettingIsUseBlur()) {
    VLSettingLog("[%s] none for green screen", name());
    enableGreenVB(false, view);
  } else {
    VLSettingLog("[%s] none for smart mode", name());
    enableSmartVB(false, view);
  }
}

// Keying is the backend's per meeting, not per view: nothing to change here.
bool VLVirtualEffectsMgrCore::enableGreenVB(bool enable, const std::shared_ptr<NSView>& view) {
  (void)view;
  VLSettingLog("[%s] enableGreenVB: %d, not supported", name(), enable ? 1 : 0);
  return false;
}
bool VLVirtualEffectsMgrCore::enableSmartVB(bool enable, const std::shared_ptr<NSView>& view) {
  (void)view;
  VLSettingLog("[%s] enableSmartVB: %d, not supported", name(), enable ? 1 : 0);
  return false;
}

void VLVirtualEffectsMgrCore::noteVBVideoNote(const NSNotification& note) {
  VLSettingLog("[%s] %s", name(), vl_rotatePIINSString(note.userInfo.dump()).c_str());
  auto error = static_cast<int>(integerValue(note.userInfo, "VideoError"));
  if (auto path = stringValue(note.userInfo, "kVLVBThumbError")) {
    VLSettingLog("[%s] VB thumb error: %d, path: %s", name(), error, vl_rotatePIINSString(*path).c_str());
    removeVBItemWithPath(*path);
  } else if (auto played = stringValue(note.userInfo, "kVLVBPlayError")) {
    VLSettingLog("[%s] VB play error: %d, path: %s", name(), error, vl_rotatePIINSString(*played).c_str());
    removeVBItemWithPath(*played);
  }
}

void VLVirtualEffectsMgrCore::removeVBItemWithPath(const std::string& path) {
  if (path.empty()) return;
  auto record = backend_->findBackgroundByPath(path);
  if (!record) return;
  if (auto model = makeVBModel(*record)) deleteVBItemWithModel(model);
}

void VLVirtualEffectsMgrCore::onFaceMakeupThumbDownloaded(const NSNotification& note) {
  VLSettingLog("[%s] %s", name(), vl_rotatePIINSString(note.userInfo.dump()).c_str());
  if (integerValue(note.userInfo, "cate") != kFilterCategory) return;
  auto applied = backend_->appliedFaceMakeups();
  if (!applied) return;
  // An applied filter that is gone clears the setting; one whose data is
  // missing starts its download.
  for (const auto& [type, index] : *applied) {
    if (type < 0 || index < 0) break;
    auto found = prepareAppliedFilter(type, index);
    if (found == AppliedFilter::Missing) {
      resetFaceMakeupSetting();
      break;
    }
    if (found == AppliedFilter::DownloadStarted) break;
  }
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::onGeneratePhotorealisticAvatar(std::uint32_t result, std::int32_t type,
                                                             std::int32_t index) {
  VLSettingLog("[%s] result = %d", name(), static_cast<int>(result));
  if (isHumanAvatarWindowShowing()) {
    VLSettingLog("[%s] isHumanAvatarWindowShowing", name());
    return;
  }
  if (VLSettingHelper::isInMeeting()) {
    VLSettingLog("[%s] isInMeeting", name());
    return;
  }
  std::shared_ptr<VLToast> toast;
  if (result != kAvatarGenerated) {
    toast = VLToast::toastWithType(VLToastTypeError, localizedString("LN_AI_Avatar_Creation_Failed_1107967"));
  } else {
    toast = VLToast::toastWithType(VLToastTypeConfirmation, localizedString("LN_AI_Avatar_Ready_1107967"));
    toast->setActionName(localizedString("LN_RA_Preview_Apply_AI_Avatar_1107967"));
    toast->setTarget(weakSelf(this), [](const std::shared_ptr<NSObject>& target, const std::shared_ptr<VLToast>& t) {
      if (auto manager = std::dynamic_pointer_cast<VLVirtualEffectsMgrCore>(target)) manager->onShowAvatarFromToast(t);
    });
    toast->setContext(nlohmann::json{{"type", type}, {"index", index}});
  }
  toast->setAutoDisappear(true);
  toast->setRemainDuration(kToastDuration);
  auto mainRouter = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>();
  auto mainWindow = mainRouter ? mainRouter->singletonForProtocol<VQMainWindowProtocol>() : nullptr;
  auto coordinator = mainWindow ? mainWindow->toastCoordinator() : nullptr;
  if (coordinator) coordinator->addToast(toast);
}

void VLVirtualEffectsMgrCore::onShowAvatarFromToast(const std::shared_ptr<NSObject>& sender) {
  auto toast = std::dynamic_pointer_cast<VLToast>(sender);
  if (!toast) return;
  const auto* context = std::any_cast<nlohmann::json>(&toast->context());
  if (!context || !context->is_object()) return;
  applyAvatarFromToast(static_cast<std::int32_t>(integerValue(*context, "type")),
                       static_cast<std::int32_t>(integerValue(*context, "index")));
}

void VLVirtualEffectsMgrCore::closeEverythingShown() {
  closeAvatarLegalAlertIfNeed();
  closeVirtualEffectsWindow();
  closeAvatarApplyFailedAlert();
  closeVideoModelDownloadingAlert();
}
void VLVirtualEffectsMgrCore::didLogin() { closeEverythingShown(); }
void VLVirtualEffectsMgrCore::willLogout() { closeEverythingShown(); }
void VLVirtualEffectsMgrCore::onCallStatusChange(long status) {
  if (status != kCallStatusEnded) return;
  closeAvatarApplyFailedAlert();
  closeVideoModelDownloadingAlert();
}

void VLVirtualEffectsMgrCore::trackVESettingInteractionWithNameChecked(std::int32_t name, bool checked) {
  trackVESettingInteractionWithName(name, checked ? "check" : "uncheck");
}
void VLVirtualEffectsMgrCore::trackVESettingInteractionWithName(std::int32_t name, const std::string& context) {
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackSettingInteractionWithSource(kTrackSource, kTrackFeature, kTrackLocation, name, context);
}

bool VLVirtualEffectsMgrCore::switchOn(VLVEPolicySwitch which) {
  auto answer = backend_->policySwitch(which);
  return answer && *answer != 0;
}

bool VLVirtualEffectsMgrCore::switchExactlyOne(VLVEPolicySwitch which) {
  auto answer = backend_->policySwitch(which);
  return answer && *answer == 1;
}

bool VLVirtualEffectsMgrCore::supports(VLVECapability which) {
  auto answer = backend_->capability(which);
  return answer && *answer == 1;
}

// The main application may turn backgrounds on for the account before the
// meeting's or the service's own switch is asked.
bool VLVirtualEffectsMgrCore::isVideoVBEnable() {
  if (auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>())
    if (auto* app = helper->getPTAppApi(); app && app->IsVideoVirtualBkgndEnabled() != 0) return true;
  return switchOn(VLVEPolicySwitch::VirtualBackground);
}
bool VLVirtualEffectsMgrCore::isVideoVirtualBkgndLocked() { return switchOn(VLVEPolicySwitch::VirtualBackgroundLocked); }
bool VLVirtualEffectsMgrCore::isForceEnableVideoVirtualBkgnd() {
  return switchOn(VLVEPolicySwitch::VirtualBackgroundForced);
}
bool VLVirtualEffectsMgrCore::isDynamicVideoVirtualBkgndEnabled() { return switchOn(VLVEPolicySwitch::VideoBackground); }
bool VLVirtualEffectsMgrCore::isGenerativeAIVBEnabled() { return switchOn(VLVEPolicySwitch::GeneratedBackground); }
bool VLVirtualEffectsMgrCore::is3DAvatarEnabled() { return switchOn(VLVEPolicySwitch::Avatar); }
bool VLVirtualEffectsMgrCore::isAnimal3DAvatarEnabled() {
  return is3DAvatarEnabled() && switchOn(VLVEPolicySwitch::AnimalAvatar);
}
bool VLVirtualEffectsMgrCore::isCustom3DAvatarEnabled() {
  return is3DAvatarEnabled() && switchOn(VLVEPolicySwitch::CustomAvatar);
}
bool VLVirtualEffectsMgrCore::isFaceMakeupEnabled() { return switchOn(VLVEPolicySwitch::Filters); }
bool VLVirtualEffectsMgrCore::isStudioEffectsEnabled() { return switchOn(VLVEPolicySwitch::StudioEffects); }
std::int64_t VLVirtualEffectsMgrCore::humanCartoonAvatarCount() { return backend_->cartoonAvatarCount().value_or(0); }
bool VLVirtualEffectsMgrCore::isCartoonAvatarReachedLimit() { return humanCartoonAvatarCount() > kCartoonAvatarLimit; }

bool VLVirtualEffectsMgrCore::canSupport3DAvatarEffect() { return supports(VLVECapability::AvatarEffect); }
bool VLVirtualEffectsMgrCore::canSupportFaceMakeup() { return supports(VLVECapability::Filters); }
bool VLVirtualEffectsMgrCore::isDeviceSupportAttentionLight() {
  auto answer = backend_->capability(VLVECapability::PortraitLighting);
  return answer && *answer != 0;
}

bool VLVirtualEffectsMgrCore::supportsLogged(VLVECapability which, const char* function, bool logSystemVersion,
                                             bool nameFunction) {
  const char* name = backend_->managerName();
  const char* api = backend_->capabilityInterfaceName();
  auto answer = backend_->capability(which);
  if (!answer) {
    if (nameFunction)
      VLSettingLog("[%s] %s, %s == nil", name, function, api);
    else
      VLSettingLog("[%s] %s == nil", name, api);
    return false;
  }
  bool supported = *answer == 1;
  VLSettingLog("[%s] %s->%s() == %s", name, api, backend_->capabilityOperationName(which), yesNo(supported));
  if (logSystemVersion) VLSettingLog("[%s] isSystemVersionSupport == %s", name, yesNo(true));
  return supported;
}

bool VLVirtualEffectsMgrCore::isSupportGreenVirtualBackgroundVideo() {
  auto answer = backend_->capability(VLVECapability::GreenVideoBackground);
  if (!answer) return false;
  bool supported = *answer == 1;
  VLSettingLog("[%s] %s->%s() == %s", backend_->managerName(), backend_->capabilityInterfaceName(),
               backend_->capabilityOperationName(VLVECapability::GreenVideoBackground), yesNo(supported));
  return supported;
}
bool VLVirtualEffectsMgrCore::isSupportSmartVirtualBackgroundVideo() {
  return supportsLogged(VLVECapability::SmartVideoBackground, "isSupportSmartVirtualBackgroundVideo", true, true);
}
bool VLVirtualEffectsMgrCore::isSupportSmartVirtualBackground() {
  return supportsLogged(VLVECapability::SmartBackground, "isSupportSmartVirtualBackground", true, false);
}
bool VLVirtualEffectsMgrCore::isSupportBlurVirtualBackground() {
  return supportsLogged(VLVECapability::BlurBackground, "isSupportBlurVirtualBackground", false, false);
}

bool VLVirtualEffectsMgrCore::shouldShowPoseCorrectionSetting() {
  auto supported = backend_->capability(VLVECapability::PoseCorrection);
  auto allowed = backend_->policySwitch(VLVEPolicySwitch::PoseCorrection);
  return supported && allowed && *supported == 1 && *allowed == 1;
}
bool VLVirtualEffectsMgrCore::isPoseCorrectionEnabled() {
  auto on = backend_->cameraOption(VLVECameraOption::PoseCorrection);
  return on && *on == 1;
}
void VLVirtualEffectsMgrCore::enablePoseCorrection(bool enable) {
  backend_->setCameraOption(VLVECameraOption::PoseCorrection, enable);
}
bool VLVirtualEffectsMgrCore::isAttentionLightEnabled() {
  auto on = backend_->cameraOption(VLVECameraOption::PortraitLighting);
  return on && *on != 0;
}
void VLVirtualEffectsMgrCore::enableAttentionLight(bool enable) {
  backend_->setCameraOption(VLVECameraOption::PortraitLighting, enable);
}

bool VLVirtualEffectsMgrCore::is3DAvatarOpened() { return backend_->isAvatarOpened(); }
bool VLVirtualEffectsMgrCore::isLipsyncOpened() { return backend_->isLipsyncOpened(); }
bool VLVirtualEffectsMgrCore::avatarSettingIsUsePhotorealisticAvatar() {
  return switchExactlyOne(VLVEPolicySwitch::PhotorealisticAvatar) && backend_->isSelectedAvatarPhotorealistic();
}
bool VLVirtualEffectsMgrCore::isImmersiveDisableVB() { return backend_->isImmersiveDisableVB(); }

bool VLVirtualEffectsMgrCore::isVBSettingEffective() {
  auto setting = backend_->backgroundSetting();
  if (!setting || setting->type == kBackgroundNone) return false;
  return setting->type == kBackgroundBlur || !setting->path.empty();
}
bool VLVirtualEffectsMgrCore::vbSettingIsUseBlur() {
  auto setting = backend_->backgroundSetting();
  if (!setting) {
    VLSettingLog("[%s] %s == nil", backend_->managerName(), backend_->capabilityInterfaceName());
    return false;
  }
  VLSettingLog("[%s] %s: %d", backend_->managerName(), backend_->backgroundTypeFieldName(), setting->type);
  return setting->type == kBackgroundBlur;
}
bool VLVirtualEffectsMgrCore::vbSettingIsUseSmartVB() {
  auto setting = backend_->backgroundSetting();
  return setting && setting->smart;
}
std::optional<NSColor> VLVirtualEffectsMgrCore::getVBReplaceColor() {
  auto setting = backend_->backgroundSetting();
  if (!setting) return std::nullopt;
  VLSettingLog("[%s] %s, (r, g, b, a) = (%d, %d, %d, %d)", backend_->managerName(), "getVBReplaceColor",
               static_cast<int>(setting->red), static_cast<int>(setting->green), static_cast<int>(setting->blue),
               static_cast<int>(setting->alpha));
  if (setting->red == 0 && setting->green == 0 && setting->blue == 0) return NSColor::blackColor();
  auto channel = [](std::uint32_t value) { return std::min<std::uint32_t>(value, 255); };
  std::uint32_t hex = channel(setting->red) << 16 | channel(setting->green) << 8 | channel(setting->blue);
  double alpha = setting->alpha / kChannelScale;
  return NSColor::withHex(hex, hex, alpha);
}

NSSize VLVirtualEffectsMgrCore::dynamicItemSizeWithMinItemWidth(double minWidth, double maxWidth, double aspectRatio,
                                                                double contentWidth) {
  double q = contentWidth / maxWidth;
  double f = std::floor(q);
  auto n = static_cast<std::int64_t>(f > 1.0 ? f : 1);
  double w = contentWidth / static_cast<double>(n);
  if (w > maxWidth) {
    n = static_cast<std::int64_t>(std::ceil(q));
    w = contentWidth / static_cast<double>(n);
  }
  if (w < minWidth && n >= 2) {
    double m = std::floor(contentWidth / minWidth);
    w = contentWidth / static_cast<double>(static_cast<std::int64_t>(m >= 1.0 ? m : 1));
  }
  return {w, w / aspectRatio};
}

double VLVirtualEffectsMgrCore::calculateVideoSettingHeight() {
  constexpr double kLowLightOff = 136;
  constexpr double kLowLightOn[] = {178, 218};  // automatic, manual
  constexpr double kRow = 40;
  auto state = backend_->appearanceState();
  if (!state) return 0;
  double height = state->lowLight == 1 ? kLowLightOn[state->autoLowLight == 1 ? 0 : 1] : kLowLightOff;
  if (isDeviceSupportAttentionLight()) height += kRow;
  if (shouldShowPoseCorrectionSetting()) {
    height += kRow;
    if (state->poseCorrectionStatus == 1 && !is3DAvatarOpened() && state->poseCorrection == 1) height += kRow;
  }
  if (state->touchUp == 1) height += kRow;
  return height;
}

namespace {
constexpr std::int64_t kTileNone = 0, kTileBlur = 1, kTileImage = 2, kTileVideo = 3, kTileAdd = 4, kTileCreate = 5;
constexpr std::int32_t kSettingNone = 0, kSettingImage = 1, kSettingVideo = 2, kSettingBlur = 3;

VLVirtualEffectsVBTile* tileOf(const IVLVirtualEffectsMgrBase::ItemModel& item) {
  return dynamic_cast<VLVirtualEffectsVBTile*>(item.get());
}
bool isVideoRecord(std::uint32_t type) { return (type & ~1u) == 2; }
bool exists(const std::string& path) { return !path.empty() && NSFileManager::defaultManager().fileExistsAtPath(path); }
}  // namespace

const char* const VLVirtualBackgroundDownloadDidFinishNotification = "VLVirtualBackgroundDownloadDidFinishNotification";
const char* const VLVirtualBackgroundDownloadResultKey = "VLVirtualBackgroundDownloadResultKey";
const char* const VLVirtualBackgroundDownloadPathKey = "VLVirtualBackgroundDownloadPathKey";
const char* const VLVirtualBackgroundDownloadGUIDKey = "VLVirtualBackgroundDownloadGUIDKey";

void VLVirtualEffectsMgrCore::saveVBSettingWithItem(const ItemModel& item) {
  auto* tile = tileOf(item);
  if (!tile) return;
  bool smartAsRead = true;
  backend_->updateBackgroundSetting([&](VLVEBackgroundSetting& setting) {
    smartAsRead = setting.smart;
    switch (tile->vbItemType()) {
      case kTileBlur:
        setting.type = kSettingBlur;
        setting.path.clear();
        break;
      case kTileImage:
        setting.type = kSettingImage;
        setting.path = tile->vbPath();
        break;
      case kTileVideo:
        setting.type = kSettingVideo;
        setting.path = tile->vbPath();
        break;
      default:
        setting.type = kSettingNone;
        setting.path.clear();
    }
  });
  // Green-screen keying shows the new background only in a redrawn preview.
  if (!smartAsRead)
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& target) { target.updatePreview(); });
}

void VLVirtualEffectsMgrCore::saveVBSettingForIsUseSmartVB(bool isUseSmartVB) {
  VLSettingLog("[%s] isUseSmartVB: %d", name(), isUseSmartVB ? 1 : 0);
  bool written = backend_->updateBackgroundSetting(
      [isUseSmartVB](VLVEBackgroundSetting& setting) { setting.smart = isUseSmartVB; });
  if (!written && keyingSwitchNeedsBackend()) return;
  greenScreenStateChanged();
  restartOwnVideoAfterKeyingSwitch();
}

void VLVirtualEffectsMgrCore::saveVBSettingToNoneIfNeed() {
  if (isForceEnableVideoVirtualBkgnd()) return;
  auto setting = backend_->backgroundSetting();
  if (!setting || setting->type == kSettingNone) return;
  if (!backend_->updateBackgroundSetting([](VLVEBackgroundSetting& s) {
        s.type = kSettingNone;
        s.path.clear();
      }))
    return;
  reloadDataIfNeed();
}

bool VLVirtualEffectsMgrCore::enableAndUpdateVBSetting() { return !isImmersiveDisableVB() && isVideoVBEnable(); }

bool VLVirtualEffectsMgrCore::selectVBItemById(const std::string& itemID) {
  if (itemID.empty() || !backend_->backgroundRecords()) return false;
  auto record = backend_->findBackgroundByGUID(itemID);
  if (!record) return false;
  auto model = makeVBModel(*record);
  auto* tile = tileOf(model);
  if (!tile || tile->vbPath().empty()) return false;
  saveVBSettingWithItem(model);
  reloadDataIfNeed();
  return true;
}

void VLVirtualEffectsMgrCore::selectVBItemById(const std::string& itemID, const std::string& eventID) {
  if (eventID.empty() || itemID.empty()) return;
  auto weak = weakSelf(this);
  checkPinHoleUpdateCompletion([weak, itemID, eventID](bool ready, std::int64_t reason) {
    auto self = weak.lock();
    if (!self) return;
    if (ready)
      self->answerVapp(self->selectVBItemById(itemID) ? 1 : 0, eventID);
    else
      self->answerVapp(reason == kPinholeReasonSuperseded ? 2 : 0, eventID);
  });
}

void VLVirtualEffectsMgrCore::checkPinHoleUpdateCompletion(PinholeCompletion completion) {
  auto& router = VLRouterCenter::shared();
  auto downloads = router.singletonForProtocol<VLOndemandProtocol>();
  if (downloads && downloads->isInstalledForType(kPinholeDownloadType)) {
    if (completion) completion(true, 0);
    return;
  }
  answerVeltAppCompletion(false, kPinholeReasonSuperseded);
  veltAppCompletion_ = std::move(completion);
  auto panels = router.singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto panel = panels ? panels->dialogueForType(VLDownloadDialogueTypeAppPinhole) : nullptr;
  if (!panel) return;
  auto weak = weakSelf(this);
  // A failed download stays pending: the prompt keeps this block, so Try
  // Again or Cancel answers later.
  panel->downloadWithProgress(nullptr, [weak](VLDownloadResult result, NSErrorPtr) {
    auto self = weak.lock();
    if (!self) return;
    if (result == VLDownloadResultSucceeded)
      self->answerVeltAppCompletion(true, 0);
    else if (result == VLDownloadResultCancelled)
      self->answerVeltAppCompletion(false, kPinholeReasonCancelled);
  });
}

void VLVirtualEffectsMgrCore::answerVeltAppCompletion(bool ready, std::int64_t reason) {
  if (!veltAppCompletion_) return;
  auto completion = std::move(veltAppCompletion_);
  veltAppCompletion_ = nullptr;
  completion(ready, reason);
}

void VLVirtualEffectsMgrCore::onRemoveVirtualBackground() {
  saveVBSettingWithItem(makeFixedVBTile(kTileNone));
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::onSetVirtualBackgroundBlur() {
  if (!isSupportBlurVirtualBackground()) return;
  saveVBSettingWithItem(makeFixedVBTile(kTileBlur));
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::resetAvatarSetting() {
  VLSettingLog("[%s] ", name());
  saveNoAvatarSetting();
  reloadDataIfNeed();
}

std::vector<IVLVirtualEffectsMgrBase::ItemModel> VLVirtualEffectsMgrCore::recordTiles(bool withStates) {
  std::vector<ItemModel> tiles;
  auto records = backend_->backgroundRecords();
  if (!records) return tiles;
  bool videoAllowed = switchOn(VLVEPolicySwitch::VideoBackground);
  for (const auto& record : *records) {
    if (!videoAllowed && isVideoRecord(record.type)) continue;
    auto model = makeVBModel(record);
    auto* tile = tileOf(model);
    if (!tile) continue;
    tile->setVBSelected(tile->vbIsEffective());
    if (withStates && tile->vbItemType() == kTileImage) {
      auto state = backend_->backgroundRecordState(record);
      tile->applyRecordState(state.ready, state.downloading, state.failed);
    }
    tiles.push_back(model);
  }
  return tiles;
}

std::vector<IVLVirtualEffectsMgrBase::ItemModel> VLVirtualEffectsMgrCore::vbItems() {
  std::vector<ItemModel> items;
  auto none = makeFixedVBTile(kTileNone);
  tileOf(none)->setVBSelected(tileOf(none)->vbIsEffective());
  items.push_back(none);
  if (!backend_->hasBackgroundListInterfaces()) return items;
  if (supports(VLVECapability::BlurBackground)) {
    auto blur = makeFixedVBTile(kTileBlur);
    tileOf(blur)->setVBSelected(tileOf(blur)->vbIsEffective());
    items.push_back(blur);
  }
  if (auto add = buildAddActionModel()) items.push_back(add);
  if (auto create = buildCreateActionModel()) items.push_back(create);
  for (auto& tile : recordTiles(true)) items.push_back(std::move(tile));
  return items;
}

IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgrCore::buildAddActionModel() {
  if (isImmersiveDisableVB() || !switchExactlyOne(VLVEPolicySwitch::AddBackgroundVisible)) return nullptr;
  return makeFixedVBTile(kTileAdd);
}

IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgrCore::buildCreateActionModel() {
  if (!isGenerativeAIVBEnabled() || isImmersiveDisableVB()) return nullptr;
  return makeFixedVBTile(kTileCreate);
}

// The replacement is applied before the removal, so a background the host
// will not remove while applied can still be deleted.
bool VLVirtualEffectsMgrCore::deleteVBItemWithModel(const ItemModel& item) {
  auto* tile = tileOf(item);
  if (!backend_->backgroundRecords() || !tile || !tile->hasVBPath()) return false;
  if (tile->vbIsEffective()) {
    auto items = vbItems();
    std::int64_t index = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto* candidate = tileOf(items[i]);
      if (candidate && candidate->vbPath() == tile->vbPath() && candidate->vbItemType() == tile->vbItemType()) {
        index = static_cast<std::int64_t>(i);
        break;
      }
    }
    if (auto next = findNextValidVBItemFromArray(items, index)) saveVBSettingWithItem(next);
  }
  auto path = tile->vbPath();
  bool removed = backend_->removeBackground(path).value_or(false);
  if (removed) {
    reloadDataIfNeed();
    VLSettingLog("[%s] Successfully removed VB item: %s", name(), vl_rotatePIINSString(path).c_str());
  } else {
    VLSettingLog("[%s] Failed to remove VB item: %s", name(), vl_rotatePIINSString(path).c_str());
  }
  return removed;
}

IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgrCore::findNextValidVBItemFromArray(
    const std::vector<ItemModel>& items, std::int64_t index) {
  auto usable = [&](std::int64_t at) -> ItemModel {
    if (at < 0 || at >= static_cast<std::int64_t>(items.size())) return nullptr;
    auto* tile = tileOf(items[static_cast<std::size_t>(at)]);
    if (!tile || tile->vbShowDisable() || tile->vbShowError()) return nullptr;
    if (!exists(tile->vbPath()) && tile->vbItemType() != kTileBlur) return nullptr;
    return items[static_cast<std::size_t>(at)];
  };
  for (auto at = index - 1; at >= 1; --at)
    if (auto found = usable(at)) return found;
  for (auto at = index + 1; at < static_cast<std::int64_t>(items.size()); ++at)
    if (auto found = usable(at)) return found;
  return nullptr;
}

void VLVirtualEffectsMgrCore::selectLastVBItem() {
  if (!backend_->backgroundRecords() || !backend_->policySwitch(VLVEPolicySwitch::VideoBackground)) return;
  auto tiles = recordTiles(false);
  if (!tiles.empty()) saveVBSettingWithItem(tiles.back());
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::downloadVBOriginalForItem(const ItemModel& item) {
  auto* tile = tileOf(item);
  if (!tile || !tile->hasVBPath() || tile->vbPath().empty() || !backend_->backgroundRecords()) return;
  std::optional<VLVirtualEffectsBackend::BackgroundRecord> record;
  if (!tile->vbGuid().empty()) record = backend_->findBackgroundByGUID(tile->vbGuid());
  if (!record) record = backend_->findBackgroundByPath(tile->vbPath());
  auto masked = vl_rotatePIINSString(tile->vbPath());
  if (!record) {
    VLSettingLog("[%s] -vb- download original: item not found for %s", name(), masked.c_str());
    return;
  }
  if (backend_->downloadBackgroundOriginal(*record).value_or(0) != 1)
    VLSettingLog("[%s] -vb- DownloadVirtualBkgnd rejected for %s", name(), masked.c_str());
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::onVirtualBkgndDownloadResult(const std::string& path, std::int64_t result) {
  auto weak = weakSelf(this);
  auto finish = [weak, path, result] {
    auto self = weak.lock();
    if (!self) return;
    nlohmann::json info{{VLVirtualBackgroundDownloadResultKey, result}};
    if (!path.empty()) {
      info[VLVirtualBackgroundDownloadPathKey] = path;
      if (auto record = self->backend_->findBackgroundByPath(path); record && !record->guid.IsEmpty())
        info[VLVirtualBackgroundDownloadGUIDKey] = record->guid.str();
    }
    NSNotificationCenter::defaultCenter().postNotificationName(VLVirtualBackgroundDownloadDidFinishNotification,
                                                               self.get(), info);
  };
  if (NSRunLoop::mainRunLoop().isCurrent())
    finish();
  else
    dispatch_async(dispatch_get_main_queue(), finish);
}

std::optional<std::string> VLVirtualEffectsMgrCore::checkAndResolveSizeImage(const std::string& imagePath,
                                                                             std::shared_ptr<NSImage>* thumbnail) {
  return VLVirtualEffectsImageImport::checkAndResolveSizeImage(imagePath, thumbnail, name());
}

std::optional<std::string> VLVirtualEffectsMgrCore::resizeImageProportionally(const std::shared_ptr<NSImage>& image,
                                                                              double maxLongSide) {
  return VLVirtualEffectsImageImport::resizeImageProportionally(image, maxLongSide, name());
}

bool VLVirtualEffectsMgrCore::fileIsImageType(const std::string& extension) {
  return VLVirtualEffectsImageImport::fileIsImageType(extension);
}

void VLVirtualEffectsMgrCore::answerVapp(std::uint64_t result, const std::string& eventID) {
  if (auto apps = VLRouterCenter::shared().singletonForProtocol<VLVappConfProtocol>())
    apps->OnVirtualBackgroundSet(result, eventID);
}

namespace {
// An app's file must be an absolute path to an existing regular file.
bool isAcceptableAppFile(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p(path);
  return p.is_absolute() && std::filesystem::is_regular_file(std::filesystem::canonical(p, ec), ec) && !ec;
}
std::string lowercaseExtension(const std::string& path) {
  auto extension = std::filesystem::path(path).extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}
}  // namespace

void VLVirtualEffectsMgrCore::setVappVBWithPath(const std::string& path, const std::string& imageName, bool isVBGen,
                                                const std::string& eventID) {
  if (eventID.empty() || path.empty()) return;
  auto weak = weakSelf(this);
  checkPinHoleUpdateCompletion([weak, path, imageName, isVBGen, eventID](bool ready, std::int64_t reason) {
    auto self = weak.lock();
    if (!self) return;
    if (ready)
      self->addVappVB(path, imageName, isVBGen, eventID);
    else
      self->answerVapp(reason == kPinholeReasonSuperseded ? 2 : 0, eventID);
  });
}

void VLVirtualEffectsMgrCore::addVappVB(const std::string& path, const std::string& imageName, bool isVBGen,
                                        const std::string& eventID) {
  if (eventID.empty() || path.empty()) return;
  if (!isAcceptableAppFile(path)) {
    VLSettingLog("[%s] -vb- not a file: %s", name(), vl_rotatePIINSString(path).c_str());
    return answerVapp(0, eventID);
  }
  auto extension = lowercaseExtension(path);
  auto displayName = imageName.empty() ? std::filesystem::path(path).stem().string() : imageName;
  if (extension == "mp4" || extension == "mov") {
    answerVapp(addVappVBVideo(path) && enableAndUpdateVBSetting() ? 1 : 0, eventID);
  } else if (fileIsImageType(extension)) {
    addVappVBImage(path, displayName, isVBGen, eventID);
  } else {
    answerVapp(0, eventID);
  }
}

void VLVirtualEffectsMgrCore::addVappVBImage(const std::string& path, const std::string& imageName, bool isVBGen,
                                             const std::string& eventID) {
  VLSettingLog("[%s] %s", name(), vl_rotatePIINSString(path).c_str());
  if (path.empty() || eventID.empty() || !backend_->backgroundRecords()) return;
  auto weak = weakSelf(this);
  dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak, path, imageName, isVBGen,
                                                                                 eventID] {
    auto self = weak.lock();
    if (!self) return;
    std::shared_ptr<NSImage> thumbnail;
    auto resized = self->checkAndResolveSizeImage(path, &thumbnail);
    dispatch_async(dispatch_get_main_queue(), [weak, path, imageName, isVBGen, eventID, resized, thumbnail] {
      auto manager = weak.lock();
      if (!manager) return;
      // An import that stops before the host hears of it still gets its answer.
      if (!thumbnail || !manager->backend_->backgroundRecords()) return manager->answerVapp(0, eventID);
      VLVirtualEffectsBackend::ImageAdd add{resized.value_or(path), imageName, !resized, 1, eventID, isVBGen};
      if (auto record = manager->backend_->addBackgroundImage(add))
        if (auto model = manager->makeVBModel(*record)) manager->saveVBSettingWithItem(model);
      manager->reloadDataIfNeed();
    });
  });
}

bool VLVirtualEffectsMgrCore::addVappVBVideo(const std::string& path) {
  VLSettingLog("[%s] %s", name(), vl_rotatePIINSString(path).c_str());
  if (path.empty()) {
    VLSettingLog("[%s] path is nil", name());
    return false;
  }
  if (!backend_->backgroundRecords()) return false;
  if (!backend_->addBackgroundVideo(path)) {
    VLSettingLog("[%s] -vb- the item is nil, add failed: %s", name(), vl_rotatePIINSString(path).c_str());
    return false;
  }
  return true;
}

void VLVirtualEffectsMgrCore::onVirtualBkgndCheckDuplicateAddResult(bool result, const std::string& filePath,
                                                                    const std::string& sha256Str,
                                                                    const std::string& eventID) {
  (void)result;
  if (!backend_->backgroundRecords()) return;
  auto record = backend_->findDuplicate(filePath, sha256Str);
  if (!record) return;
  saveVBSettingWithItem(makeVBModel(*record));
  bool ok = isVideoVBEnable() && !isImmersiveDisableVB();
  if (ok) reloadDataIfNeed();
  answerVapp(ok ? 1 : 0, eventID);
}
