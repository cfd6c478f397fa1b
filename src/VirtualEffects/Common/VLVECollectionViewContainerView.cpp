/*
 * Draws a thumbnail into a view's own layer and lays the item's state over it in two ways. The
 * spinner and the error icon are subviews, added and removed at once by the setters here; the
 * contents, the veils and the fade wait for updateLayer, which works them out again from the
 * stored marks. The spinner, icon and veils are built on first use and then kept. Views made with
 * the same placeholder slot share one image, drawn when the first of them is constructed.
 */
#include "VirtualEffects/Common/VLVECollectionViewContainerView.h"

#include <vector>

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSGraphicsContext.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLImageView.h"

namespace {
constexpr std::uint32_t kPlaceholderDark = 0x242424, kPlaceholderLight = 0x333333;
constexpr double kDiagonalWidth = 100;
constexpr int kImageScaleProportionally = 3;
constexpr double kVeilAlpha = 0.5;
}  // namespace

// The slot must be stored before configUI runs, because configUI calls it to look for the shared
// image.
VLVECollectionViewContainerView::VLVECollectionViewContainerView(NSRect frame, PlaceholderSlot placeholder)
    : VLBaseView(frame), placeholder_(placeholder) {
  configUI();
}

VLVECollectionViewContainerView::~VLVECollectionViewContainerView() {
  if (progressIndicator_) progressIndicator_->stopAnimation();
}

// A function-local static returned by reference, so the caller can fill it. The main copy has a
// separate static, so filling one slot leaves the other empty.
std::shared_ptr<NSImage>& VLVECollectionViewContainerView::meetingPlaceholder() {
  static std::shared_ptr<NSImage> image;
  return image;
}

std::shared_ptr<NSImage>& VLSTVirtualEffectsCollectionViewContainerView::mainPlaceholder() {
  static std::shared_ptr<NSImage> image;
  return image;
}

std::shared_ptr<NSImage> VLVECollectionViewContainerView::makePlaceholderImage() {
  return NSImage::imageWithSize(kPlaceholderSize, [](NSRect rect) {
    auto& context = NSGraphicsContext::currentContext();
    context.setFillColor(NSColorFromHex(kPlaceholderDark));
    NSBezierPath::bezierPathWithRect(rect).fill();
    // Filled after the background, so the lighter shape covers the left part. The slanted edge
    // runs from the bottom left corner to x = 100 at the top, which leaves 12 of the 112 points
    // dark along the top edge.
    NSBezierPath triangle;
    triangle.moveToPoint({0, 0});
    triangle.lineToPoint({kDiagonalWidth, rect.size.height});
    triangle.lineToPoint({0, rect.size.height});
    triangle.closePath();
    context.setFillColor(NSColorFromHex(kPlaceholderLight));
    triangle.fill();
    return true;
  });
}

// The tile rounds the container by its height afterwards.
void VLVECollectionViewContainerView::configUI() {
  setWantsLayer(true);
  auto& own = layer();
  own.masksToBounds = true;
  own.borderWidth = 1;
  own.borderColor = NSColorRGBA(82, 82, 128, 0.09);
  own.cornerRadius = kCornerRadius;
  auto& placeholder = placeholder_();
  // Only the first view of a copy draws the image; later ones find the slot filled.
  if (!placeholder) placeholder = makePlaceholderImage();
}

void VLVECollectionViewContainerView::setImage(std::shared_ptr<NSImage> image) {
  // Compares pointers, not pixels: an image altered in place and set again is not redrawn, while
  // an equal image in a new object is.
  if (image == image_) return;
  image_ = std::move(image);
  setNeedsDisplay(true);
}

void VLVECollectionViewContainerView::setShowDownload(bool on) {
  if (on == showDownload_) return;
  showDownload_ = on;
  setNeedsDisplay(true);
  if (!on) {
    // Nothing to undo when no spinner was made; going through the getter here would build one just
    // to remove it.
    if (!progressIndicator_) return;
    progressIndicator_->stopAnimation();
    progressIndicator_->removeFromSuperview();
    return;
  }
  const auto& spinner = progressIndicator();
  if (spinner->superview().get() != this) {
    addSubview(spinner);
    NSSize box = bounds().size, own = spinner->frame().size;
    // Centres the spinner by hand once, when it is added; the autoresizing mask takes over from
    // there. In a 112 x 63 box a 16 x 16 spinner lands at (48, 23.5).
    spinner->setFrameOrigin({(box.width - own.width) / 2, (box.height - own.height) / 2});
  }
  spinner->startAnimation();
}

void VLVECollectionViewContainerView::setShowDownloadError(bool on) {
  if (on == showDownloadError_) return;
  showDownloadError_ = on;
  setNeedsDisplay(true);
  const auto& icon = errorImageView();
  if (!on) {
    icon->setHidden(true);
    icon->removeFromSuperview();
    return;
  }
  if (icon->superview().get() != this) {
    addSubview(icon);
    // shared_from_this needs the view to be owned by a shared_ptr already, so this setter cannot
    // be turned on from the constructor.
    auto self = std::static_pointer_cast<NSView>(shared_from_this());
    vl_makeConstraints(icon, [&](VLConstraintMaker& make) {
      make.centerX().equalTo(self);
      make.centerY().equalTo(self);
      make.width().equalTo(kErrorIconSize.width);
      make.height().equalTo(kErrorIconSize.height);
    });
  }
  icon->setHidden(false);
}

const std::shared_ptr<CALayer>& VLVECollectionViewContainerView::maskLayer() {
  if (!maskLayer_) {
    maskLayer_ = std::make_shared<CALayer>();
    maskLayer_->hidden = true;
  }
  return maskLayer_;
}

const std::shared_ptr<CALayer>& VLVECollectionViewContainerView::errorMaskLayer() {
  if (!errorMaskLayer_) {
    errorMaskLayer_ = std::make_shared<CALayer>();
    errorMaskLayer_->hidden = true;
  }
  return errorMaskLayer_;
}

const std::shared_ptr<NSProgressIndicator>& VLVECollectionViewContainerView::progressIndicator() {
  if (!progressIndicator_) {
    auto spinner = std::make_shared<NSProgressIndicator>();
    spinner->setStyle(NSProgressIndicatorStyle::Spinning);
    spinner->setControlSize(NSControlSizeSmall);
    spinner->setIndeterminate(true);
    spinner->setDisplayedWhenStopped(false);
    spinner->setAutoresizingMask(kSpinnerAutoresizing);
    spinner->sizeToFit();
    progressIndicator_ = std::move(spinner);
  }
  return progressIndicator_;
}

const std::shared_ptr<NSImageView>& VLVECollectionViewContainerView::errorImageView() {
  if (!errorImageView_) {
    errorImageView_ = vl_imageViewWithImage(resourceSvgImage(kErrorIcon));
    errorImageView_->setImageScaling(kImageScaleProportionally);
    errorImageView_->setHidden(true);
  }
  return errorImageView_;
}

// Index 0 each time: the veil put in last lies lowest, so with both on the
// error veil ends under the download veil.
void VLVECollectionViewContainerView::showVeil(const std::shared_ptr<CALayer>& veil, NSColor color) {
  auto& own = layer();
  own.insertSublayerAtIndex(veil, 0);
  veil->hidden = false;
  veil->backgroundColor = std::move(color);
  veil->setFrame(bounds());
}

void VLVECollectionViewContainerView::updateLayer() {
  VLBaseView::updateLayer();
  auto& own = layer();
  // The error mark wins over a thumbnail, and a thumbnail over the placeholder. image_ is kept
  // meanwhile, so it shows again once the mark is cleared and the view redrawn.
  if (showError_) {
    own.backgroundColor.reset();
    own.contents = resourceNamedImage(kErrorContents);
    own.contentsGravity = kCAGravityCenter;
  } else if (image_) {
    own.contents = image_;
    own.contentsGravity = kCAGravityResizeAspectFill;
  } else {
    own.contents = placeholder_();
  }
  if (showDownload_)
    showVeil(maskLayer(), VLHexColorWithAlpha(0xFFFFFF, 0x000000, kVeilAlpha, kVeilAlpha));
  else if (maskLayer_)
    maskLayer_->hidden = true;
  if (showDownloadError_)
    showVeil(errorMaskLayer(), VLHexColorWithAlpha(0x000000, 0x000000, kVeilAlpha, kVeilAlpha));
  else if (errorMaskLayer_)
    errorMaskLayer_->hidden = true;
  setAlphaValue(showDisable_ ? kDisabledAlpha : 1.0);
}
