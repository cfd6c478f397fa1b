/*
 * Obtains a photo from the camera preview or from a file the user picks, and hands it to the
 * delegate once it has passed the face checks. Both routes meet in checkImage(), which reports its
 * refusals to the delegate itself, so its callers just stop when it returns false. File problems
 * are reported from addImages() before any face check runs.
 */
#pragma once

#include <array>
#include <filesystem>

#include "AppKit/NSOpenPanel.h"
#include "Base/VLSettingLog.h"
#include "CoreGraphics/CGImage.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/VLThreadCheck.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIODecode.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "ps/PSTypes.h"

namespace vl_photo_step {
inline constexpr const char* kUnableToVerifyKey = "LN_RA_Photo_Unable_Verify_Photo_1034845";
inline constexpr const char* kTooLargeKey = "LN_AI_Avatar_Upload_Photo_Size_Tip_1107967";

// The face checks in the order they decide: the first that fails is the
// refusal. Each is passed when the flag holds `passes`.
struct FaceRule {
  // A pointer to member, so one loop can read a different flag for each rule.
  bool ps::NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS::*flag;
  bool passes;
  // The name goes to the log; the key is localized for the user.
  const char* name;
  const char* key;
};
using FaceStatus = ps::NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_FACE_STATUS;
// Order matters when several checks fail: with no_face true and face_in_rect false, the user hears
// only that there is no face. no_face is the one flag that must be false to pass.
inline constexpr std::array<FaceRule, 5> kFaceRules{{
    {&FaceStatus::no_face, false, "no_face", "LN_RA_Photo_No_Faces_1034845"},
    {&FaceStatus::single_face, true, "single_face", "LN_RA_Photo_Multiple_Faces_1034845"},
    {&FaceStatus::no_face_obstruction, true, "no_face_obstruction", "LN_RA_Photo_Face_Blocked_1034845"},
    {&FaceStatus::face_in_rect, true, "face_in_rect", "LN_RA_Photo_Face_Outside_1034845"},
    {&FaceStatus::good_face_pose, true, "good_face_pose", "LN_RA_Photo_Face_Not_Visible_1034845"},
}};
inline const std::vector<std::string> kPhotoFileTypes{"jpg", "jpeg", "png"};
}  // namespace vl_photo_step

// The image is null when the file was too large or could not be read. With the delegate gone, the
// refusal is dropped.
template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::reportFailure(std::shared_ptr<NSImage> image, const std::string& key) {
  if (auto d = delegate_.lock())
    d->uploadPhotoViewControllerDidVerifyPhotoFailed(std::move(image), localizedString(key));
}

template <class Copy>
bool VLRAUploadPhotoViewControllerBase<Copy>::checkImage(const std::shared_ptr<NSImage>& image) {
  VL_CHECK_MAIN_THREAD();
  // Without face checking no photo is accepted, and this refusal is not reported to the delegate.
  if (!Copy::backend().canCheckFaces()) return false;
  ps::NVQ_MC_DATA_BLOCK_FLOAT_DISPLAY_RECT rect{0, 0, 1, 1};
  // A flag the service leaves as it was counts as passed.
  vl_photo_step::FaceStatus face{};
  // The starting values match `passes` in kFaceRules. Zeroed flags alone would refuse at
  // single_face, so a new rule needs its passing value set here too.
  face.no_face = false;
  face.single_face = face.no_face_obstruction = face.face_in_rect = face.good_face_pose = true;
  std::int32_t status = 0;
  auto bitmap = image ? vlBitmapImageRep(*image) : nullptr;
  if (!Copy::backend().generatePhotoComplianceInfo(bitmap.get(), &rect, &status, &face)) {
    VLSettingLogSelector("checkImage:", "GeneratePhotoComplianceInfo failed");
    reportFailure(image, vl_photo_step::kUnableToVerifyKey);
    return false;
  }
  for (const auto& rule : vl_photo_step::kFaceRules) {
    bool value = face.*rule.flag;
    // For example, single_face false differs from its `passes` of true and ends the loop with the
    // multiple-faces message.
    if (value == rule.passes) continue;
    VLSettingLogSelector("checkImage:", "%s: %d", rule.name, value ? 1 : 0);
    reportFailure(image, rule.key);
    return false;
  }
  return true;
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::onTakePhotoButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  CGImageRef still = Copy::backend().takePreviewStill(videoPreviewController()->videoPreview().get());
  // No still means no photo and no message.
  if (!still) return;
  // The step owns the still: its pixels go into the photo, unmirrored and uncropped.
  auto pixels = std::make_shared<const ImageIOBitmap>(*CGImageGetBitmap(still));
  // Released only after the bitmap has been copied, and before the checks, so a refused photo has
  // nothing left to release.
  CGImageRelease(still);
  // One point per pixel: a 1280 by 720 still becomes an image of size 1280 by 720. The size is
  // read before `pixels` is moved away.
  auto image = std::make_shared<NSImage>(
      std::string(), NSSize{static_cast<double>(pixels->width), static_cast<double>(pixels->height)});
  image->setBitmap(std::move(pixels));
  if (!checkImage(image)) {
    VLSettingLogSelector("onTakePhotoButtonClicked:", "Image is not compliant");
    return;
  }
  if (auto d = delegate_.lock()) d->uploadPhotoViewControllerDidTakePhoto(image);
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::onUploadPhotoButtonClicked() {
  auto panel = NSOpenPanel::openPanel();
  panel->allowsMultipleSelection = false;
  panel->allowedFileTypes = vl_photo_step::kPhotoFileTypes;
  std::weak_ptr<NSOpenPanel> weakPanel = panel;
  // Step and panel are both held weakly, so an open sheet does not keep the step alive; if either
  // is gone when the answer comes, the choice is ignored.
  panel->beginSheetModalForWindow(view()->window(), [weak = this->weakSelf(this), weakPanel](long response) {
    auto self = weak.lock();
    auto chooser = weakPanel.lock();
    if (!self || !chooser || response != NSModalResponseOK) return;
    std::vector<std::string> paths;
    for (const auto& url : chooser->URLs()) paths.push_back(url.string());
    self->addImages(paths);
  });
}

// The file is the user's and only read: its size before anything else, then
// its header, and only a PNG or JPEG within the image kit's pixel ceiling is
// decoded, here, as the checks need its pixels. No line names the file.
template <class Copy>
std::shared_ptr<NSImage> VLRAUploadPhotoViewControllerBase<Copy>::readPhotoFile(const std::string& path) {
  auto header = ImageIOReadHeader(path);
  // A bad header, an oversized picture and a failed decode all give null, so the user sees the
  // same message for each.
  if (!header || !ImageIOFitsBudget(header->width, header->height)) return nullptr;
  return vl_decodedImageWithContentsOfURL(path);
}

template <class Copy>
void VLRAUploadPhotoViewControllerBase<Copy>::addImages(const std::vector<std::string>& paths) {
  VL_CHECK_MAIN_THREAD();
  if (paths.empty()) return;
  // Only the first path is used; others would be ignored.
  const std::string& path = paths.front();
  // A size that cannot be read counts as 0 and passes this gate, leaving the file to
  // readPhotoFile() to judge.
  std::uint64_t size = NSFileManager::defaultManager().fileSizeAtPath(path).value_or(0);
  // A file of exactly kMaxPhotoFileBytes is still accepted.
  if (size > kMaxPhotoFileBytes) {
    VLSettingLogSelector("addImages:", "The image size is larger than 10MB");
    reportFailure(nullptr, vl_photo_step::kTooLargeKey);
    return;
  }
  auto image = readPhotoFile(path);
  if (!image) {
    VLSettingLogSelector("addImages:", "The image is not valid.");
    reportFailure(nullptr, vl_photo_step::kUnableToVerifyKey);
    return;
  }
  if (!checkImage(image)) return;
  if (auto d = delegate_.lock()) d->uploadPhotoViewControllerDidUploadPhoto(image);
}
