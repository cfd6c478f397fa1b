/*
 * Builds a transparent borderless panel and tells its delegate when it ends. initWithFrame does
 * the whole setup, so a window made through the bare constructor has neither the content view, the
 * level nor the scene. close() detaches the panel from its host and from its own alert and sheet
 * before closing; close() and didRemoveFromHostWindow() both finish in reportClosed(), which keeps
 * no record of earlier reports.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSColor.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSPanel.h"
#include "Avatar/Editor/VLHumanAvatarWindowDelegate.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSAppearance+VLAppearance.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLUtil.h"

// The avatar creator window: borderless and floating over the effects page,
// key, with Tab moving through its controls. It reports its end to its
// delegate both from its own close and when its host window drops it.
// Main thread only.
template <class Copy>
class VLHumanAvatarWindowBase : public NSPanel, public VLAlertWindowHost {
 public:
  using Self = typename Copy::Window;
  // The manager adopts the protocol, so its header needs no window class.
  using Delegate = VLHumanAvatarWindowDelegate;
  static constexpr long kFloatingLevel = 3;
  static constexpr long kSceneHostPage = 3;
  static constexpr std::uint16_t kTabKey = 48;
  static constexpr std::uint64_t kShiftFlag = 0x20000;

  using NSPanel::NSPanel;
  static std::shared_ptr<Self> initWithFrame(NSRect contentRect, long scene) {
    VL_CHECK_MAIN_THREAD();
    auto window = std::make_shared<Self>(contentRect, NSWindowStyleMaskBorderless, NSBackingStoreBuffered, false);
    window->setContentView(std::make_shared<VLBaseView>(NSRect{{0, 0}, contentRect.size}));
    window->setOpaque(false);
    window->setBackgroundColor(NSColor::clearColor());
    // The shared_ptr owns the window, so closing must not release it as well.
    window->setReleasedWhenClosed(false);
    window->setHasShadow(true);
    window->setLevel(kFloatingLevel);
    window->scene_ = scene;
    if (scene == kSceneHostPage) {
      window->setAppearance(vl_meetingAppearance());
      window->setMovable(true);
      window->setMovableByWindowBackground(true);
    }
    window->setTitle(localizedString("LN_Create_Your_Avatar_461829"));
    return window;
  }

  long scene() const { return scene_; }
  std::shared_ptr<Delegate> humanAvatarDelegate() const { return std::dynamic_pointer_cast<Delegate>(delegate()); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { NSWindow::setDelegate(std::move(delegate)); }
  // AppKit refuses key status to borderless windows by default, and keyDown needs the window to be
  // key.
  bool canBecomeKeyWindow() const { return true; }

  void keyDown(const NSEvent& event) override {
    if (event.keyCode == kTabKey)
      if (auto content = contentView()) {
        bool moved =
            (event.modifierFlags & kShiftFlag) ? vlSelectPreviousKeyView(*content) : vlSelectNextKeyView(*content);
        // When no view takes the focus, Tab falls through to NSPanel like any other key.
        if (moved) return;
      }
    NSPanel::keyDown(event);
  }
  void close() override {
    VL_CHECK_MAIN_THREAD();
    // Keeps the window alive to the end of the method, since clearing the host's alert window may
    // drop the last other owner.
    auto self = std::static_pointer_cast<Self>(shared_from_this());
    auto host = std::dynamic_pointer_cast<VLAlertWindowHost>(hostWindow());
    // Only clears the slot while it still holds this window, so another alert put there stays.
    if (host && host->alertWindow() == self) host->setAlertWindow(nullptr);
    if (alertView()) setAlertView(nullptr);
    if (auto sheet = attachedSheet()) endSheet(sheet.get());
    NSPanel::close();
    reportClosed();
  }
  void didRemoveFromHostWindow() override { reportClosed(); }

 protected:
  std::shared_ptr<NSWindow> attachmentWindow() override {
    return std::dynamic_pointer_cast<NSWindow>(shared_from_this());
  }

 private:
  void reportClosed() {
    auto d = humanAvatarDelegate();
    if (d && d->respondsToHumanAvatarWindowHasBeenClosed()) d->humanAvatarWindowHasBeenClosed();
  }

  long scene_ = 0;
};
