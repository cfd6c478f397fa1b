// The page's views and how they are laid out.
#include "SettingDialog/NativePages/Shortcuts/VLHKImageView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyListMetrics.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyScrollView.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBackgroundView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLFont.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLLabel.h"
#include "Starling/VLUtil.h"

namespace {
// Measured from the top of the header, the title covers 20 to 40 and the subtitle starts at 52.
// The bar takes the last 40 points, 124 to 164, and the restore button sits above it from 94 to
// 112. Changing one of these heights moves the others' room.
constexpr double kHeaderHeight = 164, kBarInset = 12, kBarHeight = 40, kTitleTop = 20, kTitleHeight = 20;
// The last two values follow from the row metrics and must change with them. The recorder starts
// at 32 + 216 + 12 = 260 and is 116 wide, so its centre is 260 + 58 = 318. The check box holder
// starts at 260 + 116 + 4 = 380.
constexpr double kSubtitleGap = 12, kShortcutTitleCentre = 318, kGlobalHolderLeft = 380;
constexpr double kRestoreGap = 12, kRestoreHeight = 18, kListBottomInset = 24;
constexpr double kErrorIconSize = 16, kErrorGap = 8, kErrorBottomInset = 16;

std::shared_ptr<VLLabel> columnTitle(const std::string& key, int alignment) {
  auto label = VLLabel::labelWithString(localizedString(key));
  label->setTextColor(StarlingColor::colorWithTokenName("textStrongerNeutral"));
  label->setFont(VLFont::bodyFont());
  label->setAlignment(alignment);
  return label;
}
}  // namespace

// Like the other view getters here, this builds its view on the first call and returns the same
// one afterwards. Setup, constraints and the warning code can therefore ask for a view in whatever
// order they run.
std::shared_ptr<VLLabel> VLSettingShortcutsViewController::descriptionFieldNew() {
  if (!descriptionFieldNew_) descriptionFieldNew_ = columnTitle("Name", 0);
  return descriptionFieldNew_;
}

std::shared_ptr<VLLabel> VLSettingShortcutsViewController::shortcutFieldNew() {
  if (!shortcutFieldNew_) shortcutFieldNew_ = columnTitle("Keyboard", 1);
  return shortcutFieldNew_;
}

std::shared_ptr<VLLabel> VLSettingShortcutsViewController::globalShortcutFieldNew() {
  if (!globalShortcutFieldNew_) {
    globalShortcutFieldNew_ = columnTitle("LN_Settings_Accessibility_Global_Shortcut_41839", 1);
    // This title may take several lines, since its column is narrow when the page is.
    globalShortcutFieldNew_->setWraps(true);
    globalShortcutFieldNew_->setScrollable(false);
  }
  return globalShortcutFieldNew_;
}

// An empty holder that covers the same span as the check box holder in each shortcut row, so a
// title centred in it stands over the check boxes at any page width.
std::shared_ptr<NSView> VLSettingShortcutsViewController::globalShortcutContainerView() {
  if (!globalShortcutContainerView_) globalShortcutContainerView_ = std::make_shared<NSView>();
  return globalShortcutContainerView_;
}

std::shared_ptr<VLBackgroundView> VLSettingShortcutsViewController::shadowContainerViewNew() {
  if (!shadowContainerViewNew_) {
    shadowContainerViewNew_ = std::make_shared<VLBackgroundView>();
    shadowContainerViewNew_->setBackgroundColor(VLHexColor(0xEBEEF4, 0x3D3D3D));
    shadowContainerViewNew_->setCornerType(0);
  }
  return shadowContainerViewNew_;
}

std::shared_ptr<VLHotkeyScrollView> VLSettingShortcutsViewController::shortcutsContainerViewNew() {
  if (!shortcutsContainerViewNew_) {
    auto scroll = std::make_shared<VLHotkeyScrollView>();
    scroll->setWantsLayer(true);
    scroll->bordered = false;
    scroll->setFocusRingType(NSFocusRingTypeExterior);
    // The scroller paints nothing itself, so the colour of the container behind it shows wherever
    // no row covers it.
    scroll->setDrawsBackground(false);
    scroll->findBarAboveContent = true;
    scroll->lineScroll = 42;
    scroll->pageScroll = 10;
    scroll->setHasVerticalScroller(true);
    scroll->setAutohidesScrollers(true);
    // The member is set only once the scroller is fully configured.
    shortcutsContainerViewNew_ = scroll;
  }
  return shortcutsContainerViewNew_;
}

std::shared_ptr<VLHotkeyOutlineView> VLSettingShortcutsViewController::hotkeyOutlineViewNew() {
  if (!hotkeyOutlineViewNew_) hotkeyOutlineViewNew_ = std::make_shared<VLHotkeyOutlineView>();
  return hotkeyOutlineViewNew_;
}

std::shared_ptr<VLButton> VLSettingShortcutsViewController::restoreButtonNew() {
  if (!restoreButtonNew_) {
    auto button = std::make_shared<VLButton>();
    button->setTitle(localizedString("LN_VUIST_Restore_819462"));
    button->setColorStyle(4);
    button->setMargins(14, 0);
    button->setTitleColor(StarlingColor::colorWithTokenName("vlBtnTxtNormalTitleColor"), 0);
    button->setTitleColor(StarlingColor::colorWithTokenName("vlBtnTxtHoverTitleColor"), 1);
    button->setTitleColor(StarlingColor::colorWithTokenName("vlBtnTxtPressTitleColor"), 2);
    button->setHoverBackgroundColor(NSColor::clearColor());
    button->setPressBackgoundColor(NSColor::clearColor());
    // The controller owns the button and the button owns this action, so a strong capture would
    // keep both alive for good. Once the controller is gone, a click does nothing.
    std::weak_ptr<VLSettingShortcutsViewController> weak = weakSelf(this);
    button->setAction([weak](NSControl& sender) {
      if (auto self = weak.lock()) self->onRestoreButtonClick(sender);
    });
    restoreButtonNew_ = button;
  }
  return restoreButtonNew_;
}

std::shared_ptr<VLHKImageView> VLSettingShortcutsViewController::errorImageNew() {
  if (!errorImageNew_) {
    errorImageNew_ = std::make_shared<VLHKImageView>();
    errorImageNew_->setImage(resourceNamedImage("NewUI_Settings_Hotkey_alert"));
    // Stays hidden until updateAllHotkeyWarning() finds a conflict to report.
    errorImageNew_->setHidden(true);
  }
  return errorImageNew_;
}

// Starts empty and hidden; showErrorInfo() supplies the text and reveals it along with the icon.
std::shared_ptr<VLLabel> VLSettingShortcutsViewController::errorFieldNew() {
  if (!errorFieldNew_) {
    errorFieldNew_ = VLLabel::labelWithString(std::string());
    errorFieldNew_->setTextColor(VLHexColor(0xE02828, 0xFE5B5B));
    // The message shares its line with the restore button, so long text is shortened at the end
    // instead of wrapping.
    errorFieldNew_->setLineBreakMode(NSLineBreakByTruncatingTail);
    errorFieldNew_->setMaximumNumberOfLines(1);
    errorFieldNew_->setShowsFocusRing(false);
    errorFieldNew_->setHidden(true);
  }
  return errorFieldNew_;
}

std::shared_ptr<VLBackgroundView> VLSettingShortcutsViewController::headerView() {
  if (!headerView_) {
    headerView_ = std::make_shared<VLBackgroundView>();
    headerView_->setBackgroundColor(StarlingColor::vlBackground());
  }
  return headerView_;
}

std::shared_ptr<VLLabel> VLSettingShortcutsViewController::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = VLLabel::labelWithString(localizedString("LN_Settings_Hotkey_41839"));
    titleLabel_->setTextColor(StarlingColor::colorWithTokenName("textStrongerNeutral"));
    titleLabel_->setFont(VLFont::bodyLargeBold());
  }
  return titleLabel_;
}

std::shared_ptr<VLLabel> VLSettingShortcutsViewController::subtitleLabel() {
  if (!subtitleLabel_) {
    subtitleLabel_ = VLLabel::labelWithString(localizedString("LN_Settings_Hotkey_Global_Shortcut_Tip_906246"));
    subtitleLabel_->setTextColor(StarlingColor::colorWithTokenName("textNeutral"));
    subtitleLabel_->setFont(VLFont::subtitle());
    subtitleLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
    subtitleLabel_->setUsesSingleLineMode(false);
    // Zero lifts the line limit, so the tip can wrap to as many lines as its width demands.
    subtitleLabel_->setMaximumNumberOfLines(0);
  }
  return subtitleLabel_;
}

std::shared_ptr<VLBackgroundView> VLSettingShortcutsViewController::headerBottomContainer() {
  if (!headerBottomContainer_) {
    headerBottomContainer_ = std::make_shared<VLBackgroundView>();
    headerBottomContainer_->setBackgroundColor(StarlingColor::fillSubtleNeutral());
  }
  return headerBottomContainer_;
}

// Puts the views into their tree and wires the outline to the page. It has to come before
// setupConstraints(), whose constraints tie views to their parents and to views in other branches
// of this tree.
void VLSettingShortcutsViewController::setupViews() {
  auto root = view();
  auto header = headerView();
  root->addSubview(header);
  header->addSubview(titleLabel());
  header->addSubview(subtitleLabel());
  auto bar = headerBottomContainer();
  header->addSubview(bar);
  bar->addSubview(descriptionFieldNew());
  bar->addSubview(shortcutFieldNew());
  bar->addSubview(globalShortcutContainerView());
  globalShortcutContainerView()->addSubview(globalShortcutFieldNew());
  header->addSubview(restoreButtonNew());
  root->addSubview(shadowContainerViewNew());
  shadowContainerViewNew()->addSubview(shortcutsContainerViewNew());

  auto outline = hotkeyOutlineViewNew();
  // The list has a single column, which is also the one that carries the hierarchy.
  // updateAllHotkeyWarning() counts on this when it fetches cells at column 0.
  outline->addTableColumn("Column1");
  outline->setOutlineTableColumn("Column1");
  // The outline gets weak references because the page owns it; strong ones would form a cycle.
  std::weak_ptr<VLSettingShortcutsViewController> weak = weakSelf(this);
  outline->setDataSource(weak);
  outline->setDelegate(weak);
  auto& options = outline->options();
  options.indentationMarkerFollowsCell = true;
  options.allowsEmptySelection = true;
  options.allowsColumnResizing = false;
  options.allowsColumnReordering = false;
  options.allowsMultipleSelection = false;
  options.allowsColumnSelection = false;
  options.allowsTypeSelect = false;
  // Group rows scroll away with their entries instead of sticking to the top.
  options.floatsGroupRows = false;
  options.expansionToolTips = true;
  // No target: the click travels up the responder chain to the page.
  outline->setActionSelector("onCellViewClick:");
  shortcutsContainerViewNew()->setDocumentView(outline);
  // Only the width follows the scroller, so rows fill the visible width while the list's height
  // stays its own.
  outline->setAutoresizingMask(NSViewWidthSizable);

  // Added to the root after the header on purpose: the warning lies over the header's area, on the
  // line of the restore button, and later siblings draw on top. Added earlier, it would be covered
  // by the header's background.
  root->addSubview(errorImageNew());
  root->addSubview(errorFieldNew());
}

// Lays the page out from the top down. The header hangs from the root and the bar from the header;
// the bar's leading and trailing edges then serve as the margins for the title, the subtitle, the
// restore button and the list, so changing the bar's inset shifts them all together.
void VLSettingShortcutsViewController::setupConstraints() {
  using A = VLConstraintMaker::Attribute;
  auto root = view();
  auto header = headerView();
  auto bar = headerBottomContainer();
  vl_makeConstraints(header, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.leading().equalTo(root);
    make.trailing().equalTo(root);
    make.height().equalTo(kHeaderHeight);
  });
  vl_makeConstraints(bar, [&](VLConstraintMaker& make) {
    make.leading().equalTo(header).offset(kBarInset);
    // Trailing and bottom offsets are negative because they must move the edge inwards.
    make.trailing().equalTo(header).offset(-kBarInset);
    make.bottom().equalTo(header);
    make.height().equalTo(kBarHeight);
  });
  vl_makeConstraints(titleLabel(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(bar);
    make.trailing().equalTo(bar);
    make.top().equalTo(header).offset(kTitleTop);
    make.height().equalTo(kTitleHeight);
  });
  // No height or bottom is set, so the subtitle grows downwards with its text.
  vl_makeConstraints(subtitleLabel(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(bar);
    make.trailing().equalTo(bar);
    make.top().equalTo(titleLabel(), A::Bottom).offset(kSubtitleGap);
  });
  // The list starts at the same leading edge as the bar, so the row's own name offset puts this
  // title right above the names.
  vl_makeConstraints(descriptionFieldNew(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(bar).offset(VLHotkeyListMetrics::kNameLeft);
    make.centerY().equalTo(bar);
  });
  vl_makeConstraints(shortcutFieldNew(), [&](VLConstraintMaker& make) {
    // Centred on a fixed distance from the bar's leading edge, not on the bar itself, because the
    // recorders don't move when the page widens.
    make.centerX().equalTo(bar, A::Leading).offset(kShortcutTitleCentre);
    make.centerY().equalTo(bar);
  });
  vl_makeConstraints(globalShortcutContainerView(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(bar).offset(kGlobalHolderLeft);
    make.top().equalTo(bar);
    make.bottom().equalTo(bar);
    // The same trailing inset as in the rows. With a bar of 600 the holder spans 380 to 583, as
    // the check box holder does.
    make.trailing().equalTo(bar).offset(-VLHotkeyListMetrics::kHolderTrailing);
  });
  vl_makeConstraints(globalShortcutFieldNew(), [&](VLConstraintMaker& make) {
    make.centerX().equalTo(globalShortcutContainerView());
    make.centerY().equalTo(globalShortcutContainerView());
  });
  vl_makeConstraints(restoreButtonNew(), [&](VLConstraintMaker& make) {
    make.trailing().equalTo(bar);
    make.bottom().equalTo(bar, A::Top).offset(-kRestoreGap);
    make.height().equalTo(kRestoreHeight);
  });
  // Takes the height left between header and bottom margin: a root 600 high leaves 600 - 164 - 24
  // = 412 for the list.
  vl_makeConstraints(shadowContainerViewNew(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(bar);
    make.trailing().equalTo(bar);
    make.top().equalTo(header, A::Bottom);
    make.bottom().equalTo(root).offset(-kListBottomInset);
  });
  vl_makeConstraints(shortcutsContainerViewNew(), [&](VLConstraintMaker& make) {
    auto frame = shadowContainerViewNew();
    make.top().equalTo(frame);
    make.leading().equalTo(frame);
    make.bottom().equalTo(frame);
    make.trailing().equalTo(frame);
  });
  vl_makeConstraints(errorImageNew(), [&](VLConstraintMaker& make) {
    make.leading().equalTo(titleLabel());
    // Follows the restore button vertically, so icon and message move with it if the header's
    // spacing changes.
    make.centerY().equalTo(restoreButtonNew());
    make.width().equalTo(kErrorIconSize);
    make.height().equalTo(kErrorIconSize);
  });
  vl_makeConstraints(errorFieldNew(), [&](VLConstraintMaker& make) {
    make.centerY().equalTo(errorImageNew());
    make.leading().equalTo(errorImageNew(), A::Trailing).offset(kErrorGap);
    // An upper limit, not a fixed edge: a short message keeps its own width and a long one stops 8
    // points before the button.
    make.trailing().lessThanOrEqualTo(restoreButtonNew(), A::Leading).offset(-kErrorGap);
    make.bottom().lessThanOrEqualTo(root, A::Bottom).offset(-kErrorBottomInset);
  });
}
