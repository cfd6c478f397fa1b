#pragma once

#include <memory>
#include <vector>

#include "AppKit/NSBitmapImageRep.h"

#include "Egret/BskBioInfoVerify.h"
#include "Egret/BskDeviceInfo.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoAPI2.h"
#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "Plover/CStringT.h"

// The meeting's studio: 1 while it publishes.
class IBskStudioAPI {
 public:
  virtual ~IBskStudioAPI() = default;
  virtual int IsStudioPublishing() = 0;
};

// The meeting's video interface, as far as the settings use it. Views are
// the NSView pointers the caller draws in.
class IBskVideoAPI {
 public:
  virtual ~IBskVideoAPI() = default;
  // 1 while the meeting's camera runs.
  virtual int IsVideoDeviceRunning() = 0;
  // The camera's picture in a view: non-zero when the start is taken. The
  // flags, and the event's code and values, are the meeting's own.
  virtual int StartPreviewDevice(void* view, int flag1, int flag2) = 0;
  virtual void StopPreviewDevice(void* view, int flag1, int flag2, int flag3) = 0;
  // The picture of that camera in a view: non-zero when the start is taken.
  virtual int StartPreviewDeviceWithID(void* view, const Bsk::CStringT<char>& deviceID) = 0;
  virtual void HandleViewEvent(void* view, int event, int value1, int value2, int value3) = 0;
  // Lets go of everything drawn in the view.
  virtual void ReleaseView(void* view) = 0;
  virtual void GetCameraList(std::vector<BskDeviceInfo*>& devices) = 0;
  virtual void GetDefaultCameraId(Bsk::CStringT<char>& deviceID) = 0;
  // The camera in use; empty for none.
  virtual Bsk::CStringT<char> GetCurrentCameraId() = 0;
  // The flags are the meeting's own; the alias may be empty.
  virtual int SelectCamera(const Bsk::CStringT<char>& deviceID, int flag1, const Bsk::CStringT<char>& deviceName,
                           const Bsk::CStringT<char>& alias, int flag2, int flag3) = 0;

  // The camera options of the Video tile: original ratio (non-zero on), HD
  // and mirroring (1 on; a locked flag the caller cleared), HD's capability
  // by number and option (non-zero usable), and the mirror mode, whose
  // arguments are the meeting's own.
  virtual int IsOriginalRatioEnabled() = 0;
  virtual void EnableOriginalRatio(bool enable) = 0;
  virtual int IsHDVideoEnabled(bool* locked) = 0;
  virtual void EnableHDVideo(bool enable) = 0;
  virtual int CanSupportVideoCapability(std::int32_t capability, std::int32_t option) = 0;
  virtual int IsMirrorVideoEnabled(bool* locked) = 0;
  virtual void SetMirrorMode(std::int32_t view, std::int32_t mode, std::int32_t apply) = 0;
  // Null when the meeting has no studio.
  virtual IBskStudioAPI* GetStudioAPI() = 0;

  // What the machine can do: 1 when supported.
  virtual int CanSupportBlurVirtualBackground(std::int32_t option) = 0;
  virtual int CanSupportSmartVirtualBackground(std::int32_t option) = 0;
  virtual int CanSupportSmartVirtualBackgroundVideo(std::int32_t option) = 0;
  virtual int CanSupportGreenVirtualBackgroundVideo(std::int32_t option) = 0;
  virtual int CanSupport3DAvatarEffect(std::int32_t option) = 0;
  virtual int CanSupportFaceMakeup(std::int32_t option) = 0;
  virtual int CanSupportPortraitLighting(std::int32_t option) = 0;
  virtual int CanSupportPoseCorrection(std::int32_t option) = 0;
  // A feature's status by its name ("pose_correction"): 1 while available.
  virtual std::int32_t GetStatusByName(const Bsk::CStringT<char>& name) = 0;

  // The stored background, read as a copy and written whole.
  virtual void GetVideoBkgndSetting(BskVideoBkgndSetting& setting) = 0;
  virtual void SetVideoBkgndSetting(const BskVideoBkgndSetting& setting) = 0;
  virtual Bsk3DAvatarSetting Get3DAvatarSetting() = 0;
  // The avatar used last; type below 1 when none.
  virtual Bsk3DAvatarSetting GetLastUsed3DAvatarSetting() = 0;
  virtual void Set3DAvatarSetting(const Bsk3DAvatarSetting& setting) = 0;
  // 1 while an avatar is applied; 1 while its lip sync runs.
  virtual int Is3DAvatarApplied() = 0;
  virtual int IsLipsyncRunning() = 0;

  // Sub-interfaces; null when the meeting lacks them.
  virtual IBskVideoSettingAPI* GetVideoSettingAPI() = 0;
  virtual IBskCustomAvatarDataAPI* GetCustomAvatarDataAPI() = 0;
  virtual IBskVideoPhotorealisticAvatarDataMgr* GetPhotorealisticAvatarDataMgr() = 0;
  virtual IBskFaceMakeupDataAPI* GetFaceMakeupDataAPI() = 0;

  // Renders in index order, and the one drawing in a view; null when none.
  virtual std::uint32_t GetRenderObjectCount() = 0;
  virtual IBskRenderObject* GetRenderObjectAt(std::uint32_t index) = 0;
  virtual IBskRenderObject* GetRenderObjectByView(void* view) = 0;
  // The controller of the camera running now; null when none runs.
  virtual IBskVideoDeviceController* GetCurrentVideoDeviceController() = 0;
  // The rotation the user stored for a camera, applied to a render view.
  virtual std::int32_t GetCameraRotation(const Bsk::CStringT<char>& deviceID) = 0;
  virtual void SaveCameraRotation(const Bsk::CStringT<char>& deviceID, std::int32_t rotation) = 0;
  // The camera shown in a view; empty when none.
  virtual Bsk::CStringT<char> GetCameraDeviceIdByView(void* view) = 0;
  virtual void ApplyRotation(void* view, std::int32_t rotation) = 0;
  // The quarter turns of a view's picture: 0 to 3 for 0, 90, 180, 270 degrees.
  virtual std::uint32_t GetViewRotation(void* view) = 0;
  // Applies the stored effects again.
  virtual void RefreshEffects() = 0;
  // Avatars on or off.
  virtual void Enable3DAvatar(bool enable) = 0;
  // The avatar kept for all future meetings: non-zero when it is.
  virtual int Is3DAvatarSettingPersist(std::int32_t option) = 0;
  virtual void Set3DAvatarSettingPersist(bool persist) = 0;
  // Studio effects kept for future meetings: non-zero when they are.
  virtual int IsStudioEffectSettingPersist(std::int32_t option) = 0;
  virtual void SetStudioEffectSettingPersist(bool persist) = 0;

  // Photorealistic avatars on this machine, and the video models they need
  // by name: 1 when supported, present, downloading or accepted.
  virtual int CanSupportPhotorealisticAvatar() = 0;
  virtual int IsVideoModelDownloaded(const Bsk::CStringT<char>& name) = 0;
  virtual int IsVideoModelDownloading(const Bsk::CStringT<char>& name) = 0;
  virtual int DownloadVideoModel(const Bsk::CStringT<char>& name) = 0;
  // The realistic-avatar effect on the camera picture: 1 while on. The
  // avatar-creation mode, and the avatar the preview shows (not the user's
  // stored choice).
  virtual int IsPhotorealisticAvatarEffectOpened() = 0;
  virtual void EnablePhotoAvatarCreateMode(bool enable) = 0;
  virtual void SetPreviewPhotorealisticAvatarSetting(const Bsk3DAvatarSetting& setting) = 0;
  // 1 when the camera is another maker's virtual camera.
  virtual int IsThirdPartyVirtualCamera(const Bsk::CStringT<char>& deviceID) = 0;
  // The likeness check on a camera (an empty id: the one in use), 1 when
  // accepted; its progress comes as VLRealisticAvatarProtocol events.
  virtual int EnableBioInfoVerify(const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request,
                                  const Bsk::CStringT<char>& deviceID) = 0;
  virtual int UpdateBioInfoVerifyMode(const tag_NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY& request,
                                      const Bsk::CStringT<char>& deviceID) = 0;
  virtual int DisableBioInfoVerify(const Bsk::CStringT<char>& deviceID) = 0;
  // The face checks of a picture (the photo's bitmap) within the area; 1
  // when they ran and filled both outputs.
  virtual int GeneratePhotoComplianceInfo(void* picture, const tag_NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT* area,
                                          std::int32_t* status,
                                          tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS* faceStatus) = 0;
  // A cartoon avatar's look drawn at the size; 1 when drawn, the picture then the caller's.
  virtual int RenderCustom3DAvatarComponent(const velt_data::Custom3DAvatarComponent& component,
                                            std::shared_ptr<NSBitmapImageRep>& image, std::int32_t option,
                                            std::int32_t width, std::int32_t height) = 0;
  // The custom-avatar preview in a view: started, stopped (ReleaseView lets
  // go of its render), shown a component, told the category being edited.
  virtual void StartCustom3DAvatarPreview(void* view) = 0;
  virtual void StopCustom3DAvatarPreview(void* view) = 0;
  virtual void ApplyCustom3DAvatarPreview(void* view, const velt_data::Custom3DAvatarComponent& component,
                                          const BskCustom3DAvatarPreviewOptions& options) = 0;
  virtual void SetCustom3DAvatarPreviewCategory(void* view, std::int32_t category) = 0;
  // A picture of what the preview in the view shows, expected a bitmap; left
  // nil when none is made.
  virtual void SnapshotCustom3DAvatarPreview(void* view, std::shared_ptr<NSImageRep>& image, std::int32_t option) = 0;
  // Photo-generated avatars: the picture a view's camera preview shows now
  // (1 when taken; the picture is then the caller's); a cartoon avatar made
  // from a picture, true when asked, with a status (0 made, 1 face not
  // visible, 2 not looking at the camera, 3 expression not neutral, other
  // failures) and the new avatar's ids.
  virtual int CapturePreviewPicture(void* view, std::shared_ptr<NSBitmapImageRep>& picture) = 0;
  virtual bool CreateCustom3DAvatarByImage(const NSBitmapImageRep& picture, std::vector<AvatarId>& avatarIDs,
                                           std::int32_t& status) = 0;
  // Null when the meeting lacks it.
  virtual IBskVideoAPI2* GetVideoAPI2() = 0;
  // A picture of a window, a CGImageRef the caller releases; 1 when taken.
  virtual int GetWindowPicture(void* windowHandle, void** picture) = 0;

  // Face-effects consent: non-zero while it must be asked; per filter kind;
  // whether an avatar is selected and applied on its own.
  virtual int NeedPromptBiometricDisclaimer() = 0;
  virtual void AgreeBiometricDisclaimer() = 0;
  virtual void DisagreeBiometricDisclaimer() = 0;
  virtual int NeedBiometricConsentForFaceMakeupType(std::int32_t type) = 0;
  virtual int Is3DAvatarSelected() = 0;
  virtual int IsAutoApply3DAvatar() = 0;

  // The applied filters (empty or one entry) and their keep-for-all-meetings flag.
  virtual void GetFaceMakeupSetting(std::vector<BskFaceMakeupID>& ids) = 0;
  virtual void SetFaceMakeupSetting(const std::vector<BskFaceMakeupID>& ids) = 0;
  virtual int IsFaceMakeupSettingPersist(std::int32_t option) = 0;
  virtual void SetFaceMakeupSettingPersist(bool persist) = 0;
  // Whether removing a filter an in-meeting app set asks first: non-zero to ask.
  virtual int IsAskBeforeRemovingAppFilter() = 0;
  virtual void SetAskBeforeRemovingAppFilter(bool ask) = 0;
  // Whether deleting a virtual background asks first: non-zero to ask. The
  // settings call the read with 0.
  virtual int NeedConfirmDeleteVB(int which) = 0;
  virtual void SetNeedConfirmDeleteVB(bool ask) = 0;

  // Stored studio effects by category (lip 0, moustache 1, eyebrows 2).
  virtual BskStudioEffectSettingData GetStudioEffectSetting(std::int32_t category) = 0;
  // Stores and applies the studio effect of a category.
  virtual void SetStudioEffectSetting(std::int32_t category, const BskStudioEffectSettingData& setting) = 0;
  virtual void ClearAllStudioEffectSettings() = 0;
};
