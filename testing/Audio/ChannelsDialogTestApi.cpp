/*
 * Works a live input-channel dialog through its own buttons and table, and reads back what those
 * controls show. Ticking a channel and reading the list go through one cell lookup, so both see
 * the same checkboxes. tick and save can refuse, while the other presses go straight to the
 * control. No state is kept here beyond the shared dialog pointer, so each reading is taken fresh
 * from the controls.
 */
#include "testing/Audio/ChannelsDialogTestApi.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSTextField.h"
#include "Setting/Audio/VLSelectChannelTableView.h"
#include "Starling/VLButton.h"

namespace velt_testing {

namespace {

// Null when the row yields no view or a view of another class. tick turns that into its refusal,
// and state leaves such a row out of its list.
std::shared_ptr<VLSelectChannelsCellView> cellAt(VLSelectChannelsViewController& dialog, std::int64_t row) {
  return std::dynamic_pointer_cast<VLSelectChannelsCellView>(dialog.tableView()->viewAtColumnRow(0, row, true));
}

}  // namespace

Result<> ChannelsDialogTestApi::tick(std::int64_t row) {
  auto cell = cellAt(*dialog_, row);
  if (!cell) return Result<>::refused("no such channel");
  cell->channelButton()->performClick();
  return Result<>::done();
}

void ChannelsDialogTestApi::selectAll() { dialog_->selectButton()->performClick(); }

Result<> ChannelsDialogTestApi::save() {
  // Checked before the press, so that done means Save was enabled when it was pressed.
  if (!dialog_->saveButton()->isEnabled()) return Result<>::refused("Save is disabled");
  dialog_->saveButton()->performClick();
  return Result<>::done();
}

void ChannelsDialogTestApi::cancel() { dialog_->cancelButton()->performClick(); }

void ChannelsDialogTestApi::key(std::uint16_t code, unsigned long long modifierFlags) {
  dialog_->tableView()->keyDown(NSEvent::keyDown(code, modifierFlags));
}

ChannelsDialogState ChannelsDialogTestApi::state() const {
  ChannelsDialogState out;
  for (std::int64_t row = 0; row < dialog_->tableView()->numberOfRows(); ++row)
    if (auto cell = cellAt(*dialog_, row))
      out.channels.push_back({cell->channelButton()->title(), cell->channelButton()->state() == NSControlStateValueOn});
  out.device = dialog_->selectField()->stringValue();
  out.counter = dialog_->channelSelectButton()->title();
  out.selectAll = dialog_->selectButton()->title();
  out.saveEnabled = dialog_->saveButton()->isEnabled();
  // The banner's text is read only while the banner shows; otherwise the record's banner stays
  // nullopt.
  auto banner = dialog_->saveChannelBanner();
  if (!banner->isHidden()) out.banner = banner->cannotSaveText()->stringValue();
  return out;
}

}  // namespace velt_testing
