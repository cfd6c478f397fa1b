#pragma once

#include <memory>

#include "AppKit/NSEvent.h"
#include "Starling/VLTrackingScrollView.h"

// Pointer reports of the kit's chat-list scroll view.
class VLIMTrackingScrollViewDelegate {
 public:
  virtual ~VLIMTrackingScrollViewDelegate() = default;
  virtual void updateWhenMouseMove(const NSEvent& event) { (void)event; }
  virtual void updateWhenMouseExited(const NSEvent& event) { (void)event; }
};

// The kit's tracking scroll view of its chat lists; the type picks the kit's
// look for it.
class VLIMTrackingScrollView : public VLTrackingScrollView {
 public:
  using VLTrackingScrollView::VLTrackingScrollView;
  int type() const { return type_; }
  void setType(int type) { type_ = type; }
  std::shared_ptr<VLIMTrackingScrollViewDelegate> trackingDelegate() const { return trackingDelegate_.lock(); }
  void setTrackingDelegate(std::weak_ptr<VLIMTrackingScrollViewDelegate> d) { trackingDelegate_ = std::move(d); }
  void mouseMoved(const NSEvent& event) override {
    VLTrackingScrollView::mouseMoved(event);
    if (auto d = trackingDelegate()) d->updateWhenMouseMove(event);
  }
  void mouseExited(const NSEvent& event) override {
    VLTrackingScrollView::mouseExited(event);
    if (auto d = trackingDelegate()) d->updateWhenMouseExited(event);
  }
  // Lets go of the delegates and the document.
  void cleanUp() {
    trackingDelegate_.reset();
    setDelegate({});
    setDocumentView(nullptr);
  }

  // The user's pointer: onto a point of the document view, and out of the list.
  void movePointerToDocumentPointForTesting(NSPoint point);
  void movePointerOutForTesting() { mouseExited(NSEvent::mouse(NSEvent::Type::MouseExited, NSEvent::mouseLocation())); }

 private:
  int type_ = 0;
  std::weak_ptr<VLIMTrackingScrollViewDelegate> trackingDelegate_;
};
