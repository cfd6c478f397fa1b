/*
 * Fits the shared photo step to the main process. The traits supply the delegate, the view types,
 * the backend and the event protocol, and the step class overrides that protocol's camera change
 * event.
 */
#pragma once

#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsWindowController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarImageLabelView.h"
#include "Avatar/Realistic/VLSTRealisticAvatarUploadPhotoViewControllerDelegate.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"

// The main process's photo step: scene 1's camera events.
struct VLSTRealisticAvatarUploadPhotoViewControllerTraits {
  using Delegate = VLSTRealisticAvatarUploadPhotoViewControllerDelegate;
  // Dereferences the shared helper without a check, so shared() must yield an object; the
  // reference does not prolong that object's life.
  static VLRealisticAvatarBackend& backend() { return *VLSTRealisticAvatarHelper::shared(); }
  using Preview = VLSTVideoPreviewController;
  using Tip = VLSTRealisticAvatarImageLabelView;
  using AppearanceWC = VLSTRealisticAvatarAppearanceSettingsWindowController;
  using EventProtocol = VLPSVideoStatusProtocol;
  static constexpr const char* kClassName = "VLSTRealisticAvatarUploadPhotoViewController";
};

// The base's members are compiled once, in the .cpp with the matching instantiation; dropping that
// definition would leave including files with unresolved symbols.
extern template class VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits>;

class VLSTRealisticAvatarUploadPhotoViewController
    : public VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits> {
 public:
  // On the service's thread: handed to the main queue.
  void psVideoDeviceChanged() override;
};
