/*
 * Finds the unmute-privacy dialog in the Settings window and works it through its table, buttons
 * and scroll view. Selection and Remove answer a refusal when the row or the button is not
 * available, while pointer moves and Cancel are passed on unchecked. Readings are built anew from
 * the table's cells and the dialog's controls, and the hover list is drawn from that same
 * snapshot.
 */
#include "testing/Audio/UnmuteDialogTestApi.h"

#include "Kestrel/VLBaseTableCellView.h"
#include "Setting/Audio/VLHostInfo.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

namespace velt_testing {

namespace {

// Where the pointer goes across a row.
constexpr double kPointerX = 10;

// Null when the row yields no view or a view of another class; state then still reports the row,
// with empty texts and no hover.
std::shared_ptr<VLBaseTableCellView> cellAt(VLUnmuteAudioPrivacyViewController& dialog, std::int64_t row) {
  return std::dynamic_pointer_cast<VLBaseTableCellView>(dialog.tableView()->viewAtColumnRow(0, row, true));
}

}  // namespace

std::optional<UnmuteDialogTestApi> UnmuteDialogTestApi::shown() {
  auto mgr = VLSettingMgr::shared();
  // The window is asked about first, so alertView() is not called before it has loaded. Each cast
  // may give null, which ends in nullopt: the alert view may be absent, of another kind, or run by
  // another controller.
  auto view = mgr->isWindowLoaded() ? std::dynamic_pointer_cast<VLBaseView>(mgr->alertView()) : nullptr;
  auto dialog = view ? std::dynamic_pointer_cast<Dialog>(view->controller()) : nullptr;
  if (!dialog) return std::nullopt;
  return UnmuteDialogTestApi(dialog);
}

Result<> UnmuteDialogTestApi::select(std::int64_t row) {
  if (row < 0 || row >= dialog_->tableView()->numberOfRows()) return Result<>::refused("no such row");
  // The false means the row replaces the current selection instead of extending it.
  dialog_->tableView()->selectRowIndexes(row, false);
  return Result<>::done();
}

Result<> UnmuteDialogTestApi::remove() {
  if (!dialog_->removeButton()->isEnabled()) return Result<>::refused("Remove is disabled");
  dialog_->removeButton()->performClick();
  return Result<>::done();
}

void UnmuteDialogTestApi::cancel() { dialog_->cancelButton()->performClick(); }

void UnmuteDialogTestApi::hover(std::int64_t row) {
  // Aims at the row's vertical middle, in the table's coordinates. A row starting at y 80 with
  // height 40 puts the pointer at (10, 100).
  auto rect = dialog_->tableView()->rectOfRow(row);
  dialog_->scrollView()->movePointerToDocumentPointForTesting({kPointerX, rect.origin.y + rect.size.height / 2});
}

void UnmuteDialogTestApi::hoverOut() { dialog_->scrollView()->movePointerOutForTesting(); }

UnmuteDialogState UnmuteDialogTestApi::state() const {
  UnmuteDialogState out;
  auto& table = dialog_->tableView();
  for (std::int64_t r = 0; r < table->numberOfRows(); ++r) {
    auto cell = cellAt(*dialog_, r);
    // A row without a host record is still pushed, so an index in rows is the table's row number.
    auto host = cell ? std::dynamic_pointer_cast<VLHostInfo>(cell->objectValue()) : nullptr;
    out.rows.push_back({host ? host->hostID() : "", host ? host->hostName() : "", table->selectedRow() == r,
                        cell && cell->hoverSelected()});
  }
  if (!dialog_->noDataLabel()->isHidden()) out.noOne = dialog_->noDataLabel()->stringValue();
  out.removeEnabled = dialog_->removeButton()->isEnabled();
  // Taken from the dialog's own note of the hovered row, whereas each row's hover flag comes from
  // its cell; a test can compare the two.
  out.hoverRow = dialog_->lastHoverSelectRow();
  return out;
}

std::vector<bool> UnmuteDialogTestApi::hovered() const {
  std::vector<bool> out;
  for (const auto& row : state().rows) out.push_back(row.hover);
  return out;
}

}  // namespace velt_testing
