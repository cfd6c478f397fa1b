/*
 * Declares a card that its list configures from outside: delegate, row and last-row flag first,
 * then refreshInfo, which lays out and fills the views. The model passed there is kept and
 * returned to the delegate with the row once a sign-out is confirmed.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSTableCellView.h"

class NSImageView;
class VLBaseView;
class VLHelpButton;
class VLSLabel;
class VLSWhereSignCellDelegate;
class VLSWhereSignViewModel;

// One session card of the sessions list: icon, name, last sign-in,
// hardware, location, OS and a sign-out button that confirms first. Made
// for every row request, laid out and filled once. Main thread only.
class VLSWhereSignCellView : public NSTableCellView {
 public:
  // Space left under the card inside its row; the last row uses the smaller value below.
  static constexpr double kBottomGap = 15;
  static constexpr double kLastBottomGap = 5;
  static constexpr double kLabelWidth = 170;
  static constexpr double kLabelHeight = 20;

  static std::shared_ptr<VLSWhereSignCellView> make();

  std::shared_ptr<VLSWhereSignCellDelegate> delegate() const { return delegate_.lock(); }
  // Held weakly, so the card does not keep its list alive; delegate() gives null once the list is
  // gone.
  void setDelegate(std::weak_ptr<VLSWhereSignCellDelegate> d) { delegate_ = std::move(d); }
  std::int64_t cellRow() const { return cellRow_; }
  void setCellRow(std::int64_t row) { cellRow_ = row; }
  bool isLastOne() const { return isLastOne_; }
  // Takes effect when refreshInfo lays the card out, so a later change does not move the card's
  // bottom edge.
  void setIsLastOne(bool on) { isLastOne_ = on; }

  // Lays the card out and fills it; nothing without a model.
  void refreshInfo(const std::shared_ptr<VLSWhereSignViewModel>& viewInfo);
  void hiddenUnknowInfoIfNeed(bool hidden);
  void signOutButtonAction();

  // Null until refreshInfo has been given a model.
  const std::shared_ptr<VLSWhereSignViewModel>& viewInfo() const { return viewInfo_; }
  const std::shared_ptr<VLBaseView>& contentView() const { return contentView_; }
  const std::shared_ptr<NSImageView>& deviceTypeImageView() const { return deviceTypeImageView_; }
  // Not const, unlike its neighbours, because the first call creates the label.
  const std::shared_ptr<VLSLabel>& deviceNameLabel();
  const std::shared_ptr<VLSLabel>& lastLoginTimeLabel() const { return lastLoginTimeLabel_; }
  const std::shared_ptr<VLSLabel>& deviceHardwareLabel() const { return deviceHardwareLabel_; }
  const std::shared_ptr<VLSLabel>& locationLabel() const { return locationLabel_; }
  const std::shared_ptr<VLSLabel>& osLabel() const { return osLabel_; }
  const std::shared_ptr<VLHelpButton>& signOutButton() const { return signOutButton_; }

 private:
  void layoutCard(const VLSWhereSignViewModel& model);

  std::weak_ptr<VLSWhereSignCellDelegate> delegate_;
  // Read when the user confirms, so it may no longer match the list by then; the model is sent
  // along for that check.
  std::int64_t cellRow_ = 0;
  bool isLastOne_ = false;
  std::shared_ptr<VLSWhereSignViewModel> viewInfo_;
  std::shared_ptr<VLBaseView> contentView_;
  std::shared_ptr<NSImageView> deviceTypeImageView_;
  std::shared_ptr<VLSLabel> deviceNameLabel_, lastLoginTimeLabel_, deviceHardwareLabel_, locationLabel_, osLabel_;
  std::shared_ptr<VLHelpButton> signOutButton_;
};
