#pragma once

#include <memory>

#include "AppKit/NSEvent.h"
#include "Starling/VLBaseView.h"

// A view that hands its clicks and cursor rectangles to its delegate first;
// one implementation for each process's named class (View, with its
// Delegate protocol).
template <class View, class Delegate>
class VLEventHandlingViewCore : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;
  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }

  // The base handles the click unless the delegate took it.
  void mouseDown(const NSEvent& event) override {
    if (auto d = delegate(); d && d->eventHandlingView(self(), event)) return;
    VLBaseView::mouseDown(event);
  }
  void resetCursorRects() override {
    VLBaseView::resetCursorRects();
    if (auto d = delegate()) d->eventHandlingView(self(), self());
  }

 private:
  View& self() { return static_cast<View&>(*this); }
  std::weak_ptr<Delegate> delegate_;
};
