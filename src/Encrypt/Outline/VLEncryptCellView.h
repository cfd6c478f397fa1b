#pragma once

#include <memory>

#include "AppKit/CALayer.h"
#include "Kestrel/VLBaseTableCellView.h"

class NSButton;
class NSImageView;
class NSTextField;
class VLEncryptWindowProtocol;

// The base of the outline's cells: the focus border of the highlighted row,
// a 2-point blue rounded rectangle inset from the row.
class VLEncryptBaseCellView : public VLBaseTableCellView {
 public:
  VLEncryptBaseCellView();
  ~VLEncryptBaseCellView() override;
  bool isFlipped() const override { return true; }
  NSEdgeInsets selectedEdgeInset() const { return {2, 1, 2, 1}; }
  double selectedRadius() const { return 8; }
  // The base update ends with the layer pass, which draws the border.
  void updateUI() override { updateLayer(); }
  void updateLayer() override;
  std::shared_ptr<CAShapeLayer> borderLayer() const { return borderLayer_; }

 protected:
  bool rowIsHover() const;
  VLEncryptWindowProtocol* windowController() const;

 private:
  std::shared_ptr<CAShapeLayer> borderLayer_;
};

// A group row: the arrow and the title.
class VLEncryptHeaderCellView : public VLEncryptBaseCellView {
 public:
  VLEncryptHeaderCellView();
  ~VLEncryptHeaderCellView() override;
  void updateUI() override;
  std::shared_ptr<NSImageView> expandView() const { return expandView_; }
  std::shared_ptr<NSTextField> titleLabel() const { return titleLabel_; }

 private:
  std::shared_ptr<NSImageView> expandView_;
  std::shared_ptr<NSTextField> titleLabel_;
};

// A device or identity row: check box, icon, title, description and the
// more-info button.
class VLEncryptCellView : public VLEncryptBaseCellView {
 public:
  VLEncryptCellView();
  ~VLEncryptCellView() override;
  // Subviews need the cell shared; run once after construction.
  void initSubviews();

  bool isInReviewGroup() const { return isInReviewGroup_; }
  void setIsInReviewGroup(bool on) { isInReviewGroup_ = on; }
  void updateUI() override;
  void showCheckButton(bool show);
  void showDescLabel(bool show);
  void onCheckButtonClick();
  void onMoreInfoBtnClicked();
  void keyDown(const NSEvent& event) override;
  void focusOnButtonWhenTab();
  std::vector<std::shared_ptr<NSView>> canBecomeKeySubViews() const;

  std::shared_ptr<NSButton> checkButton() const { return checkButton_; }
  std::shared_ptr<NSImageView> iconView() const { return iconView_; }
  std::shared_ptr<NSTextField> titleLabel() const { return titleLabel_; }
  std::shared_ptr<NSTextField> descLabel() const { return descLabel_; }
  std::shared_ptr<NSButton> moreInfoButton() const { return moreInfoButton_; }
  bool titleStruckThrough() const { return titleStrikethrough_; }

 private:
  std::shared_ptr<NSButton> checkButton_, moreInfoButton_;
  std::shared_ptr<NSImageView> iconView_;
  std::shared_ptr<NSTextField> titleLabel_, descLabel_;
  bool isInReviewGroup_ = false, titleStrikethrough_ = false;
};
