/*
 * Declares the warning banner and the delegate that supplies the microphone for its text. The
 * owner sets the delegate and the close handler after create(), and calls updateDeviceId again
 * once the device has changed.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Starling/VLBaseView.h"

class NSTextField;
class NSImageView;
class VLIMOnlyImageButton;

class VLSaveChannelBannerDelegate {
 public:
  virtual ~VLSaveChannelBannerDelegate() = default;
  virtual std::string getDeviceId() = 0;
};

// The warning that at least one channel must stay in use.
class VLSaveChannelBanner : public VLBaseView {
 public:
  static std::shared_ptr<VLSaveChannelBanner> create();

  void setBannerDelegate(std::weak_ptr<VLSaveChannelBannerDelegate> d) { bannerDelegate_ = std::move(d); }
  // The channel dialog passes a handler that hides the banner.
  void setCloseButtonClicked(std::function<void()> block) { closeButtonClickedBlock_ = std::move(block); }
  // The warning text, with the delegate's microphone ("" without one).
  void updateDeviceId();
  void closeButtonClicked();
  const std::shared_ptr<NSTextField>& cannotSaveText() const { return cannotSaveText_; }
  const std::shared_ptr<VLIMOnlyImageButton>& closeButton() const { return closeButton_; }

 private:
  void setupUI();
  std::shared_ptr<NSTextField> cannotSaveText_;
  std::function<void()> closeButtonClickedBlock_;
  // Weak, because the dialog that owns the banner is also its delegate; a strong pointer would
  // keep both alive.
  std::weak_ptr<VLSaveChannelBannerDelegate> bannerDelegate_;
  std::shared_ptr<NSImageView> warningImageView_;
  std::shared_ptr<VLIMOnlyImageButton> closeButton_;
};
