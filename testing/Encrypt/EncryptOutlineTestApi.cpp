/*
 * Drives the encryption list through its outline view and turns each row into a plain record.
 * Clicks, ticks and keys go to the outline or to a cell's check box, while state() reads two
 * sources per row: the cell for what is drawn, and the tree node's object for the data behind it.
 */
#include "testing/Encrypt/EncryptOutlineTestApi.h"

#include "AppKit/NSButton.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTreeNode.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Kestrel/VLNOutlineView.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptInfoGroupData.h"

namespace velt_testing {

namespace {
constexpr const char* kWarningImage = "NewUI_warning_dark";
}  // namespace

EncryptOutlineTestApi::EncryptOutlineTestApi(std::shared_ptr<VLEncryptInfoContentView> list) : list_(std::move(list)) {}

Result<> EncryptOutlineTestApi::click(long row) {
  auto view = list_->outlineView();
  if (row < 0 || row >= view->numberOfRows()) return Result<>::refused("no such row");
  view->clickRowForTesting(row);
  return Result<>::done();
}

Result<> EncryptOutlineTestApi::tick(long row) {
  // The last argument is NSTableView's make-if-necessary flag. With false, a row whose cell has
  // not been made gives null and is refused; state() passes true and so can make it.
  auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(list_->outlineView()->viewAtColumn(0, row, false));
  auto box = cell ? cell->checkButton() : nullptr;
  if (!box || box->isHidden() || !box->isEnabled()) return Result<>::refused("no check box to tick");
  box->performClick();
  return Result<>::done();
}

void EncryptOutlineTestApi::key(std::uint16_t code) { list_->outlineView()->keyDown(NSEvent::keyDown(code)); }

EncryptOutlineTestApi::State EncryptOutlineTestApi::state() const {
  State s;
  auto view = list_->outlineView();
  for (long r = 0; r < view->numberOfRows(); ++r) {
    auto node = std::dynamic_pointer_cast<NSTreeNode>(view->itemAtRow(r));
    // A skipped item leaves a gap, so use Row::row and not the position in the vector: if row 1 of
    // three is skipped, the entries carry rows 0 and 2.
    if (!node) continue;
    Row row;
    row.row = r;
    row.highlighted = r == view->selectedRow();
    if (auto cell = std::dynamic_pointer_cast<VLEncryptCellView>(view->viewAtColumn(0, r, true))) {
      row.hasCell = true;
      row.iconOffset = cell->iconView()->frame().origin.x;
      row.struck = cell->titleStruckThrough();
      auto image = cell->moreInfoButton()->image();
      // A button without an image gives no warning; otherwise the image's name decides.
      row.warning = image && image->name() == kWarningImage;
      // The border layer may exist while detached, so it counts only when it has a superlayer.
      row.focusBorder = cell->borderLayer() && cell->borderLayer()->superlayer;
    }
    // A row is filled as a group, a device or an identity. Fields of the other kinds keep their
    // defaults, so hasCheckBox stays false for groups and identities.
    if (auto g = node->representedObjectAs<VLEncryptInfoGroupData>()) {
      row.isGroup = true;
      row.group = g->title();
      row.open = g->isExpanded();
    } else if (auto d = node->representedObjectAs<VLEncryptDevice>()) {
      row.title = d->getDeviceName();
      row.description = d->descTimeString();
      row.hasCheckBox = true;
      row.checkBoxShown = d->showCheckBox();
      row.ticked = d->checked();
      row.checkBoxEnabled = !d->disableCheckBox();
    } else if (auto i = node->representedObjectAs<VLEncryptIdentity>()) {
      row.title = i->name();
      row.description = i->timeString();
    }
    s.rows.push_back(std::move(row));
  }
  // Asked of the list itself and not gathered from the rows above.
  s.unticked = list_->getAllUnCheckedDevices();
  s.height = list_->calculateTotalHeight();
  return s;
}

}  // namespace velt_testing
