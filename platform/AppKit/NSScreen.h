#pragma once

#include <memory>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

// The machine's displays, the primary first: one 1440 x 900 screen unless a
// test says otherwise (none included).
class NSScreen : public NSObject {
 public:
  explicit NSScreen(NSRect frame) : frame_(frame) {}
  static std::vector<std::shared_ptr<NSScreen>> screens();
  NSRect frame() const { return frame_; }
  // The screen with the key window; here the primary one, nil with none.
  static std::shared_ptr<NSScreen> mainScreen() {
    auto all = screens();
    return all.empty() ? nullptr : all.front();
  }
  // Pixels per point: every screen here is a 2x one.
  double backingScaleFactor() const { return 2; }

  static void setScreensForTesting(const std::vector<NSRect>& frames);
  static void resetForTesting();

 private:
  NSRect frame_;
};
