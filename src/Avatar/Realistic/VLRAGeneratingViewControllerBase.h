#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImageView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// Step 7 of the realistic-avatar flow, shown while the service generates:
// a loading image turning once a second, a centred tip under it and a
// disabled Apply where the ready step has its own. Passive: no delegate,
// no service, no input. The turn is a layer animation that runs from
// appearance to disappearance (or release). Both processes show the same
// screen, under each copy's name. Main thread only.
class VLRAGeneratingViewControllerBase : public VLBaseViewController {
 public:
  static constexpr const char* kLoadingImage = "setting_realistic_avatar_loading";
  static constexpr double kLoadingTop = 92;
  static constexpr double kLoadingSide = 128;
  static constexpr double kTipGap = 108;
  static constexpr double kSideInset = 42;
  static constexpr int kTipTypograph = 6;
  static constexpr int kTextAlignmentCenter = 1;
  static constexpr const char* kTipKey = "LN_RA_Creation_Loading_Tip_1107967";
  static constexpr int kApplyColorStyle = 0;
  static constexpr const char* kApplyKey = "LN_Realistic_Avatar_Apply_1034845";
  static constexpr double kApplyGap = 48;
  static constexpr double kButtonInset = 24;
  static constexpr double kButtonHeight = 32;
  // One turn in the negative sense a second, for ever, about the centre.
  static constexpr const char* kSpinKey = "spin";
  static constexpr const char* kSpinKeyPath = "transform.rotation.z";
  static constexpr double kSpinBy = -6.283185307179586;
  static constexpr double kSpinDuration = 1.0;
  static constexpr NSPoint kCentreAnchor{0.5, 0.5};

  ~VLRAGeneratingViewControllerBase() override;
  std::optional<std::string> nibName() const { return std::nullopt; }

  void viewDidLoad() override;
  void viewDidAppear() override;
  void viewDidDisappear() override;
  void viewDidLayout() override;

  const std::shared_ptr<NSImageView>& loadingView();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<VLButton>& applyButton();

 private:
  void setupUI();
  void layoutViews();
  void startLoadingAnimation();
  void stopLoadingAnimation();
  void fixLoadingViewLayerPosition();

  std::shared_ptr<NSImageView> loadingView_;
  std::shared_ptr<VLLabel> descriptionLabel_;
  std::shared_ptr<VLButton> applyButton_;
};
