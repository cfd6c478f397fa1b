#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSMutableAttributedString.h"
#include "Starling/VLBaseView.h"

class NSImageView;
class NSTextField;
class PVLButton;
class VLEncryptMoreInfoDelegate;
class VLTextView;

// The warning header over the more-info list: an icon, a title, a text with
// an optional learn-more link and, for a missing backup key, an add-key
// button. Laid out by frames; its height follows its text.
class VLMoreInfoHeadView : public VLBaseView {
 public:
  static constexpr double kInitialHeight = 88;

  // Use make(); public for make_shared.
  explicit VLMoreInfoHeadView(NSRect frame = {});
  static std::shared_ptr<VLMoreInfoHeadView> make(NSRect frame);
  bool isFlipped() const override { return true; }

  void updateHeadViewWithType(std::int32_t type, bool isAddKeyEnable);
  static std::string getContentWithType(std::int32_t type);
  NSMutableAttributedString getDescAttributedString(std::int32_t type) const;
  void addKeyButtonClicked();
  void layout();

  std::shared_ptr<VLEncryptMoreInfoDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLEncryptMoreInfoDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::string& upgradeLink() const { return upgradeLink_; }
  void setUpgradeLink(std::string link) { upgradeLink_ = std::move(link); }

  std::shared_ptr<NSImageView> warningImageView() const { return warningImageView_; }
  std::shared_ptr<NSTextField> titleLabel() const { return titleLabel_; }
  std::shared_ptr<VLTextView> descTxtView() const { return descTxtView_; }
  std::shared_ptr<PVLButton> addKeyButton() const { return addKeyButton_; }

 private:
  void setupViews();

  std::shared_ptr<NSImageView> warningImageView_;
  std::shared_ptr<NSTextField> titleLabel_;
  std::shared_ptr<VLTextView> descTxtView_;
  std::shared_ptr<PVLButton> addKeyButton_;
  std::string upgradeLink_;
  std::weak_ptr<VLEncryptMoreInfoDelegate> delegate_;
};
