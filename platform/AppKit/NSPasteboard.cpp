#include "AppKit/NSPasteboard.h"

#include <algorithm>

NSPasteboard& NSPasteboard::generalPasteboard() {
  static NSPasteboard* pasteboard = new NSPasteboard();
  return *pasteboard;
}

std::int64_t NSPasteboard::clearContents() {
  std::lock_guard lock(mutex_);
  types_.clear();
  string_.reset();
  return ++changeCount_;
}

std::int64_t NSPasteboard::declareTypes(const std::vector<NSPasteboardType>& types, const NSObject*) {
  std::lock_guard lock(mutex_);
  types_ = types;
  string_.reset();
  return ++changeCount_;
}

bool NSPasteboard::setString(const std::string& text, const NSPasteboardType& type) {
  std::lock_guard lock(mutex_);
  if (type != NSPasteboardTypeString || std::find(types_.begin(), types_.end(), type) == types_.end()) return false;
  string_ = text;
  return true;
}

std::optional<std::string> NSPasteboard::stringForType(const NSPasteboardType& type) const {
  std::lock_guard lock(mutex_);
  return type == NSPasteboardTypeString ? string_ : std::nullopt;
}

std::vector<NSPasteboardType> NSPasteboard::types() const {
  std::lock_guard lock(mutex_);
  return types_;
}

std::int64_t NSPasteboard::changeCount() const {
  std::lock_guard lock(mutex_);
  return changeCount_;
}
