#pragma once

#include <memory>

#include "AppKit/NSImageView.h"

// The kit's image view.
class VLImageView : public NSImageView {
 public:
  using NSImageView::NSImageView;
};

// The kit's image view factory: an image view showing the image.
inline std::shared_ptr<NSImageView> vl_imageViewWithImage(std::shared_ptr<NSImage> image) {
  auto view = std::make_shared<NSImageView>();
  view->setImage(std::move(image));
  return view;
}
