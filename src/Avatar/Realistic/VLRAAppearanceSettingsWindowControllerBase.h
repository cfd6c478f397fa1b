#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "AppKit/NSWindowController.h"
#include "Foundation/NSNotificationCenter.h"

// The camera appearance panel's frame: a floating child window of the
// window that holds its anchor, placed next to the anchor and following its
// content's height; its width is fixed when made. It closes on Escape
// anywhere in the application, on a click in the anchor's window outside
// the anchor or outside its own content, and when that window closes or is
// minimised, and reports each close once. Main thread only.
// Copy: AppearanceContent (the content controller) and AppearancePanel (the panel window);
// the content is the one part that differs between the processes.
template <class Copy>
class VLRAAppearanceSettingsWindowControllerBase : public NSWindowController {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::AppearanceWindow;
  using Content = typename Copy::AppearanceContent;
  using Panel = typename Copy::AppearancePanel;

  static constexpr NSRect kInitialRect{{0, 0}, {280, 280}};
  static constexpr double kMinWidth = 280;
  static constexpr double kMaxWidth = 460;
  static constexpr double kAnnounceDelay = 2.0;
  // Left and right mouse-down and key-down.
  static constexpr std::uint64_t kMonitorMask = 1034;
  static constexpr std::uint16_t kEscapeKey = 53;

  ~VLRAAppearanceSettingsWindowControllerBase() override;

  // Shows the panel next to the anchor; nothing when the anchor is in no window.
  void showRelativeToView(const std::shared_ptr<NSView>& anchor);
  // Closes a visible panel, then runs onDismiss; nothing when hidden.
  void dismiss();
  bool isShowing();
  void cancelOperation() override { dismiss(); }
  void resizeToFitContentAndReanchor();
  NSRect panelFrameForSize(NSSize size, const std::shared_ptr<NSView>& anchor);
  void addEventMonitor();
  void removeEventMonitor();
  void addHostWindowObservers();
  // Every observation of the controller goes.
  void removeHostWindowObservers();
  void onHostWindowShouldDismiss(const NSNotification& notification);

  const std::shared_ptr<Content>& appearanceVC() const { return appearanceVC_; }
  const std::function<void()>& onDismiss() const { return onDismiss_; }
  void setOnDismiss(std::function<void()> block) { onDismiss_ = std::move(block); }
  std::shared_ptr<NSView> positionView() const { return positionView_.lock(); }
  std::shared_ptr<NSWindow> hostWindow() const { return hostWindow_.lock(); }
  bool hasEventMonitor() const { return eventMonitor_.has_value(); }
  double panelWidth() const { return panelWidth_; }
  std::shared_ptr<Panel> panel() { return std::dynamic_pointer_cast<Panel>(window()); }

 protected:
  // init's work once made: the panel, its content and its width. NO when the
  // panel cannot be made.
  bool setUp();

 private:
  std::shared_ptr<Content> appearanceVC_;
  std::function<void()> onDismiss_;
  std::weak_ptr<NSView> positionView_;
  std::weak_ptr<NSWindow> hostWindow_;
  std::optional<std::uint64_t> eventMonitor_;
  double panelWidth_ = kMinWidth;
};

#include "Avatar/Realistic/VLRAAppearanceSettingsWindowControllerBase+Showing.h"
