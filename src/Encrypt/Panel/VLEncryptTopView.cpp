/*
 * Shows a title above an explanatory text and works out the height the two need. Each text is held
 * twice: a label displays the plain string, while an attributed copy carries the font for
 * measuring. The update methods therefore change both together, and calculateTotalHeight reads the
 * copies, not the labels.
 */
#include "Encrypt/Panel/VLEncryptTopView.h"

#include "AppKit/NSTextField.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kMargin = 40, kGap = 16;
NSStringAttributes titleAttributes() {
  NSStringAttributes a;
  a.font.pointSize = 24;
  a.font.bold = true;
  return a;
}
NSStringAttributes contentAttributes() {
  NSStringAttributes a;
  a.font.pointSize = 13;
  return a;
}
}  // namespace

VLEncryptTopView::VLEncryptTopView(NSRect frame) : VLBaseView(frame) {
  titleLabel_ = NSTextField::labelWithString("");
  titleLabel_->setFont(titleAttributes().font);
  contentLabel_ = NSTextField::labelWithString("");
  contentLabel_->setFont(contentAttributes().font);
  title_ = NSMutableAttributedString("", titleAttributes());
  content_ = NSMutableAttributedString("", contentAttributes());
}

// The labels are attached here, once make_shared has given the view an owner.
std::shared_ptr<VLEncryptTopView> VLEncryptTopView::make(NSRect frame) {
  auto view = std::make_shared<VLEncryptTopView>(frame);
  view->addSubview(view->titleLabel_);
  view->addSubview(view->contentLabel_);
  return view;
}

void VLEncryptTopView::updateWithTitle(const std::optional<std::string>& title) {
  title_ = NSMutableAttributedString(title.value_or(""), titleAttributes());
  titleLabel_->setStringValue(title.value_or(""));
}

void VLEncryptTopView::updateWithContent(const std::optional<std::string>& text) {
  content_ = NSMutableAttributedString(text.value_or(""), contentAttributes());
  contentLabel_->setStringValue(text.value_or(""));
}

void VLEncryptTopView::updateWithContentByAttr(const std::optional<NSMutableAttributedString>& text) {
  if (!text) return;
  content_ = *text;
  contentLabel_->setStringValue(text->string());
}

double VLEncryptTopView::calculateTotalHeight() const {
  // A frame 480 wide measures at 480 - 80 = 400. With a title 30 high and a text 50 high the
  // result is 30 + 40 + 16 + 50 = 136.
  double width = frame().size.width - 2 * kMargin;
  return VLUtil::heightForWidth(width, title_) + kMargin + kGap + VLUtil::heightForWidth(width, content_);
}
