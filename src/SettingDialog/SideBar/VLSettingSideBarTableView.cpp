/*
 * Sends the arrow, space and return keys to the delegate and passes other keys on to the base
 * table. A reload hides its own selection changes behind a flag and ends with one notice.
 */
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"

#include "SettingDialog/SideBar/VLSettingSideBarTableViewDelegate.h"

void VLSettingSideBarTableView::keyDown(const NSEvent& event) {
  auto d = std::dynamic_pointer_cast<VLSettingSideBarTableViewDelegate>(delegate());
  switch (event.keyCode) {
    case 125:
      if (d && d->respondsToArrowKeys()) d->downArrowDidPress();
      return;
    case 126:
      if (d && d->respondsToArrowKeys()) d->upArrowDidPress();
      return;
    case 49:
    case 36:
      if (d && d->respondsToSelectHoveredRow()) d->selectHoveredRow();
      return;
    default:
      VLTableView::keyDown(event);
  }
}

void VLSettingSideBarTableView::reloadData(std::int64_t row) {
  // Code that checks tableViewSelectionDidChangeEnabled() sees false until the row is selected.
  // The flag also starts out false, so it first turns true at the end of a reload.
  selectionDidChangeEnabled_ = false;
  NSTableView::reloadData();
  selectRow(row);
  selectionDidChangeEnabled_ = true;
  auto d = std::dynamic_pointer_cast<VLSettingSideBarTableViewDelegate>(delegate());
  if (d && d->respondsToTableViewSelectedRowDidChange()) d->tableViewSelectedRowDidChange();
}
