/*
 * Moves the hover from one side-bar row view to another, with the table's latest hovered row view
 * as the record of where it was.
 */
#include "SettingDialog/SideBar/VLTableRowHover.h"

#include "SettingDialog/SideBar/VLSettingSideBarRowView.h"
#include "Starling/VLTableView.h"

void VLTableHoverRowUnderMouse(VLTableView& table) {
  auto row = table.rowAtPoint(table.mouseLocationInView());
  auto previous = std::dynamic_pointer_cast<VLSettingSideBarRowView>(table.latestHoveredRowView());
  if (row < 0 || row >= table.numberOfRows()) return VLTableClearRowHover(table);
  // Only a row view that exists: hovering makes none.
  auto rowView = std::dynamic_pointer_cast<VLSettingSideBarRowView>(table.rowViewAtRow(row, false));
  // Mouse moves within one row end here. So does a row without a view while nothing was hovered,
  // as both pointers are null then.
  if (rowView == previous) return;
  if (previous) previous->mouseHover(false);
  if (rowView) rowView->mouseHover(true);
  table.setLatestHoveredRowView(rowView);
}

void VLTableClearRowHover(VLTableView& table) {
  if (auto previous = std::dynamic_pointer_cast<VLSettingSideBarRowView>(table.latestHoveredRowView()))
    previous->mouseHover(false);
  table.setLatestHoveredRowView(nullptr);
}
