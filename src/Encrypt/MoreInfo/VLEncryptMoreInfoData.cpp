/*
 * Builds the special rows of the more-info panel and works out each row's height from its type
 * and, for the title row, its text.
 */
#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"

#include "AppKit/NSMutableAttributedString.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kTailHeight = 68, kDetailHeight = 44, kTitleBaseHeight = 80, kBodyOffset = 16;
}

std::shared_ptr<VLEncryptMoreInfoData> VLEncryptMoreInfoData::createTitleInfoData() {
  auto row = std::make_shared<VLEncryptMoreInfoData>();
  row->cellType_ = kCellTypeTitle;
  row->title_ = localizedString("LN_Info_506188");
  return row;
}

std::shared_ptr<VLEncryptMoreInfoData> VLEncryptMoreInfoData::createTailInfoData() {
  auto row = std::make_shared<VLEncryptMoreInfoData>();
  row->cellType_ = kCellTypeTail;
  return row;
}

double VLEncryptMoreInfoData::cellHeight() const {
  if (cellType_ == kCellTypeTail) return kTailHeight;
  if (cellType_ != kCellTypeTitle) return kDetailHeight;
  if (desc_.empty()) return kTitleBaseHeight;
  // For text 32 high, body text gives 32 + 80 + 16 = 128. With an additional line the offset is
  // taken off first and cancels out, giving 32 - 16 + 80 + 16 = 112.
  double h = getContentTextHeight(desc_);
  // An additional line sits directly under the title, body text 16 lower.
  if (showAdditionDesc_) h -= kBodyOffset;
  return h + kTitleBaseHeight + kBodyOffset;
}

double VLEncryptMoreInfoData::getContentTextHeight(const std::string& text) {
  NSStringAttributes attributes;
  attributes.font = NSFont::systemFontOfSize(13);
  return VLUtil::heightForWidth(kContentWidth, NSMutableAttributedString(text, attributes));
}
