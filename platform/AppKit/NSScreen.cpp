#include "AppKit/NSScreen.h"

#include <mutex>

namespace {
const NSRect kFirstScreen{{0, 0}, {1440, 900}};

struct Screens {
  std::mutex mutex;
  std::vector<std::pair<NSRect, NSRect>> frames{{kFirstScreen, kFirstScreen}};
};
Screens& screenList() {
  static auto* s = new Screens();
  return *s;
}
}  // namespace

std::vector<std::shared_ptr<NSScreen>> NSScreen::screens() {
  auto& s = screenList();
  std::lock_guard lock(s.mutex);
  std::vector<std::shared_ptr<NSScreen>> out;
  for (const auto& [frame, visible] : s.frames) out.push_back(std::make_shared<NSScreen>(frame, visible));
  return out;
}

void NSScreen::setScreensForTesting(const std::vector<NSRect>& frames) {
  std::vector<std::pair<NSRect, NSRect>> pairs;
  for (const auto& frame : frames) pairs.emplace_back(frame, frame);
  setScreensWithVisibleFramesForTesting(pairs);
}

void NSScreen::setScreensWithVisibleFramesForTesting(const std::vector<std::pair<NSRect, NSRect>>& framesAndVisible) {
  auto& s = screenList();
  std::lock_guard lock(s.mutex);
  s.frames = framesAndVisible;
}

void NSScreen::resetForTesting() { setScreensForTesting({kFirstScreen}); }
