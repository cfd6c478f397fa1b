/*
 * Builds the heading cell and fills it from its row. Two labels compete for the space under the
 * heading, and updateUI() shows one of them according to the row's showAdditionDesc(), hiding the
 * other, so a reused cell can switch between the two forms.
 */
#include "Encrypt/MoreInfo/VLMoreInfoTitleCellView.h"

#include "AppKit/NSTextField.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"

namespace {
constexpr double kMargin = 40, kTitleTop = 32, kBodyGap = 16;

std::shared_ptr<NSTextField> label(NSFont font, NSColor color) {
  auto l = NSTextField::labelWithString("");
  l->setFont(font);
  l->setTextColor(std::move(color));
  return l;
}
}  // namespace

std::shared_ptr<VLMoreInfoTitleCellView> VLMoreInfoTitleCellView::make() {
  auto cell = std::make_shared<VLMoreInfoTitleCellView>();
  cell->setIdentifier(kIdentifier);
  cell->titleLabel_ = label(NSFont::boldSystemFontOfSize(24), VLHexColor(0x222230, 0xF5F5F5));
  cell->descLabel_ = label(NSFont::systemFontOfSize(13), StarlingColor::colorWithTokenName("textNeutral"));
  cell->contentLabel_ = label(NSFont::systemFontOfSize(13), VLHexColor(0x222230, 0xF5F5F5));
  // y is the bottom of the heading: with a line height of 29 it is 32 + 29 = 61, which puts the
  // additional line at 61 and the body text at 77.
  double titleHeight = cell->titleLabel_->font().lineHeight(), y = kTitleTop + titleHeight;
  cell->titleLabel_->setFrameOrigin({kMargin, kTitleTop});
  cell->descLabel_->setFrameOrigin({kMargin, y});
  cell->contentLabel_->setFrameOrigin({kMargin, y + kBodyGap});
  for (auto& l : {cell->titleLabel_, cell->descLabel_, cell->contentLabel_}) cell->addSubview(l);
  return cell;
}

void VLMoreInfoTitleCellView::updateUI() {
  auto row = std::dynamic_pointer_cast<VLEncryptMoreInfoData>(objectValue());
  titleLabel_->setStringValue(row ? row->title() : "");
  // Without row data this is false, so the body label is the one shown, and it is blanked.
  bool addition = row && row->showAdditionDesc();
  // The hidden label keeps its text.
  (addition ? descLabel_ : contentLabel_)->setStringValue(row ? row->desc() : "");
  descLabel_->setHidden(!addition);
  contentLabel_->setHidden(addition);
  VLBaseTableCellView::updateUI();
}
