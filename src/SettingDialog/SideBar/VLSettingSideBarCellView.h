/*
 * Holds a row's tab info and three flags, selected, hovered and dark background, which together
 * decide its icon and text colour. Set the info first: the flags are stored without it, but
 * nothing is coloured.
 */
#pragma once

#include <memory>
#include <string>

#include "AppKit/NSImageView.h"
#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTextField.h"
#include "Starling/PVLTextBadge.h"

class VLSettingTabInfo;

// One side-bar row's content: icon, title and "NEW" badge.
class VLSettingSideBarCellView : public NSTableCellView {
 public:
  // Use this rather than the inherited constructors, which leave the three subviews null.
  static std::shared_ptr<VLSettingSideBarCellView> initWithFrame(NSRect frame);
  using NSTableCellView::NSTableCellView;

  void setCellInfo(std::shared_ptr<VLSettingTabInfo> info);
  const std::shared_ptr<VLSettingTabInfo>& cellInfo() const { return cellInfo_; }
  void setSelected(bool on);
  void setHovered(bool on);
  // Set by the row view as it draws, from the key window and keyboard focus, not from the system's
  // dark mode.
  void setInDarkBackground(bool on);
  bool selected() const { return selected_; }
  bool hovered() const { return hovered_; }
  bool inDarkBackground() const { return inDarkBackground_; }
  std::string titleStringValue() const { return titleTextField_->stringValue(); }
  void updateColors();
  std::string accessibilityRoleDescription() const { return {}; }
  std::string accessibilityLabel() const;

  const std::shared_ptr<NSImageView>& iconImageView() const { return iconImageView_; }
  const std::shared_ptr<NSTextField>& titleTextField() const { return titleTextField_; }
  const std::shared_ptr<PVLTextBadge>& badgeView() const { return badgeView_; }
  // 8 points; 28 when the system's major version is below 11 or unreadable.
  static double badgeInset();

 private:
  void setupSubview();

  // May be null, before the first setCellInfo or after a call with null.
  std::shared_ptr<VLSettingTabInfo> cellInfo_;
  bool selected_ = false;
  bool hovered_ = false;
  bool inDarkBackground_ = false;
  std::shared_ptr<NSImageView> iconImageView_;
  std::shared_ptr<NSTextField> titleTextField_;
  std::shared_ptr<PVLTextBadge> badgeView_;
};
