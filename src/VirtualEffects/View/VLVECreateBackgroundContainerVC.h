#pragma once

#include <functional>
#include <memory>

#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// The create-background flow's frame: a header with a back arrow and the
// flow's title over the AI image page. It knows nothing of its owner: the
// back arrow runs the owner's block, and the owner moves the focus onto
// the arrow when it shows the flow. Main thread only.
class VLVECreateBackgroundContainerVC : public VLBaseViewController {
 public:
  static constexpr double kHeaderHeight = 44;
  static constexpr double kBackButtonSide = 28;
  static constexpr double kBackButtonLeft = 12;

  const std::function<void()>& onBackTapped() const { return onBackTapped_; }
  void setOnBackTapped(std::function<void()> block) { onBackTapped_ = std::move(block); }
  const std::shared_ptr<VLBaseView>& headerView();
  const std::shared_ptr<VLButton>& backButton();
  const std::shared_ptr<VLLabel>& titleLabel();
  // The AI image page; nil until the view is built, or when none could be made.
  const std::shared_ptr<VLBaseViewController>& webViewController() const { return webViewController_; }

  void loadView() override;
  void viewDidLoad() override;
  void setupHeader();
  void setupWebView();
  // On a later main-queue turn, and only while the arrow is in a window.
  void focusBackButton();
  void onBackButton();

 private:
  std::function<void()> onBackTapped_;
  std::shared_ptr<VLBaseView> headerView_;
  std::shared_ptr<VLButton> backButton_;
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<VLBaseViewController> webViewController_;
};
