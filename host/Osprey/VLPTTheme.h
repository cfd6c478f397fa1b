#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"

class VLPigment;

// The main application's theme: the look of its own windows. One display
// object, changed in place when the theme is set.
class VLPTTheme : public NSObject {
 public:
  static std::shared_ptr<VLPTTheme> display();
  static void setThemeWithName(VLThemeName name);

  VLThemeName name() const { return name_; }
  // The main window's header; its colour follows the theme.
  const std::shared_ptr<VLPigment>& headerPigment() const { return headerPigment_; }

  // Test control: back to classic.
  static void resetForTesting();

 private:
  void apply(VLThemeName name);

  VLThemeName name_ = VLThemeNameClassic;
  std::shared_ptr<VLPigment> headerPigment_;
};
