#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSVisualEffectView.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// Step 8 of the realistic-avatar flow: the live camera picture, in which
// the service draws the new avatar, a description and Apply. A dark blurred
// veil with a spinner covers the picture from each appearance until the
// process signals that the picture has been redrawn. Apply works under the
// veil too, every click. The copy brings its camera preview
// (Copy::Preview, whose view the page embeds and to which it passes its
// appearance) and its signal: the page adopts Copy::PreviewReady, and
// Copy::registerForPreviewReady / unregisterFromPreviewReady put it in
// and out of the process's targets while it shows. Main thread only.
template <class Copy>
class VLRAReadyViewControllerBase : public VLBaseViewController, public Copy::PreviewReady {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::Ready;
  using Delegate = typename Copy::ReadyDelegate;
  using Preview = typename Copy::Preview;
  using Signal = typename Copy::PreviewReady;
  static constexpr double kSideInset = 42;
  static constexpr double kPreviewAspect = 0.5625;
  static constexpr double kDescriptionGap = 16;
  static constexpr int kDescriptionTypograph = 6;
  static constexpr const char* kDescriptionKey = "LN_RA_Preview_Page_Description_1107967";
  static constexpr int kApplyColorStyle = 0;
  static constexpr const char* kApplyKey = "LN_Realistic_Avatar_Apply_1034845";
  static constexpr double kApplyGap = 48;
  static constexpr double kButtonInset = 24;
  static constexpr double kButtonHeight = 32;
  // Every margin flexible: the spinner keeps its place as the veil resizes.

  std::optional<std::string> nibName() const { return std::nullopt; }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<Delegate> delegate) {
    VL_CHECK_MAIN_THREAD();
    delegate_ = std::move(delegate);
  }

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void viewDidDisappear() override;

  // The veil and its spinner over the preview; hiding is safe to repeat.
  void showPreviewLoading();
  void hidePreviewLoading();
  void onApplyButtonClicked(NSControl& sender);

  const std::shared_ptr<Preview>& videoPreviewController();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<VLButton>& applyButton();
  const std::shared_ptr<NSVisualEffectView>& previewOverlayView();
  const std::shared_ptr<NSProgressIndicator>& previewLoadingSpinner();

 private:
  void setupUI();
  void layoutViews();

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<Preview> videoPreviewController_;
  std::shared_ptr<VLLabel> descriptionLabel_;
  std::shared_ptr<VLButton> applyButton_;
  std::shared_ptr<NSVisualEffectView> previewOverlayView_;
  std::shared_ptr<NSProgressIndicator> previewLoadingSpinner_;
};
