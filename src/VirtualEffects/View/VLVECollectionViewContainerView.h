#pragma once

#include <memory>

#include "AppKit/NSImage.h"
#include "Starling/VLBaseView.h"

// The tile's thumbnail and its four marks (downloading, disabled, failed to
// load, download failed), kept as state; the tile asks for a redisplay once
// it has set them all.
class VLVECollectionViewContainerView : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;
  const std::shared_ptr<NSImage>& image() const { return image_; }
  // A new object only: the same one does not redraw.
  void setImage(std::shared_ptr<NSImage> image) {
    if (image == image_) return;
    image_ = std::move(image);
    setNeedsDisplay(true);
  }
  bool showDownload() const { return showDownload_; }
  void setShowDownload(bool on) { setMark(showDownload_, on); }
  bool showDownloadError() const { return showDownloadError_; }
  void setShowDownloadError(bool on) { setMark(showDownloadError_, on); }
  bool showError() const { return showError_; }
  void setShowError(bool on) { showError_ = on; }
  bool showDisable() const { return showDisable_; }
  void setShowDisable(bool on) { showDisable_ = on; }

 private:
  void setMark(bool& mark, bool on) {
    if (mark == on) return;
    mark = on;
    setNeedsDisplay(true);
  }

  std::shared_ptr<NSImage> image_;
  bool showDownload_ = false, showDownloadError_ = false, showError_ = false, showDisable_ = false;
};
