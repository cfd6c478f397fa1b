#pragma once

#include <memory>
#include <string>

#include "Foundation/NSObject.h"

// A pointer shape, known by its name; the system's cursors are shared.
class NSCursor : public NSObject {
 public:
  explicit NSCursor(std::string name) : name_(std::move(name)) {}
  static std::shared_ptr<NSCursor> arrowCursor() { return named("arrow"); }
  static std::shared_ptr<NSCursor> crosshairCursor() { return named("crosshair"); }
  const std::string& name() const { return name_; }

 private:
  static std::shared_ptr<NSCursor> named(const std::string& name);
  std::string name_;
};
