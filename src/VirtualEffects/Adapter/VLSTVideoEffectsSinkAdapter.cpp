// backend: the main process's receiver of the settings service's effect callbacks.
#include "VirtualEffects/Adapter/VLSTVideoEffectsSinkAdapter.h"

#include <optional>
#include <utility>

#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "Helper/VLVideoEventProtocol.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {
// Scene used to look up the element category in OnCustom3dAvatarElementDownloaded. It filters
// nothing: callbacks that receive a scene ignore it, so a change in any scene is handled alike.
constexpr ps::PSScene kScene = 1;
// Shared by filters, studio effects and non-custom avatars; the "cate" value in the note tells
// them apart. Observers match the string itself, so poster and observer must change together.
const char* const kFaceMakeupDataDownloaded = "kVLFaceMakeupDataDownloaded";
// Posted for list-wide changes, with type and index both -1 because no single item is meant.
const char* const kFaceMakeupThumbDownloaded = "kVLFaceMakeupThumbDownloaded";
// One name for thumbnail ready, thumbnail error and play error; the key that holds the item ID
// says which one happened.
const char* const kVBVideoNote = "kVLVBVideoNote";
// Used both for custom avatars and for photorealistic ones; neither note carries a "cate".
const char* const kAvatarDownloaded = "kCustom3DAvatarAllElementsInAvatarDownloaded";
const char* const kDefaultComponentDownloaded = "kCustom3DAvatarAllElementsInDefaultComponentDownloaded";
const char* const kElementDownloaded = "k3DAvatarElementDownloaded";
const char* const kElementDataUpdated = "k3DAvatarElementDataUpdated";
// Model IDs as the service reports them, compared in OnVideoModelDownloaded.
const char* const kAvatarVideoModel = "3dgs_avatar";
const char* const kPoseCorrectionModel = "pose_correction";
// Note categories shared by every poster.
constexpr int kCateFilter = 1;
// Together with kCateFilter this leaves 2, 3 and 4 to the studio effects, see noteCategory; a new
// category must avoid all five numbers.
constexpr int kCateAvatar = 5;
// Photorealistic apply failures that mean the video model is still coming.
constexpr std::uint32_t kApplyFailedModelMissing = 1;
constexpr std::uint32_t kApplyFailedModelDownloading = 2;

// Every receiver is a main-thread object.
void onMain(dispatch_block_t work) { VLDispatchMainAsyncSafe(std::move(work)); }

// Looks the manager up anew on each use and silently skips the call when none is registered. The
// call runs before this returns, so lambdas passed here may capture the caller's locals by
// reference.
template <class F>
void withManager(F&& call) {
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>()) call(*manager);
}
// Does not switch threads itself: call it from inside an onMain block, or go through reloadOnMain.
void reload() {
  withManager([](IVLSTVirtualEffectsMgr& m) { m.reloadDataIfNeed(); });
}
// Tells the video event targets that a background setting changed. Like reload, it expects to be
// on the main thread already.
void signal() {
  VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
      [](VLVideoEventProtocol& t) { t.onVirtualBackgroundSettingStatusChanged(); });
}
// Both steps share one block to fix their order: the manager is asked to reload before the targets
// hear the signal and may query it.
void reloadAndSignal() {
  onMain([] {
    reload();
    signal();
  });
}
void reloadOnMain() { onMain(reload); }
// Sends one call to the avatar targets on the current thread, so callers wrap it in onMain.
template <class F>
void broadcast(F&& call) {
  VLRouterCenter::shared().posterForProtocol<VLSTRealisticAvatarProtocol>().post(std::forward<F>(call));
}
// The name is captured as a bare pointer and may be read after the caller has returned, so pass
// only string constants. The info is moved into the block and needs no such care.
void post(const char* name, nlohmann::json userInfo) {
  onMain([name, info = std::move(userInfo)] {
    NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, info);
  });
}
// Builds the common download note: downloaded(0, 2, 7, kCateFilter) gives result 0, type 2, index
// 7, cate 1.
nlohmann::json downloaded(std::int64_t result, std::int32_t type, std::int32_t index, int cate) {
  return {{"result", result}, {"type", type}, {"index", index}, {"cate", cate}};
}
// Lip colour, moustache and eyebrows as the notes number them.
int noteCategory(ps::PSStudioEffectCategory category) {
  // The service's numbers are not the notes' numbers: 1 becomes 4, while 2 and 3 stay. This keeps
  // 1 free for filters. An unknown category gives -1, and its note is still posted.
  switch (category) {
    case 1:
      return 4;
    case 2:
      return 2;
    case 3:
      return 3;
    default:
      return -1;
  }
}
// Posts nothing for an empty path. Without an error the "VideoError" key is left out altogether
// rather than set to 0, so its presence marks a failure.
void postVideoNote(const Bsk::CStringT<char>& path, const char* key, std::optional<std::int32_t> error) {
  if (path.IsEmpty()) return;
  nlohmann::json info = {{key, path.str()}};
  // The sign is lost on purpose of the type: an error of -1 reaches observers as 4294967295.
  if (error) info["VideoError"] = static_cast<std::uint32_t>(*error);
  post(kVBVideoNote, std::move(info));
}
}  // namespace

// Callers must handle null, which is the answer in a conference process. The check comes first, so
// no adapter is created there.
std::shared_ptr<VLSTVideoEffectsSinkAdapter> VLSTVideoEffectsSinkAdapter::shared() {
  if (!shouldWork()) return nullptr;
  return VLSingleton<VLSTVideoEffectsSinkAdapter>::shared();
}

bool VLSTVideoEffectsSinkAdapter::shouldWork() { return !VLSettingHelper::isConfProcess(); }

// Hands over a function rather than an adapter, so one replaced after load is picked up at the
// next callback.
void VLSTVideoEffectsSinkAdapter::load() {
  VLPSSetEffectsSinkSource([]() -> std::shared_ptr<IVLPSEffectsSink> { return shared(); });
}

// The replacement is still subject to shouldWork: in a conference process shared() answers null
// whatever was set here.
void VLSTVideoEffectsSinkAdapter::setSharedForTesting(std::shared_ptr<VLSTVideoEffectsSinkAdapter> adapter) {
  VLSingleton<VLSTVideoEffectsSinkAdapter>::setForTesting(std::move(adapter));
}

// Neither scene nor new value is passed on, here and in the six switches below: turning a feature
// on or off takes the same path.
void VLSTVideoEffectsSinkAdapter::On3DAvatarEnabledChanged(ps::PSScene, std::int32_t) { reloadAndSignal(); }
void VLSTVideoEffectsSinkAdapter::OnAnimal3DAvatarEnabledChanged(ps::PSScene, std::int32_t) { reloadAndSignal(); }
void VLSTVideoEffectsSinkAdapter::OnCustom3DAvatarEnabledChanged(ps::PSScene, std::int32_t) { reloadAndSignal(); }
void VLSTVideoEffectsSinkAdapter::OnVideoVirtualBkgndEnabledChanged(ps::PSScene, std::int32_t) { reloadAndSignal(); }
void VLSTVideoEffectsSinkAdapter::OnGenerativeAIVBEnabledChanged(ps::PSScene, std::int32_t) { reloadAndSignal(); }
void VLSTVideoEffectsSinkAdapter::OnVideoFilterEnabledChanged(ps::PSScene, std::int32_t) { reloadAndSignal(); }
void VLSTVideoEffectsSinkAdapter::OnStudioEffectEnabledChanged(ps::PSScene, std::int32_t) { reloadAndSignal(); }

// Unlike the switches above, the value itself goes to the manager, and it does so before the
// signal, so targets that query in response find the manager informed.
void VLSTVideoEffectsSinkAdapter::OnVideoEffectsDisabledForDeepfakeChanged(bool disabled) {
  VLSettingLog("disabled=%d", disabled ? 1 : 0);
  onMain([disabled] {
    withManager([disabled](IVLSTVirtualEffectsMgr& m) { m.onVideoEffectsDisabledForDeepfakeChanged(disabled); });
    signal();
  });
}

void VLSTVideoEffectsSinkAdapter::OnVBConfigChanged() {}
void VLSTVideoEffectsSinkAdapter::OnVBItemsChanged() { reloadOnMain(); }
void VLSTVideoEffectsSinkAdapter::OnVirtualBackgroundAdded(const Bsk::CStringT<char>&, const Bsk::CStringT<char>&) {
  reloadOnMain();
}
void VLSTVideoEffectsSinkAdapter::OnVirtualBackgroundRemoved(const ps::PSVirtualBackgroundItem*) { reloadOnMain(); }
void VLSTVideoEffectsSinkAdapter::OnThumbReady(const Bsk::CStringT<char>& itemID) {
  postVideoNote(itemID, "kVLVBThumbReady", std::nullopt);
}
// The error, not the code, is what observers read.
void VLSTVideoEffectsSinkAdapter::OnThumbError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t) {
  postVideoNote(itemID, "kVLVBThumbError", error);
}
// The last argument is dropped here as well. An error of 5 gives the item ID under
// "kVLVBPlayError" and 5 under "VideoError".
void VLSTVideoEffectsSinkAdapter::OnVideoPlayError(const Bsk::CStringT<char>& itemID, std::int32_t error,
                                                   std::int32_t) {
  postVideoNote(itemID, "kVLVBPlayError", error);
}
void VLSTVideoEffectsSinkAdapter::OnVirtualBkgndCheckDuplicateAddResult(std::int32_t result,
                                                                        const Bsk::CStringT<char>& filePath,
                                                                        const Bsk::CStringT<char>& sha256,
                                                                        const Bsk::CStringT<char>& trackID) {
  // Only a result of exactly 1 counts as a duplicate; 0, 2 or -1 all become false. The strings are
  // copied in the capture because the references may be dead once the block runs.
  onMain([duplicate = result == 1, path = filePath.str(), digest = sha256.str(), track = trackID.str()] {
    withManager(
        [&](IVLSTVirtualEffectsMgr& m) { m.onVirtualBkgndCheckDuplicateAddResult(duplicate, path, digest, track); });
  });
}
void VLSTVideoEffectsSinkAdapter::OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& itemID, std::int32_t result) {
  // The manager receives the item ID as its path argument, and the result widened to 64 bits.
  onMain([path = itemID.str(), result = static_cast<std::int64_t>(result)] {
    withManager([&](IVLSTVirtualEffectsMgr& m) { m.onVirtualBkgndDownloadResult(path, result); });
  });
}

void VLSTVideoEffectsSinkAdapter::OnFilterDataDownloaded(const ps::PSVideoFilterSingleConfig* filter,
                                                         std::int32_t status) {
  // The fields are read right here, before post queues anything, so the pointer never outlives the
  // call.
  if (!filter) return;
  post(kFaceMakeupDataDownloaded, downloaded(status, filter->type, filter->index, kCateFilter));
}
void VLSTVideoEffectsSinkAdapter::OnFilterListChanged() {
  // The reload comes first, so observers of the note find the manager already asked to refresh.
  // The block is on the main thread, hence the direct post.
  onMain([] {
    reload();
    NSNotificationCenter::defaultCenter().postNotificationName(kFaceMakeupThumbDownloaded, nullptr,
                                                               {{"type", -1}, {"index", -1}, {"cate", kCateFilter}});
  });
}
void VLSTVideoEffectsSinkAdapter::OnStudioEffectDataDownloaded(ps::PSStudioEffectCategory category,
                                                               const ps::PSStudioEffectSingleConfig* config,
                                                               std::int32_t status) {
  if (!config) return;
  // Same note as for filters, but the category is translated first: service category 1 arrives as
  // cate 4.
  post(kFaceMakeupDataDownloaded, downloaded(status, config->type, config->index, noteCategory(category)));
}

void VLSTVideoEffectsSinkAdapter::On3dAvatarConfigChanged(ps::PSScene, const ps::PS3dAvatarConfig*, bool) {
  reloadOnMain();
}
void VLSTVideoEffectsSinkAdapter::On3dAvatarDownloaded(const ps::AvatarId* avatarID, std::int32_t isCustom,
                                                       std::int32_t status) {
  if (!avatarID) return;
  // Only exactly 1 means custom, which has its own note without "cate". Any other value takes the
  // shared note with cate 5.
  if (isCustom == 1)
    post(kAvatarDownloaded, {{"result", status}, {"index", avatarID->index}, {"type", avatarID->type}});
  else
    post(kFaceMakeupDataDownloaded, downloaded(status, avatarID->type, avatarID->index, kCateAvatar));
}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement* element,
                                                                    std::int32_t status) {
  if (!element) return;
  // The service's answer is read here, on its own thread, while the element is valid.
  std::uint32_t category = 0;
  // If the app manager or its avatar config is missing, category stays 0 and the note is still
  // posted.
  if (auto manager = VLPSMgr::appMgrForScene(kScene))
    if (auto* config = manager->ipsVideo3dAvatarConfig()) category = config->GetElementCategory(element->type);
  post(kElementDownloaded,
       {{"result", status}, {"index", element->index}, {"type", element->type}, {"category", category}});
}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status) {
  post(kDefaultComponentDownloaded, {{"result", status}});
}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarElementListChanged() {
  // Carries no info, so observers learn only that something in the element list changed.
  onMain([] { NSNotificationCenter::defaultCenter().postNotificationName(kElementDataUpdated); });
}
// The avatar ID is ignored, which is why OnCustom3dAvatarListChanged can pass null.
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarDataUpdated(const ps::AvatarId*) {
  onMain([] { withManager([](IVLSTVirtualEffectsMgr& m) { m.onCustom3DAvatarDataUpdated(); }); });
}
void VLSTVideoEffectsSinkAdapter::OnCustom3dAvatarListChanged() { OnCustom3dAvatarDataUpdated(nullptr); }
void VLSTVideoEffectsSinkAdapter::OnAnimal3dAvatarListChanged() {
  // Animal avatars reuse the manager's custom-avatar update, followed by a list-wide thumbnail
  // note for the avatar category.
  onMain([] {
    withManager([](IVLSTVirtualEffectsMgr& m) { m.onCustom3DAvatarDataUpdated(); });
    NSNotificationCenter::defaultCenter().postNotificationName(kFaceMakeupThumbDownloaded, nullptr,
                                                               {{"type", -1}, {"index", -1}, {"cate", kCateAvatar}});
  });
}
void VLSTVideoEffectsSinkAdapter::OnBiometricDisclaimerNeedToPrompt() {
  onMain([] { withManager([](IVLSTVirtualEffectsMgr& m) { m.onNeedPromptBiometricDisclaimer(); }); });
}

void VLSTVideoEffectsSinkAdapter::OnGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId* avatarID) {
  if (!avatarID) return;
  // The record is copied into the block, since the pointer is valid only during the callback.
  onMain([result, id = *avatarID] {
    broadcast([&](VLSTRealisticAvatarProtocol& t) { t.onGeneratePhotorealisticAvatar(result, id); });
  });
}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarDownloaded(std::uint32_t result, const ps::AvatarId* avatarID) {
  if (!avatarID) return;
  post(kAvatarDownloaded, {{"result", result}, {"index", avatarID->index}, {"type", avatarID->type}});
}
// The manager is asked to reload before the targets are told, so the order inside the block
// matters.
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarDataBaseUpdated() {
  onMain([] {
    reload();
    broadcast([](VLSTRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarDataBaseUpdated(); });
  });
}
// No manager reload here, unlike the avatar database update above; only the avatar targets are
// told.
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarElementDataBaseUpdated() {
  onMain([] { broadcast([](VLSTRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarElementDataBaseUpdated(); }); });
}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarApplyFailed(std::uint32_t reason) {
  // Reasons 1 and 2 show the downloading alert; every other value, 0 included, shows the general
  // failure alert.
  onMain([reason] {
    withManager([reason](IVLSTVirtualEffectsMgr& m) {
      if (reason == kApplyFailedModelMissing || reason == kApplyFailedModelDownloading)
        m.showVideoModelDownloadingAlert();
      else
        m.showAvatarApplyFailedAlert();
    });
  });
}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) {
  onMain([result] {
    broadcast([result](VLSTRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarPreviewStyleDownloaded(result); });
  });
}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarPreviewGarmentDownloaded(
    std::uint32_t result, const ps::PS3dAvatarElement* elementID) {
  // Without a garment record nothing is sent, whatever the result.
  if (!elementID) return;
  onMain([result, id = *elementID] {
    broadcast([&](VLSTRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarPreviewGarmentDownloaded(result, id); });
  });
}
void VLSTVideoEffectsSinkAdapter::OnPhotorealisticAvatarImageModerationChecked() {
  onMain([] { broadcast([](VLSTRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarImageModerationChecked(); }); });
}
void VLSTVideoEffectsSinkAdapter::OnUploadPhotorealisticAvatarPhoto(bool success) {
  onMain([success] {
    broadcast([success](VLSTRealisticAvatarProtocol& t) { t.onUploadPhotorealisticAvatarPhoto(success); });
  });
}

// Camera options only reload the manager; they send no background signal as the feature switches
// do.
void VLSTVideoEffectsSinkAdapter::OnDeviceHDEnabledStatusChanged(ps::PSScene, std::int32_t, bool) { reloadOnMain(); }
void VLSTVideoEffectsSinkAdapter::OnOriginalRatioEnabledStatusChanged(ps::PSScene, std::int32_t, bool) {
  reloadOnMain();
}
void VLSTVideoEffectsSinkAdapter::OnVideoAutoFramingConfigChanged(ps::PSScene, std::int32_t, bool) { reloadOnMain(); }
void VLSTVideoEffectsSinkAdapter::OnPoseCorrectionEnabledStatusChanged(ps::PSScene, std::int32_t, bool) {
  reloadOnMain();
}
void VLSTVideoEffectsSinkAdapter::OnPoseCorrectionFeatureSettingChanged(ps::PSScene, std::int32_t, bool) {
  reloadOnMain();
}
void VLSTVideoEffectsSinkAdapter::OnMirrorMyVideoEnabledStatusChanged(ps::PSScene, std::int32_t, bool) {
  // Mirroring goes through the manager's immersive-video update instead of a data reload.
  onMain([] { withManager([](IVLSTVirtualEffectsMgr& m) { m.onImmersiveVideoUpdated(); }); });
}
// Names are compared byte for byte.
void VLSTVideoEffectsSinkAdapter::OnVideoModelDownloaded(const Bsk::CStringT<char>& modelID, std::int32_t success) {
  onMain([name = modelID.str(), success] {
    // The avatar model is reported on success and on failure: a success value of 0 is broadcast as
    // false.
    if (name == kAvatarVideoModel)
      broadcast([ok = success == 1](VLSTRealisticAvatarProtocol& t) { t.onVideoModelDownloaded(ok); });
    // The pose correction model matters only once it has arrived, so a failed download does
    // nothing. Other model names have no effect.
    if (success == 1 && name == kPoseCorrectionModel) reload();
  });
}

// The camera id is not passed on.
void VLSTVideoEffectsSinkAdapter::OnBioInfoVerifyStatusChanged(const Bsk::CStringT<char>&,
                                                               const ps::PSBioInfoVerifyStatusInfo* statusInfo) {
  if (!statusInfo) return;
  // Copies the whole record before leaving the service's call; the internal-error callback below
  // does the same.
  onMain([info = *statusInfo] {
    broadcast([&](VLSTRealisticAvatarProtocol& t) { t.onBioInfoVerifyStatusChanged(info); });
  });
}
void VLSTVideoEffectsSinkAdapter::OnBioInfoVerifyInternalError(const Bsk::CStringT<char>&,
                                                               const ps::PSBioInfoVerifyErrorInfo* errorInfo) {
  if (!errorInfo) return;
  onMain([info = *errorInfo] {
    broadcast([&](VLSTRealisticAvatarProtocol& t) { t.onBioInfoVerifyInternalError(info); });
  });
}
