/*
 * Supplies the side-bar table with rows from the page list and moves the hover for mouse and arrow
 * keys. The table is held weakly, so each action that needs it first locks it and does nothing
 * once it is gone. The hovered row is kept by the table itself, as its latest hovered row view,
 * which lets the keyboard continue from where the mouse left off. Selection changes reach the
 * owner through one callback.
 */
#include "SettingDialog/SideBar/VLSettingSideBarController.h"

#include <algorithm>

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/SideBar/VLSettingSideBarCellView.h"
#include "SettingDialog/SideBar/VLSettingSideBarRowView.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/SideBar/VLTableRowHover.h"
#include "Starling/VLSpeecher.h"

std::int64_t VLSettingSideBarController::numberOfRowsInTableView(NSTableView&) {
  return static_cast<std::int64_t>(items_.size());
}

std::shared_ptr<NSView> VLSettingSideBarController::tableViewViewForTableColumn(NSTableView&, NSTableColumn*,
                                                                                std::int64_t row) {
  // A new cell is made on each request. A row outside the list, or a page without a tab, gets a
  // cell with no tab info instead of failing.
  auto cell = VLSettingSideBarCellView::initWithFrame({});
  if (row >= 0 && row < static_cast<std::int64_t>(items_.size()))
    if (auto tab = items_[static_cast<std::size_t>(row)]->tab()) cell->setCellInfo(tab->info());
  return cell;
}

std::shared_ptr<NSTableRowView> VLSettingSideBarController::tableViewRowViewForRow(NSTableView&, std::int64_t) {
  return std::make_shared<VLSettingSideBarRowView>();
}

void VLSettingSideBarController::tableViewSelectionDidChange(const NSNotification&) {
  auto table = table_.lock();
  // The table can switch this notification off, for instance around a selection change the owner
  // should not hear about.
  if (table && table->tableViewSelectionDidChangeEnabled()) tableViewSelectedRowDidChange();
}

void VLSettingSideBarController::tableViewSelectedRowDidChange() {
  if (onSelectedRowDidChange_) onSelectedRowDidChange_();
}

void VLSettingSideBarController::removeItem(const std::shared_ptr<VLSettingItemViewController>& page) {
  // Removes by pointer identity; an unknown page changes nothing. The table isn't reloaded here,
  // so its row count is stale until the caller does so.
  std::erase(items_, page);
}

void VLSettingSideBarController::mouseMovedOnView(NSView*) {
  if (auto table = table_.lock()) VLTableHoverRowUnderMouse(*table);
}

void VLSettingSideBarController::mouseExitedView(NSView*) {
  if (auto table = table_.lock()) VLTableClearRowHover(*table);
}

void VLSettingSideBarController::vl_moveHoverToNext(bool down) {
  auto table = table_.lock();
  if (!table) return;
  const std::int64_t rows = table->numberOfRows();
  auto latest = table->latestHoveredRowView();
  std::int64_t s = -1;
  if (latest) {
    // The row is looked up afresh from the hovered cell, since a kept row view may have left the
    // table; NSNotFound and negative results count as no hover.
    auto hoveredRow = table->rowForView(VLTableView::cellViewOfRowView(latest.get()).get());
    if (hoveredRow >= 0 && hoveredRow < NSNotFound) s = hoveredRow;
  }
  // The start is the hovered row, else the selected one, else 1. With rows 0 to 4, row 2 selected
  // and no hover, Down goes to 3.
  if (s < 0) s = table->selectedRow();
  if (s < 0) s = 1;
  if (s >= rows) s = 1;
  const std::int64_t step = down ? 1 : -1;
  std::shared_ptr<NSTableRowView> found;
  while (true) {
    // There is no wrap-around: moving past either end returns before anything changes, so the old
    // hover stays.
    if (s >= rows || s + step < 0) return;
    s += step;
    if (s == rows) return;
    // With false the table makes no new view, so a row that has none yet is passed over.
    auto rowView = table->rowViewAtRow(s, false);
    if (rowView && rowView != latest) {
      found = rowView;
      break;
    }
  }
  // The old row is cleared before the new one is lit, so two rows never show the hover together.
  if (auto previous = std::dynamic_pointer_cast<VLSettingSideBarRowView>(latest)) previous->mouseHover(false);
  if (auto next = std::dynamic_pointer_cast<VLSettingSideBarRowView>(found)) next->mouseHover(true);
  table->setLatestHoveredRowView(found);
  table->scrollRowToVisible(s);
  auto cell = std::dynamic_pointer_cast<VLSettingSideBarCellView>(found->viewAtColumn(0));
  if (cell && !cell->titleStringValue().empty()) VLSpeecher::speakString(cell->titleStringValue());
}

void VLSettingSideBarController::selectHoveredRow() {
  auto table = table_.lock();
  if (!table) return;
  auto latest = table->latestHoveredRowView();
  auto cell = latest ? VLTableView::cellViewOfRowView(latest.get()) : nullptr;
  if (!cell) return;
  auto row = table->rowForView(cell.get());
  // The row is checked against the current count, as the table may have shrunk since the hover was
  // set.
  if (row >= 0 && row < table->numberOfRows()) table->selectRowSafelyWithoutExtendingSelection(row);
}
