#pragma once

#include <optional>
#include <string>

#include "AppKit/NSMutableAttributedString.h"

#include "Starling/VLButton.h"

// The kit's button with a help text and an optional help icon; the pointer
// entering it runs its own hover action (the kit's button's runs on leaving too).
class VLHelpButton : public VLButton {
 public:
  using VLButton::VLButton;
  const std::string& helpString() const { return helpString_; }
  void setHelpString(std::string help) { helpString_ = std::move(help); }
  // Help with links; shown in place of the plain string when set.
  const std::optional<NSMutableAttributedString>& helpAttributedString() const { return helpAttributed_; }
  void setHelpAttributedString(NSMutableAttributedString help) { helpAttributed_ = std::move(help); }
  // Whether rebuilding the tracking areas recomputes the hover state.
  bool updateHoveredWhenUpdateTrackingAreas() const { return updateHovered_; }
  void setUpdateHoveredWhenUpdateTrackingAreas(bool on) { updateHovered_ = on; }
  bool needIcon() const { return needIcon_; }
  void setNeedIcon(bool on) { needIcon_ = on; }
  // How the tip shows (the kit's numbering).
  int behavior() const { return behavior_; }
  void setBehavior(int behavior) { behavior_ = behavior; }
  void setHoverAction(Action action) { hoverAction_ = std::move(action); }
  bool hasHoverAction() const { return static_cast<bool>(hoverAction_); }
  void mouseEntered(const NSEvent& event) override {
    VLButton::mouseEntered(event);
    if (hoverAction_) hoverAction_(*this);
  }

 private:
  std::string helpString_;
  std::optional<NSMutableAttributedString> helpAttributed_;
  bool needIcon_ = true;
  int behavior_ = 0;
  bool updateHovered_ = true;
  Action hoverAction_;
};
