#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

// The machine's displays, the primary first: one 1440 x 900 screen unless a
// test says otherwise (none included).
class NSScreen : public NSObject {
 public:
  explicit NSScreen(NSRect frame) : frame_(frame), visibleFrame_(frame) {}
  NSScreen(NSRect frame, NSRect visibleFrame) : frame_(frame), visibleFrame_(visibleFrame) {}
  static std::vector<std::shared_ptr<NSScreen>> screens();
  NSRect frame() const { return frame_; }
  // The frame less menu bar and Dock; the whole frame unless a test says.
  NSRect visibleFrame() const { return visibleFrame_; }
  // The screen with the key window; here the primary one, nil with none.
  static std::shared_ptr<NSScreen> mainScreen() {
    auto all = screens();
    return all.empty() ? nullptr : all.front();
  }
  // Pixels per point: every screen here is a 2x one.
  double backingScaleFactor() const { return 2; }

  static void setScreensForTesting(const std::vector<NSRect>& frames);
  // Frames with their visible parts; the first is the main screen.
  static void setScreensWithVisibleFramesForTesting(const std::vector<std::pair<NSRect, NSRect>>& framesAndVisible);
  static void resetForTesting();

 private:
  NSRect frame_;
  NSRect visibleFrame_;
};
