#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"

// Step 9 of the realistic-avatar flow: a dark rounded 16:9 plate with the
// failure message in a red-error tip over its lower edge, and Try again.
// It keeps the last message until the next one. Main thread only.
template <class Copy>
class VLRACreationFailedViewControllerBase : public VLBaseViewController {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::CreationFailed;
  using Delegate = typename Copy::CreationFailedDelegate;
  using Tip = typename Copy::Tip;
  static constexpr double kSideInset = 42;
  static constexpr double kPlateAspect = 0.5625;
  static constexpr double kPlateCornerRadius = 12;
  static constexpr const char* kPlateColorToken = "BackgroundDarkerNeutral";
  static constexpr double kMessageBottomInset = 16;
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
  // nil keeps the message shown.
  void showErrorWithTipString(const std::optional<std::string>& tip);

  const std::shared_ptr<VLBaseView>& blackBackgroundView();
  const std::shared_ptr<Tip>& errorView();
  const std::shared_ptr<VLButton>& tryAgainButton();

  void onTryAgainButtonClicked(NSControl& sender);

 private:
  void setupUI();
  void layoutViews();

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<VLBaseView> blackBackgroundView_;
  std::shared_ptr<Tip> errorView_;
  std::shared_ptr<VLButton> tryAgainButton_;
};
