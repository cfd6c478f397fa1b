/*
 * Ties a camera preview to its view's life: appearing starts it, disappearing, termination and
 * destruction stop it. These paths meet in switchPreviewing(), which drops repeats, asks the
 * backend to start or stop and changes previewing_ according to the answer. Resizes and camera
 * status events act on the same state. Public switching goes through setPreviewing(), which must
 * run on the main thread.
 */
#pragma once

// Member bodies of VLVideoPreviewControllerCore; included by its header.

#include <cstdio>

#include "AppKit/NSColor.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"

template <class Backend>
VLVideoPreviewControllerCore<Backend>::~VLVideoPreviewControllerCore() {
  // Set before the first log line, so that selfDescription() takes the controller's static name if
  // none was cached.
  releasing_ = true;
  logOf("dealloc")("self=" + selfDescription());
  // No redraw here: the derived part of the object is already gone. A preview that is already off
  // only logs a repeat.
  switchPreviewing(false, false);
}

// The name is cached on first use, and viewDidLoad() asks for it early, so a controller that
// loaded its view still logs its dynamic class from the destructor.
template <class Backend>
std::string VLVideoPreviewControllerCore<Backend>::selfDescription() const {
  // The dynamic class is known only while the object is whole.
  if (className_.empty())
    className_ = releasing_ ? std::string(VLClassName<typename Backend::Controller>) : className();
  // A 64-bit pointer prints as at most 18 characters, 0x and 16 digits, so 32 leaves room for the
  // terminator.
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
  return "<" + className_ + ": " + address + ">";
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  (void)selfDescription();
  if (auto root = std::dynamic_pointer_cast<VLBaseView>(view())) {
    root->layer().cornerRadius = kCornerRadius;
    root->setVlBackgroundColor(NSColor::blackColor());
  }
  initSubviews();
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::viewWillAppear() {
  VLBaseViewController::viewWillAppear();
  auto& router = VLRouterCenter::shared();
  auto self = strongSelf(this);
  router.registerTartget<VLAppProtocol>(self);
  router.registerTartget<VLVideoEventProtocol>(self);
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::viewDidAppear() {
  VLBaseViewController::viewDidAppear();
  setPreviewing(true);
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::viewWillDisappear() {
  VLBaseViewController::viewWillDisappear();
  // Stopped while the view still exists; if the backend cannot stop, previewing_ stays true and
  // the next appearance is logged as a repeat.
  setPreviewing(false);
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<VLAppProtocol>(this);
  router.unregisterTartget<VLVideoEventProtocol>(this);
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::initSubviews() {
  auto root = view();
  const auto& preview = videoPreview();
  root->addSubview(preview);
  vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.top().equalTo(root);
    make.bottom().equalTo(root);
  });
  // Constraints are records: the frame follows the root view as they would.
  preview->setFrame(root->bounds());
  preview->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
}

// Made on first use, by initSubviews() or by a start that comes earlier.
template <class Backend>
const std::shared_ptr<VLBaseView>& VLVideoPreviewControllerCore<Backend>::videoPreview() {
  if (!videoPreview_) {
    videoPreview_ = std::make_shared<VLBaseView>();
    videoPreview_->setWantsLayer(true);
    videoPreview_->layer().cornerRadius = kCornerRadius;
    videoPreview_->setVlBackgroundColor(NSColor::blackColor());
    // The controller owns the view and the view owns this callback, so a strong capture would keep
    // both alive for good.
    auto weak = weakSelf(this);
    videoPreview_->setViewFrameSizeDidChanged([weak] {
      if (auto self = weak.lock()) self->viewFrameSizeDidChanged();
    });
  }
  return videoPreview_;
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::setPreviewing(bool previewing) {
  VL_CHECK_MAIN_THREAD();
  switchPreviewing(previewing, true);
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::switchPreviewing(bool wanted, bool redraw) {
  auto log = logOf("setPreviewing:");
  log(NSStringWithFormat("previewing=%d, self=%s", wanted ? 1 : 0, log.self.c_str()));
  // Compares with what the backend last achieved, not with what was last asked for: after a failed
  // start, another true tries again.
  if (wanted == previewing_) {
    log(NSStringWithFormat("repeat set previewing=%d, self=%s", wanted ? 1 : 0, log.self.c_str()));
    return;
  }
  if (wanted) {
    switch (backend_.start(videoPreview(), log)) {
      case VLVideoPreviewStart::Unavailable:
        // Nothing was started, so the state stays off and no redraw follows; a refused start does
        // redraw.
        return;
      case VLVideoPreviewStart::Started:
        previewing_ = true;
        break;
      case VLVideoPreviewStart::Refused:
        previewing_ = false;
        break;
    }
  } else {
    // Only a running preview has a view to stop, so none is made here.
    if (!videoPreview_ || !backend_.stop(*videoPreview_, log)) return;
    previewing_ = false;
  }
  if (redraw) updateView();
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::viewFrameSizeDidChanged() {
  // Frame changes while idle, such as the first layout, do not reach the backend.
  if (previewing_ && videoPreview_) backend_.viewSizeChanged(*videoPreview_);
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::startPreview() {
  // Checked here as well, so a needless call does not log a repeat.
  if (!previewing_) setPreviewing(true);
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::stopPreview() {
  if (previewing_) setPreviewing(false);
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::updatePreview() {
  if (previewing_) updateView();
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::onChangeMirror() {
  if (previewing_) updateView();
}

template <class Backend>
bool VLVideoPreviewControllerCore<Backend>::isInVisibleWindow() {
  // Asks isViewLoaded() first, since the question should not itself load the view.
  auto window = isViewLoaded() ? view()->window() : nullptr;
  return window && window->isVisible();
}

// For a backend that does not follow the status, the body is discarded at compile time, so that
// backend needs no isCameraRunning().
template <class Backend>
void VLVideoPreviewControllerCore<Backend>::onCameraStatusChanged(long status) {
  if constexpr (Backend::kFollowsCameraStatus) {
    if (status == kCameraStatusIgnored || !isInVisibleWindow()) return;
    // A stop is taken at its word, but a start counts only if the backend confirms that the camera
    // runs. A started status with no running camera changes nothing.
    if (status == kCameraStopped)
      setPreviewing(false);
    else if (status == kCameraStarted && Backend::isCameraRunning())
      setPreviewing(true);
  }
}

template <class Backend>
void VLVideoPreviewControllerCore<Backend>::applicationWillTerminate(const NSNotification&) {
  logOf("applicationWillTerminate:")("");
  setPreviewing(false);
}
