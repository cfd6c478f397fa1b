/*
 * Keeps one shared cursor per name and remembers the name last set, both under one mutex. The
 * current cursor is looked up again from that name.
 */
#include "AppKit/NSCursor.h"

#include <map>
#include <mutex>

namespace {
std::mutex gMutex;
std::string gCurrent;
}  // namespace

std::shared_ptr<NSCursor> NSCursor::named(const std::string& name) {
  static auto* cursors = new std::map<std::string, std::shared_ptr<NSCursor>>();
  std::lock_guard lock(gMutex);
  auto& cursor = (*cursors)[name];
  if (!cursor) cursor = std::make_shared<NSCursor>(name);
  return cursor;
}

void NSCursor::set() const {
  std::lock_guard lock(gMutex);
  gCurrent = name_;
}

std::shared_ptr<NSCursor> NSCursor::currentCursor() {
  std::string name;
  {
    // The lock ends with this block because named() takes the same non-recursive mutex and would
    // deadlock if it were still held.
    std::lock_guard lock(gMutex);
    name = gCurrent;
  }
  return name.empty() ? nullptr : named(name);
}

void NSCursor::resetCurrentForTesting() {
  std::lock_guard lock(gMutex);
  gCurrent.clear();
}
