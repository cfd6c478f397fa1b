#pragma once

#include <memory>

#include "AppKit/NSPanel.h"
#include "Starling/VLAlertWindowHost.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

class VLVirtualEffectsWindowBase;

// Told when the stand-alone window closes.
class VLVirtualEffectsWindowDelegate {
 public:
  virtual ~VLVirtualEffectsWindowDelegate() = default;
  virtual void virtualEffectsWindowDidClose(VLVirtualEffectsWindowBase& window) = 0;
};
using VLSTVirtualEffectsWindowDelegate = VLVirtualEffectsWindowDelegate;

// The stand-alone Background & Effects panel showing a scene-2 page; its
// tiles show their confirmations in its alert-view slot.
class VLVirtualEffectsWindowBase : public NSPanel, public VLAlertWindowHost {
 public:
  static constexpr unsigned kNonactivatingPanelStyle = 128;
  static constexpr int kBackingBuffered = 2;
  static constexpr NSRect kContentRect = {{0, 0}, {480, 628}};
  // A new panel of the class, as the manager shows it.
  template <class Window>
  static std::shared_ptr<Window> make() {
    return std::make_shared<Window>(kContentRect, kNonactivatingPanelStyle, kBackingBuffered, false);
  }

  VLVirtualEffectsWindowBase(NSRect contentRect, unsigned styleMask, int backing, bool defer)
      : NSPanel(contentRect, styleMask), backing_(backing), defer_(defer) {}
  int backingType() const { return backing_; }
  bool isDeferred() const { return defer_; }

  void setEffectsWindowDelegate(std::weak_ptr<VLVirtualEffectsWindowDelegate> delegate) {
    effectsDelegate_ = std::move(delegate);
  }
  const std::shared_ptr<VLVirtualEffectsPage>& virtualEffectsViewController() const { return page_; }
  void setVirtualEffectsViewController(std::shared_ptr<VLVirtualEffectsPage> page);
  void layoutIfNeeded() { ++layouts_; }
  int layoutCount() const { return layouts_; }
  void close() override;

 protected:
  std::shared_ptr<NSWindow> attachmentWindow() override { return std::dynamic_pointer_cast<NSWindow>(shared_from_this()); }

 private:
  int backing_;
  bool defer_;
  std::weak_ptr<VLVirtualEffectsWindowDelegate> effectsDelegate_;
  std::shared_ptr<VLVirtualEffectsPage> page_;
  int layouts_ = 0;
};
