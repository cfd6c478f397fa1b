// backend: the meeting process's realistic-avatar backend, the facade over its conference.
#include "Avatar/VLRealisticAvatarHelper.h"

#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Base/VLSingleton.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLVideoHelper.h"
#include "Foundation/VLClassName.h"

using vl_realistic::nativeOf;
using vl_realistic::neutral;
using vl_realistic::neutralOrNone;

namespace {
// The steps ask the current session's conference, without a line.
IBskVideoAPI* currentVideoAPI() {
  // A missing session or helper ends the chain with null. This starts from currentSession(), while
  // getVideoAPI() starts from defaultSession(), so the two may answer differently.
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}
}  // namespace

std::shared_ptr<VLRealisticAvatarHelper> VLRealisticAvatarHelper::shared() {
  return VLSingleton<VLRealisticAvatarHelper>::shared();
}

const char* VLRealisticAvatarHelper::facadeName() const { return VLClassName<VLRealisticAvatarHelper>; }

std::shared_ptr<VLConfSession> VLRealisticAvatarHelper::confSession() { return VLConfSession::defaultSession(); }

// The result is a bare pointer and the session reference taken here is dropped on return. Use it
// at once and look it up again for the next operation instead of storing it.
IBskVideoAPI* VLRealisticAvatarHelper::getVideoAPI() {
  auto session = confSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  auto* api = helper ? helper->getConfInstVideoApi() : nullptr;
  // One line covers a missing session, helper or interface. It carries this function's name, so it
  // does not tell which operation asked.
  if (!api) log("getVideoAPI", "IBskVideoAPI not available", __LINE__);
  return api;
}

// Null has two causes: the video interface is missing, which getVideoAPI() has already logged, or
// it has no data interface, which is not logged here.
IBskVideoPhotorealisticAvatarDataMgr* VLRealisticAvatarHelper::getPhotorealisticAvatarDataMgr() {
  auto* api = getVideoAPI();
  return api ? api->GetPhotorealisticAvatarDataMgr() : nullptr;
}

// With the video interface missing, two lines are written: getVideoAPI()'s first, then this one
// under the operation's selector. With only the data interface missing, just the second appears.
IBskVideoPhotorealisticAvatarDataMgr* VLRealisticAvatarHelper::store(const char* selector) {
  auto* data = getPhotorealisticAvatarDataMgr();
  if (!data) log(selector, "IBskVideoPhotorealisticAvatarDataMgr not available", __LINE__);
  return data;
}

// The feature, the machine and its cameras: all on the video interface.

bool VLRealisticAvatarHelper::canDeviceSupportPhotorealisticAvatar() {
  auto* api = getVideoAPI();
  // The null test must come first, since && then skips the call. A missing interface therefore
  // reads as "not supported".
  return api && yes(api->CanSupportPhotorealisticAvatar());
}

bool VLRealisticAvatarHelper::isPhotorealisticAvatarEffectOpened() {
  auto* api = getVideoAPI();
  return api && yes(api->IsPhotorealisticAvatarEffectOpened());
}

void VLRealisticAvatarHelper::enablePhotoAvatarCreateMode(bool enable) {
  auto* api = getVideoAPI();
  if (!api) return;
  // The mode is logged after the call, so a create-mode line means the request did reach the
  // interface.
  api->EnablePhotoAvatarCreateMode(enable);
  logCreateMode(enable);
}

bool VLRealisticAvatarHelper::isThirdPartyVirtualCamera(const std::string& deviceID) {
  auto* api = getVideoAPI();
  return api && yes(api->IsThirdPartyVirtualCamera(deviceID));
}

// The meeting fills the camera's id into an empty string.
bool VLRealisticAvatarHelper::isUsingThirdPartyVirtualCamera() {
  auto* api = getVideoAPI();
  if (!api) return false;
  // The id is passed on just as GetDefaultCameraId left it. Both questions go to the same api
  // pointer, so they concern the same conference.
  Bsk::CStringT<char> deviceID;
  api->GetDefaultCameraId(deviceID);
  return yes(api->IsThirdPartyVirtualCamera(deviceID.str()));
}

bool VLRealisticAvatarHelper::isVideoModelDownloaded() {
  auto* api = getVideoAPI();
  return api && yes(api->IsVideoModelDownloaded(kVideoModelName));
}

bool VLRealisticAvatarHelper::isVideoModelDownloading() {
  auto* api = getVideoAPI();
  return api && yes(api->IsVideoModelDownloading(kVideoModelName));
}

bool VLRealisticAvatarHelper::downloadVideoModel() {
  auto* api = getVideoAPI();
  // The request is passed as a callable, so requestModelDownload() decides whether it is made. The
  // lambda holds a bare copy of api and must not be kept for later, when the conference may be
  // gone.
  return api && requestModelDownload([api] { return api->DownloadVideoModel(kVideoModelName); });
}

// The stored avatars: the data interface.

std::int64_t VLRealisticAvatarHelper::getAvatarsCount() {
  auto* data = store("getAvatarsCount");
  // Zero stands for an empty store as well as for a missing interface; only the log tells them
  // apart.
  return data ? static_cast<std::int64_t>(data->GetAvatarCount()) : 0;
}

const VLRealisticAvatarHelper::AvatarRecord* VLRealisticAvatarHelper::getAvatarByIndex(std::int64_t index) {
  auto* data = store("getAvatarByIndex:");
  // The index is not checked here; its range is left to the service. The record is handed out as
  // the service's own pointer, not as a copy.
  return data ? data->GetAvatarAt(index) : nullptr;
}

const VLRealisticAvatarHelper::AvatarRecord* VLRealisticAvatarHelper::getAvatarById(const AvatarId* avatarID) {
  auto* data = store("getAvatarById:");
  // store() runs before the id is tested, so a missing interface is logged even for a null id. A
  // null id by itself gives null without a line.
  return data && avatarID ? data->GetAvatarById(*avatarID) : nullptr;
}

bool VLRealisticAvatarHelper::removeAvatarWithId(const AvatarId* avatarID) {
  auto* data = store("removeAvatarWithId:");
  // The order of the tests matters: the id is dereferenced only once both pointers are known to be
  // set. False can mean no interface, no id or a refusal by the service.
  return data && avatarID && yes(data->RemoveAvatar(*avatarID));
}

bool VLRealisticAvatarHelper::isAvatarDataReady(const AvatarId* avatarID) {
  auto* data = store("isAvatarDataReady:");
  // False does not prove that the data is absent: a null id or a missing interface gives the same
  // answer.
  return data && avatarID && yes(data->IsAvatarDataReady(*avatarID));
}

bool VLRealisticAvatarHelper::isDownloadingAvatar(const AvatarId* avatarID) {
  auto* data = store("isDownloadingAvatar:");
  return data && avatarID && yes(data->IsDownloadingAvatar(*avatarID));
}

bool VLRealisticAvatarHelper::downloadAvatar(const AvatarId* avatarID) {
  auto* data = store("downloadAvatar:");
  return data && avatarID && yes(data->DownloadAvatar(*avatarID));
}

bool VLRealisticAvatarHelper::uploadImageWithPath(const std::string& path, std::int64_t style) {
  auto* data = store("uploadImageWithPath:style:");
  // UploadPhoto is an argument of uploaded(), so the upload has already been requested when
  // uploaded() sees the answer. Without the data interface neither of them runs.
  return data && uploaded(style, data->UploadPhoto(path, style));
}

bool VLRealisticAvatarHelper::isImageModerationCheckFailed() {
  // This asks the quiet look-up instead of store(), so a missing data interface adds no line here,
  // though a missing video interface is still logged. Either way the answer is false, which
  // therefore does not prove that the picture passed.
  auto* data = getPhotorealisticAvatarDataMgr();
  return data && data->GetImageModerationState() == kModerationFailed;
}

bool VLRealisticAvatarHelper::generateAvatarWithFileId(const std::string& fileID, AvatarId* avatarID) {
  auto* data = store("generateAvatarWithFileId:avatarId:");
  // avatarID is an output here, so it is handed on and not dereferenced as in the operations
  // above. Note the order: the service takes the id first and the file second.
  return data && generated(data->GenerateAvatar(avatarID, fileID));
}

// The camera picture's avatar: the video interface.

VLRealisticAvatarHelper::AvatarSetting VLRealisticAvatarHelper::get3DAvatarSetting() {
  auto* api = getVideoAPI();
  // Without the interface, the first two fields are -1 and the third is 0.
  return api ? api->Get3DAvatarSetting() : AvatarSetting{-1, -1, 0};
}

void VLRealisticAvatarHelper::setPreviewPhotorealisticAvatarSetting(const AvatarSetting* setting) {
  auto* api = getVideoAPI();
  // A null setting is ignored without a line; a missing interface has been logged by
  // getVideoAPI().
  if (api && setting) api->SetPreviewPhotorealisticAvatarSetting(*setting);
}

bool VLRealisticAvatarHelper::enableBioInfoVerify(const VerifyRequest* request) {
  auto* api = getVideoAPI();
  // The temporary string lives until the whole expression ends, so it outlasts the call. A null
  // request answers false and never reaches the service.
  return api && request && yes(api->EnableBioInfoVerify(*request, Bsk::CStringT<char>()));
}

bool VLRealisticAvatarHelper::updateBioInfoVerifyMode(const VerifyRequest* request) {
  auto* api = getVideoAPI();
  return api && request && yes(api->UpdateBioInfoVerifyMode(*request, Bsk::CStringT<char>()));
}

bool VLRealisticAvatarHelper::disableBioInfoVerify() {
  auto* api = getVideoAPI();
  return api && yes(api->DisableBioInfoVerify(Bsk::CStringT<char>()));
}

bool VLRealisticAvatarHelper::generatePhotoComplianceInfo(void* picture, const DisplayRect* frameRect,
                                                          std::int32_t* outputStatus, FaceStatus* outputFaceStatus) {
  // The picture is tested before the look-up, so a refused one causes no interface line. Both
  // outputs then keep whatever the caller had put in them.
  if (refusesPicture(picture)) return false;
  auto* api = getVideoAPI();
  return api && yes(api->GeneratePhotoComplianceInfo(picture, frameRect, outputStatus, outputFaceStatus));
}

bool VLRealisticAvatarHelper::snapShot(void* windowHandle, void** picture) {
  if (refusesWindowHandle(windowHandle)) return false;
  auto* api = getVideoAPI();
  // On success the picture passes to the caller. takePreviewStill() makes the same service call
  // and releases the image it does not return, so treat this one as owned too.
  return api && yes(api->GetWindowPicture(windowHandle, picture));
}

// The garments: the data interface.

std::int64_t VLRealisticAvatarHelper::getElementsCountOfCategory(std::int32_t category) {
  auto* data = store("getElementsCountOfCategory:");
  // As with getAvatarsCount(), zero also covers a missing interface.
  return data ? static_cast<std::int64_t>(data->GetElementCount(category)) : 0;
}

const VLRealisticAvatarHelper::ElementRecord* VLRealisticAvatarHelper::getElementByCategoryAndIndex(
    std::int32_t category, std::int64_t index) {
  auto* data = store("getElementByCategoryAndIndex:index:");
  // Category and index go to the service unchecked, and its pointer comes back uncopied.
  return data ? data->GetElementAt(category, index) : nullptr;
}

const VLRealisticAvatarHelper::ElementRecord* VLRealisticAvatarHelper::getElementById(const ElementId* elementID) {
  auto* data = store("getElementById:");
  return data && elementID ? data->GetElementById(*elementID) : nullptr;
}

bool VLRealisticAvatarHelper::isGarmentPreviewDownloaded(const ElementId* elementID) {
  auto* data = store("isGarmentPreviewDownloaded:");
  return data && elementID && yes(data->IsGarmentPreviewDownloaded(*elementID));
}

bool VLRealisticAvatarHelper::isGarmentPreviewDownloading(const ElementId* elementID) {
  auto* data = store("isGarmentPreviewDownloading:");
  return data && elementID && yes(data->IsGarmentPreviewDownloading(*elementID));
}

void VLRealisticAvatarHelper::downloadGarmentPreview(const ElementId* elementID) {
  auto* data = store("downloadGarmentPreview:");
  // A null id returns silently, while a missing interface has already been logged by store().
  if (!data || !elementID) return;
  data->DownloadGarmentPreview(*elementID);
  // Written after the request, so this line is absent when the id or the interface was missing.
  logGarmentDownload(*elementID);
}

VLRealisticAvatarHelper::PreviewConfig VLRealisticAvatarHelper::getGarmentPreviewConfig(const ElementId* elementID) {
  auto* data = store("getGarmentPreviewConfig:");
  // The fallback is a value-initialised config. It is not the service's default, which has to be
  // asked for through getDefaultPreviewConfig().
  return data && elementID ? data->GetGarmentPreviewConfig(*elementID) : PreviewConfig{};
}

VLRealisticAvatarHelper::PreviewConfig VLRealisticAvatarHelper::getDefaultPreviewConfig() {
  auto* data = store("getDefaultPreviewConfig");
  return data ? data->GetDefaultPreviewConfig() : PreviewConfig{};
}

// The backend's records, converted once each way.

std::optional<VLRAStoredAvatar> VLRealisticAvatarHelper::avatarAt(std::int64_t index) {
  // The look-up can answer null, so the conversion goes through neutralOrNone() and not neutral(),
  // which avatarSetting() uses for a value that is always there.
  return neutralOrNone(getAvatarByIndex(index));
}

std::optional<VLRAStoredAvatar> VLRealisticAvatarHelper::getAvatarById(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  // Passing an address selects the overload that takes a pointer. Passing avatarID itself would
  // call this function again without end.
  return neutralOrNone(getAvatarById(&id));
}

bool VLRealisticAvatarHelper::removeAvatarWithId(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  // The converted id is a local, so its address is never null and the pointer overload's null test
  // cannot be what answers false.
  return removeAvatarWithId(&id);
}

bool VLRealisticAvatarHelper::isAvatarDataReady(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  return isAvatarDataReady(&id);
}

bool VLRealisticAvatarHelper::isDownloadingAvatar(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  return isDownloadingAvatar(&id);
}

bool VLRealisticAvatarHelper::downloadAvatar(const VLRAAvatarId& avatarID) {
  auto id = nativeOf<AvatarId>(avatarID);
  return downloadAvatar(&id);
}

// Whatever the service wrote is copied back.
bool VLRealisticAvatarHelper::generateAvatarWithFileId(const std::string& fileID, VLRAAvatarId& avatarID) {
  // The native id starts from the caller's value, not blank. If the service writes nothing, the
  // copy back below returns that same value and the caller's id is kept.
  auto id = nativeOf<AvatarId>(avatarID);
  bool started = generateAvatarWithFileId(fileID, &id);
  // Copied whether or not the start succeeded, so the caller must go by the returned bool and not
  // by a changed id.
  avatarID = neutral(id);
  return started;
}

// The -1, -1, 0 setting of a missing interface is converted like any other.
VLRAAvatarSetting VLRealisticAvatarHelper::avatarSetting() { return neutral(get3DAvatarSetting()); }

void VLRealisticAvatarHelper::setPreviewPhotorealisticAvatarSetting(const VLRAAvatarSetting& setting) {
  auto record = nativeOf<AvatarSetting>(setting);
  // The record lives only for this call; the pointer overload dereferences it before returning.
  setPreviewPhotorealisticAvatarSetting(&record);
}

// The steps' needs.

// The meeting's router names no object.
const void* VLRealisticAvatarHelper::eventSender() const { return nullptr; }

// Without the meeting's video service the check answers NO, silently.
bool VLRealisticAvatarHelper::canCheckFaces() { return currentVideoAPI() != nullptr; }

std::optional<std::vector<VLRAPhotoCamera>> VLRealisticAvatarHelper::photoCameras() {
  auto* api = currentVideoAPI();
  // nullopt means there is no video service to ask, while an empty vector means it was asked and
  // gave no usable camera. Callers should keep the two apart.
  if (!api) return std::nullopt;
  std::vector<BskDeviceInfo*> list;
  api->GetCameraList(list);
  std::vector<VLRAPhotoCamera> cameras;
  // Null records are skipped, so the result can be shorter than the service's list: three entries
  // with one null give two cameras. Order is kept, but positions need not match the service's.
  for (const auto* record : list)
    if (record) cameras.push_back({record->deviceID.str(), record->deviceName.str(), record->selected != 0});
  return cameras;
}

// The caller owns the returned image and must release it.
CGImageRef VLRealisticAvatarHelper::takePreviewStill(void* view) {
  auto* api = currentVideoAPI();
  if (!api) return nullptr;
  void* picture = nullptr;
  int answer = api->GetWindowPicture(view, &picture);
  auto still = static_cast<CGImageRef>(picture);
  // Both are needed: a nonzero answer without an image is a failure, and so is an image that comes
  // with answer 0.
  if (answer != 0 && still) return still;
  // With answer 0 and an image written, this release keeps the image from leaking. With no image
  // it does nothing, as CGImageRelease accepts null.
  CGImageRelease(still);
  return nullptr;
}

// Auto framing needs the session's helper, not the video interface.
bool VLRealisticAvatarHelper::hasAutoFramingInterface() {
  // This reads the current session, as the other steps do, and does not depend on the video
  // interface, so it can be true while canCheckFaces() is false.
  auto session = VLConfSession::currentSession();
  return session && session->vlVideoHelper();
}
