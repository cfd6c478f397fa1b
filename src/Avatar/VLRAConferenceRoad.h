/*
 * Presents the meeting's video and avatar data interfaces as a uniform set of type names and
 * static functions, so that a facade template can be written once against those names. A caller
 * first takes an interface from a look-up such as video() or store(), checks it for null, and then
 * passes it by reference to a request function. Integer answers come back raw, and it is the
 * caller who judges them; the facade takes only 1 as yes. The struct keeps no state, so the order
 * of calls matters only in that a look-up precedes its request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Egret/BskBioInfoVerify.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "Plover/PhotorealisticAvatarElement.h"

class VLConfSession;

// The meeting process's road to realistic avatars: the video interface of
// the default session, and its photorealistic data interface. Every
// interface is looked up anew; the video interface's not-available line is
// written at each look-up that misses it, the data interface's by store().
struct VLRAConferenceRoad {
  // Lines from the road and from a facade built on it share this name as their prefix, since the
  // facade logs with Road::kClassName.
  static constexpr const char* kClassName = "VLRealisticAvatarHelper";
  using AvatarId = ::AvatarId;
  using AvatarRecord = BskPhotorealisticAvatarItem;
  using AvatarSetting = Bsk3DAvatarSetting;
  using Support = IBskVideoAPI;
  using Video = IBskVideoAPI;
  using Store = IBskVideoPhotorealisticAvatarDataMgr;
  using Setting = IBskVideoAPI;
  using Camera = IBskVideoAPI;
  using Snapshotter = IBskVideoAPI;
  using ElementId = velt_data::Custom3DAvatarElementId;
  using Element = velt_data::PhotorealisticAvatarElement_s;
  using PreviewConfig = velt_data::PhotorealisticAvatarPreviewConfig;

  // No avatar, as get3DAvatarSetting answers without the service.
  static AvatarSetting noAvatarSetting() { return {-1, -1, 0}; }

  // May be null, which getVideoAPI() treats as having no interface.
  static std::shared_ptr<VLConfSession> confSession();
  static IBskVideoAPI* getVideoAPI();
  // No line of its own.
  static Store* getPhotorealisticAvatarDataMgr();

  // Where each kind of operation goes; the operation names itself in the line.
  static Support* support(const char*) { return getVideoAPI(); }
  // A miss is logged under getVideoAPI, not under the operation. The same holds for support(),
  // setting(), camera() and snapshotter(), which drop the selector they are given.
  static Video* video() { return getVideoAPI(); }
  static Store* store(const char* selector);
  // Leaves out store()'s line, but a missing video interface is still logged by getVideoAPI().
  static Store* storeQuietly() { return getPhotorealisticAvatarDataMgr(); }
  static Setting* setting(const char*) { return getVideoAPI(); }
  static Camera* camera(const char*) { return getVideoAPI(); }
  // The window handle is ignored because the one video interface serves whichever window is asked
  // about.
  static Snapshotter* snapshotter(const char*, void*) { return getVideoAPI(); }

  // The requests, answered as the meeting answers them.
  static int canSupport(Support& api) { return api.CanSupportPhotorealisticAvatar(); }
  // One question of the video interface (nullopt without it).
  static std::optional<int> effectOpened();
  static void enableCreateMode(Video& api, bool enable) { api.EnablePhotoAvatarCreateMode(enable); }
  static std::string defaultCameraID(Video& api);
  static int isThirdPartyVirtualCamera(Video& api, const std::string& deviceID) {
    return api.IsThirdPartyVirtualCamera(deviceID);
  }
  // The three model calls must be given the same name, or the state asked about is not that of the
  // download started.
  static int isModelDownloaded(Video& api, const char* name) { return api.IsVideoModelDownloaded(name); }
  static int isModelDownloading(Video& api, const char* name) { return api.IsVideoModelDownloading(name); }
  static int downloadModel(Video& api, const char* name) { return api.DownloadVideoModel(name); }
  static void setPreviewSetting(Video& api, const AvatarSetting& s) { api.SetPreviewPhotorealisticAvatarSetting(s); }
  static AvatarSetting currentSetting(Setting& api) { return api.Get3DAvatarSetting(); }

  static std::int32_t avatarCount(Store& s) { return s.GetAvatarCount(); }
  // Passes on the service's own record pointer, not a copy. Convert it promptly rather than keep
  // it, and expect null; neutralOrNone() covers both.
  static const AvatarRecord* avatarAt(Store& s, std::int64_t index) { return s.GetAvatarAt(index); }
  static const AvatarRecord* avatarById(Store& s, const AvatarId& id) { return s.GetAvatarById(id); }
  static int removeAvatar(Store& s, const AvatarId& id) { return s.RemoveAvatar(id); }
  static int isAvatarDataReady(Store& s, const AvatarId& id) { return s.IsAvatarDataReady(id); }
  static int isDownloadingAvatar(Store& s, const AvatarId& id) { return s.IsDownloadingAvatar(id); }
  static int downloadAvatar(Store& s, const AvatarId& id) { return s.DownloadAvatar(id); }
  static int upload(Store& s, const std::string& path, std::int64_t style) { return s.UploadPhoto(path, style); }
  // The id comes before the file id, the reverse of the facade's generateAvatarWithFileId(). The
  // service writes through the pointer, which is passed on as given.
  static int generate(Store& s, AvatarId* avatarID, const std::string& fileID) {
    return s.GenerateAvatar(avatarID, fileID);
  }
  // A state number, not a yes or no answer: the facade compares it with kModerationFailed, so 3
  // means failed and 1 has no special meaning there.
  static std::int32_t moderation(Store& s) { return s.GetImageModerationState(); }
  static std::int32_t elementCount(Store& s, std::int32_t category) { return s.GetElementCount(category); }
  // Like the avatar records, an element is returned as the service's own pointer, and category and
  // index are not range-checked here.
  static const Element* elementAt(Store& s, std::int32_t category, std::int64_t index) {
    return s.GetElementAt(category, index);
  }
  static const Element* elementById(Store& s, const ElementId& id) { return s.GetElementById(id); }
  static int isGarmentPreviewDownloaded(Store& s, const ElementId& id) { return s.IsGarmentPreviewDownloaded(id); }
  static int isGarmentPreviewDownloading(Store& s, const ElementId& id) { return s.IsGarmentPreviewDownloading(id); }
  // Gives no answer, so a caller learns of progress by asking isGarmentPreviewDownloading() or
  // isGarmentPreviewDownloaded().
  static void downloadGarmentPreview(Store& s, const ElementId& id) { s.DownloadGarmentPreview(id); }
  static PreviewConfig garmentPreviewConfig(Store& s, const ElementId& id) { return s.GetGarmentPreviewConfig(id); }
  static PreviewConfig defaultPreviewConfig(Store& s) { return s.GetDefaultPreviewConfig(); }

  // The likeness check runs on the camera in use: the device id is empty.
  static int enableVerify(Camera& api, const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request) {
    return api.EnableBioInfoVerify(request, Bsk::CStringT<char>());
  }
  static int updateVerify(Camera& api, const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request) {
    return api.UpdateBioInfoVerifyMode(request, Bsk::CStringT<char>());
  }
  // Uses the same empty device id as enabling and updating, so that all three address the same
  // camera choice.
  static int disableVerify(Camera& api) { return api.DisableBioInfoVerify(Bsk::CStringT<char>()); }
  // The facade refuses a null picture before it comes here; the rectangle and both output pointers
  // go through as given.
  static int photoCompliance(Camera& api, void* picture, const tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* rect,
                             std::int32_t* status, tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* face) {
    return api.GeneratePhotoComplianceInfo(picture, rect, status, face);
  }
  // The image placed in picture belongs to the caller, who must release it.
  static int snapshot(Snapshotter& api, void* handle, void** picture) { return api.GetWindowPicture(handle, picture); }
};
