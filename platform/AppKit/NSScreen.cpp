#include "AppKit/NSScreen.h"

#include <mutex>

namespace {
const NSRect kFirstScreen{{0, 0}, {1440, 900}};

struct Screens {
  std::mutex mutex;
  std::vector<NSRect> frames{kFirstScreen};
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
  for (const auto& frame : s.frames) out.push_back(std::make_shared<NSScreen>(frame));
  return out;
}

void NSScreen::setScreensForTesting(const std::vector<NSRect>& frames) {
  auto& s = screenList();
  std::lock_guard lock(s.mutex);
  s.frames = frames;
}

void NSScreen::resetForTesting() { setScreensForTesting({kFirstScreen}); }
