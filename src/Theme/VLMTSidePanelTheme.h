#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "Theme/VLMTSidePanelThemeProtocol.h"

class VLPigment;

// The side panel; each pigment is made on its first read.
class VLMTSidePanelTheme : public NSObject, public VLMTSidePanelThemeProtocol {
 public:
  // Takes the other's float frame and content values; the side frame becomes
  // the other's own object.
  void setTheme(const std::shared_ptr<VLMTSidePanelTheme>& other);

  std::shared_ptr<VLPigment> floatFrame() override;
  void setFloatFrame(std::shared_ptr<VLPigment> pigment) override { floatFrame_ = std::move(pigment); }
  std::shared_ptr<VLPigment> sideFrame() override;
  void setSideFrame(std::shared_ptr<VLPigment> pigment) override { sideFrame_ = std::move(pigment); }
  std::shared_ptr<VLPigment> content() override;
  void setContent(std::shared_ptr<VLPigment> pigment) override { content_ = std::move(pigment); }

 private:
  std::shared_ptr<VLPigment> floatFrame_;
  std::shared_ptr<VLPigment> sideFrame_;
  std::shared_ptr<VLPigment> content_;
};
