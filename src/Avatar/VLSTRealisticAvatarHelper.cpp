// backend: the main process's realistic-avatar backend, the facade over the settings service.
#include "Avatar/VLSTRealisticAvatarHelper.h"

#include <limits>

#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Base/VLSingleton.h"
#include "Foundation/VLClassName.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoDeviceMgr.h"

using vl_realistic::nativeOf;
using vl_realistic::neutral;
using vl_realistic::neutralOrNone;

namespace {
// The scene every request names, and the fixed request values.
constexpr ps::PSScene kScene = 1;
// Passed to GetDeviceControllerOfScene to pick the controller. It equals kScene in value only; the
// two are separate arguments, so changing one must not change the other.
constexpr std::int32_t kDefaultController = 1;

// The result can be null, so each user of this function tests it before going further.
std::shared_ptr<VLPSAppMgr> appMgr() { return VLPSMgr::appMgrForScene(kScene); }
// Null covers both a missing app manager and a missing agent. Nothing is logged here; that is left
// to whoever needed the agent.
ps::IPSVideoAgent* videoAgent() {
  auto app = appMgr();
  return app ? app->ipsVideoAgent() : nullptr;
}
}  // namespace

// The feature switch is a field of the object, so a value set through one caller is seen by
// another only when both go through this instance.
std::shared_ptr<VLSTRealisticAvatarHelper> VLSTRealisticAvatarHelper::shared() {
  return VLSingleton<VLSTRealisticAvatarHelper>::shared();
}

const char* VLSTRealisticAvatarHelper::facadeName() const { return VLClassName<VLSTRealisticAvatarHelper>; }

// Walks from app manager to agent to configuration, and one line covers a gap at any of the three.
// The line carries this method's own name, not the caller's, so callers such as
// isVideoModelDownloaded need no logging of their own.
ps::IPSVideoConfig* VLSTRealisticAvatarHelper::getVideoConfig() {
  auto* agent = videoAgent();
  auto* config = agent ? agent->GetVideoConfig() : nullptr;
  if (!config) log("getVideoConfig", "ps::IPSVideoConfig not available", __LINE__);
  return config;
}

// Adds no line when the last step yields null, but getVideoConfig still writes its line when the
// gap is earlier. Callers that want the operation named use store instead.
ps::IPSVideoPhotorealisticAvatarConfig* VLSTRealisticAvatarHelper::getPhotorealisticAvatarDataMgr() {
  auto* config = getVideoConfig();
  return config ? config->GetVideoPhotorealisticAvatarConfig() : nullptr;
}

// Goes through the agent's device manager without touching the video configuration, so a missing
// configuration does not stop the camera operations. Null is returned silently; camera adds the
// line.
ps::IPSVideoDeviceController* VLSTRealisticAvatarHelper::defaultDeviceController() {
  auto* agent = videoAgent();
  auto* devices = agent ? agent->GetVideoDeviceMgr() : nullptr;
  return devices ? devices->GetDeviceControllerOfScene(kDefaultController) : nullptr;
}

// The selector is the name of the calling operation and serves only the log line. Callers still
// have to test the result, since logging does not stop them.
ps::IPSMediaClient* VLSTRealisticAvatarHelper::mediaClient(const char* selector) {
  auto app = appMgr();
  auto* client = app ? app->ipsMediaClient() : nullptr;
  if (!client) log(selector, "ps::IPSMediaClient not available", __LINE__);
  return client;
}

// Written after the video configuration's line when that is what is missing.
ps::IPSVideoPhotorealisticAvatarConfig* VLSTRealisticAvatarHelper::store(const char* selector) {
  auto* data = getPhotorealisticAvatarDataMgr();
  if (!data) log(selector, "IPSVideoPhotorealisticAvatarConfig not available", __LINE__);
  return data;
}

// Comes straight from the app manager, not through the video agent, so the 3D-avatar setting can
// be read while the agent is missing.
ps::IPSVideo3dAvatarConfig* VLSTRealisticAvatarHelper::avatarConfig(const char* selector) {
  auto app = appMgr();
  auto* avatars = app ? app->ipsVideo3dAvatarConfig() : nullptr;
  if (!avatars) log(selector, "ps::IPSVideo3dAvatarConfig not available", __LINE__);
  return avatars;
}

// The logging form of defaultDeviceController, used by the likeness check and the photo compliance
// check.
ps::IPSVideoDeviceController* VLSTRealisticAvatarHelper::camera(const char* selector) {
  auto* controller = defaultDeviceController();
  if (!controller) log(selector, "ps::IPSVideoDeviceController not available", __LINE__);
  return controller;
}

// The line is the same whether the app manager, the render manager or the render of this
// particular window is missing, so it does not by itself show that the service is down.
ps::IPSRender* VLSTRealisticAvatarHelper::render(const char* selector, void* windowHandle) {
  auto app = appMgr();
  auto* renders = app ? app->ipsRenderMgr() : nullptr;
  auto* render = renders ? renders->GetVideoWindowRender(windowHandle) : nullptr;
  if (!render) log(selector, "IPSRender not available", __LINE__);
  return render;
}

// The feature, the machine and its cameras.

bool VLSTRealisticAvatarHelper::canDeviceSupportPhotorealisticAvatar() {
  auto* client = mediaClient("canDeviceSupportPhotorealisticAvatar");
  return client && yes(client->IsSupportPhotorealisticAvatar());
}

// An invalid current avatar is not asked about.
bool VLSTRealisticAvatarHelper::isPhotorealisticAvatarEffectOpened() {
  // Walks the interfaces itself instead of calling avatarConfig and store, because those write a
  // line on a miss and this query stays silent.
  auto app = appMgr();
  auto* avatars = app ? app->ipsVideo3dAvatarConfig() : nullptr;
  if (!avatars) return false;
  auto current = avatars->Get3dAvatarConfig(kScene, nullptr).avatarId;
  // Both numbers must be at least 1: type 1 with index 0 is turned down, and so is the -1, -1 pair
  // that get3DAvatarSetting uses for no avatar.
  if (current.type < 1 || current.index < 1) return false;
  // No null test on app is needed here, since avatars was obtained through it and is not null.
  auto* config = app->ipsVideoConfig();
  auto* data = config ? config->GetVideoPhotorealisticAvatarConfig() : nullptr;
  return data && yes(data->IsPhotorealisticAvatar(current));
}

// The mode is logged only after it has been passed on, so the log never shows a switch that was
// dropped for want of a configuration.
void VLSTRealisticAvatarHelper::enablePhotoAvatarCreateMode(bool enable) {
  auto* config = getVideoConfig();
  if (!config) return;
  config->EnablePhotoAvatarCreateMode(enable);
  logCreateMode(enable);
}

bool VLSTRealisticAvatarHelper::isThirdPartyVirtualCamera(const std::string& deviceID) {
  auto* config = getVideoConfig();
  return config && yes(config->IsThirdPartyVirtualCamera(deviceID));
}

bool VLSTRealisticAvatarHelper::isUsingThirdPartyVirtualCamera() {
  auto* config = getVideoConfig();
  // Reads the default device id for scene 1 and puts the same question as
  // isThirdPartyVirtualCamera. Both calls use the one config fetched above, so the
  // missing-configuration line is written at most once.
  return config && yes(config->IsThirdPartyVirtualCamera(config->GetVideoDefaultDeviceId(kScene, nullptr).str()));
}

bool VLSTRealisticAvatarHelper::isVideoModelDownloaded() {
  auto* config = getVideoConfig();
  return config && yes(config->IsVideoModelDownloaded(kVideoModelName));
}

bool VLSTRealisticAvatarHelper::isVideoModelDownloading() {
  auto* config = getVideoConfig();
  return config && yes(config->IsVideoModelDownloading(kVideoModelName));
}

bool VLSTRealisticAvatarHelper::downloadVideoModel() {
  auto* config = getVideoConfig();
  // The service call is handed over as a callable, not made here, so requestModelDownload controls
  // when it runs. Without a configuration the && stops first and nothing is handed over.
  return config && requestModelDownload([config] { return config->DownloadVideoModel(kVideoModelName); });
}

// The stored avatars: the photorealistic configuration.

std::int64_t VLSTRealisticAvatarHelper::getAvatarsCount() {
  auto* data = store("getAvatarsCount");
  // Zero means either an empty store or a missing configuration; only the log line tells them
  // apart.
  return data ? static_cast<std::int64_t>(data->GetPhotorealisticAvatarCount()) : 0;
}

const VLSTRealisticAvatarHelper::AvatarRecord* VLSTRealisticAvatarHelper::getAvatarByIndex(std::int64_t index) {
  auto* data = store("getAvatarByIndex:");
  // The service takes an unsigned 32-bit index, so the range is checked before the cast. Without
  // the check -1 would become 4294967295, and 4294967296 would wrap to 0 and fetch the first
  // avatar.
  if (!data || index < 0 || index > std::numeric_limits<std::uint32_t>::max()) return nullptr;
  return data->GetPhotorealisticAvatarAt(static_cast<std::uint32_t>(index));
}

// The configuration is fetched before the id is tested, so a missing one is logged even for a null
// id. The other operations that take an id pointer keep this order.
const VLSTRealisticAvatarHelper::AvatarRecord* VLSTRealisticAvatarHelper::getAvatarById(const AvatarId* avatarID) {
  auto* data = store("getAvatarById:");
  return data && avatarID ? data->GetPhotorealisticAvatarById(*avatarID) : nullptr;
}

// False can mean a missing configuration, a null id or a refusal by the service; only the first
// writes a line here.
bool VLSTRealisticAvatarHelper::removeAvatarWithId(const AvatarId* avatarID) {
  auto* data = store("removeAvatarWithId:");
  return data && avatarID && yes(data->RemovePhotorealisticAvatar(*avatarID));
}

bool VLSTRealisticAvatarHelper::isAvatarDataReady(const AvatarId* avatarID) {
  auto* data = store("isAvatarDataReady:");
  return data && avatarID && yes(data->IsPhotorealisticAvatarDataReady(*avatarID));
}

bool VLSTRealisticAvatarHelper::isDownloadingAvatar(const AvatarId* avatarID) {
  auto* data = store("isDownloadingAvatar:");
  return data && avatarID && yes(data->IsDownloadingPhotorealisticAvatar(*avatarID));
}

bool VLSTRealisticAvatarHelper::downloadAvatar(const AvatarId* avatarID) {
  auto* data = store("downloadAvatar:");
  return data && avatarID && yes(data->DownloadPhotorealisticAvatar(*avatarID));
}

bool VLSTRealisticAvatarHelper::uploadImageWithPath(const std::string& path, std::int64_t style) {
  auto* data = store("uploadImageWithPath:style:");
  // The style is used twice: it goes to the service with the photo, and to uploaded together with
  // the service's answer. With no configuration neither call is made.
  return data && uploaded(style, data->UploadPhotorealisticAvatarPhoto(path, style));
}

bool VLSTRealisticAvatarHelper::isImageModerationCheckFailed() {
  // Skips store, so this operation never appears by name in the log. Any status other than
  // kModerationFailed, and a missing configuration, both answer false.
  auto* data = getPhotorealisticAvatarDataMgr();
  return data && data->GetImageModerationStatus() == kModerationFailed;
}

// The id pointer is an output that goes to the service as it is; the VLRAAvatarId overload passes
// the address of a local.
bool VLSTRealisticAvatarHelper::generateAvatarWithFileId(const std::string& fileID, AvatarId* avatarID) {
  auto* data = store("generateAvatarWithFileId:avatarId:");
  return data && generated(data->GeneratePhotorealisticAvatar(avatarID, fileID));
}

// The camera picture's avatar: the 3D-avatar configuration, and the video
// configuration for the preview.

VLSTRealisticAvatarHelper::AvatarSetting VLSTRealisticAvatarHelper::get3DAvatarSetting() {
  auto* avatars = avatarConfig("get3DAvatarSetting");
  // The fallback -1, -1 lies below the minimum of 1 that isPhotorealisticAvatarEffectOpened
  // demands, so it cannot pass there for a current avatar.
  return avatars ? avatars->Get3dAvatarConfig(kScene, nullptr) : AvatarSetting{{-1, -1}};
}

// A null setting is ignored without a line; it does not clear the preview.
void VLSTRealisticAvatarHelper::setPreviewPhotorealisticAvatarSetting(const AvatarSetting* setting) {
  auto* config = getVideoConfig();
  if (config && setting) config->SetPreviewPhotorealisticAvatarConfig(*setting);
}

bool VLSTRealisticAvatarHelper::enableBioInfoVerify(const VerifyRequest* request) {
  auto* controller = camera("enableBioInfoVerify:");
  return controller && request && yes(controller->StartBioInfoVerify(*request));
}

bool VLSTRealisticAvatarHelper::updateBioInfoVerifyMode(const VerifyRequest* request) {
  auto* controller = camera("updateBioInfoVerifyMode:");
  return controller && request && yes(controller->UpdateBioInfoVerify(*request));
}

bool VLSTRealisticAvatarHelper::disableBioInfoVerify() {
  auto* controller = camera("disableBioInfoVerify");
  return controller && yes(controller->StopBioInfoVerify());
}

bool VLSTRealisticAvatarHelper::generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect,
                                                            std::int32_t* outputStatus, FaceStatus* outputFaceStatus) {
  // The picture is judged before the camera is looked up, so a refused picture never causes a
  // not-available line. The output arguments are then left untouched.
  if (refusesPicture(picture)) return false;
  auto* controller = camera("generatePhotoComplianceInfo:frameRect:outputStatus:outputFaceStatus:");
  return controller && yes(controller->GeneratePhotoComplianceInfo(picture, frameRect, outputStatus, outputFaceStatus));
}

bool VLSTRealisticAvatarHelper::snapShot(void* windowHandle, void** picture) {
  // Tested first so that a refused handle is not looked up and not reported as a missing render.
  if (refusesWindowHandle(windowHandle)) return false;
  auto* windowRender = render("snapShot:picture:", windowHandle);
  return windowRender && yes(windowRender->Snapshot(picture));
}

// The garments: the photorealistic configuration.

std::int64_t VLSTRealisticAvatarHelper::getElementsCountOfCategory(std::int32_t category) {
  auto* data = store("getElementsCountOfCategory:");
  return data ? static_cast<std::int64_t>(data->GetElementCount(category)) : 0;
}

const VLSTRealisticAvatarHelper::ElementRecord* VLSTRealisticAvatarHelper::getElementByCategoryAndIndex(
    std::int32_t category, std::int64_t index) {
  auto* data = store("getElementByCategoryAndIndex:index:");
  return data ? data->GetElementAt(category, index) : nullptr;
}

const VLSTRealisticAvatarHelper::ElementRecord* VLSTRealisticAvatarHelper::getElementById(const ElementId* elementID) {
  auto* data = store("getElementById:");
  return data && elementID ? data->GetElementById(*elementID) : nullptr;
}

bool VLSTRealisticAvatarHelper::isGarmentPreviewDownloaded(const ElementId* elementID) {
  auto* data = store("isGarmentPreviewDownloaded:");
  return data && elementID && yes(data->IsGarmentPreviewDownloaded(*elementID));
}

bool VLSTRealisticAvatarHelper::isGarmentPreviewDownloading(const ElementId* elementID) {
  auto* data = store("isGarmentPreviewDownloading:");
  return data && elementID && yes(data->IsGarmentPreviewDownloading(*elementID));
}

void VLSTRealisticAvatarHelper::downloadGarmentPreview(const ElementId* elementID) {
  auto* data = store("downloadGarmentPreview:");
  // Leaving here also skips the download line below, which therefore stands only for requests that
  // reached the service.
  if (!data || !elementID) return;
  data->DownloadGarmentPreview(*elementID);
  logGarmentDownload(*elementID);
}

VLSTRealisticAvatarHelper::PreviewConfig VLSTRealisticAvatarHelper::getGarmentPreviewConfig(
    const ElementId* elementID) {
  auto* data = store("getGarmentPreviewConfig:");
  // A missing configuration and a null id both give a value-initialised PreviewConfig, with no
  // sign of failure in the result itself.
  return data && elementID ? data->GetGarmentPreviewConfig(*elementID) : PreviewConfig{};
}

VLSTRealisticAvatarHelper::PreviewConfig VLSTRealisticAvatarHelper::getDefaultPreviewConfig() {
  auto* data = store("getDefaultPreviewConfig");
  return data ? data->GetDefaultPreviewConfig() : PreviewConfig{};
}

// The backend's records, converted once each way.

std::optional<VLRAStoredAvatar> VLSTRealisticAvatarHelper::avatarAt(std::int64_t index) {
  // The record pointer may be null, for a bad index or a missing configuration, and neutralOrNone
  // turns it into the optional.
  return neutralOrNone(getAvatarByIndex(index));
}

std::optional<VLRAStoredAvatar> VLSTRealisticAvatarHelper::getAvatarById(const VLRAAvatarId& avatarID) {
  // Converted into a local whose address selects the pointer overload. That overload does the
  // lookup and the logging, so the checks live in one place for both forms.
  auto id = nativeOf<AvatarId>(avatarID);
  return neutralOrNone(getAvatarById(&id));
}

bool VLSTRealisticAvatarHelper::removeAvatarWithId(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  return removeAvatarWithId(&id);
}

bool VLSTRealisticAvatarHelper::isAvatarDataReady(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  return isAvatarDataReady(&id);
}

bool VLSTRealisticAvatarHelper::isDownloadingAvatar(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  return isDownloadingAvatar(&id);
}

bool VLSTRealisticAvatarHelper::downloadAvatar(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  return downloadAvatar(&id);
}

// Whatever the service wrote is copied back.
bool VLSTRealisticAvatarHelper::generateAvatarWithFileId(const std::string& fileID, VLRAAvatarId& avatarID) {
  // Starts from the caller's id, not a blank one, so when the service writes nothing the copy back
  // restores the same value. The copy does not depend on started.
  auto id = nativeOf<AvatarId>(avatarID);
  bool started = generateAvatarWithFileId(fileID, &id);
  avatarID = neutral(id);
  return started;
}

VLRAAvatarSetting VLSTRealisticAvatarHelper::avatarSetting() { return neutral(get3DAvatarSetting()); }

void VLSTRealisticAvatarHelper::setPreviewPhotorealisticAvatarSetting(const VLRAAvatarSetting& setting) {
  auto record = nativeOf<AvatarSetting>(setting);
  setPreviewPhotorealisticAvatarSetting(&record);
}

// The steps' needs.

const void* VLSTRealisticAvatarHelper::eventSender() const {
  // Only the address is given out; the receiver gains no ownership of the context.
  return VLPSMgr::sceneContextForScene(VLPSSceneDefault).get();
}

// The facade says itself what is missing.
bool VLSTRealisticAvatarHelper::canCheckFaces() { return true; }

// None without the video agent or its device manager: no menu.
std::optional<std::vector<VLRAPhotoCamera>> VLSTRealisticAvatarHelper::photoCameras() {
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  auto* devices = agent ? agent->GetVideoDeviceMgr() : nullptr;
  // No value differs from an empty list: the latter means the device manager was reached and
  // listed no cameras.
  if (!devices) return std::nullopt;
  auto* config = agent->GetVideoConfig();
  // Without a configuration the current id stays empty and the cameras are still listed.
  std::string current = config ? config->GetVideoDefaultDeviceId(VLPSSceneDefault, nullptr).str() : std::string();
  std::vector<ps::PSVideoDevice> list;
  devices->GetDeviceList(list);
  std::vector<VLRAPhotoCamera> cameras;
  for (const auto& record : list) {
    std::string id = record.deviceID.str();
    // The empty test keeps a device with an empty id from being marked current when no default is
    // known.
    cameras.push_back({id, record.name.str(), !current.empty() && id == current});
  }
  return cameras;
}

// Unlike snapShot, this writes no line and hands the picture back as the result. The caller takes
// over the reference and must release it.
CGImageRef VLSTRealisticAvatarHelper::takePreviewStill(void* view) {
  auto* renders = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsRenderMgr();
  auto* windowRender = renders ? renders->GetVideoWindowRender(view) : nullptr;
  if (!windowRender) return nullptr;
  void* picture = nullptr;
  int answer = windowRender->Snapshot(&picture);
  auto still = static_cast<CGImageRef>(picture);
  // Both are needed, a nonzero answer and a picture.
  if (answer != 0 && still) return still;
  // Reached when the answer was 0 or no picture came. A picture delivered with a 0 answer is
  // released here or it would leak; CGImageRelease accepts null.
  CGImageRelease(still);
  return nullptr;
}

// The same video configuration as every other appearance setting.
bool VLSTRealisticAvatarHelper::hasAutoFramingInterface() {
  // Asks the agent directly, so a missing configuration gives false without getVideoConfig's line.
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  return agent && agent->GetVideoConfig();
}
