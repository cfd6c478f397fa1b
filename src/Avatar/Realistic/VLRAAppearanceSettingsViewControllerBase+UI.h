#pragma once

#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"

namespace vl_appearance_content {
inline constexpr const char* kTouchUpTitle = "Touch up my appearance";
inline constexpr const char* kLowLightTitle = "LN_AdjustLowLight_167945";
inline constexpr const char* kPortraitLightingTitle = "LN_Setting_Portrait_Lighting_623945";
inline constexpr const char* kAutoFramingTitle = "LN_Setting_Auto_Framing_923864";
}  // namespace vl_appearance_content

template <class Traits>
void VLRAAppearanceSettingsViewControllerBase<Traits>::loadView() {
  setView(std::make_shared<PanelView>(NSRect{}));
}

template <class Traits>
void VLRAAppearanceSettingsViewControllerBase<Traits>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

template <class Traits>
std::shared_ptr<typename Traits::Row> VLRAAppearanceSettingsViewControllerBase<Traits>::makeRow(
    const char* icon, const std::string& title) {
  auto row = Row::initWithFrame();
  row->iconImageView()->setImage(resourceSvgImage(icon));
  row->titleLabel()->setStringValue(title);
  row->toggleView()->setAccessibilityLabel(title);
  return row;
}

template <class Traits>
const std::shared_ptr<typename Traits::Row>& VLRAAppearanceSettingsViewControllerBase<Traits>::touchUpItem() {
  if (!touchUpItem_) touchUpItem_ = makeRow("setting_touch_up", vl_appearance_content::kTouchUpTitle);
  return touchUpItem_;
}

template <class Traits>
const std::shared_ptr<typename Traits::Row>& VLRAAppearanceSettingsViewControllerBase<Traits>::lowLightItem() {
  if (!lowLightItem_)
    lowLightItem_ = makeRow("setting_adjust_low_light", localizedString(vl_appearance_content::kLowLightTitle));
  return lowLightItem_;
}

template <class Traits>
const std::shared_ptr<typename Traits::Row>&
VLRAAppearanceSettingsViewControllerBase<Traits>::portraitLightingItem() {
  if (!portraitLightingItem_)
    portraitLightingItem_ =
        makeRow("setting_portrait_light", localizedString(vl_appearance_content::kPortraitLightingTitle));
  return portraitLightingItem_;
}

template <class Traits>
const std::shared_ptr<typename Traits::Row>& VLRAAppearanceSettingsViewControllerBase<Traits>::autoFramingItem() {
  if (!autoFramingItem_)
    autoFramingItem_ = makeRow("setting_auto_framing", localizedString(vl_appearance_content::kAutoFramingTitle));
  return autoFramingItem_;
}

template <class Traits>
void VLRAAppearanceSettingsViewControllerBase<Traits>::setupUI() {
  auto panel = panelView();
  std::vector<std::shared_ptr<NSView>> focus;
  for (const auto& row : rows()) {
    panel->addSubview(row);
    focus.push_back(row);
  }
  panel->setOrderedFocusViews(std::move(focus));
  layoutViews();
}

// Rows stacked from the top; the panel's right and bottom edges keep the
// inset around them at a low priority, so they size the panel, not the rows.
template <class Traits>
void VLRAAppearanceSettingsViewControllerBase<Traits>::layoutViews() {
  std::shared_ptr<NSView> panel = view();
  std::shared_ptr<NSView> above;
  auto all = rows();
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::shared_ptr<NSView> row = all[i];
    bool last = i + 1 == all.size();
    vl_makeConstraints(row, [&](VLConstraintMaker& make) {
      make.left().equalTo(panel).offset(kInset);
      if (above)
        make.top().equalTo(above, NSLayoutConstraint::Attribute::Bottom).offset(kRowGap);
      else
        make.top().equalTo(panel).offset(kInset);
      make.width().equalTo(kRowWidth);
      make.height().equalTo(kRowHeight);
      make.right().equalTo(panel).offset(-kInset).priority(kEdgePriority);
      if (last) make.bottom().equalTo(panel).offset(-kInset).priority(kEdgePriority);
    });
    above = row;
  }
}

template <class Traits>
void VLRAAppearanceSettingsViewControllerBase<Traits>::updateView() {
  VL_CHECK_MAIN_THREAD();
  auto panel = view();
  vl_layoutConstraints(panel);
  if (contentLayoutDidChange_) contentLayoutDidChange_();
}

template <class Traits>
std::vector<std::shared_ptr<NSView>> VLRAAppearanceSettingsViewControllerBase<Traits>::focusOrderedSubviews() {
  return panelView()->orderedFocusViews();
}

template <class Traits>
std::shared_ptr<NSView> VLRAAppearanceSettingsViewControllerBase<Traits>::firstAccessibilityFocusControl() {
  auto visible = panelView()->visibleOrderedFocusViews();
  return visible.empty() ? nullptr : visible.front();
}

template <class Traits>
void VLRAAppearanceSettingsViewControllerBase<Traits>::focusInitialAccessibilityElement() {
  VL_CHECK_MAIN_THREAD();
  dispatch_async(dispatch_get_main_queue(), [weak = weakSelf(this)] {
    auto self = weak.lock();
    if (!self) return;
    auto control = self->firstAccessibilityFocusControl();
    auto row = std::dynamic_pointer_cast<Row>(control);
    std::shared_ptr<NSView> target = row ? std::static_pointer_cast<NSView>(row->toggleView()) : control;
    auto window = target ? target->window() : nullptr;
    if (!window) return;
    window->makeFirstResponder(target);
    NSAccessibilityPostNotification(target, NSAccessibilityFocusedUIElementChangedNotification);
  });
}

template <class Traits>
void VLRAAppearanceSettingsViewControllerBase<Traits>::announceTouchUpControlAfterDelay(double delay) {
  VL_CHECK_MAIN_THREAD();
  VLSpeecher::speakString(touchUpItem()->toggleView()->accessibilityLabel(), delay);
}
