#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "CoreGraphics/CGImage.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Egret+Internal.h"
#include "Egret/EgretRealisticAvatars.h"
#include "Egret/RealisticAvatarControls.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Foundation/VLKitShared.h"
#include "ImageIO/ImageIO.h"
#include "Plover/RealisticAvatarStore.h"
#include "Starling/VLRouterCenter.h"

using namespace vl_egret;

namespace {

struct StoreTraits {
  using Avatar = BskPhotorealisticAvatarItem;
  using Id = AvatarId;
  static AvatarId id(const Avatar& a) { return {a.type, a.index}; }
  static Avatar make(AvatarId id, std::int32_t state, const std::string& thumbnail) {
    return {id.type, id.index, state, thumbnail};
  }
};
using Store = RealisticAvatarStore<StoreTraits>;
using Download = RealisticAvatarSeed::Download;

// What the meeting's video API keeps beside the store.
struct RealisticState {
  std::mutex mutex;
  std::set<std::string> virtualCameras;
  bool createMode = false;
  Bsk3DAvatarSetting preview;
  RealisticPhotoCompliance compliance;
  std::map<void*, ImageIOBitmap> windowPictures;
};
RealisticState& realistic() { return *VLKitShared<RealisticState>(); }
Store& store() { return *VLKitShared<Store>(); }

// A picture handed to the meeting is the photo's bitmap: its pixel size.
std::string pictureSize(const void* picture) {
  if (!picture) return "none";
  auto size = static_cast<const NSBitmapImageRep*>(picture)->size();
  return std::to_string(static_cast<long>(size.width)) + "x" + std::to_string(static_cast<long>(size.height));
}
// What the photo file holds, as the service reads it: PNG and JPEG tell
// themselves apart by their first byte.
std::string describeImageFile(const std::string& path) {
  auto bitmap = ImageIOReadFile(path);
  if (!bitmap) return "unreadable";
  char first = 0;
  std::ifstream(path, std::ios::binary).read(&first, 1);
  return std::string(static_cast<unsigned char>(first) == 0xFF ? "jpeg " : "png ") + std::to_string(bitmap->width) +
         "x" + std::to_string(bitmap->height);
}
int answered(const std::string& query, std::int64_t fallback) {
  return static_cast<int>(state().answer(query, fallback));
}

class SimulatedPhotorealisticAvatarDataMgr : public IBskVideoPhotorealisticAvatarDataMgr {
 public:
  int IsPhotorealisticAvatarType(std::int32_t type) override {
    state().call("IsPhotorealisticAvatarType", type);
    return answered("IsPhotorealisticAvatarType", 0);
  }
  std::int32_t GetAvatarCount() override {
    return static_cast<std::int32_t>(state().answer("GetAvatarCount", store().avatarCount()));
  }
  const BskPhotorealisticAvatarItem* GetAvatarAt(std::int64_t index) override { return store().avatarAt(index); }
  const BskPhotorealisticAvatarItem* GetAvatarById(const AvatarId& id) override {
    state().call("GetAvatarById", id.type, id.index);
    return store().avatarById(id);
  }
  int RemoveAvatar(const AvatarId& id) override {
    state().call("RemoveAvatar", id.type, id.index);
    int answer = answered("RemoveAvatar", store().hasAvatar(id));
    if (answer == 1) store().removeAvatar(id);
    return answer;
  }
  int IsAvatarDataReady(const AvatarId& id) override { return asked("IsAvatarDataReady", id); }
  int IsDownloadingAvatar(const AvatarId& id) override { return asked("IsDownloadingAvatar", id); }
  int DownloadAvatar(const AvatarId& id) override { return asked("DownloadAvatar", id); }
  int UploadPhoto(const Bsk::CStringT<char>& path, std::int64_t style) override {
    state().call("UploadPhoto", path, style, describeImageFile(path.str()));
    return answered("UploadPhoto", 1);
  }
  // A refusal writes nothing into the id.
  int GenerateAvatar(AvatarId* avatarID, const Bsk::CStringT<char>& fileID) override {
    state().call("GenerateAvatar", fileID);
    int answer = answered("GenerateAvatar", 1);
    if (answer == 1 && avatarID) *avatarID = store().startGeneration();
    return answer;
  }
  std::int32_t GetImageModerationState() override {
    state().call("GetImageModerationState");
    return answered("GetImageModerationState", store().moderation());
  }
  std::int32_t GetElementCount(std::int32_t category) override {
    state().call("GetElementCount", category);
    return answered("GetElementCount", store().elementCount(category));
  }
  const velt_data::PhotorealisticAvatarElement_s* GetElementAt(std::int32_t category, std::int64_t index) override {
    return store().elementAt(category, index);
  }
  const velt_data::PhotorealisticAvatarElement_s* GetElementById(
      const velt_data::Custom3DAvatarElementId& id) override {
    state().call("GetElementById", id.type, id.index);
    return store().elementById(id);
  }
  int IsGarmentPreviewDownloaded(const velt_data::Custom3DAvatarElementId& id) override {
    state().call("IsGarmentPreviewDownloaded", id.type, id.index);
    return answered("IsGarmentPreviewDownloaded", store().previewState(id) == Download::Downloaded);
  }
  int IsGarmentPreviewDownloading(const velt_data::Custom3DAvatarElementId& id) override {
    state().call("IsGarmentPreviewDownloading", id.type, id.index);
    return answered("IsGarmentPreviewDownloading", store().previewState(id) == Download::Downloading);
  }
  void DownloadGarmentPreview(const velt_data::Custom3DAvatarElementId& id) override {
    state().call("DownloadGarmentPreview", id.type, id.index);
    store().startPreviewDownload(id);
  }
  velt_data::PhotorealisticAvatarPreviewConfig GetGarmentPreviewConfig(
      const velt_data::Custom3DAvatarElementId& id) override {
    state().call("GetGarmentPreviewConfig", id.type, id.index);
    return store().previewConfig(id);
  }
  velt_data::PhotorealisticAvatarPreviewConfig GetDefaultPreviewConfig() override {
    state().call("GetDefaultPreviewConfig");
    return store().defaultPreview();
  }

 private:
  static int asked(const std::string& query, const AvatarId& id) {
    state().call(query, id.type, id.index);
    return answered(query, 0);
  }
};

void postOnMain(std::function<void(VLRealisticAvatarProtocol&)> event) {
  egret_controls::postRealisticAvatarEvent(std::move(event));
}

}  // namespace

IBskVideoPhotorealisticAvatarDataMgr* vl_egret::photorealisticAvatarDataMgr() {
  return handOut<IBskVideoPhotorealisticAvatarDataMgr, SimulatedPhotorealisticAvatarDataMgr>(
      "IBskVideoPhotorealisticAvatarDataMgr");
}

namespace egret_realistic {
int isEffectOpened() {
  state().call("IsPhotorealisticAvatarEffectOpened");
  return answered("IsPhotorealisticAvatarEffectOpened", 0);
}
void enableCreateMode(bool enable) {
  state().call("EnablePhotoAvatarCreateMode", enable);
  std::lock_guard lock(realistic().mutex);
  realistic().createMode = enable;
}
void setPreviewSetting(const Bsk3DAvatarSetting& setting) {
  state().call("SetPreviewPhotorealisticAvatarSetting", setting.type, setting.index, setting.value);
  std::lock_guard lock(realistic().mutex);
  realistic().preview = setting;
}
int isThirdPartyVirtualCamera(const Bsk::CStringT<char>& deviceID) {
  state().call("IsThirdPartyVirtualCamera", deviceID);
  bool listed;
  {
    std::lock_guard lock(realistic().mutex);
    listed = realistic().virtualCameras.count(deviceID.str()) != 0;
  }
  return answered("IsThirdPartyVirtualCamera", listed);
}
int verify(const char* name, const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY* request,
           const Bsk::CStringT<char>& deviceID) {
  if (request) {
    const auto& r = *request;
    state().call(name, r.mode, r.faceArea.x, r.faceArea.y, r.faceArea.width, r.faceArea.height, pictureSize(r.context),
                 r.flag, deviceID);
  } else {
    state().call(name, deviceID);
  }
  return answered(name, 1);
}
int photoCompliance(void* picture, const tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* area, std::int32_t* status,
                    tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* faceStatus) {
  tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT r = area ? *area : tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT{};
  state().call("GeneratePhotoComplianceInfo", pictureSize(picture), r.x, r.y, r.width, r.height);
  std::lock_guard lock(realistic().mutex);
  const auto& c = realistic().compliance;
  if (c.result) {
    if (status) *status = c.result->status;
    if (faceStatus) {
      const auto& f = c.result->flags;
      *faceStatus = {f[0], f[1], f[2], f[3], f[4], {f[5], f[6], f[7], f[8]}};
    }
  }
  return c.answer;
}
// The picture a test gave the window, else the camera's picture in the
// preview running in it; a refusal hands out nothing.
int windowPicture(void* windowHandle, void** picture) {
  state().call("GetWindowPicture");
  std::optional<ImageIOBitmap> still;
  {
    std::lock_guard lock(realistic().mutex);
    auto it = realistic().windowPictures.find(windowHandle);
    if (it != realistic().windowPictures.end()) still = it->second;
  }
  if (!still) {
    std::lock_guard lock(state().mutex);
    auto preview = state().previews.find(windowHandle);
    if (preview != state().previews.end() && preview->second.running) {
      auto frame = state().cameraFrames.find(preview->second.cameraID);
      if (frame != state().cameraFrames.end()) still = frame->second;
    }
  }
  int answer = answered("GetWindowPicture", still.has_value());
  if (answer == 1 && still && picture) *picture = CGImageCreateWithBitmap(*still);
  return answer;
}
void reset() {
  store().reset();
  auto& s = realistic();
  std::lock_guard lock(s.mutex);
  s.virtualCameras.clear();
  s.createMode = false;
  s.preview = {};
  s.compliance = {};
  s.windowPictures.clear();
}
}  // namespace egret_realistic

namespace egret_controls {
void setPhotorealisticAvatars(std::vector<BskPhotorealisticAvatarItem> avatars) {
  store().setAvatars(std::move(avatars));
}
bool seedRealisticAvatars(const nlohmann::json& json, std::string* error) {
  auto seed = RealisticAvatarSeed::fromJSON(json, error);
  if (!seed) return false;
  store().seed(*seed);
  setAnswer("IsVideoModelDownloaded", seed->model == Download::Downloaded);
  setAnswer("IsVideoModelDownloading", seed->model == Download::Downloading);
  for (const auto& id : seed->virtualCameras) setVirtualCamera(id, true);
  return true;
}
void setVirtualCamera(const std::string& deviceID, bool virtualCamera) {
  std::lock_guard lock(realistic().mutex);
  if (virtualCamera)
    realistic().virtualCameras.insert(deviceID);
  else
    realistic().virtualCameras.erase(deviceID);
}
bool photoAvatarCreateMode() {
  std::lock_guard lock(realistic().mutex);
  return realistic().createMode;
}
Bsk3DAvatarSetting previewPhotorealisticAvatarSetting() {
  std::lock_guard lock(realistic().mutex);
  return realistic().preview;
}
void setPhotoCompliance(const RealisticPhotoCompliance& compliance) {
  std::lock_guard lock(realistic().mutex);
  realistic().compliance = compliance;
}
void setWindowPicture(void* windowHandle, std::optional<ImageIOBitmap> picture) {
  std::lock_guard lock(realistic().mutex);
  if (picture)
    realistic().windowPictures[windowHandle] = std::move(*picture);
  else
    realistic().windowPictures.erase(windowHandle);
}

void postRealisticAvatarEvent(std::function<void(VLRealisticAvatarProtocol&)> event, bool fromHostThread) {
  auto post = [event = std::move(event)] {
    VLRouterCenter::shared().posterForProtocol<VLRealisticAvatarProtocol>().post(event);
  };
  dispatch_async(fromHostThread ? dispatch_get_global_queue(0, 0) : dispatch_get_main_queue(), post);
}
void finishGarmentPreviewDownload(velt_data::Custom3DAvatarElementId elementID, std::uint32_t result) {
  store().finishPreviewDownload(elementID, result);
  postOnMain(
      [=](VLRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarPreviewGarmentDownloaded(result, elementID); });
}
void finishStylePreviewDownload(std::uint32_t result) {
  postOnMain([=](VLRealisticAvatarProtocol& t) { t.onPhotorealisticAvatarPreviewStyleDownloaded(result); });
}
void finishPhotoUpload(bool success) {
  postOnMain([=](VLRealisticAvatarProtocol& t) { t.onUploadPhotorealisticAvatarPhoto(success); });
}
void finishAvatarGeneration(std::uint32_t result, AvatarId avatarID) {
  store().finishGeneration(avatarID, result);
  postOnMain([=](VLRealisticAvatarProtocol& t) { t.onGeneratePhotorealisticAvatar(result, avatarID); });
}
}  // namespace egret_controls
