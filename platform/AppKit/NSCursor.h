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
  static std::shared_ptr<NSCursor> pointingHandCursor() { return named("pointingHand"); }
  const std::string& name() const { return name_; }
  // Makes this the pointer's shape; headless, the latest one is remembered.
  void set() const;
  // The shape set last; nil until one is, and after the reset.
  static std::shared_ptr<NSCursor> currentCursor();
  static void resetCurrentForTesting();

 private:
  static std::shared_ptr<NSCursor> named(const std::string& name);
  std::string name_;
};
