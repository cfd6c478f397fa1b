/*
 * Builds and fills the two-line cell for a single value. make() creates both labels and places
 * them once, and updateUI() then only swaps their text, so a cell can be reused for another row.
 */
#include "Encrypt/MoreInfo/VLMoreInfoDescCellView.h"

#include "AppKit/NSTextField.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"
#include "Starling/VLHexColor.h"

namespace {
constexpr double kMargin = 40, kTitleTop = 5, kGap = 2;
constexpr int kTruncateTail = 4;
}  // namespace

std::shared_ptr<VLMoreInfoDescCellView> VLMoreInfoDescCellView::make() {
  auto cell = std::make_shared<VLMoreInfoDescCellView>();
  cell->setIdentifier(kIdentifier);
  cell->titleLabel_ = NSTextField::labelWithString("");
  cell->titleLabel_->setFont(NSFont::boldSystemFontOfSize(13));
  cell->titleLabel_->setTextColor(VLHexColor(0x222230, 0xFFFFFF));
  cell->descLabel_ = NSTextField::labelWithString("");
  cell->descLabel_->setFont(NSFont::systemFontOfSize(13));
  cell->descLabel_->setTextColor(VLHexColorWithAlpha(0x040413, 0xFFFFFF, 0.56, 0.54));
  cell->titleLabel_->setFrameOrigin({kMargin, kTitleTop});
  // The value sits under the label: with a line height of 16, its top is at 5 + 16 + 2 = 23.
  cell->descLabel_->setFrameOrigin({kMargin, kTitleTop + cell->titleLabel_->font().lineHeight() + kGap});
  for (auto& l : {cell->titleLabel_, cell->descLabel_}) {
    l->setLineBreakMode(kTruncateTail);
    cell->addSubview(l);
  }
  return cell;
}

void VLMoreInfoDescCellView::updateUI() {
  auto row = std::dynamic_pointer_cast<VLEncryptMoreInfoData>(objectValue());
  // Without row data both labels are blanked, so a reused cell does not show the previous row's
  // text.
  titleLabel_->setStringValue(row ? row->title() : "");
  descLabel_->setStringValue(row ? row->desc() : "");
  VLBaseTableCellView::updateUI();
}
