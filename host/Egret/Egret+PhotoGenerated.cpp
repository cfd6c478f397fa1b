#include <mutex>

#include "Egret/Egret+Internal.h"
#include "Egret/EgretPhotoGenerated.h"

using namespace vl_egret;

namespace {

constexpr std::int32_t kCreatedType = 1;

struct PhotoGenerated {
  std::mutex mutex;
  int captureAnswer = 1;
  bool capturePicture = true;
  egret_controls::CreateByImageAnswer createAnswer;
  std::shared_ptr<const ImageIOBitmap> received;
  std::optional<std::string> currentCamera;
};
PhotoGenerated& photo() {
  static auto* made = new PhotoGenerated();
  return *made;
}

ImageIOBitmap pattern() {
  using namespace egret_controls;
  ImageIOBitmap bitmap;
  bitmap.width = kCaptureWidth;
  bitmap.height = kCaptureHeight;
  bitmap.rgba.resize(static_cast<std::size_t>(kCaptureWidth) * kCaptureHeight * 4);
  for (std::uint32_t y = 0; y < kCaptureHeight; ++y)
    for (std::uint32_t x = 0; x < kCaptureWidth; ++x) {
      auto colour = x < kCaptureWidth / 2 ? kCapturePatternLeft : kCapturePatternRight;
      auto* p = &bitmap.rgba[(static_cast<std::size_t>(y) * kCaptureWidth + x) * 4];
      for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(colour >> (24 - 8 * c));
    }
  return bitmap;
}

}  // namespace

namespace egret_photo_generated {

int capturePreviewPicture(void* view, std::shared_ptr<NSBitmapImageRep>& picture) {
  state().call("CapturePreviewPicture", ViewRef{view});
  std::string camera;
  {
    std::lock_guard lock(state().mutex);
    auto preview = state().previews.find(view);
    if (preview == state().previews.end() || !preview->second.running) return 0;
    camera = preview->second.cameraID;
  }
  int answer;
  bool gives;
  {
    std::lock_guard lock(photo().mutex);
    answer = photo().captureAnswer;
    gives = photo().capturePicture;
  }
  if (answer == 0 || !gives) return answer;
  std::shared_ptr<const ImageIOBitmap> frame;
  {
    std::lock_guard lock(state().mutex);
    auto set = state().cameraFrames.find(camera);
    if (set != state().cameraFrames.end() && !set->second.isEmpty())
      frame = std::make_shared<const ImageIOBitmap>(set->second);
  }
  if (!frame) frame = std::make_shared<const ImageIOBitmap>(pattern());
  picture = std::make_shared<NSBitmapImageRep>(std::move(frame));
  return answer;
}

// Recorded by the picture's size only: the user's face stays out of the log.
bool createByImage(const NSBitmapImageRep& picture, std::vector<AvatarId>& ids, std::int32_t& status) {
  const auto& pixels = picture.pixels();
  state().call("CreateCustom3DAvatarByImage", static_cast<std::int64_t>(pixels ? pixels->width : 0),
               static_cast<std::int64_t>(pixels ? pixels->height : 0));
  egret_controls::CreateByImageAnswer answer;
  {
    std::lock_guard lock(photo().mutex);
    photo().received = pixels;
    answer = photo().createAnswer;
  }
  status = answer.status;
  if (!answer.answer || answer.status != 0) return answer.answer;
  if (answer.ids) {
    ids = *answer.ids;
    return true;
  }
  std::lock_guard lock(state().mutex);
  auto& list = state().customAvatars;
  BskCustom3DAvatarItem item{kCreatedType, 1, "", {}};
  for (const auto& other : list)
    if (other.type == kCreatedType && other.index >= item.index) item.index = other.index + 1;
  list.push_back(item);
  ids = {{item.type, item.index}};
  return true;
}

std::optional<std::string> currentCameraOverride() {
  std::lock_guard lock(photo().mutex);
  return photo().currentCamera;
}

void reset() {
  std::lock_guard lock(photo().mutex);
  photo().captureAnswer = 1;
  photo().capturePicture = true;
  photo().createAnswer = {};
  photo().received.reset();
  photo().currentCamera.reset();
}

}  // namespace egret_photo_generated

namespace egret_controls {
void setCaptureAnswer(int answer, bool givesPicture) {
  std::lock_guard lock(photo().mutex);
  photo().captureAnswer = answer;
  photo().capturePicture = givesPicture;
}
void setCreateByImageAnswer(CreateByImageAnswer answer) {
  std::lock_guard lock(photo().mutex);
  photo().createAnswer = std::move(answer);
}
std::optional<std::string> currentCameraId() { return egret_photo_generated::currentCameraOverride(); }
std::shared_ptr<const ImageIOBitmap> pictureCreatedFrom() {
  std::lock_guard lock(photo().mutex);
  return photo().received;
}
void setCurrentCameraId(std::optional<std::string> deviceID) {
  std::lock_guard lock(photo().mutex);
  photo().currentCamera = std::move(deviceID);
}
}  // namespace egret_controls
