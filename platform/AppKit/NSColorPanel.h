#pragma once

#include <functional>
#include <memory>

#include "AppKit/NSPanel.h"

class NSColorPanel;

class NSColorPanelDelegate {
 public:
  virtual ~NSColorPanelDelegate() = default;
};

// The application's one colour panel, made on first use.
class NSColorPanel : public NSPanel {
 public:
  using Action = std::function<void(NSColorPanel&)>;
  NSColorPanel() : NSPanel({{0, 0}, {224, 300}}, 0) {}

  static std::shared_ptr<NSColorPanel> sharedColorPanel();
  static bool sharedColorPanelExists();
  // Forgets the shared panel (tests).
  static void resetForTesting();

  std::shared_ptr<NSColorPanelDelegate> colorDelegate() const { return colorDelegate_.lock(); }
  void setColorDelegate(std::weak_ptr<NSColorPanelDelegate> delegate) { colorDelegate_ = std::move(delegate); }
  std::shared_ptr<void> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<void> target) { target_ = std::move(target); }
  bool hasAction() const { return static_cast<bool>(action_); }
  void setAction(Action action) { action_ = std::move(action); }
  void performClose() { close(); }

 private:
  std::weak_ptr<NSColorPanelDelegate> colorDelegate_;
  std::weak_ptr<void> target_;
  Action action_;
};
