#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/NSObject.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableViewDelegate.h"
#include "Starling/VLTrackingScrollViewProtocol.h"

class VLSettingItemViewController;
class VLSettingSideBarTableView;

// The side bar of the Settings window: its table's data source and delegate,
// the hover that follows the mouse and the arrow keys. The window controller
// owns it, gives it the pages and hears when the selected row changes.
class VLSettingSideBarController : public NSObject,
                                   public VLSettingSideBarTableViewDelegate,
                                   public VLTrackingScrollViewProtocol {
 public:
  using Pages = std::vector<std::shared_ptr<VLSettingItemViewController>>;

  const Pages& items() const { return items_; }
  void setItems(Pages items) { items_ = std::move(items); }
  void removeItem(const std::shared_ptr<VLSettingItemViewController>& page);
  void setTableView(std::weak_ptr<VLSettingSideBarTableView> table) { table_ = std::move(table); }
  void setOnSelectedRowDidChange(std::function<void()> block) { onSelectedRowDidChange_ = std::move(block); }

  // Moves the hover one row down or up, skipping the first row, and reads out
  // the row's title.
  void vl_moveHoverToNext(bool down);

  // Side-bar table.
  std::int64_t numberOfRowsInTableView(NSTableView& tableView) override;
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column,
                                                      std::int64_t row) override;
  std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView& tableView, std::int64_t row) override;
  double tableViewHeightOfRow(NSTableView&, std::int64_t) override { return 36; }
  bool tableViewShouldSelectRow(NSTableView&, std::int64_t) override { return true; }
  void tableViewSelectionDidChange(const NSNotification& notification) override;
  bool respondsToArrowKeys() const override { return true; }
  void downArrowDidPress() override { vl_moveHoverToNext(true); }
  void upArrowDidPress() override { vl_moveHoverToNext(false); }
  bool respondsToSelectHoveredRow() const override { return true; }
  void selectHoveredRow() override;
  bool respondsToTableViewSelectedRowDidChange() const override { return true; }
  void tableViewSelectedRowDidChange() override;

  // VLTrackingScrollViewProtocol
  void mouseMovedOnView(NSView* view) override;
  void mouseEnteredView(NSView* view) override { mouseMovedOnView(view); }
  void mouseExitedView(NSView* view) override;
  void scrollWheelView(NSView*) override {}

 private:
  Pages items_;
  std::weak_ptr<VLSettingSideBarTableView> table_;
  std::function<void()> onSelectedRowDidChange_;
};
