/*
 * Plays the part of the meeting's video interface out of shared state, with one object per session
 * so that log entries can name the session they came through. Calls read or change maps keyed by
 * view, camera or category, and queries without such data return prepared answers; some setters
 * write the answer their query asks for. Methods log first and then take the state's lock, and
 * helpers that lock for themselves have to run before that. Render objects and device controllers
 * are handed out as plain pointers owned by the session's object, so their lifetime depends on
 * when its caches are rebuilt. Avatar, photo and verification work is passed on to other modules.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "AppKit/NSView.h"
#include "Egret/Egret+Internal.h"
#include "Egret/EgretAvatars.h"
#include "Egret/EgretPhotoGenerated.h"
#include "Egret/EgretRealisticAvatars.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Plover/Custom3DAvatarPicture.h"
#include "Plover/PolicyStore.h"

using namespace vl_egret;

namespace {

// Used as both width and height, so avatar snapshots are square.
constexpr std::uint32_t kSnapshotSide = 240;

// Takes no lock; renderObject reads it while its caller holds the state's lock.
std::uint64_t rendersGeneration() { return state().rendersChanged; }

class SimulatedDeviceController : public IBskVideoDeviceController {
 public:
  explicit SimulatedDeviceController(std::string cameraID) : cameraID_(std::move(cameraID)) {}
  Bsk::CStringT<char> GetCameraDeviceId() override { return cameraID_; }
  void DisableAllVideoFilters() override { state().call("DisableAllVideoFilters"); }
  // The image is recorded by its size.
  void ApplyFaceMakeupItem(std::int32_t type, std::int32_t index, int enabled, const BskImageHandle* image) override {
    // The image is optional: a 1280 by 720 one is logged as "1280x720", a null one as "no image".
    if (image)
      state().call("ApplyFaceMakeupItem", type, index, enabled,
                   std::to_string(image->width) + "x" + std::to_string(image->height));
    else
      state().call("ApplyFaceMakeupItem", type, index, enabled, std::string("no image"));
  }
  // Leaves a log entry only. The settings that GetStudioEffectSetting reads are changed through
  // SetStudioEffectSetting and ClearAllStudioEffectSettings.
  void ApplyStudioEffect(std::int32_t kind, const BskStudioEffectApplyData& data) override {
    state().call("ApplyStudioEffect", kind, data.reserved, data.index, static_cast<std::int64_t>(data.color),
                 static_cast<int>(data.opacity));
  }
  void RemoveStudioEffect(std::int32_t kind) override { state().call("RemoveStudioEffect", kind); }
  void RemoveAllStudioEffects() override { state().call("RemoveAllStudioEffects"); }

 private:
  std::string cameraID_;
};

// A render as a test listed it; its controller exists while it has a camera.
class SimulatedRenderObject : public IBskRenderObject {
 public:
  // The record is moved into the member first, and the controller's ID is then read from the
  // member, not from the emptied parameter.
  explicit SimulatedRenderObject(egret_controls::RenderObject record)
      : record_(std::move(record)), controller_(record_.cameraID ? *record_.cameraID : "") {}
  int IsBound() override { return record_.bound ? 1 : 0; }
  std::int32_t GetRenderKind() override { return record_.kind; }
  void* GetView() override { return record_.view; }
  // The controller member is there even without a camera, holding an empty ID, so the record
  // decides whether it is handed out. The pointer lives as long as this render object.
  IBskVideoDeviceController* GetVideoDeviceController() override { return record_.cameraID ? &controller_ : nullptr; }
  // Lets GetRenderObjectByView tell whether a kept object still fits its preview.
  const std::optional<std::string>& cameraID() const { return record_.cameraID; }
  // The camera's frame stretched over the view.
  void GetPickColor(std::uint8_t* rgba, float x, float y) override {
    state().call("GetPickColor", ViewRef{record_.view}, PointRef{x, y});
    auto* view = static_cast<NSView*>(record_.view);
    // The size comes from the view's bounds, and a null view gives a size of zero. It is read
    // before the lock is taken.
    NSSize size = view ? view->bounds().size : NSSize{};
    std::lock_guard lock(state().mutex);
    // Frames are kept by camera ID; a render without a camera looks under the empty ID.
    auto frame = state().cameraFrames.find(record_.cameraID.value_or(""));
    // With no target, no frame or an empty frame, the caller's bytes stay as they were.
    if (!rgba || frame == state().cameraFrames.end() || frame->second.isEmpty()) return;
    auto pixel = frame->second.pixelUnder(x, y, size.width, size.height);
    // The highest byte goes first: a pixel of 0x11223344 fills the four bytes with 0x11, 0x22,
    // 0x33 and 0x44.
    for (int i = 0; i < 4; ++i) rgba[i] = static_cast<std::uint8_t>(pixel >> (24 - 8 * i));
  }

 private:
  // Has to stay declared before controller_: members are initialised in the order of declaration,
  // and controller_ is built from this record's camera ID.
  egret_controls::RenderObject record_;
  SimulatedDeviceController controller_;
};

// The user setting the meeting mirrors the own video by.
constexpr vpref::vPolicyId kMirrorPolicy = 241;

// The meeting mirrors as the user's setting says once it is stored.
int mirrorsMyVideo() {
  // A stored value wins over the video setting even when it is 0. Values other than 0 are reduced
  // to 1, so a stored 2 gives 1.
  if (auto stored = PolicyStore::shared().value(kMirrorPolicy)) return *stored != 0 ? 1 : 0;
  return egret_controls::videoSetting("MirrorMyVideo");
}

class SimulatedVideoAPI2 : public IBskVideoAPI2 {
 public:
  int IsMirrorMyVideo(std::int32_t option) override {
    state().call("IsMirrorMyVideo", option);
    return mirrorsMyVideo();
  }
};

class SimulatedStudioAPI : public IBskStudioAPI {
 public:
  int IsStudioPublishing() override {
    state().call("IsStudioPublishing");
    return static_cast<int>(state().answer("IsStudioPublishing", 0));
  }
};

class SimulatedVideoAPI : public IBskVideoAPI {
 public:
  // The session number marks log entries; the video state itself is shared between sessions.
  explicit SimulatedVideoAPI(std::uint32_t session) : session_(session) {}

  int IsVideoDeviceRunning() override {
    state().call("IsVideoDeviceRunning", SessionRef{session_});
    return static_cast<int>(state().answer("IsVideoDeviceRunning", 0));
  }
  // Taken unless "StartPreviewDevice" answers 0; the view then shows the camera in use.
  int StartPreviewDevice(void* view, int flag1, int flag2) override {
    state().call("StartPreviewDevice", ViewRef{view}, flag1, flag2, SessionRef{session_});
    auto answer = static_cast<int>(state().answer("StartPreviewDevice", 1));
    // A refused start leaves an earlier preview of the view as it was. Other answers count as
    // taken and are passed back unchanged.
    if (answer == 0) return 0;
    // Resolved before the lock below, because current() takes the same lock itself.
    auto camera = current();
    std::lock_guard lock(state().mutex);
    // The camera is noted at the start, so a later SelectCamera does not change what this view is
    // said to show.
    state().previews[view] = {camera, true};
    return answer;
  }
  // As StartPreviewDevice, showing the camera named.
  int StartPreviewDeviceWithID(void* view, const Bsk::CStringT<char>& deviceID) override {
    state().call("StartPreviewDeviceWithID", ViewRef{view}, deviceID, SessionRef{session_});
    // Asks for the answer named "StartPreviewDevice", so one prepared refusal covers both ways to
    // start. The camera ID is not looked up in the catalogue.
    auto answer = static_cast<int>(state().answer("StartPreviewDevice", 1));
    if (answer == 0) return 0;
    std::lock_guard lock(state().mutex);
    state().previews[view] = {deviceID.str(), true};
    return answer;
  }
  void StopPreviewDevice(void* view, int flag1, int flag2, int flag3) override {
    state().call("StopPreviewDevice", ViewRef{view}, flag1, flag2, flag3, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    auto it = state().previews.find(view);
    // The entry stays with its camera, so lookups by view still find it after the stop;
    // ReleaseView is what removes it. A view without a preview is ignored.
    if (it != state().previews.end()) it->second.running = false;
  }
  void HandleViewEvent(void* view, int event, int value1, int value2, int value3) override {
    state().call("HandleViewEvent", ViewRef{view}, event, value1, value2, value3, SessionRef{session_});
  }
  void ReleaseView(void* view) override {
    state().call("ReleaseView", ViewRef{view}, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    state().previews.erase(view);
    auto avatar = state().avatarPreviews.find(view);
    // Only the binding of an avatar preview ends here. Its look, category and running flag stay,
    // so starting it again on the same view finds them.
    if (avatar != state().avatarPreviews.end()) avatar->second.renderBound = false;
  }
  void StartCustom3DAvatarPreview(void* view) override {
    state().call("StartCustom3DAvatarPreview", ViewRef{view}, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    // Makes the entry if the view has none. An existing one keeps its component and category, as
    // only the two flags are set.
    auto& preview = state().avatarPreviews[view];
    preview.running = preview.renderBound = true;
  }
  void StopCustom3DAvatarPreview(void* view) override {
    state().call("StopCustom3DAvatarPreview", ViewRef{view}, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    // The binding is left alone, unlike in ReleaseView, which clears the binding and leaves this
    // flag.
    state().avatarPreviews[view].running = false;
  }
  // Recorded by its counts: the avatar's content stays out of the log.
  void ApplyCustom3DAvatarPreview(void* view, const velt_data::Custom3DAvatarComponent& component,
                                  const BskCustom3DAvatarPreviewOptions& options) override {
    state().call("ApplyCustom3DAvatarPreview", ViewRef{view}, static_cast<std::int64_t>(component.elements.size()),
                 static_cast<std::int64_t>(component.colors.size()),
                 static_cast<std::int64_t>(component.effects.size()), SessionRef{session_});
    std::lock_guard lock(state().mutex);
    // The preview need not have been started: a look applied earlier makes the entry and waits
    // there for a snapshot once the preview runs.
    auto& preview = state().avatarPreviews[view];
    preview.component = component;
    // Counts calls, including those that apply the same component again.
    ++preview.applies;
    state().avatarPreviewOptions[view] = options;
  }
  void SetCustom3DAvatarPreviewCategory(void* view, std::int32_t category) override {
    state().call("SetCustom3DAvatarPreviewCategory", ViewRef{view}, category, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    state().avatarPreviews[view].category = category;
  }
  // The look last applied, drawn at the meeting's thumbnail size; nothing
  // while the preview does not run.
  void SnapshotCustom3DAvatarPreview(void* view, std::shared_ptr<NSImageRep>& image, std::int32_t option) override {
    state().call("SnapshotCustom3DAvatarPreview", ViewRef{view}, option, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    auto it = state().avatarPreviews.find(view);
    // The caller's image is not touched in this case, so it should be empty beforehand if the
    // caller tests it for success.
    if (it == state().avatarPreviews.end() || !it->second.running) return;
    // A running preview with no look applied yet is drawn from an empty component, so it still
    // gives an image.
    image = std::make_shared<NSBitmapImageRep>(velt_data::drawCustom3DAvatarComponent(
        it->second.component.value_or(velt_data::Custom3DAvatarComponent{}), kSnapshotSide, kSnapshotSide));
  }

  int CanSupportBlurVirtualBackground(std::int32_t option) override {
    return capability("CanSupportBlurVirtualBackground", option);
  }
  int CanSupportSmartVirtualBackground(std::int32_t option) override {
    return capability("CanSupportSmartVirtualBackground", option);
  }
  int CanSupportSmartVirtualBackgroundVideo(std::int32_t option) override {
    return capability("CanSupportSmartVirtualBackgroundVideo", option);
  }
  int CanSupportGreenVirtualBackgroundVideo(std::int32_t option) override {
    return capability("CanSupportGreenVirtualBackgroundVideo", option);
  }
  int CanSupport3DAvatarEffect(std::int32_t option) override { return capability("CanSupport3DAvatarEffect", option); }
  int CanSupportFaceMakeup(std::int32_t option) override { return capability("CanSupportFaceMakeup", option); }
  int CanSupportPortraitLighting(std::int32_t option) override {
    return capability("CanSupportPortraitLighting", option);
  }
  int CanSupportPoseCorrection(std::int32_t option) override { return capability("CanSupportPoseCorrection", option); }
  std::int32_t GetStatusByName(const Bsk::CStringT<char>& name) override {
    state().call("GetStatusByName", name);
    // The status name is part of the answer's key, so each status can be set apart: for a name
    // "abc" the key is "GetStatusByName abc". A status without an answer gives 0.
    return static_cast<std::int32_t>(state().answer("GetStatusByName " + name.str(), 0));
  }
  void GetVideoBkgndSetting(BskVideoBkgndSetting& setting) override {
    state().call("GetVideoBkgndSetting");
    std::lock_guard lock(state().mutex);
    setting = state().background;
  }
  void SetVideoBkgndSetting(const BskVideoBkgndSetting& setting) override {
    // The log holds type and path, while the whole setting is stored for GetVideoBkgndSetting.
    state().call("SetVideoBkgndSetting", setting.bkg_type_, setting.path_);
    std::lock_guard lock(state().mutex);
    state().background = setting;
  }
  Bsk3DAvatarSetting Get3DAvatarSetting() override {
    state().call("Get3DAvatarSetting");
    std::lock_guard lock(state().mutex);
    return state().avatar;
  }
  Bsk3DAvatarSetting GetLastUsed3DAvatarSetting() override {
    std::lock_guard lock(state().mutex);
    // Kept apart from the setting in use; Set3DAvatarSetting does not write it.
    return state().lastUsedAvatar;
  }
  void Set3DAvatarSetting(const Bsk3DAvatarSetting& setting) override {
    state().call("Set3DAvatarSetting", setting.type, setting.index, setting.value);
    std::lock_guard lock(state().mutex);
    state().avatar = setting;
  }
  int Is3DAvatarApplied() override { return capability("Is3DAvatarApplied", 0); }
  int IsStudioEffectSettingPersist(std::int32_t option) override {
    return capability("IsStudioEffectSettingPersist", option);
  }
  void SetStudioEffectSettingPersist(bool persist) override {
    state().call("SetStudioEffectSettingPersist", persist);
    std::lock_guard lock(state().mutex);
    // Stored under the name that IsStudioEffectSettingPersist asks for, so this replaces an answer
    // prepared earlier under that name.
    state().answers["IsStudioEffectSettingPersist"] = persist ? 1 : 0;
  }
  int IsLipsyncRunning() override { return capability("IsLipsyncRunning", 0); }
  IBskVideoSettingAPI* GetVideoSettingAPI() override { return videoSettingAPI(); }
  IBskCustomAvatarDataAPI* GetCustomAvatarDataAPI() override { return customAvatarDataAPI(); }
  IBskVideoPhotorealisticAvatarDataMgr* GetPhotorealisticAvatarDataMgr() override {
    return photorealisticAvatarDataMgr();
  }
  IBskFaceMakeupDataAPI* GetFaceMakeupDataAPI() override { return faceMakeupDataAPI(); }

  std::uint32_t GetRenderObjectCount() override {
    std::lock_guard lock(state().mutex);
    return static_cast<std::uint32_t>(state().renders.size());
  }
  IBskRenderObject* GetRenderObjectAt(std::uint32_t index) override {
    std::lock_guard lock(state().mutex);
    // The index is checked here again, as the list may have changed since GetRenderObjectCount
    // released the lock. An index at or past the end gives null.
    return index < state().renders.size() ? renderObject(index) : nullptr;
  }
  // A listed render first, else the preview in the view.
  IBskRenderObject* GetRenderObjectByView(void* view) override {
    std::lock_guard lock(state().mutex);
    // If several renders list the same view, the first one is taken.
    for (std::size_t i = 0; i < state().renders.size(); ++i)
      if (state().renders[i].view == view) return renderObject(i);
    // A stopped preview is still found, since stopping keeps its entry. A view with neither render
    // nor preview gives null.
    auto preview = state().previews.find(view);
    if (preview == state().previews.end()) return nullptr;
    // Kept while it shows the same camera, so what was handed out stays valid.
    auto& object = previewObjects_[view];
    // A new camera in the view replaces the object, and pointers to the old object or to its
    // controller end with it.
    if (!object || object->cameraID() != preview->second.cameraID)
      object = std::make_unique<SimulatedRenderObject>(
          egret_controls::RenderObject{view, true, 0, preview->second.cameraID});
    return object.get();
  }
  IBskVideoDeviceController* GetCurrentVideoDeviceController() override {
    std::lock_guard lock(state().mutex);
    if (!state().currentCamera) return nullptr;
    // Each call makes a new controller and destroys the previous one, so a returned pointer holds
    // only until the next call on this session's object.
    current_ = std::make_unique<SimulatedDeviceController>(*state().currentCamera);
    return current_.get();
  }
  std::int32_t GetCameraRotation(const Bsk::CStringT<char>& deviceID) override {
    state().call("GetCameraRotation", deviceID);
    std::lock_guard lock(state().mutex);
    auto it = state().rotations.find(deviceID.str());
    // A camera with no saved rotation counts as not rotated.
    return it == state().rotations.end() ? 0 : it->second;
  }
  void SaveCameraRotation(const Bsk::CStringT<char>& deviceID, std::int32_t rotation) override {
    state().call("SaveCameraRotation", deviceID, rotation, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    state().rotations[deviceID.str()] = rotation;
  }
  Bsk::CStringT<char> GetCameraDeviceIdByView(void* view) override {
    state().call("GetCameraDeviceIdByView", ViewRef{view}, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    // Previews come before listed renders here, the other way round from GetRenderObjectByView.
    // For a view that has both, the two methods can therefore name different cameras.
    if (auto it = state().previews.find(view); it != state().previews.end()) return it->second.cameraID;
    for (const auto& r : state().renders)
      if (r.view == view) return r.cameraID.value_or("");
    return {};
  }
  void ApplyRotation(void* view, std::int32_t rotation) override {
    state().call("ApplyRotation", rotation);
    std::lock_guard lock(state().mutex);
    // Kept by view and apart from the rotations SaveCameraRotation stores by camera; neither
    // affects the other.
    state().viewRotations[view] = static_cast<std::uint32_t>(rotation);
  }
  std::uint32_t GetViewRotation(void* view) override {
    state().call("GetViewRotation", ViewRef{view}, SessionRef{session_});
    std::lock_guard lock(state().mutex);
    auto it = state().viewRotations.find(view);
    return it == state().viewRotations.end() ? 0 : it->second;
  }
  void RefreshEffects() override { state().call("RefreshEffects"); }
  // The persist flag for avatars is held by egret_avatars, not among the answers as the one for
  // studio effects is.
  int Is3DAvatarSettingPersist(std::int32_t) override { return egret_avatars::settingPersist(); }
  void Set3DAvatarSettingPersist(bool persist) override { egret_avatars::setSettingPersist(persist); }
  void Enable3DAvatar(bool enable) override {
    state().call("Enable3DAvatar", enable);
    std::lock_guard lock(state().mutex);
    // Changes what Is3DAvatarApplied asks for and leaves the stored avatar setting alone, so the
    // setting is still there when avatars are enabled again.
    state().answers["Is3DAvatarApplied"] = enable ? 1 : 0;
  }
  int CanSupportPhotorealisticAvatar() override { return capability("CanSupportPhotorealisticAvatar", 0); }
  int IsVideoModelDownloaded(const Bsk::CStringT<char>& name) override { return model("IsVideoModelDownloaded", name); }
  int IsVideoModelDownloading(const Bsk::CStringT<char>& name) override {
    return model("IsVideoModelDownloading", name);
  }
  int DownloadVideoModel(const Bsk::CStringT<char>& name) override { return model("DownloadVideoModel", name); }
  int IsPhotorealisticAvatarEffectOpened() override { return egret_realistic::isEffectOpened(); }
  void EnablePhotoAvatarCreateMode(bool enable) override { egret_realistic::enableCreateMode(enable); }
  void SetPreviewPhotorealisticAvatarSetting(const Bsk3DAvatarSetting& setting) override {
    egret_realistic::setPreviewSetting(setting);
  }
  int IsThirdPartyVirtualCamera(const Bsk::CStringT<char>& deviceID) override {
    return egret_realistic::isThirdPartyVirtualCamera(deviceID);
  }
  int EnableBioInfoVerify(const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request,
                          const Bsk::CStringT<char>& deviceID) override {
    return egret_realistic::verify("EnableBioInfoVerify", &request, deviceID);
  }
  int UpdateBioInfoVerifyMode(const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request,
                              const Bsk::CStringT<char>& deviceID) override {
    return egret_realistic::verify("UpdateBioInfoVerifyMode", &request, deviceID);
  }
  int DisableBioInfoVerify(const Bsk::CStringT<char>& deviceID) override {
    // Ending the verification needs no request data, so null is passed in its place.
    return egret_realistic::verify("DisableBioInfoVerify", nullptr, deviceID);
  }
  int GeneratePhotoComplianceInfo(void* picture, const tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* area,
                                  std::int32_t* status,
                                  tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* faceStatus) override {
    return egret_realistic::photoCompliance(picture, area, status, faceStatus);
  }
  // A plain picture of the size; "RenderCustom3DAvatarComponent" 0 draws nothing.
  int RenderCustom3DAvatarComponent(const velt_data::Custom3DAvatarComponent& component,
                                    std::shared_ptr<NSBitmapImageRep>& image, std::int32_t option, std::int32_t width,
                                    std::int32_t height) override {
    state().call("RenderCustom3DAvatarComponent", static_cast<std::int64_t>(component.elements.size()), option, width,
                 height);
    // Sizes of zero or below are turned away before the casts to unsigned, where a negative number
    // would become a huge one. On a return of 0 the caller's image is unchanged.
    if (state().answer("RenderCustom3DAvatarComponent", 1) != 1 || width <= 0 || height <= 0) return 0;
    auto pixels = std::make_shared<ImageIOBitmap>();
    pixels->width = static_cast<std::uint32_t>(width);
    pixels->height = static_cast<std::uint32_t>(height);
    // Four bytes per pixel, all of one value, so a 10 by 5 picture takes 200 bytes. Both sides are
    // widened before they are multiplied, which keeps the product out of int range limits.
    pixels->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0xC0);
    image = std::make_shared<NSBitmapImageRep>(std::move(pixels));
    return 1;
  }
  int CapturePreviewPicture(void* view, std::shared_ptr<NSBitmapImageRep>& picture) override {
    return egret_photo_generated::capturePreviewPicture(view, picture);
  }
  bool CreateCustom3DAvatarByImage(const NSBitmapImageRep& picture, std::vector<AvatarId>& avatarIDs,
                                   std::int32_t& status) override {
    return egret_photo_generated::createByImage(picture, avatarIDs, status);
  }
  IBskVideoAPI2* GetVideoAPI2() override { return handOut<IBskVideoAPI2, SimulatedVideoAPI2>("IBskVideoAPI2"); }
  int GetWindowPicture(void* windowHandle, void** picture) override {
    return egret_realistic::windowPicture(windowHandle, picture);
  }

  int NeedPromptBiometricDisclaimer() override {
    return static_cast<int>(state().answer("NeedPromptBiometricDisclaimer", 0));
  }
  void AgreeBiometricDisclaimer() override { state().call("AgreeBiometricDisclaimer"); }
  void DisagreeBiometricDisclaimer() override { state().call("DisagreeBiometricDisclaimer"); }
  int NeedBiometricConsentForFaceMakeupType(std::int32_t type) override {
    state().call("NeedBiometricConsentForFaceMakeupType", type);
    return static_cast<int>(state().answer("NeedBiometricConsentForFaceMakeupType", 0));
  }
  int Is3DAvatarSelected() override { return static_cast<int>(state().answer("Is3DAvatarSelected", 0)); }
  int IsAutoApply3DAvatar() override { return static_cast<int>(state().answer("IsAutoApply3DAvatar", 0)); }
  void GetFaceMakeupSetting(std::vector<BskFaceMakeupID>& ids) override {
    std::lock_guard lock(state().mutex);
    // Replaces what the caller's list held before, even when no filter is applied.
    ids = state().appliedFilters;
  }
  void SetFaceMakeupSetting(const std::vector<BskFaceMakeupID>& ids) override {
    std::string list;
    // Writes type and index pairs for the log: the IDs 1/4 and 2/0 become "1:4,2:0". The comma is
    // put before an entry only when something precedes it.
    for (const auto& id : ids)
      list += (list.empty() ? "" : ",") + std::to_string(id.type) + ":" + std::to_string(id.index);
    state().call("SetFaceMakeupSetting", list);
    std::lock_guard lock(state().mutex);
    // The new list takes the place of the old one, so passing an empty list clears the filters.
    state().appliedFilters = ids;
  }
  int IsFaceMakeupSettingPersist(std::int32_t option) override {
    (void)option;
    std::lock_guard lock(state().mutex);
    return state().filterPersist;
  }
  void SetFaceMakeupSettingPersist(bool persist) override {
    state().call("SetFaceMakeupSettingPersist", persist);
    std::lock_guard lock(state().mutex);
    state().filterPersist = persist ? 1 : 0;
  }
  // Asks until told otherwise.
  int IsAskBeforeRemovingAppFilter() override {
    return static_cast<int>(state().answer("IsAskBeforeRemovingAppFilter", 1));
  }
  void SetAskBeforeRemovingAppFilter(bool ask) override {
    state().call("SetAskBeforeRemovingAppFilter", ask);
    std::lock_guard lock(state().mutex);
    // Written under the name IsAskBeforeRemovingAppFilter asks for; from then on its fallback of 1
    // no longer counts.
    state().answers["IsAskBeforeRemovingAppFilter"] = ask ? 1 : 0;
  }
  // Asks until told otherwise.
  int NeedConfirmDeleteVB(int which) override {
    // The argument is only logged. One answer, which SetNeedConfirmDeleteVB overwrites, serves all
    // its values.
    state().call("NeedConfirmDeleteVB", which);
    return static_cast<int>(state().answer("NeedConfirmDeleteVB", 1));
  }
  void SetNeedConfirmDeleteVB(bool ask) override {
    state().call("SetNeedConfirmDeleteVB", ask);
    std::lock_guard lock(state().mutex);
    state().answers["NeedConfirmDeleteVB"] = ask ? 1 : 0;
  }
  BskStudioEffectSettingData GetStudioEffectSetting(std::int32_t category) override {
    std::lock_guard lock(state().mutex);
    // Looked up with find, so asking for a category does not add it to the stored settings.
    auto it = state().studio.find(category);
    if (it != state().studio.end()) return it->second;
    BskStudioEffectSettingData none;
    // A category that was never set gives default values with the category filled in, so the
    // caller can still tell which one it asked for.
    none.category = category;
    return none;
  }
  void SetStudioEffectSetting(std::int32_t category, const BskStudioEffectSettingData& setting) override {
    state().call("SetStudioEffectSetting", category, setting.type, setting.index, setting.customFlag,
                 static_cast<std::int64_t>(setting.color), static_cast<int>(setting.opacity));
    std::lock_guard lock(state().mutex);
    state().studio[category] = setting;
  }
  void ClearAllStudioEffectSettings() override {
    state().call("ClearAllStudioEffectSettings");
    std::lock_guard lock(state().mutex);
    state().studio.clear();
  }

  int IsOriginalRatioEnabled() override {
    state().call("IsOriginalRatioEnabled");
    return egret_controls::videoSetting("OriginalRatio");
  }
  void EnableOriginalRatio(bool enable) override {
    state().call("EnableOriginalRatio", enable);
    egret_controls::setVideoSetting("OriginalRatio", enable ? 1 : 0);
  }
  int IsHDVideoEnabled(bool* locked) override {
    state().call("IsHDVideoEnabled", locked != nullptr);
    // The flag is only ever raised, so the caller has to set it to false beforehand. A null
    // pointer is accepted, and the setting itself is returned whether it is locked or not.
    if (locked && egret_controls::videoSettingLocked("HDVideo")) *locked = true;
    return egret_controls::videoSetting("HDVideo");
  }
  void EnableHDVideo(bool enable) override {
    state().call("EnableHDVideo", enable);
    egret_controls::setVideoSetting("HDVideo", enable ? 1 : 0);
  }
  // The capability number goes to the log but not into the answer's key, so one answer covers all
  // capabilities.
  int CanSupportVideoCapability(std::int32_t capability, std::int32_t option) override {
    state().call("CanSupportVideoCapability", capability, option);
    return static_cast<int>(state().answer("CanSupportVideoCapability", 0));
  }
  // The meeting mirrors as the user's setting says once it is stored.
  int IsMirrorVideoEnabled(bool* locked) override {
    state().call("IsMirrorVideoEnabled", locked != nullptr);
    // The lock is read from the video setting, even when the value returned below comes from the
    // stored policy.
    if (locked && egret_controls::videoSettingLocked("MirrorMyVideo")) *locked = true;
    return mirrorsMyVideo();
  }
  void SetMirrorMode(std::int32_t view, std::int32_t mode, std::int32_t apply) override {
    state().call("SetMirrorMode", view, mode, apply);
    std::lock_guard lock(state().mutex);
    // Modes are appended and not replaced, which keeps the order of the calls and repeated modes.
    // View and apply are found in the log only.
    state().mirrorModes.push_back(mode);
  }
  IBskStudioAPI* GetStudioAPI() override { return handOut<IBskStudioAPI, SimulatedStudioAPI>("IBskStudioAPI"); }

  void GetCameraList(std::vector<BskDeviceInfo*>& devices) override {
    state().call("GetCameraList");
    fillList("camera", devices);
  }
  void GetDefaultCameraId(Bsk::CStringT<char>& deviceID) override {
    state().call("GetDefaultCameraId");
    deviceID = current();
  }
  Bsk::CStringT<char> GetCurrentCameraId() override {
    state().call("GetCurrentCameraId");
    // An override is returned here even if it is empty, whereas current() passes over an empty
    // one. This lets the method report no camera while others still resolve one.
    if (auto named = egret_photo_generated::currentCameraOverride()) return *named;
    return current();
  }
  int SelectCamera(const Bsk::CStringT<char>& deviceID, int flag1, const Bsk::CStringT<char>& deviceName,
                   const Bsk::CStringT<char>& alias, int flag2, int flag3) override {
    state().call("SelectCamera", deviceID, flag1, deviceName, alias, flag2, flag3);
    // The camera must be in the catalogue, and an empty ID gets no exception as it does for
    // microphones and speakers. On 0 the earlier selection stays.
    if (!device_catalogue::find(device_catalogue::current(), "camera", deviceID.str())) return 0;
    std::lock_guard lock(state().mutex);
    // Read by current() for later starts; previews already noted keep their camera.
    state().selected["camera"] = deviceID.str();
    return 1;
  }

 private:
  int capability(const std::string& name, std::int32_t option) {
    state().call(name, option);
    return static_cast<int>(state().answer(name, 0));
  }
  // The answer depends on the query alone, so one answer holds for all model names; the name is
  // just logged.
  int model(const std::string& query, const Bsk::CStringT<char>& name) {
    state().call(query, name);
    return static_cast<int>(state().answer(query, 0));
  }
  // Records stay until the next change of the list (the caller holds them
  // no longer than the call).
  IBskRenderObject* renderObject(std::size_t index) {
    // The counter catches changes that leave the number of renders the same, such as one render
    // exchanged for another.
    if (objects_.size() != state().renders.size() || generation_ != rendersGeneration()) {
      // Destroys all records at once, so pointers handed out for any index end here, not just the
      // one asked for.
      objects_.clear();
      for (const auto& r : state().renders) objects_.push_back(std::make_unique<SimulatedRenderObject>(r));
      generation_ = rendersGeneration();
    }
    return objects_[index].get();
  }
  // Picks in this order: a non-empty override, the selected camera if it is still listed, the
  // first listed camera, and an empty ID when there are none. With "b" selected and only "a" and
  // "c" listed, the result is "a".
  std::string current() {
    if (auto named = egret_photo_generated::currentCameraOverride(); named && !named->empty()) return *named;
    // Fetched before the lock is taken; the list is a local one, so the loop below runs on a fixed
    // set of cameras.
    auto cameras = catalogueList("camera");
    std::lock_guard lock(state().mutex);
    auto id = state().selected["camera"];
    for (const auto& c : cameras)
      if (c.id == id) return id;
    return cameras.empty() ? std::string() : cameras.front().id;
  }
  std::uint32_t session_;
  // In the same order as the state's render list, so an index into one is valid for the other
  // after the check in renderObject.
  std::vector<std::unique_ptr<SimulatedRenderObject>> objects_;
  // Keyed by view and kept apart from objects_, so a change of the render list does not destroy
  // the objects made for previews.
  std::map<const void*, std::unique_ptr<SimulatedRenderObject>> previewObjects_;
  // The counter's value at the last rebuild of objects_.
  std::uint64_t generation_ = 0;
  // Owns the controller last returned by GetCurrentVideoDeviceController.
  std::unique_ptr<SimulatedDeviceController> current_;
};

// Each session's video interface, made once and kept.
IBskVideoAPI* videoApiOfSession(std::uint32_t session) {
  static std::mutex mutex;
  // Neither the map nor the interfaces in it are deleted, so a pointer once handed out stays good
  // until the process ends.
  static auto* made = new std::map<std::uint32_t, SimulatedVideoAPI*>();
  // Checked on each call and before anything is made: while the interface is absent callers get
  // null, and objects made earlier remain in the map for later.
  if (!state().isPresent("IBskVideoAPI")) return nullptr;
  // Session 0 stands for the current one and is resolved before the map is used. With current
  // session 3, asking for 0 and asking for 3 give the same object.
  if (session == 0) {
    std::lock_guard lock(state().mutex);
    session = state().currentSession;
  }
  // Taken after the state's lock has been released, so the two locks are not held together here.
  // It keeps two threads from making an object for the same session.
  std::lock_guard lock(mutex);
  auto& api = (*made)[session];
  if (!api) api = new SimulatedVideoAPI(session);
  return api;
}

}  // namespace

// Resolved anew at each call, so the result can change when the current session does; a pointer
// kept from before still belongs to the old session.
IBskVideoAPI* VLConfHelper::getVideoApi() { return videoApiOfSession(0); }
// Bound to this helper's own session, whichever is current, unless that number is 0.
IBskVideoAPI* VLConfHelper::getConfInstVideoApi() const { return videoApiOfSession(session_); }
