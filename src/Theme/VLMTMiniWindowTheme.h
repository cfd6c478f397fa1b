#pragma once

#include <atomic>
#include <memory>

#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"

class VLPigment;

// The mini window: the same for every theme, so a theme change leaves it.
class VLMTMiniWindowTheme : public NSObject {
 public:
  static std::shared_ptr<VLMTMiniWindowTheme> themeForName(VLThemeName name);
  void setTheme(const std::shared_ptr<VLMTMiniWindowTheme>& other);

  std::shared_ptr<VLPigment> frame() const { return frame_.load(); }
  void setFrame(std::shared_ptr<VLPigment> frame) { frame_.store(std::move(frame)); }

 private:
  std::atomic<std::shared_ptr<VLPigment>> frame_;
};
