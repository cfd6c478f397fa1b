/*
 * Declares the controller that owns the panel's views and serves as both data source and delegate
 * of its table. An owner calls make(), sets the delegate and the add-key flag, and then calls
 * updateUIWithInfo(), which reads both. The same panel can be filled again for another object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSLayoutConstraint.h"
#include "AppKit/NSTableViewDataSource.h"
#include "AppKit/NSTableViewDelegate.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoDataFactory.h"
#include "Foundation/NSObject.h"

class VLBaseView;
class VLButton;
class VLEncryptMoreInfoData;
class VLEncryptMoreInfoDelegate;
class VLMoreInfoHeadView;
class VLTableView;
class VLTrackingScrollView;

// The more-info panel shown in an encryption window's alert-view slot: the
// rows of one device or identity under an optional warning header, and Done.
class VLEncryptMoreInfoViewCtrl : public NSObject, public NSTableViewDataSource, public NSTableViewDelegate {
 public:
  // The panel's size, used for the frames set in code and for the width of the column.
  static constexpr double kWidth = 520, kHeight = 400;
  static constexpr const char* kColumnIdentifier = "encryptMoreInfoIdentifier";

  // Use this instead of constructing directly: it also runs setupViews(), without which the view
  // pointers stay null.
  static std::shared_ptr<VLEncryptMoreInfoViewCtrl> make();

  std::shared_ptr<VLBaseView> view() const { return view_; }
  // Held weakly, so an owner can keep the panel without a cycle. delegate() returns null once the
  // owner is gone.
  void setDelegate(std::weak_ptr<VLEncryptMoreInfoDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<VLEncryptMoreInfoDelegate> delegate() const { return delegate_.lock(); }
  bool isAddKeyEnable() const { return isAddKeyEnable_; }
  // Only stores the flag; the header picks it up at the next updateUIWithInfo().
  void setIsAddKeyEnable(bool on) { isAddKeyEnable_ = on; }

  // Replaces the rows and the header state together. Null or an unsupported object leaves an empty
  // list and no header.
  void updateUIWithInfo(const std::shared_ptr<NSObject>& info);
  std::string getAdminContactInfo(const std::shared_ptr<NSObject>& info) const;
  // Done: empties the slot of the window that hosts the panel.
  void onConfirmButtonClick();

  std::int64_t numberOfRowsInTableView(NSTableView& tableView) override;
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column,
                                                      std::int64_t row) override;
  double tableViewHeightOfRow(NSTableView& tableView, std::int64_t row) override;

  const std::vector<std::shared_ptr<VLEncryptMoreInfoData>>& infoArray() const { return infoArray_; }
  std::shared_ptr<VLMoreInfoHeadView> headView() const { return headView_; }
  std::shared_ptr<VLTrackingScrollView> scrollView() const { return scrollView_; }
  std::shared_ptr<VLTableView> tableView() const { return tableView_; }
  std::shared_ptr<VLButton> confirmButton() const { return confirmButton_; }
  const NSLayoutConstraint& scrollSelfConstraint() const { return scrollSelfConstraint_; }
  const NSLayoutConstraint& scrollHeadConstraint() const { return scrollHeadConstraint_; }

 private:
  void setupViews();
  // Places the list by whichever top constraint is active.
  void layoutScrollView();
  // Null when the row is outside infoArray_.
  std::shared_ptr<VLEncryptMoreInfoData> rowAt(std::int64_t row) const;

  std::shared_ptr<VLBaseView> view_;
  std::shared_ptr<VLMoreInfoHeadView> headView_;
  std::shared_ptr<VLTrackingScrollView> scrollView_;
  std::shared_ptr<VLTableView> tableView_;
  std::shared_ptr<VLButton> confirmButton_;
  // Alternatives for the list's top edge; after setup one is active and the other is not.
  NSLayoutConstraint scrollSelfConstraint_, scrollHeadConstraint_;
  // The rows on display, in table order; a row number is an index into this.
  std::vector<std::shared_ptr<VLEncryptMoreInfoData>> infoArray_;
  // Created at the first update and kept for later ones.
  std::unique_ptr<VLEncryptMoreInfoDataFactory> dataFactory_;
  std::weak_ptr<VLEncryptMoreInfoDelegate> delegate_;
  bool isAddKeyEnable_ = false;
};
