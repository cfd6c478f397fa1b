#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"
#include "Plover/ConfVideoBackgroundItem.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "Plover/FaceMakeupItem.h"
#include "Plover/PhotorealisticAvatarElement.h"

// Packed colour of the service: bits 0-7 red, 8-15 green, 16-23 blue,
// 24-31 alpha.
using NVQ_MC_DATA_BLOCK_COLOR = std::uint32_t;

namespace ps {

// 1 default, 2 clips, 3 and 4 further scenes.
using PSScene = std::int32_t;
// Single bits 1 to 128 and bit 30.
using PSFrameResolution = std::int32_t;
using PSAsyncRecordingActionType = std::uint32_t;
using PSTerminateReason = std::int32_t;
using UserAccountUpdateType = std::int32_t;

struct PSRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const PSRect&) const = default;
};

struct PSAsyncRecordingActionToken {
  PSAsyncRecordingActionType actionType = 1;
  Bsk::CStringT<char> webRecordInfo;
};

struct PSRecordLayout {
  std::int32_t layoutType = 0;
  std::int32_t flipped = 0;  // non-zero: the two sides swapped
  double videoSide = 0;      // fraction of the width
};

struct PSUploadResult {
  std::uint32_t recordingID = 0;
  Bsk::CStringT<char> webRecordingID;
  std::int32_t status = 0;
  std::int32_t errorCode = 0;
  std::int32_t retryable = 0;  // non-zero: may be tried again
};

struct PSBandwidthLimitInfo {
  std::int32_t sendLimitKbps = 0;
  std::int32_t receiveLimitKbps = 0;
};

// A meeting host the user allowed to unmute them.
struct PSAllowedUnmuteHostInfo {
  Bsk::CStringT<char> hostID;
  Bsk::CStringT<char> hostName;
};

// A microphone or speaker as the service lists it.
struct PSAudioDevice {
  Bsk::CStringT<char> deviceID;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> alias;
  std::int32_t transportType = 0;
};

struct PSAudioDeviceBriefInfo {
  Bsk::CStringT<char> deviceID;
  std::int32_t deviceStatus = 0;
};

// The applications using the microphone.
struct PSMicrophoneUsageInfo {
  std::vector<Bsk::CStringT<char>> appNames;
  std::vector<Bsk::CStringT<char>> appIdentifiers;
  std::vector<Bsk::CStringT<char>> allActiveApps;
  std::int32_t appsTotalNum = 0;
  std::int32_t appsChangeNum = 0;
  std::int32_t usageType = 0;
};

// A camera as the service lists it.
struct PSVideoDevice {
  Bsk::CStringT<char> deviceID;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> alias;
};

// An area of the picture in fractions of its width and height.
struct NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// A request to verify the face in front of a camera: the movement asked for
// (0 none, 1 blink, 2 open the mouth, 3 and 4 turn left and right, 5 nod),
// the area, the reference picture and a flag the callers send as false.
struct NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY {
  std::int32_t mode = 0;
  NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT faceArea;
  void* context = nullptr;
  bool flag = false;
};
static_assert(sizeof(NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY) == 40);
static_assert(offsetof(NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY, context) == 24);
static_assert(offsetof(NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY, flag) == 32);

// The face checks of a picture; the service fills all nine, the system reads
// the first five.
struct NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS {
  bool no_face = false;
  bool single_face = false;
  bool no_face_obstruction = false;
  bool face_in_rect = false;
  bool good_face_pose = false;
  bool more[4] = {};
};
static_assert(sizeof(NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS) == 9);

struct PSVideoCaptureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t frameRate = 0;
};

// A JSON text the camera fills; `size` bytes at `text`, which need not end in a NUL.
struct PSBioInfoQualityReport {
  const char* text = nullptr;
  std::uint32_t size = 0;
};

// How a face verification stands: the status and nine face checks.
struct PSBioInfoVerifyStatusInfo {
  void* context = nullptr;
  std::int32_t verifyStatus = 0;
  bool faceStatus[9] = {};
};
static_assert(sizeof(PSBioInfoVerifyStatusInfo) == 24);
static_assert(offsetof(PSBioInfoVerifyStatusInfo, verifyStatus) == 8);
static_assert(offsetof(PSBioInfoVerifyStatusInfo, faceStatus) == 12);

struct PSBioInfoVerifyErrorInfo {
  void* context = nullptr;
  std::int32_t errorCode = 0;
};
static_assert(sizeof(PSBioInfoVerifyErrorInfo) == 16);
static_assert(offsetof(PSBioInfoVerifyErrorInfo, errorCode) == 8);

// An avatar by kind and number; {-1, -1} is no avatar.
struct AvatarId {
  std::int32_t type = -1;
  std::int32_t index = -1;
};

struct PS3dAvatarConfig {
  AvatarId avatarId;
};

// One of the user's photorealistic avatars; status 10 is ready.
struct PSPhotorealisticAvatarItem {
  AvatarId avatarId;
  std::int32_t status = 0;
  Bsk::CStringT<char> thumbPath = {};
};

// A custom avatar the user built.
struct PSCustom3dAvatarItem {
  AvatarId avatarId;
  std::int32_t version = 0;
  Bsk::CStringT<char> thumbPath;
  // What the avatar is made of.
  velt_data::Custom3DAvatarComponent component = {};
  // Non-zero: Apply saves a new avatar instead of overwriting this one.
  std::int32_t createOnSave = 0;
};

// An animal avatar.
struct PSAnimal3dAvatarItem {
  AvatarId avatarId;
  std::int32_t category = 0;
  Bsk::CStringT<char> thumbPath;
  std::int32_t order = 0;
  Bsk::CStringT<char> name;
};

// An element by kind and number: the records of both processes share it.
using PS3dAvatarElement = velt_data::Custom3DAvatarElementId;

// The green-screen colour as picked from the preview, channels 0 to 255.
struct PSColor {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;
};
struct PickColor {
  std::uint32_t flags = 0;
  PSColor color;
};

// A scene's virtual background: 0 none, 1 image, 2 video, 3 blur.
struct PSVBConfig {
  std::int32_t type = 0;
  Bsk::CStringT<char> path;
  Bsk::CStringT<char> secondText;
  std::int32_t greenScreen = 1;  // 0 while the green screen is on
  PickColor pickColor;
};

// A virtual background the service lists: the record the meeting lists too.
using PSVirtualBackgroundItem = velt_data::ConfVideoBackgroundItem_s;

// A scene's meeting wallpaper; an empty path is none.
struct PSWallpaperConfig {
  Bsk::CStringT<char> path;
};

struct PSWallpaperItem {
  Bsk::CStringT<char> wallpaperID;
  Bsk::CStringT<char> path;
  Bsk::CStringT<char> thumbPath;
  Bsk::CStringT<char> name;
};

// A filter by kind and index.
struct PSVideoFilterSingleConfig {
  std::int32_t type = -1;
  std::int32_t index = -1;
};

// A filter the service offers: thumbnail, display name and image data are files.
struct PSVideoFilterItem {
  std::int32_t type = 0;
  std::int32_t index = 0;
  Bsk::CStringT<char> thumbPath;
  Bsk::CStringT<char> name;
  Bsk::CStringT<char> dataPath;
};

// The studio effects by category: 1 lip colour, 2 moustache, 3 eyebrows.
using PSStudioEffectCategory = std::int32_t;

// One studio effect; index -1 is none, opacity 0 to 100.
struct PSStudioEffectSingleConfig {
  std::int32_t type = -1;
  std::int32_t index = -1;
  std::uint64_t color = 0;
  std::uint8_t opacity = 0;
  std::int32_t customFlag = 0;
};

// A studio-effect style the service lists: the record the meeting lists too.
using PSStudioEffectListItem = velt_data::FaceMakeupItem_s;

// A shared window that left the screen it was on.
struct NVQ_MC_DATA_BLOCK_SHARE_WINDOW_OUT_OF_DEVICE {
  std::uint8_t active = 0;
  std::uint64_t window = 0;
};

// What the camera preview of a render shows.
struct PSPreviewRequest {
  std::int32_t scene = 0;
  std::int32_t kind = 0;
  Bsk::CStringT<char> text;
  std::int32_t immersive = 0;
  std::int32_t frameSize = 0;
};

// A picture put on a canvas; margins may be negative (the picture overflows).
struct PSCanvasPicture {
  void* image = nullptr;
  std::int32_t format = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::uint8_t opacity = 0;
};

// Clears a share's annotations; kind 8 clears all of them.
struct PSClearAnnotationRequest {
  std::int32_t kind = 0;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};

}  // namespace ps
