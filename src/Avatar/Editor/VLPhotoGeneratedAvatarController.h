#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSImage.h"
#include "AppKit/NSOpenPanel.h"
#include "Avatar/Editor/VLPGAvatarCreatingController.h"
#include "Avatar/Editor/VLPGAvatarInitialController.h"
#include "Avatar/Editor/VLPGAvatarPhotoedController.h"
#include "Avatar/Editor/VLPGAvatarSelectedImageController.h"
#include "Avatar/Editor/VLPhotoGeneratedAvatarControllerDelegate.h"
#include "Egret/BskVideoEffects.h"
#include "Foundation/NSNotificationCenter.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"

// The photo-generated avatar flow of the meeting process: four screens, one
// on show at a time, the file panel, the host's creation of the avatar from
// the picture, and the wait for its data; the avatar then goes to the
// delegate for the editor. Its close button stays above every screen.
// Main thread only.
class VLPhotoGeneratedAvatarController : public VLBaseViewController,
                                         public VLPGAvatarInitialControllerDelegate,
                                         public VLPGAvatarPhotoedControllerDelegate,
                                         public VLPGAvatarSelectedImageControllerDelegate {
 public:
  // contentType: the screen on show.
  static constexpr std::uint64_t kNoScreen = 0;
  static constexpr std::uint64_t kInitialScreen = 1;
  static constexpr std::uint64_t kPhotoedScreen = 2;
  static constexpr std::uint64_t kSelectedImageScreen = 3;
  static constexpr std::uint64_t kCreatingScreen = 4;
  static constexpr int kGeneralFailure = -1;
  static constexpr double kCornerRadius = 8;
  static constexpr double kCloseInset = 16;
  static constexpr double kCloseSide = 16;
  static constexpr const char* kDownloadedNotification = "kCustom3DAvatarAllElementsInAvatarDownloaded";

  ~VLPhotoGeneratedAvatarController() override;

  std::shared_ptr<VLPhotoGeneratedAvatarControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLPhotoGeneratedAvatarControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  std::uint64_t contentType() const { return contentType_; }
  void setContentType(std::uint64_t type) { contentType_ = type; }
  const AvatarId& createdAvatarId() const { return createdAvatarId_; }
  bool isUseSeletedImage() const { return isUseSeletedImage_; }

  const std::shared_ptr<VLPGAvatarInitialController>& initialController();
  const std::shared_ptr<VLPGAvatarPhotoedController>& photoedController();
  const std::shared_ptr<VLPGAvatarSelectedImageController>& selectedImageController();
  const std::shared_ptr<VLPGAvatarCreatingController>& creatingController();
  const std::shared_ptr<VLButton>& closeButton();
  // The setters only store.
  void setInitialController(std::shared_ptr<VLPGAvatarInitialController> c) { initialController_ = std::move(c); }
  void setPhotoedController(std::shared_ptr<VLPGAvatarPhotoedController> c) { photoedController_ = std::move(c); }
  void setSelectedImageController(std::shared_ptr<VLPGAvatarSelectedImageController> c) {
    selectedImageController_ = std::move(c);
  }
  void setCreatingController(std::shared_ptr<VLPGAvatarCreatingController> c) { creatingController_ = std::move(c); }
  // The file panel while it is open or after; nil before the first.
  const std::shared_ptr<NSOpenPanel>& openPanel() const { return openPanel_; }

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void viewDidDisappear() override;

  void switchWithContentType(std::uint64_t type);
  void openPanelToSelectImage();
  // 0: the avatar is ready or its data is on the way; else the failure's status.
  int createAvatarByImage(const std::shared_ptr<NSImage>& image);
  bool createdAvatar() const;
  void onCustom3DAvatarAllElementsInAvatarDownloaded(const NSNotification& notification);
  void createdAvatarIsReady();
  void editAvatar(const AvatarId& avatarID);
  void createFailed(int status);
  void onCloseButton();
  // The flow hands an avatar to the editor, as a created one would be.
  void editAvatarForTesting(AvatarId avatarID) { editAvatar(avatarID); }

  // The screens' events.
  void hasTakedPicture(std::shared_ptr<NSImage> image) override;
  void selectImage() override;
  void buildAvatarMyself() override;
  void retakePicture() override;
  void usedPicture(std::shared_ptr<NSImage> image) override;
  void selectNewImage() override;
  void useImage(std::shared_ptr<NSImage> image) override;

 private:
  std::shared_ptr<VLPhotoGeneratedAvatarController> self();
  std::shared_ptr<VLBaseViewController> screen(std::uint64_t type);
  void initSubviews();
  void chosen(long response);

  std::weak_ptr<VLPhotoGeneratedAvatarControllerDelegate> delegate_;
  std::uint64_t contentType_ = kNoScreen;
  std::shared_ptr<VLPGAvatarInitialController> initialController_;
  std::shared_ptr<VLPGAvatarPhotoedController> photoedController_;
  std::shared_ptr<VLPGAvatarSelectedImageController> selectedImageController_;
  std::shared_ptr<VLPGAvatarCreatingController> creatingController_;
  std::shared_ptr<VLButton> closeButton_;
  std::shared_ptr<NSOpenPanel> openPanel_;
  AvatarId createdAvatarId_{-1, -1};
  bool isUseSeletedImage_ = false;
  // From will-appear to will-disappear: the screens hear their appearance
  // calls, and the data notification is observed.
  bool onShow_ = false;
};
