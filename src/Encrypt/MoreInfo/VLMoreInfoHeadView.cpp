/*
 * Shows a warning whose text, link and button depend on a numeric type. updateHeadViewWithType()
 * sets the strings and the button's visibility and then calls layout(), which measures the text
 * and derives the view's own height from it. The controller reads that height to place its list.
 * Clicks on the button go to the delegate, if it still exists.
 */
#include "Encrypt/MoreInfo/VLMoreInfoHeadView.h"

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoDelegate.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Foundation/NSString.h"
#include "Starling/NSView+VLFrame.h"
#include "Starling/PVLButton.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTextView.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace {

// The types that have a text of their own; any other gives an empty description.
constexpr std::int32_t kHeadAddBackupKey = 1, kHeadUpdateClient = 2, kHeadAdminDevice = 3;
// kButtonExtra is kept free beside the button: 16 for the right edge and 12 between text and
// button.
constexpr double kEdge = 16, kIcon = 20, kIconGap = 8, kButtonExtra = 28;
constexpr int kTextTypography = 6, kButtonStyle = 1, kButtonSize = 1;

NSColor strongText() { return VLHexColor(0x222230, 0xF5F5F5); }

}  // namespace

VLMoreInfoHeadView::VLMoreInfoHeadView(NSRect frame) : VLBaseView(frame) {}

std::shared_ptr<VLMoreInfoHeadView> VLMoreInfoHeadView::make(NSRect frame) {
  auto view = std::make_shared<VLMoreInfoHeadView>(frame);
  // Runs after construction, since the button's action needs a weak reference to an already shared
  // view.
  view->setupViews();
  return view;
}

void VLMoreInfoHeadView::setupViews() {
  setVlBackgroundColor(VLHexColor(0xFFF9F2, 0x361E00));
  warningImageView_ = std::make_shared<NSImageView>(NSRect{{kEdge, 0}, {kIcon, kIcon}});
  warningImageView_->setImage(resourceSvgImage("warning20x20"));
  addSubview(warningImageView_);

  addKeyButton_ = PVLButton::buttonWithLabel(localizedString("LN_Add_Key_506188"), kButtonStyle, kButtonSize);
  addKeyButton_->setAccessibilityRole(localizedString("button"));
  addKeyButton_->setHidden(true);
  // The view owns the button, so its action must not own the view.
  std::weak_ptr<VLMoreInfoHeadView> weak = weakSelf(this);
  addKeyButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->addKeyButtonClicked();
  });
  addSubview(addKeyButton_);

  double textX = kEdge + kIcon + kIconGap;
  titleLabel_ = NSTextField::labelWithString("");
  titleLabel_->setFont(NSFont::boldSystemFontOfSize(16));
  titleLabel_->setTextColor(strongText());
  // The text starts at 16 + 20 + 8 = 44; in a view 520 wide that leaves the title 460.
  titleLabel_->setFrame({{textX, kEdge}, {vl_width(*this) - textX - kEdge, titleLabel_->font().lineHeight()}});
  addSubview(titleLabel_);

  descTxtView_ = std::make_shared<VLTextView>();
  descTxtView_->setSelectable(true);
  descTxtView_->setEditable(false);
  descTxtView_->setDrawsBackground(false);
  descTxtView_->setNeedDrawFocusRingAttribute(true);
  descTxtView_->setLineFragmentPadding(0);
  NSStringAttributes link;
  link.font = NSFont::systemFontOfSize(13);
  link.color = VLHexColor(0x2057B1, 0x4F9AF7);
  descTxtView_->setLinkTextAttributes(link);
  descTxtView_->setLinkAccessibility("AXButton", localizedString("LN_Accessibility_LinkButton_NewIM"));
  addSubview(descTxtView_);

  // Read once here; a later change reaches this view only through setUpgradeLink(), and shows at
  // the next update.
  upgradeLink_ = VLEncryptIdentifyMgr::shared()->getEncryptUpgradeLink();
}

void VLMoreInfoHeadView::updateHeadViewWithType(std::int32_t type, bool isAddKeyEnable) {
  bool addKey = type == kHeadAddBackupKey;
  // The types other than the backup-key one share a title and differ only in their description.
  titleLabel_->setStringValue(localizedString(addKey ? "LN_Add_BackupKey_809581" : "LN_Update_Client_809581"));
  // The button needs both the backup-key type and the caller's permission.
  addKeyButton_->setHidden(!(addKey && isAddKeyEnable));
  descTxtView_->setTextStorage(getDescAttributedString(type));
  // Last, because the text width depends on whether the button shows and the height on the new
  // text.
  layout();
}

std::string VLMoreInfoHeadView::getContentWithType(std::int32_t type) {
  switch (type) {
    case kHeadAddBackupKey:
      return localizedString("LN_Add_BackupKey_Desc_809581");
    case kHeadUpdateClient:
      return localizedString("LN_Update_Client_Desc_506188");
    case kHeadAdminDevice:
      return localizedString("LN_Admin_Device_Desc_1019138");
    default:
      return {};
  }
}

NSMutableAttributedString VLMoreInfoHeadView::getDescAttributedString(std::int32_t type) const {
  auto content = getContentWithType(type);
  // Without a link address there is no learn-more text, so nothing looks clickable.
  auto learnMore = upgradeLink_.empty() ? std::string() : localizedString("LN_Learn_More_809581");
  auto text = NSStringWithFormat("%s %s", content.c_str(), learnMore.c_str());
  NSStringAttributes plain;
  plain.font = fontWithTypograph(kTextTypography, false);
  plain.color = strongText();
  NSMutableAttributedString out;
  // Searching for an empty string would succeed at position 0, so that case is ruled out first and
  // the text stays plain.
  auto at = learnMore.empty() ? std::string::npos : text.find(learnMore);
  if (at == std::string::npos) {
    out.appendString(text, plain);
    return out;
  }
  auto linked = plain;
  linked.link = upgradeLink_;
  // Three runs: before, link and after. For "Update now." and "Learn more" the link starts at 12,
  // the first run is "Update now. " with its space, and the last is empty.
  out.appendString(text.substr(0, at), plain);
  out.appendString(learnMore, linked);
  out.appendString(text.substr(at + learnMore.size()), plain);
  return out;
}

void VLMoreInfoHeadView::addKeyButtonClicked() {
  if (auto d = delegate()) d->showAddKeyWindow();
}

void VLMoreInfoHeadView::layout() {
  auto title = titleLabel_->frame();
  descTxtView_->setFrameOrigin({title.minX(), title.maxY()});
  // In a view 520 wide, a button 90 wide reserves 118 and leaves the text 520 - 44 - 118 = 358;
  // with the button hidden the text gets 460.
  double rightInset = addKeyButton_->isHidden() ? kEdge : vl_width(*addKeyButton_) + kButtonExtra;
  double width = vl_width(*this) - descTxtView_->frame().minX() - rightInset;
  // The width is fixed and the height practically unlimited, so the text wraps and reports the
  // height it needs.
  auto size = descTxtView_->textStorage()
                  .boundingRectWithSize({width, FLT_MAX_POINTS},
                                        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading)
                  .size;
  descTxtView_->setFrameSize(size);
  // The height has to be settled before the icon and button are centred in it.
  vl_setHeight(*this, descTxtView_->frame().maxY() + kEdge);
  double height = vl_height(*this);
  warningImageView_->setFrameOrigin({kEdge, (height - kIcon) / 2});
  if (!addKeyButton_->isHidden()) {
    vl_setTail(*addKeyButton_, vl_width(*this) - kEdge);
    addKeyButton_->setFrameOrigin({addKeyButton_->frame().minX(), (height - vl_height(*addKeyButton_)) / 2});
  }
}
