#pragma once

#include <memory>

#include "AppKit/NSApplication.h"
#include "AppKit/NSScrollView.h"
#include "Foundation/NSNotificationCenter.h"

// The strip's sideways scroll view: it relays every move of its clip view's
// bounds to its delegate, and takes the keyboard only with full keyboard access.
template <class Copy>
class VLCustomSegmentScrollViewBase : public NSScrollView {
 public:
  using Self = typename Copy::SegmentScrollView;
  using Delegate = typename Copy::SegmentScrollViewDelegate;

  // init: the clip view posts its bounds changes, which the scroll view relays.
  static std::shared_ptr<Self> make() {
    auto view = std::make_shared<Self>();
    auto clip = view->contentView();
    clip->setPostsBoundsChangedNotifications(true);
    // The clip view lives as long as the scroll view, which stops observing first.
    auto* self = view.get();
    NSNotificationCenter::defaultCenter().addObserver(
        self, NSViewBoundsDidChangeNotification, clip.get(),
        [self](const NSNotification& n) { self->boundsDidChangeNotification(n); });
    return view;
  }
  ~VLCustomSegmentScrollViewBase() override {
    delegate_.reset();
    NSNotificationCenter::defaultCenter().removeObserver(this);
  }

  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }

  void boundsDidChangeNotification(const NSNotification&) {
    auto d = delegate();
    if (d && d->respondsToContentViewBoundsChange()) d->contentViewBoundsChange(documentVisibleRect().origin);
  }
  bool acceptsFirstResponder() const override { return NSApplication::shared().isFullKeyboardAccessEnabled(); }
  NSFocusRingType focusRingType() const {
    return NSApplication::shared().isFullKeyboardAccessEnabled() ? NSFocusRingTypeExterior : NSFocusRingTypeNone;
  }
  NSRect focusRingMaskBounds() const { return bounds(); }

 private:
  std::weak_ptr<Delegate> delegate_;
};
