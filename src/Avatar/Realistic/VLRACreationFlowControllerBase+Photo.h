/*
 * Carries the flow from the chosen style to an applied avatar. Page reports store what later steps
 * need (style, photo, outfit) and switch to the next step; the photo passes through a file that a
 * worker writes and the main queue uploads. Confirming an outfit starts the generation, whose
 * avatar id is kept so that its result can be matched and lead to the ready or the failed page.
 * The page pointers are filled by switchToStep, so a page gets its data only after the switch.
 */
#pragma once

// What the pages report, the photo's upload, the generation and its result,
// Apply and the photo file (VLRACreationFlowControllerBase.h).

#include <filesystem>
#include <system_error>

#include "Avatar/Realistic/VLRAEventHook.h"
#include "Avatar/VLRealisticAvatarLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "Merlin/VLLogger.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

// The style is kept because the photo upload and the outfit page both use it later.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::chooseStyle(std::int64_t style) {
  avatarStyle_ = style;
  switchToStep(VLRealisticAvatarCreationStepUploadPhoto);
}

// The flow stays on its step: the choice is only passed on, to a delegate that is still alive and
// says it handles it.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::chooseAvatarViewControllerDidSelectCartoon() {
  auto delegate = delegate_.lock();
  if (delegate && delegate->respondsToCreationFlowControllerDidSelectCartoon())
    delegate->creationFlowControllerDidSelectCartoon();
}

// The switch comes first because it creates photoPreview_ on the first visit. If the flow is
// already on that step, the switch does nothing and the page simply gets the new image.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::uploadPhotoViewControllerDidTakePhoto(std::shared_ptr<NSImage> image) {
  switchToStep(VLRealisticAvatarCreationStepPhotoPreview);
  photoPreview_->hasTakenPhoto(std::move(image));
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::uploadPhotoViewControllerDidUploadPhoto(std::shared_ptr<NSImage> image) {
  switchToStep(VLRealisticAvatarCreationStepPhotoPreview);
  photoPreview_->hasUploadedPhoto(std::move(image));
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::uploadPhotoViewControllerDidVerifyPhotoFailed(std::shared_ptr<NSImage> image,
                                                                                         std::string errorString) {
  switchToStep(VLRealisticAvatarCreationStepPhotoError);
  photoError_->setPhoto(std::move(image), std::move(errorString));
}

// Encoding the photo takes frames, so it is written on a worker and the flow
// goes on from the main queue when the file is there. What moved the flow
// meanwhile (a step, another Continue, the window closing) takes the turn:
// the late file is deleted and nothing else happens.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) {
  VL_CHECK_MAIN_THREAD();
  uploadPhoto_ = image;
  // A null image, or one that yields no bitmap, ends here: the flow stays on its page and no new
  // turn is taken.
  auto bitmap = image ? vlBitmapImageRep(*image) : nullptr;
  if (!bitmap) return log(kContinueSelector, "Failed to get bitmapImageRep from photo", __LINE__);
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::EffectsManager>();
  // If turn 5 is still being written when another Continue takes turn 6, the write of turn 5 later
  // finds 6 here and deletes its own file.
  auto turn = ++photoWriteTurn_;
  auto weak = this->weakSelf(this);
  dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak, manager, image, bitmap, turn] {
    // A photo above the limit comes back scaled as a JPEG; a smaller one is
    // written as it is, as a PNG.
    std::string path;
    // A missing manager and an empty result both lead to the bitmap being saved instead.
    if (manager) path = manager->resizeImageProportionally(image, kMaxLongSide).value_or("");
    if (path.empty()) path = Copy::saveImageWithImageRep(bitmap);
    dispatch_async(dispatch_get_main_queue(), [weak, image, path, turn] {
      // A flow that is gone counts like a lost turn, so its file is deleted too. The turn is
      // compared on the main queue, where it is also changed, so it needs no lock.
      auto self = weak.lock();
      if (self && turn == self->photoWriteTurn_) return self->photoWritten(image, path);
      // The overload with an error code keeps a failed removal from throwing out of the block.
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove(path, ignored);
    });
  });
}

// Runs on the main queue for a write that still has its turn. An empty path means that no file was
// made; the flow then stays where it is and keeps the earlier file.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::photoWritten(std::shared_ptr<NSImage> image, const std::string& path) {
  if (path.empty()) return log(kContinueSelector, "Failed to save image for upload", __LINE__);
  // The earlier file goes only once the new one exists.
  cleanupSavedImage();
  savedImagePath_ = path;
  // The path is recorded before the upload is tried, so a file whose upload does not start is
  // still deleted by the next write or when the flow disappears.
  if (!Copy::backend().uploadImageWithPath(path, avatarStyle_))
    return log(kContinueSelector,
               NSStringWithFormat("UploadImage failed at photo preview, style=%ld", long(avatarStyle_)), __LINE__);
  log(kContinueSelector, NSStringWithFormat("UploadImage started at photo preview, style=%ld", long(avatarStyle_)),
      __LINE__);
  switchToStep(VLRealisticAvatarCreationStepVerify);
  verify_->setPhoto(std::move(image));
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::verifyIdentityViewControllerDidContinue(
    std::shared_ptr<NSBitmapImageRep> bitmap) {
  // The photo is remade from the page's bitmap at the bitmap's own size.
  std::shared_ptr<NSImage> photo;
  // Without a bitmap uploadPhoto_ becomes null. The outfit step still opens, and generateAvatar
  // later answers the missing photo with the failed page.
  if (bitmap) {
    photo = std::make_shared<NSImage>("", bitmap->size());
    photo->setBitmap(bitmap->pixels());
  }
  uploadPhoto_ = std::move(photo);
  switchToStep(VLRealisticAvatarCreationStepChooseOutfit);
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::chooseOutfitViewControllerDidConfirmWithOutfitModel(
    std::shared_ptr<OutfitModel> outfitModel) {
  // The model is stored first because generateAvatar reads it. The stage is marked done before the
  // switch, and the generating step leaves the bar alone, so the mark stays. Generation starts
  // last, so that an immediate failure can move on from the generating step to the failed one.
  selectedOutfitModel_ = std::move(outfitModel);
  finishStage(kStageOutfit);
  switchToStep(VLRealisticAvatarCreationStepGenerating);
  generateAvatar();
}

// A copy whose kOutfitBackStep is None ignores the request.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::chooseOutfitViewControllerDidBack() {
  if (Copy::kOutfitBackStep != VLRealisticAvatarCreationStepNone) switchToStep(Copy::kOutfitBackStep);
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::creationFailedViewControllerDidTryAgain() {
  // A retry uses the stored photo and outfit again. The generating step is entered before the new
  // start; if that fails at once, failGeneration has a step to leave and the failed page is shown
  // again.
  if (failedFromStep_ == VLRealisticAvatarCreationStepGenerating) {
    switchToStep(VLRealisticAvatarCreationStepGenerating);
    generateAvatar();
    return;
  }
  // Every failure is the generation's, so this is the copies' rule for a
  // failure from elsewhere, which nothing reports.
  if (Copy::kRetryOtherStep != VLRealisticAvatarCreationStepNone) switchToStep(Copy::kRetryOtherStep);
}

// Finds a preview's file id, starts the generation with it and keeps the avatar id for the result.
// The photo is only checked for a bitmap here; the request itself carries the file id. A missing
// photo, an empty file id and a refused start all end in failGeneration.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::generateAvatar() {
  static constexpr const char* kSelector = "generateAvatar";
  if (!uploadPhoto_ || !vlBitmapImageRep(*uploadPhoto_)) {
    log(kSelector, "Upload photo is nil", __LINE__);
    return failGeneration();
  }
  VLRAPreviewConfig config;
  const auto& model = selectedOutfitModel_;
  const auto& element = model ? model->element() : nullptr;
  // Only a garment whose element has an id gets its own preview. No model, another outfit type, or
  // a missing element or id leads to the default preview.
  if (model && model->outfitType() == OutfitModel::kGarment && element && element->elementId()) {
    velt_data::Custom3DAvatarElementId id{-1, -1};
    id.type = element->elementId()->type();
    id.index = element->elementId()->index();
    config = Copy::backend().getGarmentPreviewConfig(id);
  } else {
    config = Copy::backend().defaultPreview();
  }
  if (config.fileId.empty()) {
    log(kSelector, "file_id is empty from preview config", __LINE__);
    return failGeneration();
  }
  VLRAAvatarId avatarID{-1, -1};
  bool started = Copy::backend().generateAvatarWithFileId(config.fileId, avatarID);
  log(kSelector, NSStringWithFormat("GenerateAvatar with fileId=%s, result=%d", config.fileId.c_str(), started ? 1 : 0),
      __LINE__);
  if (!started) {
    log(kSelector, "GenerateAvatar failed", __LINE__);
    return failGeneration();
  }
  // Only a started generation replaces the stored id. With {2, 5} stored, handleGenerationResult
  // drops a result for {2, 4} and lets one for {2, 5} decide the next step.
  generatedAvatarId_ = avatarID;
  log(kSelector,
      NSStringWithFormat("Avatar generation started, avatarId.type=%d, avatarId.index=%d", avatarID.type,
                         avatarID.index),
      __LINE__);
}

// Records the step that Try again will return to. The switch must come before the message, because
// it creates failed_ on the first visit.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::failGeneration() {
  failedFromStep_ = VLRealisticAvatarCreationStepGenerating;
  switchToStep(VLRealisticAvatarCreationStepCreationFailed);
  failed_->showErrorWithTipString(localizedString(kFailedTipKey));
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::onGeneratePhotorealisticAvatar(std::uint32_t result,
                                                                          const HostAvatarId& avatarID) {
  // The id is copied out of the caller's reference, so the block does not depend on that object
  // when it runs.
  VLRAAvatarId id{avatarID.type, avatarID.index};
  VLRADeliverOnMain<EventProtocol>(
      *this, [result, id](VLRACreationFlowControllerBase& flow) { flow.handleGenerationResult(result, id); });
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::handleGenerationResult(std::uint32_t result, VLRAAvatarId avatarID) {
  VL_CHECK_MAIN_THREAD();
  static constexpr const char* kSelector = "onGeneratePhotorealisticAvatar:avatarId:";
  // Matched by id alone, whatever the step.
  if (avatarID.type != generatedAvatarId_.type || avatarID.index != generatedAvatarId_.index)
    return log(kSelector, "avatarId not match", __LINE__);
  log(kSelector,
      NSStringWithFormat("result=%u, avatar_id.type=%d, avatar_id.index=%d", result, avatarID.type, avatarID.index),
      __LINE__);
  if (result != kResultSuccess) return failGeneration();
  generatedAvatarId_ = avatarID;
  // Only the avatar id is new; the third value is carried over from the current setting, here and
  // again on saving.
  VLRAAvatarSetting preview{avatarID, Copy::backend().avatarSetting().third};
  Copy::backend().setPreviewPhotorealisticAvatarSetting(preview);
  switchToStep(VLRealisticAvatarCreationStepReady);
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::readyViewControllerDidSave() {
  VL_CHECK_MAIN_THREAD();
  // Holds the flow until this method returns, since closing the window can drop its owner's
  // reference.
  auto self = this->strongSelf(this);
  log("readyViewControllerDidSave",
      NSStringWithFormat("Save generated avatar, type=%d, index=%d", generatedAvatarId_.type, generatedAvatarId_.index),
      __LINE__);
  VLRAAvatarSetting setting{generatedAvatarId_, Copy::backend().avatarSetting().third};
  // Without an effects manager nothing is saved, and the window closes all the same.
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::EffectsManager>())
    Copy::save3DAvatarSetting(*manager, setting);
  closeWindow();
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::cleanupSavedImage() {
  // The member is emptied before the removal, so a second call finds nothing to delete, and a
  // removal that fails is logged but not tried again.
  auto path = std::exchange(savedImagePath_, std::nullopt);
  if (!path || path->empty()) return;
  NSErrorPtr error;
  if (!NSFileManager::defaultManager().removeItemAtPath(*path, &error)) {
    // The description names the photo's path.
    auto text = VLLogger::rotatePIINSString(error ? error->localizedDescription() : std::string());
    log("cleanupSavedImage", NSStringWithFormat("Failed to cleanup saved image: %s", text.c_str()), __LINE__);
  }
}
