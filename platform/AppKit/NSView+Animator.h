#pragma once

#include <string>
#include <vector>

#include "AppKit/NSView.h"

// A view's animation proxy (animator): headless, a change made through it
// takes effect at once, and the view keeps what was animated, in order
// ("hidden=1").
class NSViewAnimator {
 public:
  explicit NSViewAnimator(NSView& view) : view_(view) {}
  void setHidden(bool hidden) {
    view_.setHidden(hidden);
    note(std::string("hidden=") + (hidden ? "1" : "0"));
  }
  static std::vector<std::string> animatedChanges(const NSView& view) {
    const auto* kept = view.associatedValue(key());
    return kept ? std::any_cast<std::vector<std::string>>(*kept) : std::vector<std::string>{};
  }

 private:
  static const void* key() {
    static const char kKey = 0;
    return &kKey;
  }
  void note(std::string change) {
    auto changes = animatedChanges(view_);
    changes.push_back(std::move(change));
    view_.setAssociatedValue(key(), std::move(changes));
  }
  NSView& view_;
};
