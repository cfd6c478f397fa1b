#pragma once

#include <memory>

class VLMTSidePanelThemeProtocol;
class VLMTVideoThemeProtocol;

// Router protocol of the display theme, through which the meeting window
// reaches the whole theme model.
class IVLMTTheme {
 public:
  virtual ~IVLMTTheme() = default;
  virtual std::shared_ptr<VLMTVideoThemeProtocol> videoTheme() const = 0;
  virtual void setVideoTheme(std::shared_ptr<VLMTVideoThemeProtocol> theme) = 0;
  virtual std::shared_ptr<VLMTSidePanelThemeProtocol> sidePanelTheme() = 0;
  virtual void setSidePanelTheme(std::shared_ptr<VLMTSidePanelThemeProtocol> theme) = 0;
};
