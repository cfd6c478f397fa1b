#pragma once

#include <memory>

class VLPigment;

// What the meeting window asks of the side panel's theme (VLMTSidePanelTheme).
class VLMTSidePanelThemeProtocol {
 public:
  virtual ~VLMTSidePanelThemeProtocol() = default;
  virtual std::shared_ptr<VLPigment> floatFrame() = 0;
  virtual void setFloatFrame(std::shared_ptr<VLPigment> pigment) = 0;
  virtual std::shared_ptr<VLPigment> sideFrame() = 0;
  virtual void setSideFrame(std::shared_ptr<VLPigment> pigment) = 0;
  virtual std::shared_ptr<VLPigment> content() = 0;
  virtual void setContent(std::shared_ptr<VLPigment> pigment) = 0;
};
