/*
 * Maps one set of operation names and type aliases onto the settings service's interfaces. An
 * operation takes two steps: a look-up gives a pointer that may be null, and after testing it the
 * caller passes the object by reference to the matching static function. Those functions therefore
 * have no missing-interface case, and they return the service's numeric answers without turning
 * them into bool. effectOpened() is the exception, as it does its own look-ups and reports a miss
 * as nullopt. The struct holds no state.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Plover/PhotorealisticAvatarElement.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSRender.h"
#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceController.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/PSTypes.h"

// The main process's road to realistic avatars: the settings service of
// scene 1 (video configuration, its photorealistic and 3D-avatar
// configurations, media client, the default camera's controller, the render
// of a window). Every interface is looked up anew; each kind of operation
// writes its interface's not-available line when it misses it.
struct VLSTRAServiceRoad {
  // The class name written in the log lines. It differs from the struct's name, so search the log
  // for this one.
  static constexpr const char* kClassName = "VLSTRealisticAvatarHelper";
  using AvatarId = ps::AvatarId;
  using AvatarRecord = ps::PSPhotorealisticAvatarItem;
  using AvatarSetting = ps::PS3dAvatarConfig;
  using Support = ps::IPSMediaClient;
  using Video = ps::IPSVideoConfig;
  using Store = ps::IPSVideoPhotorealisticAvatarConfig;
  using Setting = ps::IPSVideo3dAvatarConfig;
  using Camera = ps::IPSVideoDeviceController;
  using Snapshotter = ps::IPSRender;
  using ElementId = velt_data::Custom3DAvatarElementId;
  using Element = velt_data::PhotorealisticAvatarElement_s;
  using PreviewConfig = velt_data::PhotorealisticAvatarPreviewConfig;

  // The scene every request names, and the fixed request values.
  static constexpr ps::PSScene kScene = 1;
  // Selects the device controller. It has the same value as kScene but is a separate constant, so
  // changing one does not move the other.
  static constexpr std::int32_t kDefaultController = 1;

  // Both id parts are below 1, so effectOpened() would count this avatar as invalid.
  static AvatarSetting noAvatarSetting() { return {{-1, -1}}; }

  // Logs when missing.
  static Video* getVideoConfig();
  // No line of their own.
  static Store* getPhotorealisticAvatarDataMgr();
  // Null if the agent, the device manager or the controller is missing; camera() adds the log
  // line.
  static Camera* defaultDeviceController();

  // Where each kind of operation goes; the operation names itself in the line.
  static Support* support(const char* selector);
  // Takes no selector, so a miss is logged as getVideoConfig and not under the operation's name.
  static Video* video() { return getVideoConfig(); }
  static Store* store(const char* selector);
  // Quiet only about the store itself: a missing video configuration is still logged on the way.
  static Store* storeQuietly() { return getPhotorealisticAvatarDataMgr(); }
  static Setting* setting(const char* selector);
  static Camera* camera(const char* selector);
  // The handle picks the render here, which is why snapshot() no longer needs it.
  static Snapshotter* snapshotter(const char* selector, void* windowHandle);

  // Asked of the media client, not of the video configuration, so it needs support() as its
  // look-up.
  static int canSupport(Support& client) { return client.IsSupportPhotorealisticAvatar(); }
  // The current avatar, then whether the service owns it; an invalid one
  // answers nullopt with no second request.
  static std::optional<int> effectOpened();
  static void enableCreateMode(Video& config, bool enable) { config.EnablePhotoAvatarCreateMode(enable); }
  // Returned as a std::string by value, so the caller does not depend on the service's own string
  // object.
  static std::string defaultCameraID(Video& config) { return config.GetVideoDefaultDeviceId(kScene, nullptr).str(); }
  static int isThirdPartyVirtualCamera(Video& config, const std::string& deviceID) {
    return config.IsThirdPartyVirtualCamera(deviceID);
  }
  static int isModelDownloaded(Video& config, const char* name) { return config.IsVideoModelDownloaded(name); }
  static int isModelDownloading(Video& config, const char* name) { return config.IsVideoModelDownloading(name); }
  static int downloadModel(Video& config, const char* name) { return config.DownloadVideoModel(name); }
  // The preview is written through the video configuration, whereas currentSetting() reads from
  // the 3D-avatar configuration. The two need different look-ups.
  static void setPreviewSetting(Video& config, const AvatarSetting& s) { config.SetPreviewPhotorealisticAvatarConfig(s); }
  static AvatarSetting currentSetting(Setting& avatars) { return avatars.Get3dAvatarConfig(kScene, nullptr); }

  static std::int32_t avatarCount(Store& s) { return s.GetPhotorealisticAvatarCount(); }
  // Defined out of line because it checks the range before narrowing the index; an index outside 0
  // to 4294967295 gives null.
  static const AvatarRecord* avatarAt(Store& s, std::int64_t index);
  static const AvatarRecord* avatarById(Store& s, const AvatarId& id) { return s.GetPhotorealisticAvatarById(id); }
  static int removeAvatar(Store& s, const AvatarId& id) { return s.RemovePhotorealisticAvatar(id); }
  static int isAvatarDataReady(Store& s, const AvatarId& id) { return s.IsPhotorealisticAvatarDataReady(id); }
  static int isDownloadingAvatar(Store& s, const AvatarId& id) { return s.IsDownloadingPhotorealisticAvatar(id); }
  static int downloadAvatar(Store& s, const AvatarId& id) { return s.DownloadPhotorealisticAvatar(id); }
  static int upload(Store& s, const std::string& path, std::int64_t style) {
    return s.UploadPhotorealisticAvatarPhoto(path, style);
  }
  // avatarID is the output. The service takes it before the file id, as here.
  static int generate(Store& s, AvatarId* avatarID, const std::string& fileID) {
    return s.GeneratePhotorealisticAvatar(avatarID, fileID);
  }
  // A status to be compared with a known value, not a yes or no: nonzero alone does not mean
  // failure.
  static std::int32_t moderation(Store& s) { return s.GetImageModerationStatus(); }
  static std::int32_t elementCount(Store& s, std::int32_t category) { return s.GetElementCount(category); }
  // The index goes on in its full signed width, so there is no range check here as there is in
  // avatarAt().
  static const Element* elementAt(Store& s, std::int32_t category, std::int64_t index) {
    return s.GetElementAt(category, index);
  }
  static const Element* elementById(Store& s, const ElementId& id) { return s.GetElementById(id); }
  static int isGarmentPreviewDownloaded(Store& s, const ElementId& id) { return s.IsGarmentPreviewDownloaded(id); }
  static int isGarmentPreviewDownloading(Store& s, const ElementId& id) { return s.IsGarmentPreviewDownloading(id); }
  // Returns nothing, so progress has to be read from the two preview questions above.
  static void downloadGarmentPreview(Store& s, const ElementId& id) { s.DownloadGarmentPreview(id); }
  static PreviewConfig garmentPreviewConfig(Store& s, const ElementId& id) { return s.GetGarmentPreviewConfig(id); }
  static PreviewConfig defaultPreviewConfig(Store& s) { return s.GetDefaultPreviewConfig(); }

  // Starting and updating take the same record type, and stopping takes none. All three go to the
  // default camera's controller.
  static int enableVerify(Camera& c, const ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) {
    return c.StartBioInfoVerify(r);
  }
  static int updateVerify(Camera& c, const ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& r) {
    return c.UpdateBioInfoVerify(r);
  }
  static int disableVerify(Camera& c) { return c.StopBioInfoVerify(); }
  // The results come back through status and face; the returned int is only the service's answer
  // to the call.
  static int photoCompliance(Camera& c, void* picture, const ps::NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* rect,
                             std::int32_t* status, ps::NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* face) {
    return c.GeneratePhotoComplianceInfo(picture, rect, status, face);
  }
  // The unnamed parameter is the window handle. It is ignored because snapshotter() has already
  // chosen this window's render.
  static int snapshot(Snapshotter& render, void*, void** picture) { return render.Snapshot(picture); }
};
