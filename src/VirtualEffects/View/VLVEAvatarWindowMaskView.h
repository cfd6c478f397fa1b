#pragma once

#include <cstdint>
#include <optional>

#include "AppKit/NSEvent.h"
#include "AppKit/NSView.h"

// A translucent veil over a host-made page while the avatar editor is open:
// clicks, scrolling, keys and pointer movement over it end here, and focus
// leaves the covered area; the rest of the window and Command shortcuts
// keep working. While in a window it holds two local monitors, which hold
// it weakly and pass every event they do not swallow. Main thread only.
class VLVEAvatarWindowMaskView : public NSView {
 public:
  static constexpr std::uint64_t kPointerEvents = 0x320;  // moved, entered, exited
  static constexpr std::uint64_t kKeyEvents = 0x1C00;     // key down, key up, flags changed
  static constexpr std::uint64_t kCommandFlag = 0x100000;
  static constexpr double kDarkAlpha = 0.3, kLightAlpha = 0.5;

  using NSView::NSView;
  ~VLVEAvatarWindowMaskView() override;

  bool acceptsFirstMouse(const NSEvent*) const override { return true; }
  bool mouseDownCanMoveWindow() const override { return false; }
  bool acceptsFirstResponder() const override { return false; }
  bool canBecomeKeyView() const override { return false; }
  void mouseDown(const NSEvent&) override {}
  void mouseUp(const NSEvent&) override {}
  void rightMouseDown(const NSEvent&) override {}
  void scrollWheel(const NSEvent&) override {}
  void keyDown(const NSEvent&) override {}
  void keyUp(const NSEvent&) override {}

  void viewDidMoveToWindow() override;
  void viewDidChangeEffectiveAppearance();
  void updateLayerBackgroundColor();
  void installMouseTrackingMonitor();
  void removeMouseTrackingMonitor();
  void installKeyEventMonitor();
  void removeKeyEventMonitor();
  void resignFirstResponderInMaskedArea();

  const std::optional<std::uint64_t>& mouseTrackingMonitor() const { return mouseTrackingMonitor_; }
  const std::optional<std::uint64_t>& keyEventMonitor() const { return keyEventMonitor_; }

  // What the monitors answer: the event to pass on, none to swallow it.
  std::optional<NSEvent> filterPointerEvent(const NSEvent& event) const;
  std::optional<NSEvent> filterKeyEvent(const NSEvent& event) const;

 private:
  // In a window, shown, and the event is that window's.
  bool coversEventsOf(const NSEvent& event) const;
  bool firstResponderIsCovered() const;

  std::optional<std::uint64_t> mouseTrackingMonitor_;
  std::optional<std::uint64_t> keyEventMonitor_;
};
