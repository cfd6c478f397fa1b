#pragma once

#include <memory>

#include "Foundation/NSObject.h"

class VLPigment;

// The pop-out window's title and banner; both absent until set.
class VLMTPopoutTheme : public NSObject {
 public:
  // Copies into the pigments this theme has; absent ones stay absent.
  void setTheme(const std::shared_ptr<VLMTPopoutTheme>& other);

  const std::shared_ptr<VLPigment>& title() const { return title_; }
  void setTitle(std::shared_ptr<VLPigment> pigment) { title_ = std::move(pigment); }
  const std::shared_ptr<VLPigment>& banner() const { return banner_; }
  void setBanner(std::shared_ptr<VLPigment> pigment) { banner_ = std::move(pigment); }

 private:
  std::shared_ptr<VLPigment> title_;
  std::shared_ptr<VLPigment> banner_;
};
