#include "Starling/NSView+VLFrameSizeHook.h"

#include "Foundation/NSNotificationCenter.h"

namespace {
const char kHookKey = 0;

// Observes the view's frame changes while the view keeps it.
class FrameSizeHook {
 public:
  FrameSizeHook(NSView* view, std::function<void()> block) : size_(view->frame().size) {
    token_ = NSNotificationCenter::defaultCenter().addObserver(
        this, NSViewFrameDidChangeNotification, view, [this, view, block = std::move(block)](const NSNotification&) {
          if (view->frame().size == size_) return;
          size_ = view->frame().size;
          block();
        });
  }
  ~FrameSizeHook() { NSNotificationCenter::defaultCenter().removeObserverToken(token_); }
  FrameSizeHook(const FrameSizeHook&) = delete;
  FrameSizeHook& operator=(const FrameSizeHook&) = delete;

 private:
  NSSize size_;
  NSNotificationCenter::Token token_ = 0;
};
}  // namespace

void vl_setViewFrameSizeDidChanged(const std::shared_ptr<NSView>& view, std::function<void()> block) {
  if (!view) return;
  view->setAssociatedValue(&kHookKey, std::shared_ptr<FrameSizeHook>());
  if (!block) return;
  view->setPostsFrameChangedNotifications(true);
  view->setAssociatedValue(&kHookKey, std::make_shared<FrameSizeHook>(view.get(), std::move(block)));
}
