#include "AppKit/NSCursor.h"

#include <map>
#include <mutex>

std::shared_ptr<NSCursor> NSCursor::named(const std::string& name) {
  static std::mutex mutex;
  static auto* cursors = new std::map<std::string, std::shared_ptr<NSCursor>>();
  std::lock_guard lock(mutex);
  auto& cursor = (*cursors)[name];
  if (!cursor) cursor = std::make_shared<NSCursor>(name);
  return cursor;
}
