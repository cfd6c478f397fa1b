#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Starling/VLBaseViewController.h"

class NSControl;
class VLButton;
class VLLabel;

// The wizard's question whether to start video for the camera test: Start
// Video or Skip Test, each handed to the opener's block.
class VLWizardAlertViewController : public VLBaseViewController {
 public:
  // Builds the view.
  static std::shared_ptr<VLWizardAlertViewController> create();
  ~VLWizardAlertViewController() override { cleanUp(); }
  void loadView() override;
  void viewDidLoad() override;
  void cleanUp();
  std::string accessibilityLabel() const;
  void updateUI();
  void onConfirm(NSControl*) {
    if (confirmBlock_) confirmBlock_();
  }
  void onCancel(NSControl*) {
    if (cancelBlock_) cancelBlock_();
  }
  void setConfirmBlock(std::function<void()> block) { confirmBlock_ = std::move(block); }
  void setCancelBlock(std::function<void()> block) { cancelBlock_ = std::move(block); }
  const std::shared_ptr<VLLabel>& alertTitle() const { return alertTitle_; }
  const std::shared_ptr<VLButton>& confirmBtn() const { return confirmBtn_; }
  const std::shared_ptr<VLButton>& cancelBtn() const { return cancelBtn_; }

 private:
  std::function<void()> confirmBlock_, cancelBlock_;
  std::shared_ptr<VLLabel> alertTitle_;
  std::shared_ptr<VLButton> confirmBtn_, cancelBtn_;
};
