/*
 * Keeps raw pointers to the windows and turns them into owning ones when listed. A mutex guards
 * the window list and the appearance, while events pass through the monitors before their window.
 */
#include "AppKit/NSApplication.h"

#include <algorithm>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSWindow.h"

NSApplication& NSApplication::shared() {
  static auto* app = new NSApplication();
  return *app;
}

std::vector<std::shared_ptr<NSWindow>> NSApplication::windows() const {
  std::vector<std::shared_ptr<NSWindow>> out;
  std::lock_guard lock(mutex_);
  for (NSWindow* window : windows_)
    // A window not held by a shared_ptr, or on its way out, is not listed.
    if (auto held = std::dynamic_pointer_cast<NSWindow>(window->weak_from_this().lock())) out.push_back(held);
  return out;
}

std::shared_ptr<NSWindow> NSApplication::keyWindow() const {
  // windows() takes mutex_ itself; holding it here would deadlock, as std::mutex is not recursive.
  auto all = windows();
  auto it = std::find_if(all.rbegin(), all.rend(), [](const auto& window) { return window->isKeyWindow(); });
  return it == all.rend() ? nullptr : *it;
}

std::shared_ptr<NSAppearance> NSApplication::appearance() const {
  std::lock_guard lock(mutex_);
  return appearance_;
}

void NSApplication::setAppearance(std::shared_ptr<NSAppearance> appearance) {
  std::lock_guard lock(mutex_);
  appearance_ = std::move(appearance);
}

void NSApplication::addWindow(NSWindow* window) {
  std::lock_guard lock(mutex_);
  windows_.push_back(window);
}

void NSApplication::removeWindow(NSWindow* window) {
  std::lock_guard lock(mutex_);
  // Removing a window that is not listed changes nothing.
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

void NSApplication::sendEvent(const NSEvent& event, const std::shared_ptr<NSWindow>& window) {
  // Works on a copy, so monitors see the target window and the caller's event stays unchanged.
  // With a null window the monitors still run, but nothing is delivered.
  NSEvent addressed = event;
  addressed.window = window.get();
  auto passed = NSEvent::runLocalMonitors(addressed);
  if (passed && window) window->sendEvent(*passed);
}
