/*
 * Builds the panel's controls on first use, lays them out in one column and keeps them in step
 * with the process's effects settings. loadView makes the root, viewDidLoad adds the controls with
 * their fixed constraints, and viewWillAppear runs updateView, which reads the settings into the
 * controls and then closes the column over the hidden ones. A user's change goes the other way: a
 * handler writes it to the settings and, where other controls depend on it, calls updateView
 * again. Callbacks that can run later hold the controller weakly and do nothing once it is gone.
 */
#pragma once

// The appearance panel content's views, refresh and handlers; included by its header.

#include "AppKit/NSAccessibility.h"
#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadTypes.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLClassName.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLVEAppearanceRows.h"

namespace vl_appearance_content {
// This key and the next one title a row and also label the controls under it, so they are
// announced under the same name.
inline constexpr const char* kTouchUpTitle = "Touch up my appearance";
inline constexpr const char* kLowLightTitle = "LN_AdjustLowLight_167945";
// Virtual key codes, not characters. The arrows take the four neighbouring codes 123 to 126, which
// lets keyDown test them as one range.
inline constexpr std::uint16_t kSpaceKey = 49;
inline constexpr std::uint16_t kFirstArrowKey = 123;
inline constexpr std::uint16_t kLastArrowKey = 126;
using Attribute = NSLayoutConstraint::Attribute;
}  // namespace vl_appearance_content

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::loadView() {
  // The zero frame is only a start: the height comes from the column, once relayoutSubViews ties
  // the last row's bottom to this root.
  auto panel = std::make_shared<PanelView>(NSRect{});
  panel->setBorderWidth(kBorderWidth);
  panel->setBorderColor(StarlingColor::colorWithTokenName("borderSubtleNeutral"));
  panel->setCornerRadius(kCornerRadius);
  panel->setVlBackgroundColor(NSColor::withToken("vlBackgroundColor"));
  panel->setAccessibilityRole(NSAccessibilityGroupRole);
  panel->setAccessibilityIdentifier(VLClassName<Self>);
  // Weak, because the controller owns this view and a strong reference back would keep both alive.
  panel->setController(weakSelf(this));
  setView(panel);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  // Creates all the controls, so the accessors used from here on return cached objects.
  initSubviews();
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::viewWillAppear() {
  VLBaseViewController::viewWillAppear();
  // The process's hook runs before the read, so whatever it registers for is in place when the
  // controls are filled. The refresh is repeated at each appearance because the controls otherwise
  // keep the values last shown.
  Copy::appearanceContentAppeared(*this);
  updateView();
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::viewWillDisappear() {
  VLBaseViewController::viewWillDisappear();
  Copy::appearanceContentDisappeared(*this);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::keyDown(const NSEvent& event) {
  using namespace vl_appearance_content;
  // Both ends count: 123 and 126 are arrows, while 122 and 127 go to the base class.
  bool arrow = event.keyCode >= kFirstArrowKey && event.keyCode <= kLastArrowKey;
  if (arrow || event.keyCode == kSpaceKey) {
    // With no window the key is dropped; the base class does not get it in that case either.
    if (auto window = view()->window()) window->keyDown(event);
    return;
  }
  VLBaseViewController::keyDown(event);
}

template <class Copy>
std::shared_ptr<typename Copy::AppearanceRow> VLRAAppearanceSettingsViewControllerBase<Copy>::makeRow(
    const char* icon, const std::string& title, const char* help, const std::string& label, ToggleHandler handler) {
  auto row = Row::initWithFrame();
  row->iconImageView()->setImage(resourceSvgImage(icon));
  row->titleLabel()->setStringValue(title);
  // A null help leaves the help button as the row created it.
  if (help) {
    row->helpButton()->setHelpString(localizedString(help));
    row->helpButton()->setHidden(false);
  }
  row->toggleView()->setAccessibilityLabel(label);
  // The controller holds the row and the row holds this closure, so a strong capture would be a
  // cycle. The lock also keeps the controller alive while the handler runs.
  row->toggleView()->setOnToggle([weak = weakSelf(this), handler](PVLToggleView& toggle) {
    if (auto self = weak.lock()) ((*self).*handler)(toggle);
  });
  return row;
}

template <class Copy>
std::shared_ptr<PVLSliderView> VLRAAppearanceSettingsViewControllerBase<Copy>::makeSlider(const std::string& label,
                                                                                          SliderHandler handler) {
  auto slider = std::make_shared<PVLSliderView>(
      kSliderInitialValue,
      std::vector<PVLSliderViewDecoration>{
          PVLSliderViewDecoration::leadingLabel(localizedString("LN_SettingsLow_167323")),
          PVLSliderViewDecoration::trailingLabel(localizedString("LN_SettingsHigh_167323"))},
      [weak = weakSelf(this), handler](PVLSliderView& s, bool) {
        if (auto self = weak.lock()) ((*self).*handler)(s);
      });
  // Starts hidden. The low light slider stays so while there is no settings interface, as its
  // refresh then returns early.
  slider->setHidden(true);
  // Read once, at creation: nothing here updates the ring if full keyboard access is switched
  // later.
  slider->setFocusRingType(NSApplication::shared().isFullKeyboardAccessEnabled() ? NSFocusRingTypeExterior
                                                                                 : NSFocusRingTypeDefault);
  slider->setAccessibilityLabel(label);
  return slider;
}

template <class Copy>
const std::shared_ptr<typename Copy::AppearanceRow>& VLRAAppearanceSettingsViewControllerBase<Copy>::touchUpItem() {
  // Created on first use and then kept, so constraints, refreshes and handlers all refer to the
  // same view. The other control accessors work the same way.
  if (!touchUpItem_) {
    auto title = localizedString(vl_appearance_content::kTouchUpTitle);
    touchUpItem_ = makeRow("setting_touch_up", title, nullptr, title,
                           &VLRAAppearanceSettingsViewControllerBase::onTouchUpCheckButton);
  }
  return touchUpItem_;
}

template <class Copy>
const std::shared_ptr<typename Copy::AppearanceRow>&
VLRAAppearanceSettingsViewControllerBase<Copy>::lightAdaptionItem() {
  if (!lightAdaptionItem_) {
    auto title = localizedString(vl_appearance_content::kLowLightTitle);
    lightAdaptionItem_ = makeRow("setting_adjust_low_light", title, nullptr, title,
                                 &VLRAAppearanceSettingsViewControllerBase::onLightAdaptionCheckButton);
  }
  return lightAdaptionItem_;
}

template <class Copy>
const std::shared_ptr<typename Copy::AppearanceRow>&
VLRAAppearanceSettingsViewControllerBase<Copy>::portraitLightingItem() {
  if (!portraitLightingItem_) {
    auto title = localizedString("LN_Setting_Portrait_Lighting_623945");
    portraitLightingItem_ =
        makeRow("setting_portrait_light", title, "LN_Setting_Video_Portrait_Lighting_Help_Tip_682775", title,
                &VLRAAppearanceSettingsViewControllerBase::onPortraitLightingCheckButton);
  }
  return portraitLightingItem_;
}

template <class Copy>
const std::shared_ptr<typename Copy::AppearanceRow>& VLRAAppearanceSettingsViewControllerBase<Copy>::autoFrameItem() {
  if (!autoFrameItem_) {
    auto title = localizedString("LN_Setting_Auto_Framing_923864");
    // The spoken label differs from the visible title here: it is the title followed by a comma
    // and the word "new".
    autoFrameItem_ =
        makeRow("setting_auto_framing", title, "LN_Setting_Auto_Framing_Tip_923864", title + ", " + unlocalized("new"),
                &VLRAAppearanceSettingsViewControllerBase::onAutoFrameItem);
  }
  return autoFrameItem_;
}

template <class Copy>
const std::shared_ptr<PVLSliderView>& VLRAAppearanceSettingsViewControllerBase<Copy>::touchUpSlider() {
  if (!touchUpSlider_)
    touchUpSlider_ = makeSlider(localizedString(vl_appearance_content::kTouchUpTitle),
                                &VLRAAppearanceSettingsViewControllerBase::onTouchUpSlider);
  return touchUpSlider_;
}

template <class Copy>
const std::shared_ptr<PVLSliderView>& VLRAAppearanceSettingsViewControllerBase<Copy>::lightAdaptionSlider() {
  if (!lightAdaptionSlider_)
    lightAdaptionSlider_ = makeSlider(localizedString(vl_appearance_content::kLowLightTitle),
                                      &VLRAAppearanceSettingsViewControllerBase::onLightAdaptionSlider);
  return lightAdaptionSlider_;
}

template <class Copy>
const std::shared_ptr<PVLDropdownInputField>&
VLRAAppearanceSettingsViewControllerBase<Copy>::lightAdaptionPopUpButton() {
  if (!lightAdaptionPopUpButton_) {
    // Builds one choice of the menu. Its closure carries the mode flag and a copy of the label,
    // which applyLightAdaptionAuto passes on as the context of its usage report.
    auto item = [weak = weakSelf(this)](const char* key, bool automatic) {
      auto label = localizedString(key);
      return std::make_shared<PVLDropdownViewItem>(label, [weak, automatic, label] {
        if (auto self = weak.lock()) self->applyLightAdaptionAuto(automatic, label);
      });
    };
    // The items must stay in the order of kAutoIndex (0) and kManualIndex (1), since the refresh
    // selects by those indexes.
    lightAdaptionPopUpButton_ = std::make_shared<PVLDropdownInputField>(
        std::nullopt, kPopUpSize,
        std::vector<std::shared_ptr<PVLDropdownViewItem>>{item("LN_Auto_114898", true), item("Manual", false)},
        kAutoIndex, std::vector<std::string>{});
    lightAdaptionPopUpButton_->setAccessibilityLabel(localizedString(vl_appearance_content::kLowLightTitle));
  }
  return lightAdaptionPopUpButton_;
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::initSubviews() {
  using vl_appearance_content::Attribute;
  std::shared_ptr<NSView> root = view();
  // All seven controls join the root before any constraint is made, because a constraint needs its
  // two views in one hierarchy. This order is not the focus order, which focusOrderedSubviews
  // gives.
  for (std::shared_ptr<NSView> v :
       std::vector<std::shared_ptr<NSView>>{touchUpItem(), lightAdaptionItem(), portraitLightingItem(), autoFrameItem(),
                                            touchUpSlider(), lightAdaptionPopUpButton(), lightAdaptionSlider()})
    root->addSubview(v);
  // Only positions that do not depend on what is hidden are set here: the first row and the
  // controls that hang under their own row. The other three rows are pinned in relayoutSubViews.
  vl_makeConstraints(touchUpItem(), [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kInset);
    make.left().equalTo(root).offset(kInset);
    make.right().equalTo(root).offset(-kInset);
    make.height().equalTo(kRowHeight);
  });
  vl_makeConstraints(touchUpSlider(), [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kInset);
    make.right().equalTo(root).offset(-kInset);
    make.top().equalTo(touchUpItem(), Attribute::Bottom).offset(kInset);
  });
  vl_makeConstraints(lightAdaptionPopUpButton(), [&](VLConstraintMaker& make) {
    make.top().equalTo(lightAdaptionItem(), Attribute::Bottom).offset(kInset);
    make.left().equalTo(root).offset(kInset);
    make.width().equalTo(kPopUpWidth);
  });
  // Can hang from the pop-up without a check: the slider shows only with low light on and manual,
  // and the pop-up shows whenever low light is on.
  vl_makeConstraints(lightAdaptionSlider(), [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kInset);
    make.right().equalTo(root).offset(-kInset);
    make.top().equalTo(lightAdaptionPopUpButton(), Attribute::Bottom).offset(kInset);
  });
  // The list is set once and includes hidden controls. It is skipped if the root is not of the
  // copy's panel type, as the cast then gives null.
  if (auto panel = panelView()) panel->setOrderedFocusViews(focusOrderedSubviews());
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updateView() {
  VL_CHECK_MAIN_THREAD();
  updateAutoFrameItem();
  updateTouchUpCheckButton();
  updateTouchUpSlider();
  updateLightAdaptionCheckButton();
  updatelightAdaptionPopUpButton();
  updateLightAdaptionSlider();
  updatePortraitLightingCheckButton();
  // Has to come last: it places the rows by the hidden flags that the updates above have just set.
  relayoutSubViews();
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updateAutoFrameItem() {
  // This and the similar updates below hand the backend and the controller to free functions,
  // which can reach only the controller's public members.
  vl_appearance_rows::showAutoFrame(Copy::effectsBackend(), *this);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updateTouchUpCheckButton() {
  vl_appearance_rows::showTouchUp(Copy::effectsBackend(), *this);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updateTouchUpSlider() {
  vl_appearance_rows::showTouchUpSlider(Copy::effectsBackend(), *this);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updateLightAdaptionCheckButton() {
  vl_appearance_rows::showLightAdaption(Copy::effectsBackend(), *this);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updatelightAdaptionPopUpButton() {
  auto settings = Copy::effectsBackend().appearanceSettings();
  // Without settings the pop-up keeps its last state instead of taking a default.
  if (!settings) return;
  const auto& popUp = lightAdaptionPopUpButton();
  // Visible in both modes while low light is on, so that the user can switch from either one to
  // the other.
  popUp->setHidden(settings->lowLightState(nullptr) == 0);
  bool locked = false;
  // This call also fills locked, so setEnabled has to come after it. With mode 1 and locked true,
  // Auto is selected and the field is disabled.
  popUp->setSelectedIndex(settings->autoLowLightMode(&locked) != 0 ? kAutoIndex : kManualIndex);
  popUp->setEnabled(!locked);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updateLightAdaptionSlider() {
  auto settings = Copy::effectsBackend().appearanceSettings();
  if (!settings) return;
  bool locked = false;
  // The level is set even if the slider ends up hidden, so it is already right when the slider
  // next appears.
  lightAdaptionSlider()->setValue(settings->lowLightLevel(&locked));
  lightAdaptionSlider()->setEnabled(!locked);
  // Both are read, whatever the first answers.
  int state = settings->lowLightState(nullptr);
  int automatic = settings->autoLowLightMode(nullptr);
  // State 1 with automatic 0 shows the slider; state 1 with automatic 1, or state 0 with either
  // mode, hides it.
  lightAdaptionSlider()->setHidden(!(state != 0 && automatic == 0));
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::updatePortraitLightingCheckButton() {
  vl_appearance_rows::showPortraitLighting<typename Copy::EffectsManager>(Copy::effectsBackend(), *this);
}

// Ties a row to both side insets, the fixed height and the view above it. The constraints are
// remade, not added, because the view above can differ from one relayout to the next.
template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::pinHorizontalAndHeight(const std::shared_ptr<NSView>& v,
                                                                            const std::shared_ptr<NSView>& below) {
  using vl_appearance_content::Attribute;
  std::shared_ptr<NSView> root = view();
  vl_remakeConstraints(v, [&](VLConstraintMaker& make) {
    make.left().equalTo(root).offset(kInset);
    make.right().equalTo(root).offset(-kInset);
    make.height().equalTo(kRowHeight);
    // A null below leaves the row without a top; relayoutSubViews uses that for a hidden portrait
    // lighting row.
    if (below) make.top().equalTo(below, Attribute::Bottom).offset(kInset);
  });
}

// The column closes up over what is hidden; the panel's height follows.
template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::relayoutSubViews() {
  // Counted from the root's top, the touch up row ends at 16 + 24 = 40. With its slider hidden,
  // the low light row starts at 40 + 16 = 56; otherwise it starts 16 below the slider.
  std::shared_ptr<NSView> a = touchUpSlider()->isHidden() ? std::shared_ptr<NSView>(touchUpItem()) : touchUpSlider();
  pinHorizontalAndHeight(lightAdaptionItem(), a);
  // The lowest visible control of the low light group. The tests run from the bottom up: slider,
  // then pop-up, then the row itself.
  std::shared_ptr<NSView> b = !lightAdaptionSlider()->isHidden() ? std::shared_ptr<NSView>(lightAdaptionSlider())
                              : !lightAdaptionPopUpButton()->isHidden()
                                  ? std::shared_ptr<NSView>(lightAdaptionPopUpButton())
                                  : std::shared_ptr<NSView>(lightAdaptionItem());
  bool portrait = !portraitLightingItem()->isHidden();
  // When portrait lighting is hidden, auto framing hangs from b in its place, so no gap is left.
  // When it shows, the chain is b, portrait lighting, auto framing.
  pinHorizontalAndHeight(portraitLightingItem(), portrait ? b : nullptr);
  pinHorizontalAndHeight(autoFrameItem(), portrait ? std::shared_ptr<NSView>(portraitLightingItem()) : b);
  std::shared_ptr<NSView> root = view();
  // Added after the row was remade above, since remaking it later would drop this constraint. With
  // four rows and no slider or pop-up, the root comes to 16 + 4 * 24 + 3 * 16 + 16 = 176 high;
  // without portrait lighting it is 136.
  vl_makeConstraints(autoFrameItem(), [&](VLConstraintMaker& make) {
    make.bottom().equalTo(root).offset(-kInset).priority(kBottomPriority);
  });
  // Called once the new constraints are in place, so the listener can measure them. It runs at
  // each refresh, even if nothing has moved.
  if (contentLayoutDidChange_) contentLayoutDidChange_();
}

// The report comes first, so it is made even without the settings.
template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::onTouchUpCheckButton(PVLToggleView& toggle) {
  // The toggle has already changed when the handler runs: on is the wanted state, and !on the one
  // to go back to if nothing can be written.
  bool on = toggle.boolValue();
  VLSettingLogSelector("onTouchUpCheckButton:", "touch up enable:%d", on ? 1 : 0);
  // A missing manager costs only the report; the setting is still written.
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::EffectsManager>())
    manager->trackVESettingInteractionWithNameChecked(kTrackTouchUp, on);
  auto settings = Copy::effectsBackend().appearanceSettings();
  if (!settings) {
    VLSettingLogSelector("onTouchUpCheckButton:", "touch up: %s is nil", Copy::kAppearanceInterfaceName);
    return toggle.setBoolValue(!on);
  }
  settings->enableTouchUp(on);
  touchUpSlider()->setHidden(!on);
  if (on) {
    bool locked = false;
    touchUpSlider()->setValue(settings->touchUpLevel(&locked));
  }
  // Needed because the slider has just been shown or hidden: the relayout inside moves the rows
  // below it.
  updateView();
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::onTouchUpSlider(PVLSliderView& slider) {
  // No refresh follows, since moving the slider neither shows nor hides anything. Without settings
  // the value is dropped.
  if (auto settings = Copy::effectsBackend().appearanceSettings()) settings->setTouchUpLevel(slider.intValue());
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::onLightAdaptionCheckButton(PVLToggleView& toggle) {
  bool on = toggle.boolValue();
  VLSettingLogSelector("onLightAdaptionCheckButton:", "light adaption enable:%d", on ? 1 : 0);
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::EffectsManager>())
    manager->trackVESettingInteractionWithNameChecked(kTrackLowLight, on);
  auto settings = Copy::effectsBackend().appearanceSettings();
  if (!settings) {
    VLSettingLogSelector("onLightAdaptionCheckButton:", "light adaption: %s is nil", Copy::kAppearanceInterfaceName);
    return toggle.setBoolValue(!on);
  }
  // Written before the refresh, which reads the state back to decide whether the pop-up and the
  // slider show.
  settings->enableLowLight(on);
  updateView();
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::applyLightAdaptionAuto(bool automatic,
                                                                            const std::string& context) {
  VLSettingLogSelector("applyLightAdaptionAuto:context:", "light adaption mode auto:%d", automatic ? 1 : 0);
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::EffectsManager>())
    manager->trackVESettingInteractionWithName(kTrackLowLightMode, context);
  auto settings = Copy::effectsBackend().appearanceSettings();
  if (!settings)
    return VLSettingLogSelector("applyLightAdaptionAuto:context:", "light adaption mode: %s is nil",
                                Copy::kAppearanceInterfaceName);
  // Once the settings hold the new mode, the refresh follows it. With low light on, Manual selects
  // index 1 and shows the slider; Auto selects index 0 and hides it.
  settings->setAutoLowLightMode(automatic);
  updateView();
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::onLightAdaptionSlider(PVLSliderView& slider) {
  if (auto settings = Copy::effectsBackend().appearanceSettings()) settings->setLowLightLevel(slider.intValue());
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::onAutoFrameItem(PVLToggleView& toggle) {
  bool on = toggle.boolValue();
  VLSettingLogSelector("onAutoFrameItem:", "auto frame enable:%d", on ? 1 : 0);
  // Auto framing is written through the effects backend, not the settings object the other
  // handlers use, so it has a check of its own. If the interface is missing, the toggle goes back.
  if (!Copy::backend().hasAutoFramingInterface()) {
    if (Copy::kLogsMissingAutoFraming)
      VLSettingLogSelector("onAutoFrameItem:", "auto frame: %s is nil", Copy::kAppearanceInterfaceName);
    return toggle.setBoolValue(!on);
  }
  // No refresh here: no other control depends on this row, so the column stays as it is.
  Copy::effectsBackend().enableAutoFraming(on);
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::onPortraitLightingCheckButton(PVLToggleView& toggle) {
  bool on = toggle.boolValue();
  VLSettingLogSelector("onPortraitLightingCheckButton:", "portrait lighting enable:%d", on ? 1 : 0);
  // Only turning on needs the pinhole component; turning off goes straight to the settings.
  if (on) {
    auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
    if (downloads && !downloads->isInstalledForType(VLDownloadTypePinhole)) {
      // True only while the download's completion is re-running this handler. The first call finds
      // it false and starts a download; a re-run that still finds the component missing stops here
      // with the toggle off, which ends the loop.
      if (rerunAfterDownload_) {
        VLSettingLogSelector("onPortraitLightingCheckButton:",
                             "portrait lighting: pinhole still not installed after download");
        return toggle.setBoolValue(false);
      }
      VLSettingLogSelector("onPortraitLightingCheckButton:",
                           "portrait lighting: pinhole not installed, start download");
      // Nothing is written yet and the toggle stays on while the download runs; the completion
      // settles both.
      return startPinholeDownload();
    }
  }
  auto settings = Copy::effectsBackend().appearanceSettings();
  if (!settings) {
    VLSettingLogSelector("onPortraitLightingCheckButton:", "portrait lighting: %s is nil",
                         Copy::kAppearanceInterfaceName);
    return toggle.setBoolValue(!on);
  }
  settings->enablePortraitLighting(on);
}

// A success re-runs the handler once with the toggle as it is then; a
// failure turns it off and the prompt's retry may complete again later.
template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::startPinholeDownload() {
  auto prompts = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto prompt = prompts ? prompts->dialogueForType(VLDownloadDialogueTypePortraitLighting) : nullptr;
  // No download service and no prompt for this type end alike: the toggle goes back off, as the
  // setting was never written.
  if (!prompt) return portraitLightingItem()->toggleView()->setBoolValue(false);
  // The completion can arrive after the panel's content is gone, hence the weak capture.
  prompt->downloadInWindow(view()->window(), nullptr, [weak = weakSelf(this)](VLDownloadResult result, NSErrorPtr) {
    auto self = weak.lock();
    if (!self) return;
    // The design's handler starts the download: its completion is that handler's.
    VLSettingLogSelector("onPortraitLightingCheckButton:", "portrait lighting: pinhole download result:%lu",
                         static_cast<unsigned long>(result));
    const auto& toggle = self->portraitLightingItem()->toggleView();
    if (result != VLDownloadResultSucceeded) return toggle->setBoolValue(false);
    // The flag covers just this one direct call. Left set, it would make a later attempt with the
    // component missing turn the toggle off without offering the download.
    self->rerunAfterDownload_ = true;
    // If the user has switched the toggle off during the download, this reads false, skips the
    // component check and writes off.
    self->onPortraitLightingCheckButton(*toggle);
    self->rerunAfterDownload_ = false;
  });
}

template <class Copy>
std::vector<std::shared_ptr<NSView>> VLRAAppearanceSettingsViewControllerBase<Copy>::focusOrderedSubviews() {
  // Follows the column from top to bottom, each row before the controls under it, so focus moves
  // as the eye does. Hidden controls are included; whoever uses the list has to filter them. Keep
  // it in step with relayoutSubViews.
  return {touchUpItem(),         touchUpSlider(),        lightAdaptionItem(), lightAdaptionPopUpButton(),
          lightAdaptionSlider(), portraitLightingItem(), autoFrameItem()};
}

template <class Copy>
std::shared_ptr<NSView> VLRAAppearanceSettingsViewControllerBase<Copy>::firstAccessibilityFocusControl() {
  for (const auto& v : focusOrderedSubviews()) {
    if (v->isHidden()) continue;
    // A row is a container, so focus goes to its toggle; a slider or the pop-up is returned as it
    // is. The result is null when everything is hidden.
    if (auto row = std::dynamic_pointer_cast<Row>(v)) return row->toggleView();
    return v;
  }
  return nullptr;
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::focusInitialAccessibilityElement() {
  VL_CHECK_MAIN_THREAD();
  // Put off to a later turn of the main queue, so the work under way, such as showing the window,
  // finishes first. By then the controller may be gone or its view out of a window, and either one
  // ends this without a change.
  dispatch_async(dispatch_get_main_queue(), [weak = weakSelf(this)] {
    auto self = weak.lock();
    if (!self) return;
    auto root = self->view();
    auto window = root->window();
    if (!window) return;
    // The order matters: assistive clients first hear that the layout changed, then the focus
    // moves, and only then is the focus change posted, so a client that asks for the focused
    // element gets the new one.
    NSAccessibilityPostNotification(root, NSAccessibilityLayoutChangedNotification);
    if (auto control = self->firstAccessibilityFocusControl()) window->makeFirstResponder(control);
    NSAccessibilityPostNotification(root, NSAccessibilityFocusedUIElementChangedNotification);
  });
}

template <class Copy>
void VLRAAppearanceSettingsViewControllerBase<Copy>::announceTouchUpControlAfterDelay(double delay) {
  VL_CHECK_MAIN_THREAD();
  const auto& toggle = touchUpItem()->toggleView();
  // Puts together label, state and role. With the toggle on, "Touch up my appearance" is followed
  // by the localized "On" and the role description. The text is fixed now and only the speech
  // waits, so a switch made during the delay is not reflected.
  auto text = toggle->accessibilityLabel() + ", " + localizedString(toggle->boolValue() ? "On" : "Off") + ", " +
              toggle->accessibilityRoleDescription();
  VLSpeecher::speakString(text, delay);
}
