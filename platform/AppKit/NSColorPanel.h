#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSPanel.h"

// The application's one colour panel, made on first use. Its delegate is the
// window delegate, told windowWillClose: when the panel closes.
class NSColorPanel : public NSPanel {
 public:
  using Action = std::function<void(NSColorPanel&)>;
  NSColorPanel() : NSPanel({{0, 0}, {224, 300}}, 0) {}

  static std::shared_ptr<NSColorPanel> sharedColorPanel();
  static bool sharedColorPanelExists();
  // Forgets the shared panel (tests).
  static void resetForTesting();

  std::shared_ptr<void> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<void> target) { target_ = std::move(target); }
  bool hasAction() const { return static_cast<bool>(action_); }
  void setAction(Action action) { action_ = std::move(action); }
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool continuous) { continuous_ = continuous; }
  const NSColor& color() const { return color_; }
  void setColor(NSColor color) { color_ = std::move(color); }
  const std::shared_ptr<NSAppearance>& vlAppearance() const { return appearance_; }
  void setVlAppearance(std::shared_ptr<NSAppearance> appearance) { appearance_ = std::move(appearance); }
  void performClose() { close(); }

  // The user sets a colour: the panel takes it and sends its action once.
  void pickColorForTesting(NSColor color);

 private:
  std::weak_ptr<void> target_;
  Action action_;
  bool continuous_ = true;
  NSColor color_ = NSColor::whiteColor();
  std::shared_ptr<NSAppearance> appearance_;
};
