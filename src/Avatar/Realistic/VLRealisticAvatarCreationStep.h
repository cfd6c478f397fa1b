/*
 * Numbers the flow's pages, failure pages included, so a higher value does not always mean further
 * progress.
 */
#pragma once

#include <cstdint>

// The steps of the realistic-avatar creation flow; None before the first.
enum VLRealisticAvatarCreationStep : std::uint64_t {
  // Also used as a policy value, as in kRetryOtherStep, for no step to go to.
  VLRealisticAvatarCreationStepNone = 0,
  VLRealisticAvatarCreationStepAppearance = 1,
  VLRealisticAvatarCreationStepUploadPhoto = 2,
  VLRealisticAvatarCreationStepPhotoError = 3,
  VLRealisticAvatarCreationStepPhotoPreview = 4,
  VLRealisticAvatarCreationStepVerify = 5,
  VLRealisticAvatarCreationStepChooseOutfit = 6,
  VLRealisticAvatarCreationStepGenerating = 7,
  VLRealisticAvatarCreationStepReady = 8,
  VLRealisticAvatarCreationStepCreationFailed = 9,
};
