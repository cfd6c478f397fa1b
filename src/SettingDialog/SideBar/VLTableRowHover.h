#pragma once

class VLTableView;

// The hover of a table whose row views are side-bar rows: the row under the
// mouse is hovered, the one before un-hovered first; outside the rows none is.
void VLTableHoverRowUnderMouse(VLTableView& table);
// The mouse left the table.
void VLTableClearRowHover(VLTableView& table);
