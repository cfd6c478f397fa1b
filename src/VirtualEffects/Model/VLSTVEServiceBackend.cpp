/*
 * Answers the virtual-effects questions of the default scene by forwarding them to the settings
 * service: policy switches, device capabilities, camera options, avatars, the background list and
 * setting, and user flags. Each method starts from the scene's app manager, takes the one
 * interface it needs and checks every step for null before calling it. What a missing interface
 * yields depends on the method: nullopt, false, a default record or no action. Background methods
 * share the backgrounds() helper, and the service's records are copied before they are handed out.
 * No state is kept here, so every answer reflects the service at the time of the call.
 */
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"

#include "AppKit/NSView.h"
#include "Base/VLSettingHelper.h"
#include "Helper/VLSTPTHelper.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "ps/IPSContext.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceController.h"
#include "ps/IPSVideoDeviceMgr.h"
#include "ps/IPSVideoFilterConfig.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/IPSWebAgentAPI.h"

namespace {
// The scene number passed to the ps interfaces. The app manager is looked up with VLPSSceneDefault
// instead.
constexpr ps::PSScene kScene = 1;
// Second argument of the delete-confirmation question in needConfirmDeleteBackground.
constexpr int kReadAskFlag = 0;
// The web agent's page with the web settings.
constexpr std::int32_t kWebSettingsPage = 4;
// Passed with each capability question except portrait lighting, whose call takes no argument.
constexpr std::int32_t kCapabilityOption = 0;

// May be null, so callers test the result before using it. They hold the shared pointer in a
// local, which keeps the manager alive while they use its interfaces.
std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }

// Null when the manager, the agent or the device manager is missing, so callers need just one
// test.
ps::IPSVideoDeviceMgr* videoDeviceMgr() {
  auto app = appMgr();
  auto* agent = app ? app->ipsVideoAgent() : nullptr;
  return agent ? agent->GetVideoDeviceMgr() : nullptr;
}
}  // namespace

// Hands out the scene context as an untyped address and gives the caller no share in its
// ownership.
const void* VLSTVEServiceBackend::eventSender() const { return VLPSMgr::sceneContextForScene(VLPSSceneDefault).get(); }

// Returns the operation's name as text and calls nothing. The names differ from the methods that
// capability() calls: BlurBackground gives "CanSupportBlurVirtualBackground" here, while the call
// is IsSupportBlurVirtualBackground.
const char* VLSTVEServiceBackend::capabilityOperationName(VLVECapability capability) const {
  switch (capability) {
    case VLVECapability::BlurBackground:
      return "CanSupportBlurVirtualBackground";
    case VLVECapability::SmartBackground:
      return "CanSupportSmartVirtualBackground";
    case VLVECapability::SmartVideoBackground:
      return "CanSupportSmartVideoVirtualBackground";
    case VLVECapability::GreenVideoBackground:
      return "CanSupportGreenVideoVirtualBackground";
    case VLVECapability::AvatarEffect:
      return "CanSupport3DAvatarEffect";
    case VLVECapability::Filters:
      return "CanSupportFaceMakeup";
    case VLVECapability::PortraitLighting:
      return "CanSupportPortraitLighting";
    case VLVECapability::PoseCorrection:
      return "CanSupportPoseCorrection";
  }
  // Reached by a value that no case lists. The switch has no default, so compilers can warn when a
  // new enumerator is left out.
  return "";
}

// Returns the service's number unconverted, so the caller decides which values count as on.
// nullopt means there is no answer, which is different from 0.
std::optional<std::int64_t> VLSTVEServiceBackend::policySwitch(VLVEPolicySwitch which) {
  auto app = appMgr();
  auto* context = app ? app->ipsContext() : nullptr;
  if (!context) return std::nullopt;
  switch (which) {
    case VLVEPolicySwitch::VirtualBackground:
      return context->IsVideoVirtualBkgndEnabled(kScene);
    case VLVEPolicySwitch::VirtualBackgroundLocked:
      return context->IsVideoVirtualBkgndLocked(kScene);
    case VLVEPolicySwitch::VirtualBackgroundForced:
      return context->IsVideoVirtualBkgndForced(kScene);
    case VLVEPolicySwitch::VideoBackground:
      return context->IsDynamicVideoVirtualBkgndEnabled(kScene);
    case VLVEPolicySwitch::GeneratedBackground:
      return context->IsGenerativeAIVBEnabled(kScene);
    case VLVEPolicySwitch::Avatar:
      return context->Is3DAvatarEnabled(kScene);
    case VLVEPolicySwitch::AnimalAvatar:
      return context->IsAnimal3DAvatarEnabled(kScene);
    case VLVEPolicySwitch::CustomAvatar:
      return context->IsCustom3DAvatarEnabled(kScene);
    case VLVEPolicySwitch::Filters:
      return context->IsVideoFilterEnabled(kScene);
    case VLVEPolicySwitch::StudioEffects:
      return context->IsStudioEffectEnabled(kScene);
    case VLVEPolicySwitch::PoseCorrection:
      return context->IsPoseCorrectionEnabled(kScene);
    case VLVEPolicySwitch::PhotorealisticAvatar:
      return context->IsPhotorealisticAvatarEnabled(kScene);
    case VLVEPolicySwitch::DeepfakeEffectsDisabled: {
      // This switch sits one interface deeper than the others, so it needs a null test of its own.
      auto* deepfake = context->GetDeepfakeConfig();
      if (!deepfake) return std::nullopt;
      return deepfake->IsVideoEffectsDisabled();
    }
    case VLVEPolicySwitch::BackgroundDeletable:
      return context->IsVirtualBkgndDeletable(kScene);
    case VLVEPolicySwitch::AddBackgroundEnabled:
      return context->IsAddVirtualBkgndEnabled(kScene);
    case VLVEPolicySwitch::AddBackgroundVisible:
      return context->IsAddVirtualBkgndVisible(kScene);
    // The service is not asked about these two; the caller gets the same nullopt as with a missing
    // context. They are listed so that the switch covers them explicitly.
    case VLVEPolicySwitch::FiltersLocked:
    case VLVEPolicySwitch::PhotoGeneratedAvatar:
      return std::nullopt;
  }
  return std::nullopt;
}

// Works like policySwitch but asks the media client, so a capability can be known while the
// context is missing, and the other way round. The number is again passed on as it came.
std::optional<std::int64_t> VLSTVEServiceBackend::capability(VLVECapability which) {
  auto app = appMgr();
  auto* client = app ? app->ipsMediaClient() : nullptr;
  if (!client) return std::nullopt;
  switch (which) {
    case VLVECapability::BlurBackground:
      return client->IsSupportBlurVirtualBackground(kCapabilityOption);
    case VLVECapability::SmartBackground:
      return client->IsSupportSmartVirtualBackground(kCapabilityOption);
    case VLVECapability::SmartVideoBackground:
      return client->IsSupportSmartVideoVirtualBackground(kCapabilityOption);
    case VLVECapability::GreenVideoBackground:
      return client->IsSupportGreenVideoVirtualBackground(kCapabilityOption);
    case VLVECapability::AvatarEffect:
      return client->IsSupport3DAvatarEffect(kCapabilityOption);
    case VLVECapability::Filters:
      return client->IsSupportFaceMakeup(kCapabilityOption);
    case VLVECapability::PortraitLighting:
      return client->IsSupportPortraitLighting();
    case VLVECapability::PoseCorrection:
      return client->IsSupportPoseCorrection(kCapabilityOption);
  }
  return std::nullopt;
}

std::optional<std::int64_t> VLSTVEServiceBackend::cameraOption(VLVECameraOption which) {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  if (!config) return std::nullopt;
  // Any option other than PoseCorrection is treated as portrait lighting, here and in
  // setCameraOption. A new enumerator needs its own branch in both.
  return which == VLVECameraOption::PoseCorrection ? config->IsPoseCorrectionEnabled(kScene, nullptr)
                                                   : config->IsPortraitLightingEnabled(kScene, nullptr);
}

void VLSTVEServiceBackend::setCameraOption(VLVECameraOption which, bool enable) {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  // Without the configuration the change is dropped silently; a caller that must know can read the
  // option back with cameraOption.
  if (!config) return;
  if (which == VLVECameraOption::PoseCorrection)
    config->EnablePoseCorrection(kScene, enable);
  else
    config->EnablePortraitLighting(kScene, enable);
}

std::optional<VLVEAppearanceState> VLSTVEServiceBackend::appearanceState() {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  if (!config) return std::nullopt;
  // The values fill the struct by position, so their order must match the field order of
  // VLVEAppearanceState. The fourth tells whether the pose correction model is downloaded, the
  // fifth whether the option is on.
  return VLVEAppearanceState{
      config->IsLightAdaptionEnabled(kScene, nullptr), config->IsAutoLightAdaptionEnabled(kScene, nullptr),
      config->IsFaceBeautyEnabled(kScene, nullptr), config->IsVideoModelDownloaded("pose_correction"),
      config->IsPoseCorrectionEnabled(kScene, nullptr)};
}

// Without the background configuration the service stands for a default
// record: none, smart keying, black.
std::optional<VLVEBackgroundSetting> VLSTVEServiceBackend::backgroundSetting() {
  auto app = appMgr();
  auto* backgrounds = app ? app->ipsVideoBkgndConfig() : nullptr;
  // The optional is filled even here, so a caller cannot use it to detect a missing configuration.
  if (!backgrounds) return VLVEBackgroundSetting{};
  auto stored = backgrounds->GetVBConfig(kScene, nullptr);
  const auto& color = stored.pickColor.color;
  // Also filled by position: type, path, smart flag, then red, green, blue and alpha. Any nonzero
  // greenScreen becomes true.
  return VLVEBackgroundSetting{stored.type, stored.path.str(), stored.greenScreen != 0, color.red, color.green,
                               color.blue,  color.alpha};
}

// Counts the custom 3D avatars. nullopt means there is no avatar configuration, 0 that there are
// no such avatars.
std::optional<std::int64_t> VLSTVEServiceBackend::cartoonAvatarCount() {
  auto app = appMgr();
  auto* avatars = app ? app->ipsVideo3dAvatarConfig() : nullptr;
  if (!avatars) return std::nullopt;
  return static_cast<std::int64_t>(avatars->GetCustom3dAvatarCount());
}

// Asks the controller bound to the scene. isLipsyncOpened puts the same question to the controller
// of the default camera, so the two can differ when those are different devices.
bool VLSTVEServiceBackend::isAvatarOpened() {
  auto* devices = videoDeviceMgr();
  auto* camera = devices ? devices->GetDeviceControllerOfScene(kScene) : nullptr;
  return camera && camera->Is3DAvatarEffectOpened(kScene) == 1;
}

bool VLSTVEServiceBackend::isLipsyncOpened() {
  auto app = appMgr();
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  if (!config) return false;
  auto cameraID = config->GetVideoDefaultDeviceId(kScene, nullptr);
  // With no default camera there is no controller to look up, so the answer is false before the
  // device manager is asked.
  if (cameraID.IsEmpty()) return false;
  auto* devices = videoDeviceMgr();
  auto* camera = devices ? devices->GetDeviceController(cameraID) : nullptr;
  return camera && camera->Is3DAvatarEffectOpened(kScene) == 1;
}

// The service recognises a photorealistic avatar by its whole id.
bool VLSTVEServiceBackend::isSelectedAvatarPhotorealistic() {
  auto app = appMgr();
  auto* avatars = app ? app->ipsVideo3dAvatarConfig() : nullptr;
  auto* config = app ? app->ipsVideoConfig() : nullptr;
  auto* photorealistic = config ? config->GetVideoPhotorealisticAvatarConfig() : nullptr;
  if (!avatars || !photorealistic) return false;
  auto selected = avatars->Get3dAvatarConfig(kScene, nullptr).avatarId;
  // Type and index both count from 1 here. An id such as type 3, index 0 is no selection, and the
  // service is not asked about it.
  if (selected.type < 1 || selected.index < 1) return false;
  return photorealistic->IsPhotorealisticAvatar(selected) != 0;
}

// Finds the view of the first render whose video source is active. That render decides: if it has
// no view the result is null, and later renders are not tried.
std::shared_ptr<NSView> VLSTVEServiceBackend::fetchBindedRenderView() {
  auto app = appMgr();
  auto* renders = app ? app->ipsRenderMgr() : nullptr;
  if (!renders) return nullptr;
  auto count = renders->GetRenderCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    auto* render = renders->GetRenderAt(i);
    if (!render || render->IsVideoSourceActive() != 1) continue;
    auto* view = static_cast<NSView*>(render->GetView());
    // The render gives a raw pointer. Locking the view's own weak reference yields shared
    // ownership, or null if no shared pointer owns the view any more.
    return view ? std::static_pointer_cast<NSView>(view->weak_from_this().lock()) : nullptr;
  }
  return nullptr;
}

// The service refreshes applied effects itself.
void VLSTVEServiceBackend::refreshEffects() {}

// Lists the applied filters as (type, index) pairs in the service's order. A missing filter
// configuration gives an empty list, not nullopt, so it looks the same as no filters applied.
std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> VLSTVEServiceBackend::appliedFaceMakeups() {
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  auto app = appMgr();
  auto* filters = app ? app->ipsVideoFilterConfig() : nullptr;
  if (!filters) return out;
  for (const auto& f : filters->GetAppliedVideoFilters(kScene)) out.emplace_back(f.type, f.index);
  return out;
}

namespace {
// Used by the background methods below. Null covers both a missing manager and a missing
// configuration.
ps::IPSVideoBkgndConfig* backgrounds() {
  auto app = appMgr();
  return app ? app->ipsVideoBkgndConfig() : nullptr;
}
}  // namespace

// Stricter than the list itself: backgroundRecords needs the background configuration alone, but
// this also requires the context, which answers the policy switches, and the media client, which
// answers the capabilities.
bool VLSTVEServiceBackend::hasBackgroundListInterfaces() {
  auto app = appMgr();
  return app && app->ipsVideoBkgndConfig() && app->ipsContext() && app->ipsMediaClient();
}

std::optional<std::vector<VLVirtualEffectsBackend::BackgroundRecord>> VLSTVEServiceBackend::backgroundRecords() {
  auto* config = backgrounds();
  if (!config) return std::nullopt;
  std::vector<BackgroundRecord> records;
  auto count = config->GetVBItemCount();
  // Items that come back null are skipped, so the result can be shorter than the count and a
  // position in it need not be the service's index.
  for (std::uint32_t i = 0; i < count; ++i)
    if (const auto* item = config->GetVBItemAt(i)) records.push_back(*item);
  return records;
}

// Three separate questions in the order ready, downloading, failed. Without the configuration a
// default state is returned.
VLVirtualEffectsBackend::RecordState VLSTVEServiceBackend::backgroundRecordState(const BackgroundRecord& record) {
  auto* config = backgrounds();
  if (!config) return {};
  return {config->IsVBItemReady(record) == 1, config->IsDownloadingVBOriginal(record) == 1,
          config->IsDownloadVBOriginalFailed(record) == 1};
}

// The service has no look-up by GUID: the first exact match of a scan.
std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLSTVEServiceBackend::findBackgroundByGUID(
    const std::string& guid) {
  // Copies the whole list for each look-up, so the cost grows with the number of backgrounds.
  // Callers with many GUIDs do better to fetch backgroundRecords once.
  auto records = backgroundRecords();
  if (!records) return std::nullopt;
  for (const auto& record : *records)
    if (record.guid.str() == guid) return record;
  return std::nullopt;
}

std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLSTVEServiceBackend::findBackgroundByPath(
    const std::string& path) {
  auto* config = backgrounds();
  const auto* item = config ? config->GetVBItemByPath(path) : nullptr;
  if (!item) return std::nullopt;
  // Returns a copy, so the caller does not depend on how long the service keeps its item.
  return *item;
}

// Three outcomes: nullopt when the configuration is missing, false when the service did not remove
// the item, true when it did.
std::optional<bool> VLSTVEServiceBackend::removeBackground(const std::string& path) {
  auto* config = backgrounds();
  if (!config) return std::nullopt;
  return config->RemoveVBItem(path) == 1;
}

std::optional<std::int64_t> VLSTVEServiceBackend::downloadBackgroundOriginal(const BackgroundRecord& record) {
  auto* config = backgrounds();
  if (!config) return std::nullopt;
  // The service's result is passed on as it is; progress and failure are read later through
  // backgroundRecordState.
  return config->DownloadVBOriginal(record);
}

// Without the configuration the default record is changed and nothing written.
bool VLSTVEServiceBackend::updateBackgroundSetting(const std::function<void(VLVEBackgroundSetting&)>& change) {
  auto* config = backgrounds();
  if (!config) {
    VLVEBackgroundSetting fallback;
    // The callback runs on this path too, so code that relies on its side effects behaves the same
    // without a configuration.
    change(fallback);
    return false;
  }
  // The full stored record is kept and edited, so fields the callback does not see go back to the
  // service unchanged.
  auto stored = config->GetVBConfig(kScene, nullptr);
  // The stored colour is not copied in: the callback sees the default colour.
  VLVEBackgroundSetting setting{stored.type, stored.path.str(), stored.greenScreen != 0};
  change(setting);
  // Type, path and the green-screen flag are the fields carried back, so a colour set by the
  // callback is not saved. The flag is normalised on the way: a stored 2 becomes true and is
  // written as 1.
  stored.type = setting.type;
  stored.path = setting.path;
  stored.greenScreen = setting.smart ? 1 : 0;
  config->SetVBConfig(kScene, stored);
  return true;
}

std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLSTVEServiceBackend::addBackgroundImage(const ImageAdd& add) {
  auto* config = backgrounds();
  // The call passes fixed values for the fourth and seventh arguments; the rest comes from add. A
  // null item, whether from a refusal or a missing configuration, becomes nullopt.
  const auto* item =
      config ? config->AddVBItem(add.path, add.name, add.copy, "", add.kind, add.eventID, 0, add.isVBGen) : nullptr;
  if (!item) return std::nullopt;
  return *item;
}
std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLSTVEServiceBackend::addBackgroundVideo(
    const std::string& path) {
  auto* config = backgrounds();
  // A video needs nothing but its path, unlike an image. The result is again a copy of the
  // service's item.
  const auto* item = config ? config->AddVideoVBItem(path) : nullptr;
  if (!item) return std::nullopt;
  return *item;
}
std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLSTVEServiceBackend::findDuplicate(
    const std::string& path, const std::string& sha256) {
  (void)sha256;
  // The path alone decides, so the same picture stored under another path is not found as a
  // duplicate.
  return findBackgroundByPath(path);
}

// True means the request was handed to the web agent, not that the page has opened.
bool VLSTVEServiceBackend::openWebSettings() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* web = app ? app->ipsWebAgentAPI() : nullptr;
  if (!web) return false;
  web->OpenWebPage(kWebSettingsPage);
  return true;
}

bool VLSTVEServiceBackend::isSignedIn() { return VLSettingHelper::isLogin(); }
bool VLSTVEServiceBackend::isMultiJoinSubProcess() { return VLSTPTHelper::isMultiJoinSubProcess(); }

// nullopt means the flag could not be read, so a caller need not mistake a missing context for a
// first use or a later one.
std::optional<bool> VLSTVEServiceBackend::isFirstUseFlagSet(std::uint64_t flag) {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* context = app ? app->ipsContext() : nullptr;
  if (!context) return std::nullopt;
  return context->TestUserFlag(flag) == 1;
}

// Writes false for the flag, after which isFirstUseFlagSet is expected to report it as not set.
// Without a context nothing is written.
void VLSTVEServiceBackend::clearFirstUseFlag(std::uint64_t flag) {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  if (auto* context = app ? app->ipsContext() : nullptr) context->SetUserFlag(flag, false);
}

// The service keeps the flag on the default scene's context.
std::optional<bool> VLSTVEServiceBackend::needConfirmDeleteBackground() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* context = app ? app->ipsContext() : nullptr;
  if (!context) return std::nullopt;
  // Any nonzero answer means ask, unlike the tests against 1 used for most switches here.
  return context->NeedConfirmDeleteVB(VLPSSceneDefault, kReadAskFlag) != 0;
}

// Stores the answer that needConfirmDeleteBackground reads. Without a context the choice is lost
// silently.
void VLSTVEServiceBackend::setNeedConfirmDeleteBackground(bool ask) {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  if (auto* context = app ? app->ipsContext() : nullptr) context->SetNeedConfirmDeleteVB(VLPSSceneDefault, ask);
}
