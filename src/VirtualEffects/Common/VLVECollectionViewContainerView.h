#pragma once

#include <memory>

#include "AppKit/CALayer.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSProgressIndicator.h"
#include "Starling/VLBaseView.h"

// The tile's thumbnail as its layer's contents, and over it the item's
// state: the error placeholder, a veil with a spinner while the item's data
// downloads, a dark veil with an error icon when that failed, and a faded
// look when it cannot be chosen. The tile sets the four marks, then asks
// for a redisplay. Both processes draw with this class; each copy keeps a
// diagonal placeholder of its own for tiles without a thumbnail.
class VLVECollectionViewContainerView : public VLBaseView {
 public:
  static constexpr NSSize kPlaceholderSize{112, 63};
  static constexpr NSSize kErrorIconSize{32, 32};
  static constexpr double kCornerRadius = 12;
  static constexpr double kDisabledAlpha = 0.2;
  // All four margins flexible: the spinner stays centred as the tile resizes.
  static constexpr unsigned kSpinnerAutoresizing = 45;
  static constexpr const char* kErrorContents = "NewUI_VBVideoPlaceHolder";
  static constexpr const char* kErrorIcon = "VB_Load_Error";

  explicit VLVECollectionViewContainerView(NSRect frame = {})
      : VLVECollectionViewContainerView(frame, &meetingPlaceholder) {}
  ~VLVECollectionViewContainerView() override;

  const std::shared_ptr<NSImage>& image() const { return image_; }
  // A new object only: the same one does not redraw.
  void setImage(std::shared_ptr<NSImage> image);
  bool showDownload() const { return showDownload_; }
  void setShowDownload(bool on);
  bool showDownloadError() const { return showDownloadError_; }
  void setShowDownloadError(bool on);
  bool showError() const { return showError_; }
  void setShowError(bool on) { showError_ = on; }
  bool showDisable() const { return showDisable_; }
  void setShowDisable(bool on) { showDisable_ = on; }

  void updateLayer() override;

  const std::shared_ptr<CALayer>& maskLayer();
  const std::shared_ptr<CALayer>& errorMaskLayer();
  const std::shared_ptr<NSProgressIndicator>& progressIndicator();
  const std::shared_ptr<NSImageView>& errorImageView();
  // Whether the spinner was ever made: it is made on the first download.
  bool hasProgressIndicator() const { return static_cast<bool>(progressIndicator_); }

  // This copy's placeholder: 112 x 63, #242424 with the triangle (0, 0),
  // (100, 63), (0, 63) in #333333 over it, origin at the bottom left.
  const std::shared_ptr<NSImage>& placeholderImage() const { return placeholder_(); }
  static std::shared_ptr<NSImage> makePlaceholderImage();

 protected:
  // Where a copy keeps its placeholder for the life of the process.
  using PlaceholderSlot = std::shared_ptr<NSImage>& (*)();
  VLVECollectionViewContainerView(NSRect frame, PlaceholderSlot placeholder);

 private:
  static std::shared_ptr<NSImage>& meetingPlaceholder();
  void configUI();
  void showVeil(const std::shared_ptr<CALayer>& veil, NSColor color);

  PlaceholderSlot placeholder_;
  std::shared_ptr<NSImage> image_;
  bool showDownload_ = false, showDownloadError_ = false, showError_ = false, showDisable_ = false;
  std::shared_ptr<CALayer> maskLayer_, errorMaskLayer_;
  std::shared_ptr<NSProgressIndicator> progressIndicator_;
  std::shared_ptr<NSImageView> errorImageView_;
};

// The main process's container: the same drawing with its own placeholder.
class VLSTVirtualEffectsCollectionViewContainerView : public VLVECollectionViewContainerView {
 public:
  explicit VLSTVirtualEffectsCollectionViewContainerView(NSRect frame = {})
      : VLVECollectionViewContainerView(frame, &mainPlaceholder) {}

 private:
  static std::shared_ptr<NSImage>& mainPlaceholder();
};
