/*
 * Builds the tile's rows, sliders and pop-up, pins them under each other and stacks them again
 * when some are hidden. Control starts in loadViewIfNeeded, which makes the box view and then
 * fills it through initSubviews. The view accessors create on first call and return the same
 * cached object later, so layout code and handlers work on shared instances. User input reaches
 * the tile through closures that hold it weakly and call a member handler. initSubviews sets the
 * first constraints, relayoutSubViews replaces those that depend on what is hidden, and
 * stackedHeight reads the frames that result.
 */
#pragma once

// The Appearance tile's views and their layout; included by its header.

#include <algorithm>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVESettingBoxView.h"

namespace vl_appearance_tile {
inline constexpr int kTypograph = 6;
inline constexpr int kArrowAtBottom = 2;
inline constexpr std::uint16_t kSpaceKey = 49;
// The four arrow keys have adjacent macOS key codes, 123 to 126, so one range test in keyDown
// covers them.
inline constexpr std::uint16_t kFirstArrowKey = 123;
inline constexpr std::uint16_t kLastArrowKey = 126;
using Attribute = NSLayoutConstraint::Attribute;
}  // namespace vl_appearance_tile

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::loadViewIfNeeded() {
  if (loaded_) return;
  // Set before the two calls below, so a nested call during loading returns at once instead of
  // building a second view. loadView and viewDidLoad don't test the flag themselves.
  loaded_ = true;
  loadView();
  viewDidLoad();
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::loadView() {
  // Has to run before viewDidLoad, which adds subviews to this view and casts it to VLBaseView
  // without a runtime check.
  setView(vl_makeSettingBoxView(className()));
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::viewDidLoad() {
  initSubviews();
  // A strong capture would let the view's callback keep the tile alive; with the weak one, an
  // appearance change after the tile is gone does nothing.
  auto weak = weakSelf(this);
  std::static_pointer_cast<VLBaseView>(view())->setViewEffectiveAppearanceDidChanged([weak] {
    if (auto self = weak.lock()) self->updateMenuAppearance();
  });
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::keyDown(const NSEvent& event) {
  using namespace vl_appearance_tile;
  // Code 125 passes the range test and goes to the window, as does 49 for Space; code 36 fails
  // both tests and goes to the next responder. A window key is dropped when the view has no
  // window, and it never falls through to the responder chain.
  bool arrow = event.keyCode >= kFirstArrowKey && event.keyCode <= kLastArrowKey;
  if (arrow || event.keyCode == kSpaceKey) {
    if (auto window = view()->window()) window->keyDown(event);
    return;
  }
  if (auto next = view()->nextResponder()) next->keyDown(event);
}

template <class Copy>
std::shared_ptr<typename Copy::VideoSettingRow> VLVirtualEffectsAppearanceTile<Copy>::makeRow(const std::string& icon,
                                                                                              const std::string& title,
                                                                                              const std::string& help,
                                                                                              const std::string& label,
                                                                                              ToggleHandler handler) {
  auto row = Row::template make<Row>();
  row->iconImageView()->setImage(resourceSvgImage(icon));
  row->titleLabel()->setStringValue(title);
  // An empty help text leaves the help button just as the row created it; only rows with a text
  // unhide it.
  if (!help.empty()) {
    row->helpButton()->setHelpString(help);
    row->helpButton()->setHidden(false);
  }
  row->toggleView()->setAccessibilityLabel(label);
  auto weak = weakSelf(this);
  // The handler is a pointer to member, so the one closure serves all the rows. It locks the tile
  // for the length of the call, and a toggle that outlives the tile is ignored.
  row->toggleView()->setOnToggle([weak, handler](PVLToggleView& toggle) {
    if (auto self = weak.lock()) ((*self).*handler)(toggle);
  });
  return row;
}

template <class Copy>
const std::shared_ptr<typename Copy::VideoSettingRow>& VLVirtualEffectsAppearanceTile<Copy>::touchUpItem() {
  // The returned reference is to the member itself, so it stays valid as long as the tile does.
  // The title also serves as the toggle's accessibility label.
  if (!touchUpItem_) {
    auto title = localizedString("Touch up my appearance");
    touchUpItem_ = makeRow("setting_touch_up", title, "", title, &VLVirtualEffectsAppearanceTile::onTouchUpCheckButton);
  }
  return touchUpItem_;
}

template <class Copy>
const std::shared_ptr<typename Copy::VideoSettingRow>& VLVirtualEffectsAppearanceTile<Copy>::lightAdaptionItem() {
  if (!lightAdaptionItem_) {
    auto title = localizedString("LN_AdjustLowLight_167945");
    lightAdaptionItem_ = makeRow("setting_adjust_low_light", title, "", title,
                                 &VLVirtualEffectsAppearanceTile::onLightAdaptionCheckButton);
  }
  return lightAdaptionItem_;
}

template <class Copy>
const std::shared_ptr<typename Copy::VideoSettingRow>& VLVirtualEffectsAppearanceTile<Copy>::portraitLightingItem() {
  if (!portraitLightingItem_) {
    auto title = localizedString("LN_Setting_Portrait_Lighting_623945");
    portraitLightingItem_ =
        makeRow("setting_portrait_light", title, localizedString("LN_Setting_Video_Portrait_Lighting_Help_Tip_682775"),
                title, &VLVirtualEffectsAppearanceTile::onPortraitLightingCheckButton);
  }
  return portraitLightingItem_;
}

template <class Copy>
const std::shared_ptr<typename Copy::VideoSettingRow>& VLVirtualEffectsAppearanceTile<Copy>::autoFrameItem() {
  if (!autoFrameItem_) {
    auto title = localizedString("LN_Setting_Auto_Framing_923864");
    // The spoken label differs from the visible title here: a title "T" gets the label "T, new".
    autoFrameItem_ = makeRow("setting_auto_framing", title, localizedString("LN_Setting_Auto_Framing_Tip_923864"),
                             title + ", " + unlocalized("new"), &VLVirtualEffectsAppearanceTile::onAutoFrameItem);
  }
  return autoFrameItem_;
}

template <class Copy>
const std::shared_ptr<typename Copy::VideoSettingRow>& VLVirtualEffectsAppearanceTile<Copy>::poseCorrectionItem() {
  if (!poseCorrectionItem_) {
    auto title = localizedString("LN_Setting_Pose_Correction_1299415");
    poseCorrectionItem_ =
        makeRow("setting_pose_correction", title, localizedString("LN_Setting_Pose_Correction_Tip_1299415"), title,
                &VLVirtualEffectsAppearanceTile::onPoseCorrectionItem);
  }
  return poseCorrectionItem_;
}

template <class Copy>
std::shared_ptr<PVLSliderView> VLVirtualEffectsAppearanceTile<Copy>::makeSlider(const std::string& label, double value,
                                                                                SliderHandler handler,
                                                                                bool onlyWhenFlagged) {
  auto weak = weakSelf(this);
  auto slider = std::make_shared<PVLSliderView>(
      value,
      std::vector<PVLSliderViewDecoration>{
          PVLSliderViewDecoration::leadingLabel(localizedString("LN_SettingsLow_167323")),
          PVLSliderViewDecoration::trailingLabel(localizedString("LN_SettingsHigh_167323"))},
      [weak, handler, onlyWhenFlagged](PVLSliderView& moved, bool flag) {
        // Callbacks without the flag are dropped before the tile is even locked, but only for
        // sliders made with onlyWhenFlagged set to true.
        if (onlyWhenFlagged && !flag) return;
        if (auto self = weak.lock()) ((*self).*handler)(moved);
      });
  // Starts hidden, so a new slider takes no room in relayoutSubViews or stackedHeight until
  // something shows it.
  slider->setHidden(true);
  // The keyboard access setting is read once, when the slider is built, and the ring type chosen
  // then is kept.
  slider->setFocusRingType(NSApplication::shared().isFullKeyboardAccessEnabled() ? NSFocusRingTypeExterior
                                                                                 : NSFocusRingTypeDefault);
  slider->setAccessibilityLabel(label);
  return slider;
}

template <class Copy>
const std::shared_ptr<PVLSliderView>& VLVirtualEffectsAppearanceTile<Copy>::touchUpSlider() {
  // Starts at 50 and passes false for onlyWhenFlagged, so onTouchUpSlider runs on each callback,
  // flagged or not.
  constexpr double kInitial = 50;
  if (!touchUpSlider_)
    touchUpSlider_ = makeSlider(localizedString("Touch up my appearance"), kInitial,
                                &VLVirtualEffectsAppearanceTile::onTouchUpSlider, false);
  return touchUpSlider_;
}

template <class Copy>
const std::shared_ptr<PVLSliderView>& VLVirtualEffectsAppearanceTile<Copy>::lightAdaptionSlider() {
  constexpr double kInitial = 50;
  if (!lightAdaptionSlider_)
    lightAdaptionSlider_ = makeSlider(localizedString("LN_AdjustLowLight_167945"), kInitial,
                                      &VLVirtualEffectsAppearanceTile::onLightAdaptionSlider, false);
  return lightAdaptionSlider_;
}

// Its value always comes from the process before it shows.
template <class Copy>
const std::shared_ptr<PVLSliderView>& VLVirtualEffectsAppearanceTile<Copy>::poseCorrectionSlider() {
  // Unlike the other two sliders this one passes true, so onPoseCorrectionSlider runs only for
  // flagged callbacks.
  if (!poseCorrectionSlider_)
    poseCorrectionSlider_ = makeSlider(localizedString("LN_Setting_Pose_Correction_1299415"), 0,
                                       &VLVirtualEffectsAppearanceTile::onPoseCorrectionSlider, true);
  return poseCorrectionSlider_;
}

template <class Copy>
const std::shared_ptr<VLPopUpButton>& VLVirtualEffectsAppearanceTile<Copy>::lightAdaptionPopUpButton() {
  using namespace vl_appearance_tile;
  if (lightAdaptionPopUpButton_) return lightAdaptionPopUpButton_;
  auto popUp = std::make_shared<VLPopUpButton>(NSRect{}, false);
  popUp->setFont(fontWithTypograph(kTypograph, false));
  popUp->cell().titleColor = StarlingColor::vlPriTextColor();
  popUp->setArrowPosition(kArrowAtBottom);
  popUp->setBezelStyle(NSBezelStyle::TexturedSquare);
  auto weak = weakSelf(this);
  popUp->setAction([weak](NSControl& sender) {
    // The downcast relies on the sender being the control the action was set on, which is this
    // pop-up.
    if (auto self = weak.lock()) self->onToggleLightAdaptionAdaptively(static_cast<VLPopUpButton&>(sender));
  });
  // Clearing first makes Auto index 0 and Manual index 1. The tooltip below is attached by index,
  // so the order of the two additions matters.
  popUp->removeAllItems();
  popUp->addItemWithTitle(localizedString("LN_Auto_114898"));
  popUp->addItemWithTitle(localizedString("Manual"));
  popUp->itemAtIndex(0)->setToolTip(localizedString("LN_AutoAdjustVideoBrightness_167945"));
  popUp->setAccessibilityLabel(localizedString("LN_AdjustLowLight_167945"));
  // Cached only once fully set up; until then the accessor works on the local pointer.
  lightAdaptionPopUpButton_ = popUp;
  return lightAdaptionPopUpButton_;
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::initSubviews() {
  using namespace vl_appearance_tile;
  const auto& root = view();
  // Calling the accessors here creates all nine views, so later layout code finds them already in
  // the tree.
  std::vector<std::shared_ptr<NSView>> order = {
      touchUpItem(),   lightAdaptionItem(),        portraitLightingItem(), autoFrameItem(),       poseCorrectionItem(),
      touchUpSlider(), lightAdaptionPopUpButton(), lightAdaptionSlider(),  poseCorrectionSlider()};
  for (const auto& v : order) {
    // Left on, AppKit would turn the autoresizing mask into constraints of its own, which would
    // clash with the ones made below. All views are added before any is pinned, because a
    // constraint between two views needs a common ancestor.
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(v);
  }
  // The first row hangs from the root's top edge, the others from the bottom of the row above.
  // With a margin of 16 and a height of 24, the first row covers 16 to 40 from the top, the second
  // 56 to 80 and the third 96 to 120. The right offset is negative because it insets from the
  // right edge.
  auto pinRow = [&](const std::shared_ptr<NSView>& row, const std::shared_ptr<NSView>& below, Attribute edge) {
    vl_makeConstraints(row, [&](VLConstraintMaker& make) {
      make.left().equalTo(root).offset(kMargin);
      make.right().equalTo(root).offset(-kMargin);
      make.top().equalTo(below, edge).offset(kMargin);
      make.height().equalTo(kRowHeight);
    });
  };
  // No height is pinned here, unlike for rows and the pop-up; the slider has to supply its own.
  auto pinSlider = [&](const std::shared_ptr<NSView>& slider, const std::shared_ptr<NSView>& below) {
    vl_makeConstraints(slider, [&](VLConstraintMaker& make) {
      make.left().equalTo(root).offset(kMargin);
      make.right().equalTo(root).offset(-kMargin);
      make.top().equalTo(below, Attribute::Bottom).offset(kMargin);
    });
  };
  pinRow(touchUpItem(), root, Attribute::Top);
  // This slider and the low-light row are both pinned 16 below the touch-up row, so they share a
  // place while the slider is hidden. Showing it calls for relayoutSubViews, which moves the row
  // beneath it.
  pinSlider(touchUpSlider(), touchUpItem());
  pinRow(lightAdaptionItem(), touchUpItem(), Attribute::Bottom);
  vl_makeConstraints(lightAdaptionPopUpButton(), [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kMargin);
    // Ends at the root's centre, so the pop-up fills the left half: in a root 300 wide it runs
    // from 16 to 150.
    make.right().equalTo(root, Attribute::CenterX);
    make.top().equalTo(lightAdaptionItem(), Attribute::Bottom).offset(kMargin);
    make.height().equalTo(kPopUpHeight);
  });
  pinSlider(lightAdaptionSlider(), lightAdaptionPopUpButton());
  pinRow(portraitLightingItem(), lightAdaptionItem(), Attribute::Bottom);
  pinRow(autoFrameItem(), portraitLightingItem(), Attribute::Bottom);
  pinRow(poseCorrectionItem(), autoFrameItem(), Attribute::Bottom);
  pinSlider(poseCorrectionSlider(), poseCorrectionItem());
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::remakeVideoSettingItem(const std::shared_ptr<Row>& row,
                                                                  const std::shared_ptr<NSView>& below) {
  using namespace vl_appearance_tile;
  const auto& root = view();
  // Remade, not added to: the row already has a top constraint from initSubviews, and a second one
  // to another view would conflict with it.
  vl_remakeConstraints(row, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kMargin);
    make.right().equalTo(root).offset(-kMargin);
    make.height().equalTo(kRowHeight);
    make.top().equalTo(below, Attribute::Bottom).offset(kMargin);
  });
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::remakePoseCorrectionSlider() {
  using namespace vl_appearance_tile;
  const auto& root = view();
  // If the row or the slider is hidden, the slider gets only its sides and no top, so it isn't
  // tied to a row that relayoutSubViews has skipped. Both must have their hidden state set before
  // this runs.
  bool placed = !poseCorrectionItem()->isHidden() && !poseCorrectionSlider()->isHidden();
  vl_remakeConstraints(poseCorrectionSlider(), [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kMargin);
    make.right().equalTo(root).offset(-kMargin);
    if (placed) make.top().equalTo(poseCorrectionItem(), Attribute::Bottom).offset(kMargin);
  });
}

// Hidden views keep their old constraints; only shown ones are stacked.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::relayoutSubViews() {
  // Both branches are converted by hand because pointers to a row and to a slider have no common
  // type for the conditional. The touch-up row is not remade, as it hangs from the root and never
  // moves.
  remakeVideoSettingItem(lightAdaptionItem(), touchUpSlider()->isHidden() ? std::shared_ptr<NSView>(touchUpItem())
                                                                          : std::shared_ptr<NSView>(touchUpSlider()));
  // The anchor is the lowest view placed so far. The slider is tested before the pop-up because it
  // hangs below it. With the touch-up slider hidden and only the pop-up shown, the low-light row
  // covers 56 to 80, the pop-up 96 to 122, and the next row starts at 138.
  std::shared_ptr<NSView> anchor = lightAdaptionItem();
  if (!lightAdaptionSlider()->isHidden())
    anchor = lightAdaptionSlider();
  else if (!lightAdaptionPopUpButton()->isHidden())
    anchor = lightAdaptionPopUpButton();
  // A hidden portrait row leaves the anchor alone, so the auto-framing row closes the gap and
  // takes its place.
  if (!portraitLightingItem()->isHidden()) {
    remakeVideoSettingItem(portraitLightingItem(), anchor);
    anchor = portraitLightingItem();
  }
  remakeVideoSettingItem(autoFrameItem(), anchor);
  if (!poseCorrectionItem()->isHidden()) remakeVideoSettingItem(poseCorrectionItem(), autoFrameItem());
  remakePoseCorrectionSlider();
}

template <class Copy>
double VLVirtualEffectsAppearanceTile<Copy>::stackedHeight() const {
  // Takes maxY as a distance from the top, so it relies on a view whose y grows downwards. A
  // lowest edge at 202 gives 218; with nothing shown the result is just the margin, 16.
  double bottom = 0;
  for (const auto& v : view()->subviews())
    if (!v->isHidden()) bottom = std::max(bottom, v->frame().maxY());
  return bottom + kMargin;
}
