#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSView.h"

// The kit's stepped progress bar: one stage per label, one of them active,
// and a state per stage that the owner sets on the active one (the kit
// draws 2 as in progress and 0 as done). Headless: it keeps what it is
// told and draws nothing.
class PVLSteppedProgressIndicator : public NSView {
 public:
  using NSView::NSView;
  // initWithLabels:orientation:activeIndex: (orientation 0 is horizontal).
  static std::shared_ptr<PVLSteppedProgressIndicator> initWithLabels(std::vector<std::string> labels, long orientation,
                                                                     std::int64_t activeIndex) {
    auto bar = std::make_shared<PVLSteppedProgressIndicator>();
    bar->labels_ = std::move(labels);
    bar->orientation_ = orientation;
    bar->activeIndex_ = activeIndex;
    return bar;
  }

  const std::vector<std::string>& labels() const { return labels_; }
  long orientation() const { return orientation_; }
  std::int64_t activeIndex() const { return activeIndex_; }
  void setActiveIndex(std::int64_t index) { activeIndex_ = index; }
  // The state of the active stage.
  std::optional<std::int64_t> activeIndexState() const { return stateAtIndex(activeIndex_); }
  void setActiveIndexState(std::int64_t state) { states_[activeIndex_] = state; }
  // Nil for a stage never given a state.
  std::optional<std::int64_t> stateAtIndex(std::int64_t index) const {
    auto it = states_.find(index);
    return it == states_.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
  }
  // No stage answers the pointer or the keyboard afterwards.
  void forbidInteractionInSubtree() { interactionForbidden_ = true; }
  bool isInteractionForbidden() const { return interactionForbidden_; }
  std::shared_ptr<NSView> hitTest(NSPoint point) override {
    return interactionForbidden_ ? nullptr : NSView::hitTest(point);
  }

 protected:
  std::string describeSelf() const override {
    std::string text = "stages";
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      auto index = static_cast<std::int64_t>(i);
      text += std::string(i ? ", " : " ") + (index == activeIndex_ ? "*" : "") + labels_[i];
      if (auto state = stateAtIndex(index)) text += "(" + std::to_string(*state) + ")";
    }
    return text;
  }

 private:
  std::vector<std::string> labels_;
  long orientation_ = 0;
  std::int64_t activeIndex_ = 0;
  std::map<std::int64_t, std::int64_t> states_;
  bool interactionForbidden_ = false;
};
