#pragma once

#include <functional>
#include <memory>

#include "Starling/VLBaseView.h"

class IconButton;
class NSProgressIndicator;
class NSTextField;

// The escrow window's overlay while the service prepares a prompt: a
// spinner, a loading text and a close button.
class VLEscrowLoadingView : public VLBaseView {
 public:
  // Use make(); public for make_shared.
  explicit VLEscrowLoadingView(NSRect frame = {});
  static std::shared_ptr<VLEscrowLoadingView> make(NSRect frame);
  bool isFlipped() const override { return true; }

  void setOnClose(std::function<void()> onClose) { onClose_ = std::move(onClose); }
  // The spinner turns once the overlay is in a superview.
  void viewDidMoveToSuperview();

  std::shared_ptr<IconButton> closeButton() const { return closeButton_; }
  std::shared_ptr<NSProgressIndicator> spinner() const { return spinner_; }
  std::shared_ptr<NSTextField> label() const { return label_; }

 private:
  void commonInit() override;

  std::function<void()> onClose_;
  std::shared_ptr<IconButton> closeButton_;
  std::shared_ptr<NSProgressIndicator> spinner_;
  std::shared_ptr<NSTextField> label_;
};
