#pragma once

#include <memory>

#include "AppKit/NSProgressIndicator.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// The photo-generated flow's creating screen: a spinner while the host makes
// the avatar, announced each time it is shown, and the next step's button,
// disabled. It reports nothing. Main thread only.
class VLPGAvatarCreatingController : public VLBaseViewController {
 public:
  static constexpr NSSize kPanelSize{496, 279};
  static constexpr double kInset = 16;
  static constexpr double kPanelGap = 36;
  static constexpr double kSpinnerTop = 90;
  static constexpr double kSpinnerSide = 48;
  static constexpr double kTextGap = 3;
  static constexpr double kButtonGap = 24;
  static constexpr double kButtonHeight = 32;
  static constexpr double kTitleFontSize = 20;
  static constexpr double kTextFontSize = 13;
  static constexpr const char* kCreatingText = "LN_Setting_PG_Avatar_Creating_Avatar_428912";

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;

  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLBaseView>& loadingBgView();
  const std::shared_ptr<NSProgressIndicator>& loadingIndicator();
  const std::shared_ptr<VLLabel>& loadingLabel();
  const std::shared_ptr<VLButton>& styleAvatarButton();

 private:
  void initSubviews();

  std::shared_ptr<VLLabel> titleLabel_, loadingLabel_;
  std::shared_ptr<VLBaseView> loadingBgView_;
  std::shared_ptr<NSProgressIndicator> loadingIndicator_;
  std::shared_ptr<VLButton> styleAvatarButton_;
};
