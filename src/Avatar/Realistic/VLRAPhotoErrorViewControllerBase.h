#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"

// Step 3 of the realistic-avatar flow: the refused photo (or an empty black
// 16:9 box when there is none) with the check's message in a red-error tip
// over its lower edge, and Try again. It keeps what it was last given; the
// flow reuses it on every visit. Main thread only.
template <class Copy>
class VLRAPhotoErrorViewControllerBase : public VLBaseViewController {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::PhotoError;
  using Delegate = typename Copy::PhotoErrorDelegate;
  using Tip = typename Copy::Tip;
  static constexpr double kSideInset = 42;
  static constexpr double kBoxAspect = 0.5625;
  static constexpr double kBoxCornerRadius = 12;
  static constexpr int kImageScaleProportionallyUpOrDown = 3;
  static constexpr double kMessageBottomInset = 16;
  // The message stays this much narrower than the box.
  static constexpr double kMessageWidthInset = 32;
  static constexpr int kTryAgainColorStyle = 0;
  static constexpr double kButtonGap = 24;
  static constexpr double kButtonInset = 24;
  static constexpr double kButtonHeight = 32;
  static constexpr const char* kTryAgainKey = "LN_Realistic_Avatar_Try_Again_1034845";
  static constexpr const char* kErrorIcon = "setting_realistic_avatar_red_error";

  std::optional<std::string> nibName() const { return std::nullopt; }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }

  void viewDidLoad() override;
  // nil photo: the black box alone; nil text: the message as it was.
  void setPhoto(std::shared_ptr<NSImage> photo, const std::optional<std::string>& errorString);

  const std::shared_ptr<NSImageView>& photoImageView();
  const std::shared_ptr<Tip>& errorView();
  const std::shared_ptr<VLButton>& tryAgainButton();

  void onTryAgainButtonClicked(NSControl& sender);

 private:
  void setupUI();
  void layoutViews();

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<NSImageView> photoImageView_;
  std::shared_ptr<Tip> errorView_;
  std::shared_ptr<VLButton> tryAgainButton_;
};
