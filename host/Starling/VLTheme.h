#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"

// The kit's colour theme: kit colours with per-theme overrides show the
// override of this theme's name while it is set on the application.
class VLTheme : public NSObject {
 public:
  explicit VLTheme(VLThemeName name) : name_(name) {}
  // The one classic theme.
  static std::shared_ptr<VLTheme> classic();
  static std::shared_ptr<VLTheme> initWithName(VLThemeName name) { return std::make_shared<VLTheme>(name); }
  VLThemeName name() const { return name_; }

 private:
  VLThemeName name_;
};
