/*
 * Shows one picture cell by setting layer properties rather than by drawing. The setters for the
 * picture and the flags, except setShowError, ask for a redraw, and updateLayer then derives the
 * whole look from the stored state: error picture first, then the image, then the placeholder,
 * with badge, veil and opacity on top. Mouse events go to a weakly held delegate. Hover needs a
 * tracking area, which is dropped before each move between windows and made again once the view is
 * in one.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "AppKit/CALayer.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSTrackingArea.h"
#include "Avatar/Editor/VLMouseEventDelegate.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLHexColor.h"

// The cell's rounded picture: the record's picture (aspect fill), the error
// picture, or the placeholder drawn once per class; a veil while the data
// downloads, and the hover and click it takes. Made by make(), which runs
// the kit's commonInit.
template <class Copy>
class VLAvatarImageContainerViewBase : public VLBaseView {
 public:
  using Self = typename Copy::ImageContainerView;
  static constexpr NSSize kPlaceholderSize{112, 63};
  static constexpr std::uint32_t kPlaceholderColor = 0x242424;
  static constexpr std::uint32_t kPlaceholderTriangleColor = 0x333333;
  static constexpr double kBadgeSide = 24;
  static constexpr double kDisabledAlpha = 0.2;
  // In AppKit the visible-rect option makes the area follow the view's visible part, so the bounds
  // passed at creation need no upkeep when the cell is resized.
  static constexpr unsigned kTrackingOptions =
      NSTrackingMouseEnteredAndExited | NSTrackingActiveAlways | NSTrackingInVisibleRect;
  static constexpr const char* kErrorImage = "NewUI_VBVideoPlaceHolder";
  static constexpr const char* kBadgeImage = "NewUI_VBVideo";

  static std::shared_ptr<Self> make() {
    auto view = std::make_shared<Self>();
    // Runs after construction because a constructor can neither reach overrides in derived classes
    // nor hand out shared or weak references to the object.
    view->commonInit();
    return view;
  }

  void commonInit() override {
    VLBaseView::commonInit();
    setWantsLayer(true);
    // Aspect fill can make the picture larger than the cell; this cuts off the overflow.
    layer().masksToBounds = true;
    setBorderWidth(1);
    setBorderColor(NSColorRGBA(82, 82, 128, 0.09));
    // The result is dropped: the call has the shared picture drawn now rather than in the first
    // updateLayer that needs it.
    placeholderImage();
  }

  // Drawn by the first container of the class; every container of it shares it.
  static const std::shared_ptr<NSImage>& placeholderImage() {
    // A static inside a template exists once per Copy, and the language makes its first
    // initialization thread-safe.
    static const std::shared_ptr<NSImage> image = drawPlaceholder();
    return image;
  }

  const std::shared_ptr<NSImage>& image() const { return image_; }
  void setImage(std::shared_ptr<NSImage> image) {
    // Compares pointers, so new pixels inside the same NSImage cause no redraw here.
    if (image == image_) return;
    image_ = std::move(image);
    setNeedsDisplay(true);
  }
  bool showIcon() const { return showIcon_; }
  void setShowIcon(bool on) {
    if (on == showIcon_) return;
    showIcon_ = on;
    // The layer is made on first use and kept when the flag goes off; updateLayer just hides it.
    if (on && !badgeLayer_) {
      badgeLayer_ = std::make_shared<CALayer>();
      badgeLayer_->contents = resourceNamedImage(kBadgeImage);
      badgeLayer_->anchorPoint = {0, 0};
      badgeLayer_->setFrame({{0, 0}, {kBadgeSide, kBadgeSide}});
      // Stays hidden until updateLayer finds a picture to put it on.
      badgeLayer_->hidden = true;
      layer().addSublayer(badgeLayer_);
    }
    setNeedsDisplay(true);
  }
  // Only kept: whoever sets it redraws.
  bool showError() const { return showError_; }
  void setShowError(bool on) { showError_ = on; }
  bool showDisable() const { return showDisable_; }
  void setShowDisable(bool on) {
    if (on == showDisable_) return;
    showDisable_ = on;
    setNeedsDisplay(true);
  }
  bool showDownload() const { return showDownload_; }
  void setShowDownload(bool on) {
    if (on == showDownload_) return;
    showDownload_ = on;
    if (on && !veilLayer_) {
      veilLayer_ = std::make_shared<CALayer>();
      veilLayer_->hidden = true;
      layer().addSublayer(veilLayer_);
    }
    setNeedsDisplay(true);
  }
  const std::shared_ptr<CALayer>& badgeLayer() const { return badgeLayer_; }
  const std::shared_ptr<CALayer>& veilLayer() const { return veilLayer_; }

  std::shared_ptr<VLMouseEventDelegate> delegate() const { return delegate_.lock(); }
  // Held weakly: the view does not keep its delegate alive, and once it is gone the mouse handlers
  // do nothing.
  void setDelegate(std::weak_ptr<VLMouseEventDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<NSTrackingArea>& trackingArea() const { return trackingArea_; }

  void mouseEntered(const NSEvent&) override { tellHover(true); }
  void mouseExited(const NSEvent&) override { tellHover(false); }
  // The click stays here: the collection view never sees it.
  void mouseDown(const NSEvent& event) override {
    if (auto d = delegate(); d && d->respondsToSenderMouseDown()) d->senderMouseDown(*this, event);
  }

  void updateTrackingAreas() override {
    VLBaseView::updateTrackingAreas();
    if (window())
      createTrackingArea();
    else
      destroyTrackingArea();
  }
  void viewWillMoveToWindow(NSWindow* newWindow) override {
    VLBaseView::viewWillMoveToWindow(newWindow);
    // The old area goes while the view is still in its old window; viewDidMoveToWindow makes a
    // fresh one if there is a new window.
    destroyTrackingArea();
  }
  void viewDidMoveToWindow() override {
    VLBaseView::viewDidMoveToWindow();
    if (window()) createTrackingArea();
  }
  void createTrackingArea() {
    // The view owns the area, so the area gets a weak reference back to avoid a cycle.
    if (!trackingArea_) trackingArea_ = std::make_shared<NSTrackingArea>(bounds(), kTrackingOptions, weakSelf(this));
    const auto& held = trackingAreas();
    // Both updateTrackingAreas and viewDidMoveToWindow come here; the search keeps the same area
    // from being added twice.
    if (std::find(held.begin(), held.end(), trackingArea_) == held.end()) addTrackingArea(trackingArea_);
  }
  void destroyTrackingArea() {
    if (!trackingArea_) return;
    removeTrackingArea(trackingArea_);
    trackingArea_.reset();
  }

  void updateLayer() override {
    VLBaseView::updateLayer();
    CALayer& own = layer();
    // An error hides the image even when one is set, and the badge with it.
    if (showError_) {
      own.backgroundColor.reset();
      own.contents = resourceNamedImage(kErrorImage);
      own.contentsGravity = kCAGravityCenter;
      if (badgeLayer_) badgeLayer_->hidden = true;
    } else if (image_) {
      own.contents = image_;
      own.contentsGravity = kCAGravityResizeAspectFill;
      if (badgeLayer_ && showIcon_) {
        badgeLayer_->hidden = false;
        badgeLayer_->setFrame({{0, 0}, badgeLayer_->frame.size});
        badgeLayer_->contentsGravity = kCAGravityBottomLeft;
        // In Core Animation, adding a layer its parent already holds moves it to the front, so the
        // badge ends up above a veil created later.
        own.addSublayer(badgeLayer_);
        // Matches the host layer's pixel density, so the badge is not scaled differently from the
        // picture.
        badgeLayer_->contentsScale = own.contentsScale;
      } else if (badgeLayer_) {
        badgeLayer_->hidden = true;
      }
    } else {
      own.contents = placeholderImage();
      if (badgeLayer_) badgeLayer_->hidden = true;
    }
    if (veilLayer_) {
      veilLayer_->hidden = !showDownload_;
      if (showDownload_) {
        veilLayer_->backgroundColor = VLHexColorWithAlpha(0xFFFFFF, 0x000000, 0.5, 0.5);
        // Set on every update the veil is shown, so it takes the cell's current size; the origin
        // is 0 because sublayers use this layer's coordinates.
        veilLayer_->setFrame({{0, 0}, frame().size});
      }
    }
    // Layer opacity covers sublayers as well, so badge and veil fade with the picture.
    own.opacity = showDisable_ ? kDisabledAlpha : 1.0;
  }

 private:
  void tellHover(bool entered) {
    if (auto d = delegate(); d && d->respondsToSenderMouseHover()) d->senderMouseHover(*this, entered);
  }
  // A dark grey picture with a lighter triangle from the bottom left, one
  // pixel a point.
  static std::shared_ptr<NSImage> drawPlaceholder() {
    auto bitmap = std::make_shared<ImageIOBitmap>();
    bitmap->width = static_cast<std::uint32_t>(kPlaceholderSize.width);
    bitmap->height = static_cast<std::uint32_t>(kPlaceholderSize.height);
    // 112 x 63 x 4 = 28224 bytes; starting from size_t keeps the product out of 32-bit arithmetic.
    bitmap->rgba.reserve(std::size_t{bitmap->width} * bitmap->height * 4);
    for (std::uint32_t row = 0; row < bitmap->height; ++row) {
      // Rows run from the top; the triangle (0, 0)-(100, 63)-(0, 63) is in points from the bottom.
      double y = kPlaceholderSize.height - row - 0.5;
      for (std::uint32_t column = 0; column < bitmap->width; ++column) {
        // Tests pixel centres, hence the 0.5. The top row has y = 62.5 and a limit of about 99.2,
        // so columns 0 to 98 are light; the bottom row has y = 0.5 and a limit of about 0.79, so
        // just column 0 is.
        bool inTriangle = column + 0.5 <= 100.0 * y / kPlaceholderSize.height;
        std::uint32_t rgb = inTriangle ? kPlaceholderTriangleColor : kPlaceholderColor;
        // Bytes go in as red, green, blue and opaque alpha; each cast keeps the low 8 bits of the
        // shifted colour.
        for (std::uint8_t channel : {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                     static_cast<std::uint8_t>(rgb), std::uint8_t{0xFF}})
          bitmap->rgba.push_back(channel);
      }
    }
    auto image = std::make_shared<NSImage>("", kPlaceholderSize);
    image->setBitmap(std::move(bitmap));
    return image;
  }

  std::shared_ptr<NSImage> image_;
  bool showIcon_ = false, showError_ = false, showDisable_ = false, showDownload_ = false;
  // Both null until their flag is first turned on, so updateLayer checks them before use.
  std::shared_ptr<CALayer> badgeLayer_, veilLayer_;
  std::weak_ptr<VLMouseEventDelegate> delegate_;
  std::shared_ptr<NSTrackingArea> trackingArea_;
};
