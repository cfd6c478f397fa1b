#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "AppKit/NSImageView.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/PVLToggleView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLkeyViewProtocal.h"

// The row's icon: an image view that lays out at its image's size.
class VLVEVideoSettingIconView : public NSImageView {
 public:
  using NSImageView::NSImageView;
  std::optional<NSSize> fixedIntrinsicSize() const override {
    if (!image()) return std::nullopt;
    return image()->size();
  }
};

// One on/off row of the Appearance tile: icon, title, optional help and
// "NEW" badge, and a toggle at the right edge. It holds no setting: its
// owner fills the toggle and hears its flips.
class VLVEVideoSettingItem : public VLBaseView, public VLkeyViewProtocal {
 public:
  static constexpr double kGap = 4;
  static constexpr int kTitleTypograph = 6;
  static constexpr int kBadgeStyle = 6;
  static constexpr std::uint16_t kSpaceKey = 49;

  // Built with its five views, enabled.
  template <class Row = VLVEVideoSettingItem>
  static std::shared_ptr<Row> make() {
    auto row = std::make_shared<Row>(NSRect{});
    row->initSubviews();
    row->setEnabled(true);
    return row;
  }
  explicit VLVEVideoSettingItem(NSRect frame);

  void initSubviews();
  // The help button and the badge stay as they are: help stays readable.
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // Space goes to the window, which moves through the page.
  void keyDown(const NSEvent& event) override;
  // Hidden or not, the help button is a key view.
  std::vector<std::shared_ptr<NSView>> canBecomeKeySubViews() const override;
  std::vector<std::shared_ptr<NSView>> accessibilityChildren() const;

  const std::shared_ptr<NSImageView>& iconImageView();
  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLHelpButton>& helpButton();
  const std::shared_ptr<PVLTextBadge>& badgeView();
  const std::shared_ptr<PVLToggleView>& toggleView();

 private:
  bool enabled_ = true;
  std::shared_ptr<NSImageView> iconImageView_;
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<VLHelpButton> helpButton_;
  std::shared_ptr<PVLTextBadge> badgeView_;
  std::shared_ptr<PVLToggleView> toggleView_;
};

// The main process's row.
class VLSTVirtualEffectsVideoSettingItem : public VLVEVideoSettingItem {
 public:
  using VLVEVideoSettingItem::VLVEVideoSettingItem;
};
