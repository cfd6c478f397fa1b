#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "Foundation/NSObject.h"

// One segment of a category strip: its title, tool tip and selected flag,
// and widths, colours and fonts that fall back on the config while unset.
// Widths are measured again on every read.
template <class Copy>
class VLCustomSegmentCellDataBase : public NSObject {
 public:
  using Self = typename Copy::SegmentCellData;
  using Config = typename Copy::SegmentConfig;

  bool selected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  const std::shared_ptr<Config>& config() const { return config_; }
  void setConfig(std::shared_ptr<Config> config) { config_ = std::move(config); }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& headerToolTip() const { return headerToolTip_; }
  void setHeaderToolTip(std::string tip) { headerToolTip_ = std::move(tip); }

  // Own, else the config's, else the title in the font and the title space.
  double width() const {
    if (width_ != 0) return width_;
    auto c = style();
    if (c->titleWidth != 0) return c->titleWidth;
    return NSAttributedString(title_, titleNormalFont()).size().width + c->titleSpace;
  }
  void setWidth(double width) { width_ = width; }
  double selectedWidth() const {
    if (selectedWidth_ != 0) return selectedWidth_;
    auto c = style();
    if (c->titleSelectedWidth != 0) return c->titleSelectedWidth;
    return NSAttributedString(title_, titleSelectedFont()).size().width + c->titleSpace;
  }
  void setSelectedWidth(double width) { selectedWidth_ = width; }
  double minWidth() const { return minWidth_ != 0 ? minWidth_ : style()->titleMinWidth; }
  void setMinWidth(double width) { minWidth_ = width; }

  NSColor titleNormalColor() const { return titleNormalColor_ ? *titleNormalColor_ : style()->titleNormalColor; }
  void setTitleNormalColor(std::optional<NSColor> color) { titleNormalColor_ = std::move(color); }
  NSColor titleSelectedColor() const {
    return titleSelectedColor_ ? *titleSelectedColor_ : style()->titleSelectedColor;
  }
  void setTitleSelectedColor(std::optional<NSColor> color) { titleSelectedColor_ = std::move(color); }
  NSFont titleNormalFont() const { return titleNormalFont_ ? *titleNormalFont_ : style()->titleNormalFont; }
  void setTitleNormalFont(std::optional<NSFont> font) { titleNormalFont_ = font; }
  NSFont titleSelectedFont() const { return titleSelectedFont_ ? *titleSelectedFont_ : style()->titleSelectedFont; }
  void setTitleSelectedFont(std::optional<NSFont> font) { titleSelectedFont_ = font; }

 private:
  // A record the strip has not yet given its config reads the defaults.
  std::shared_ptr<Config> style() const { return config_ ? config_ : Config::defaultConfig(); }

  bool selected_ = false;
  std::shared_ptr<Config> config_;
  double width_ = 0, minWidth_ = 0, selectedWidth_ = 0;
  std::string title_, headerToolTip_;
  std::optional<NSColor> titleNormalColor_, titleSelectedColor_;
  std::optional<NSFont> titleNormalFont_, titleSelectedFont_;
};
