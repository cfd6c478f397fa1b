/*
 * Answers the effects code's questions from the running meeting, by forwarding each one to the
 * conference interfaces. Nothing is cached: every call looks its interface up again, since a
 * session or one of its helpers may be absent. Where the return type is optional, an empty result
 * means that the interface could not be reached, or that a lookup or add gave no record; plain
 * bools turn the same absence into false. Video, camera and avatar questions go through the
 * current session's video interface, stored backgrounds through the background list, and policy
 * through one of two contexts.
 */
#include "VirtualEffects/Common/VLVEConferenceBackend.h"

#include "App/VLMTSettingProtocol.h"
#include "AppKit/NSView.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskConfAPI.h"
#include "Egret/IBskConfContext.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VQConfHelper.h"
#include "Starling/VLRouterCenter.h"

namespace {
constexpr std::int32_t kCapabilityOption = 0;
constexpr std::int32_t kPrepareOption = 0;
constexpr int kReadAskFlag = 0;
// The account web page with the meeting settings.
constexpr std::int32_t kMeetingSettingsPage = 5;
// Renders of this kind never show the user's own camera.
constexpr std::int32_t kRenderKindExcluded = 2;
}  // namespace

// Walks session, helper and interface, and gives null as soon as one is missing. Callers must test
// the result on each call and should not keep the pointer, as it belongs to the session's side.
IBskVideoAPI* VLVEConferenceBackend::videoApi() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}

// The context reached through the current session's helper, as opposed to the one
// VLConfHelper::getConfContext returns. policySwitch uses both, so which one a switch is read from
// matters.
IBskConfContext* VLVEConferenceBackend::instanceContext() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstContext() : nullptr;
}

// Each name equals the call that capability() makes for the same value, so the two switches have
// to be changed together. A value outside the enum gives an empty string.
const char* VLVEConferenceBackend::capabilityOperationName(VLVECapability capability) const {
  switch (capability) {
    case VLVECapability::BlurBackground:
      return "CanSupportBlurVirtualBackground";
    case VLVECapability::SmartBackground:
      return "CanSupportSmartVirtualBackground";
    case VLVECapability::SmartVideoBackground:
      return "CanSupportSmartVirtualBackgroundVideo";
    case VLVECapability::GreenVideoBackground:
      return "CanSupportGreenVirtualBackgroundVideo";
    case VLVECapability::AvatarEffect:
      return "CanSupport3DAvatarEffect";
    case VLVECapability::Filters:
      return "CanSupportFaceMakeup";
    case VLVECapability::PortraitLighting:
      return "CanSupportPortraitLighting";
    case VLVECapability::PoseCorrection:
      return "CanSupportPoseCorrection";
  }
  return "";
}

// Works in two passes: the first switch settles what the session answers, and everything else
// breaks out to the second, which asks the meeting's context. An empty result means there was no
// context or helper to ask, or that neither switch knows the value; it is different from an answer
// of 0.
std::optional<std::int64_t> VLVEConferenceBackend::policySwitch(VLVEPolicySwitch which) {
  // The background switch, its lock, pose correction and photorealistic
  // avatars are the session's; the rest the meeting's context.
  switch (which) {
    case VLVEPolicySwitch::VirtualBackground:
    case VLVEPolicySwitch::VirtualBackgroundLocked:
    case VLVEPolicySwitch::PoseCorrection:
    case VLVEPolicySwitch::PhotorealisticAvatar:
    case VLVEPolicySwitch::BackgroundDeletable:
    case VLVEPolicySwitch::AddBackgroundEnabled: {
      auto* context = instanceContext();
      if (!context) return std::nullopt;
      if (which == VLVEPolicySwitch::BackgroundDeletable) return context->IsVirtualBkgndDeletable();
      if (which == VLVEPolicySwitch::AddBackgroundEnabled) return context->IsAddVirtualBkgndEnabled();
      if (which == VLVEPolicySwitch::VirtualBackground) return context->IsVideoVirtualBkgndEnabled();
      if (which == VLVEPolicySwitch::VirtualBackgroundLocked) return context->IsVideoVirtualBkgndLocked();
      if (which == VLVEPolicySwitch::PoseCorrection) return context->IsPoseCorrectionEnabled();
      // Reached by elimination, so it stands for PhotorealisticAvatar alone. A case label added to
      // this group without its own test above would be answered with the photorealistic switch.
      return context->IsPhotorealisticAvatarEnabled();
    }
    case VLVEPolicySwitch::DeepfakeEffectsDisabled: {
      auto session = VLConfSession::currentSession();
      auto helper = session ? session->vlConfHelper() : nullptr;
      if (!helper) return std::nullopt;
      // The helper gives a truth value, unlike the contexts, so it is turned into the 1 or 0 that
      // the return type carries.
      return helper->isDeepfakeEffectsDisabled() ? 1 : 0;
    }
    default:
      break;
  }
  auto* context = VLConfHelper::getConfContext();
  if (!context) return std::nullopt;
  switch (which) {
    case VLVEPolicySwitch::VirtualBackgroundForced:
      return context->IsVideoVirtualBkgndForced();
    case VLVEPolicySwitch::VideoBackground:
      return context->IsDynamicVideoVirtualBkgndEnabled();
    case VLVEPolicySwitch::GeneratedBackground:
      return context->IsGenerativeAIVBEnabled();
    case VLVEPolicySwitch::Avatar:
      return context->Is3DAvatarEnabled();
    case VLVEPolicySwitch::AnimalAvatar:
      return context->IsAnimal3DAvatarEnabled();
    case VLVEPolicySwitch::CustomAvatar:
      return context->IsCustom3DAvatarEnabled();
    case VLVEPolicySwitch::Filters:
      return context->IsFaceMakeupEnabled();
    case VLVEPolicySwitch::FiltersLocked:
      return context->IsFaceMakeupLocked();
    case VLVEPolicySwitch::StudioEffects:
      return context->IsStudioEffectsEnabled();
    case VLVEPolicySwitch::PhotoGeneratedAvatar:
      return context->IsPhotoGenerationAvatarEnabled();
    case VLVEPolicySwitch::AddBackgroundVisible:
      return context->IsAddVirtualBkgndVisible();
    default:
      return std::nullopt;
  }
}

// Hands back the interface's number unchanged rather than as a bool, so the caller decides which
// values count as supported. Empty means there is no video interface to ask.
std::optional<std::int64_t> VLVEConferenceBackend::capability(VLVECapability which) {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  switch (which) {
    case VLVECapability::BlurBackground:
      return api->CanSupportBlurVirtualBackground(kCapabilityOption);
    case VLVECapability::SmartBackground:
      return api->CanSupportSmartVirtualBackground(kCapabilityOption);
    case VLVECapability::SmartVideoBackground:
      return api->CanSupportSmartVirtualBackgroundVideo(kCapabilityOption);
    case VLVECapability::GreenVideoBackground:
      return api->CanSupportGreenVirtualBackgroundVideo(kCapabilityOption);
    case VLVECapability::AvatarEffect:
      return api->CanSupport3DAvatarEffect(kCapabilityOption);
    case VLVECapability::Filters:
      return api->CanSupportFaceMakeup(kCapabilityOption);
    case VLVECapability::PortraitLighting:
      return api->CanSupportPortraitLighting(kCapabilityOption);
    case VLVECapability::PoseCorrection:
      return api->CanSupportPoseCorrection(kCapabilityOption);
  }
  return std::nullopt;
}

std::optional<std::int64_t> VLVEConferenceBackend::cameraOption(VLVECameraOption which) {
  auto* api = videoApi();
  auto* setting = api ? api->GetVideoSettingAPI() : nullptr;
  if (!setting) return std::nullopt;
  // Two-way choice: any option other than PoseCorrection is treated as portrait lighting, here and
  // in setCameraOption. A third option would need a branch in both.
  return which == VLVECameraOption::PoseCorrection ? setting->IsPoseCorrectionEnabled()
                                                   : setting->IsPortraitLightingEnabled();
}

void VLVEConferenceBackend::setCameraOption(VLVECameraOption which, bool enable) {
  auto* api = videoApi();
  auto* setting = api ? api->GetVideoSettingAPI() : nullptr;
  // With no settings interface the request is dropped and the caller is not told; cameraOption
  // returns empty in the same situation.
  if (!setting) return;
  if (which == VLVECameraOption::PoseCorrection)
    setting->EnablePoseCorrection(enable);
  else
    setting->EnablePortraitLighting(enable);
}

std::optional<VLVEAppearanceState> VLVEConferenceBackend::appearanceState() {
  auto* api = videoApi();
  auto* setting = api ? api->GetVideoSettingAPI() : nullptr;
  if (!setting) return std::nullopt;
  // Filled by position, so the order must match the members of VLVEAppearanceState. The fourth
  // value is the status of the pose correction model and comes from the video interface itself,
  // not from the camera settings like the other four.
  return VLVEAppearanceState{setting->IsLowLightEnabled(), setting->IsAutoLowLightEnabled(),
                             setting->IsTouchUpEnabled(), api->GetStatusByName("pose_correction"),
                             setting->IsPoseCorrectionEnabled()};
}

std::optional<VLVEBackgroundSetting> VLVEConferenceBackend::backgroundSetting() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  BskVideoBkgndSetting stored;
  api->GetVideoBkgndSetting(stored);
  // Also filled by position: type, path, smart flag, then red, green, blue and alpha. The path is
  // copied into a string of its own.
  return VLVEBackgroundSetting{stored.bkg_type_, stored.path_.str(), stored.is_smart_, stored.color_r_,
                               stored.color_g_,  stored.color_b_,    stored.color_a_};
}

std::optional<std::int64_t> VLVEConferenceBackend::cartoonAvatarCount() {
  auto* api = videoApi();
  auto* data = api ? api->GetCustomAvatarDataAPI() : nullptr;
  if (!data) return std::nullopt;
  return data->GetCustom3DAvatarCount();
}

// Only an answer of exactly 1 counts as open; any other number, or no video interface, reads as
// closed. isLipsyncOpened follows the same rule.
bool VLVEConferenceBackend::isAvatarOpened() {
  auto* api = videoApi();
  return api && api->Is3DAvatarApplied() == 1;
}

bool VLVEConferenceBackend::isLipsyncOpened() {
  auto* api = videoApi();
  return api && api->IsLipsyncRunning() == 1;
}

// The meeting recognises a photorealistic avatar by its type alone.
bool VLVEConferenceBackend::isSelectedAvatarPhotorealistic() {
  auto* api = videoApi();
  if (!api) return false;
  auto selection = api->Get3DAvatarSetting();
  // A type below 1 is answered with false before the photorealistic store is looked up.
  if (selection.type < 1) return false;
  auto* store = api->GetPhotorealisticAvatarDataMgr();
  return store && store->IsPhotorealisticAvatarType(selection.type) != 0;
}

// Asks whichever object is registered for the settings protocol, not the conference interfaces;
// with none registered the answer is false.
bool VLVEConferenceBackend::isImmersiveDisableVB() {
  auto hooks = VLRouterCenter::shared().singletonForProtocol<VLMTSettingProtocol>();
  return hooks && hooks->isImmersiveDisableVB();
}

std::shared_ptr<NSView> VLVEConferenceBackend::fetchBindedRenderView() {
  auto* api = videoApi();
  if (!api) return nullptr;
  auto count = api->GetRenderObjectCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    auto* render = api->GetRenderObjectAt(i);
    // Skips missing, unbound and excluded renders, so the first one left decides. With renders
    // unbound, excluded and bound in that order, the third is used.
    if (!render || render->IsBound() != 1 || render->GetRenderKind() == kRenderKindExcluded) continue;
    auto* view = static_cast<NSView*>(render->GetView());
    // GetView hands over an untyped pointer, so the cast relies on it really pointing at an
    // NSView. Locking the weak reference gives the caller shared ownership, or null when no
    // shared_ptr owns the view. The search ends here even when the view is null; later renders are
    // not tried.
    return view ? std::static_pointer_cast<NSView>(view->weak_from_this().lock()) : nullptr;
  }
  return nullptr;
}

void VLVEConferenceBackend::refreshEffects() {
  if (auto* api = videoApi()) api->RefreshEffects();
}

std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> VLVEConferenceBackend::appliedFaceMakeups() {
  auto* api = videoApi();
  auto* data = api ? api->GetFaceMakeupDataAPI() : nullptr;
  if (!data) return std::nullopt;
  // Prepare comes before the applied ids are read.
  data->Prepare(kPrepareOption);
  std::vector<BskFaceMakeupID> ids;
  data->GetAppliedFaceMakeupIDs(ids);
  std::vector<std::pair<std::int32_t, std::int32_t>> out;
  for (const auto& id : ids) out.emplace_back(id.type, id.index);
  // An empty vector means that no makeup is applied, while an empty optional means that there was
  // no data interface to ask. Each pair is type first, then index.
  return out;
}

namespace {
// Turns the list's pointer into a record held by value, so callers never hold a pointer into the
// list. Null, the list's way of giving no record, becomes an empty optional.
std::optional<VLVirtualEffectsBackend::BackgroundRecord> copyOf(const IBskVirtualBkgndAPI::Item* item) {
  if (!item) return std::nullopt;
  return *item;
}
}  // namespace

// True only when the list, the meeting's context and the video interface can all be reached at
// this moment; it promises nothing for a later call.
bool VLVEConferenceBackend::hasBackgroundListInterfaces() {
  return VLConfHelper::getVBApi() && VLConfHelper::getConfContext() && videoApi();
}

std::optional<std::vector<VLVirtualEffectsBackend::BackgroundRecord>> VLVEConferenceBackend::backgroundRecords() {
  auto* list = VLConfHelper::getVBApi();
  if (!list) return std::nullopt;
  list->Prepare();
  std::vector<BackgroundRecord> records;
  auto count = list->GetVirtualBkgndCount();
  // Null entries are left out, so the result can be shorter than the count and a position in it
  // need not be the list's index. With three entries and the second null, the third ends up at
  // position 1.
  for (std::int32_t i = 0; i < count; ++i)
    if (const auto* item = list->GetVirtualBkgndAt(i)) records.push_back(*item);
  return records;
}

VLVirtualEffectsBackend::RecordState VLVEConferenceBackend::backgroundRecordState(const BackgroundRecord& record) {
  auto* list = VLConfHelper::getVBApi();
  if (!list) return {};
  // Three separate questions in the order ready, downloading, failed, each true only for an answer
  // of 1. Without a list the default state is returned.
  return {list->IsVirtualBkgndReady(record) == 1, list->IsDownloadingVirtualBkgnd(record) == 1,
          list->IsDownloadVirtualBkgndFailed(record) == 1};
}

std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLVEConferenceBackend::findBackgroundByGUID(
    const std::string& guid) {
  auto* list = VLConfHelper::getVBApi();
  return list ? copyOf(list->FindVirtualBkgndByGUID(guid)) : std::nullopt;
}

std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLVEConferenceBackend::findBackgroundByPath(
    const std::string& path) {
  auto* list = VLConfHelper::getVBApi();
  return list ? copyOf(list->FindVirtualBkgndByPath(path)) : std::nullopt;
}

// Three outcomes: empty when there is no list, true when the list answers 1, and false for any
// other answer.
std::optional<bool> VLVEConferenceBackend::removeBackground(const std::string& path) {
  auto* list = VLConfHelper::getVBApi();
  if (!list) return std::nullopt;
  return list->RemoveVirtualBkgnd(path) == 1;
}

std::optional<std::int64_t> VLVEConferenceBackend::downloadBackgroundOriginal(const BackgroundRecord& record) {
  auto* list = VLConfHelper::getVBApi();
  if (!list) return std::nullopt;
  // The list's own result code is passed on as it is; progress is read afterwards through
  // backgroundRecordState.
  return list->DownloadVirtualBkgnd(record);
}

// Reads the stored setting, lets the caller edit a copy, then writes it back. The change function
// runs synchronously, exactly once, and only when there is a video interface. True means that the
// write was issued; its result is not looked at.
bool VLVEConferenceBackend::updateBackgroundSetting(const std::function<void(VLVEBackgroundSetting&)>& change) {
  auto* api = videoApi();
  if (!api) return false;
  BskVideoBkgndSetting stored;
  api->GetVideoBkgndSetting(stored);
  // Only type, path and smart flag are handed over and copied back. The colour fields of stored
  // keep the values just read, so a change made to the colour in the callback is not saved.
  VLVEBackgroundSetting setting{stored.bkg_type_, stored.path_.str(), stored.is_smart_};
  change(setting);
  stored.bkg_type_ = setting.type;
  stored.path_ = setting.path;
  stored.is_smart_ = setting.smart;
  api->SetVideoBkgndSetting(stored);
  return true;
}

std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLVEConferenceBackend::addBackgroundImage(
    const ImageAdd& add) {
  auto* list = VLConfHelper::getVBApi();
  if (!list) return std::nullopt;
  // A null record from the list comes back empty, just as a missing list does, so the caller
  // cannot tell the two apart.
  return copyOf(list->AddVirtualBkgndImage(add.path, add.name, add.copy, "", add.kind, add.eventID, 0, add.isVBGen));
}
std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLVEConferenceBackend::addBackgroundVideo(
    const std::string& path) {
  auto* list = VLConfHelper::getVBApi();
  return list ? copyOf(list->AddVirtualBkgndVideo(path)) : std::nullopt;
}
std::optional<VLVirtualEffectsBackend::BackgroundRecord> VLVEConferenceBackend::findDuplicate(
    const std::string& path, const std::string& sha256) {
  (void)path;
  // Matches on the hash alone; the path plays no part here, so the same content under two file
  // names counts as a duplicate.
  auto* list = VLConfHelper::getVBApi();
  return list ? copyOf(list->FindVirtualBkgndBySHA256(sha256)) : std::nullopt;
}

// True says that the page was asked for, not that it opened.
bool VLVEConferenceBackend::openWebSettings() {
  auto* conference = VLConfHelper::getConfApi();
  if (!conference) return false;
  conference->OpenAccountWebPage(kMeetingSettingsPage);
  return true;
}

bool VLVEConferenceBackend::isSignedIn() {
  auto helper = VQConfHelper::sharedConfHelper();
  return helper && helper->isPTLogin();
}

bool VLVEConferenceBackend::isMultiJoinSubProcess() {
  auto helper = VQConfHelper::sharedConfHelper();
  return helper && helper->IsMultiJoinSubProcess();
}

// Without a context the user is taken as not being a government user.
bool VLVEConferenceBackend::isGovUserInStandaloneMeeting() {
  auto* context = VLConfHelper::getConfContext();
  return context && context->IsGovUser() != 0;
}

// Empty when there is no context, which lets a caller tell "not known" from a flag that is already
// cleared.
std::optional<bool> VLVEConferenceBackend::isFirstUseFlagSet(std::uint64_t flag) {
  auto* context = VLConfHelper::getConfContext();
  if (!context) return std::nullopt;
  return context->IsFirstTimeFlagSet(flag) != 0;
}

void VLVEConferenceBackend::clearFirstUseFlag(std::uint64_t flag) {
  if (auto* context = VLConfHelper::getConfContext()) context->ClearFirstTimeFlag(flag);
}

// Any answer other than 0 means that the user should be asked. The optional keeps a missing
// interface apart from a stored "do not ask", so the caller picks the fallback.
std::optional<bool> VLVEConferenceBackend::needConfirmDeleteBackground() {
  auto* api = videoApi();
  if (!api) return std::nullopt;
  return api->NeedConfirmDeleteVB(kReadAskFlag) != 0;
}

void VLVEConferenceBackend::setNeedConfirmDeleteBackground(bool ask) {
  // Without a video interface the choice is silently not stored, and a later read gives whatever
  // was there before.
  if (auto* api = videoApi()) api->SetNeedConfirmDeleteVB(ask);
}
