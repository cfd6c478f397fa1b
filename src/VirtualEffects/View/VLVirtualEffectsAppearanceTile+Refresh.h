/*
 * Moves the Appearance tile's values between its controls and the settings, with Copy supplying
 * the backend and the manager protocol. updateView reads the settings into the rows and sliders
 * and lays them out; the handlers write a control's value back. Handlers that can change which
 * controls are visible end in remeasure, which runs updateView again and invalidates the
 * collection layout. Turning on portrait lighting or pose correction may first go through a
 * download prompt, which applies the setting only after it succeeds.
 */
#pragma once

// The Appearance tile's refresh, actions and download gate; included by its header.

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSCollectionViewLayout.h"
#include "Base/VLDownloadPanelProtocol.h"
#include "Base/VLDownloadTypes.h"
#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Starling/NSView+VLAppearance.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLVEAppearanceRows.h"

namespace vl_appearance_tile {
inline constexpr const char* kPoseCorrectionModel = "pose_correction";
inline constexpr long kMenuLight = 1;
inline constexpr long kMenuDark = 2;
}  // namespace vl_appearance_tile

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updateView() {
  updateAutoFrameItem();
  updateTouchUpCheckButton();
  updateTouchUpSlider();
  udpateLightAdaptionCheckButton();
  updatelightAdaptionPopUpButton();
  updateLightAdaptionSlider();
  updatePortraitLightingCheckButton();
  // Must come before the slider's update, which reads whether this row is hidden.
  updatePoseCorrectionItem();
  updatePoseCorrectionSlider();
  // Runs last, once the updates above have settled which controls are hidden.
  relayoutSubViews();
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updateAutoFrameItem() {
  vl_appearance_rows::showAutoFrame(Copy::backend(), *this);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updateTouchUpCheckButton() {
  vl_appearance_rows::showTouchUp(Copy::backend(), *this);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updateTouchUpSlider() {
  vl_appearance_rows::showTouchUpSlider(Copy::backend(), *this);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::udpateLightAdaptionCheckButton() {
  vl_appearance_rows::showLightAdaption(Copy::backend(), *this);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updatelightAdaptionPopUpButton() {
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return;
  const auto& popUp = lightAdaptionPopUpButton();
  // The choice between automatic and manual matters only while low light is on, so state 0 hides
  // it.
  popUp->setHidden(settings->lowLightState(nullptr) == 0);
  bool locked = false;
  int automatic = settings->autoLowLightMode(&locked);
  popUp->setEnabled(!locked);
  // Item 0 is automatic and item 1 manual; onToggleLightAdaptionAdaptively reads the index the
  // same way, so the order of the items must not change.
  popUp->selectItemAtIndex(automatic != 0 ? 0 : 1);
  updateMenuAppearance();
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updateLightAdaptionSlider() {
  vl_appearance_rows::showLightAdaptionSlider(Copy::backend(), *this);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updatePortraitLightingCheckButton() {
  vl_appearance_rows::showPortraitLighting<typename Copy::Manager>(Copy::backend(), *this);
}

// Hides the row when the feature is not offered or there are no settings. An open 3D avatar leaves
// the row visible but disabled, with a help text that gives the reason.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updatePoseCorrectionItem() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
  const auto& row = poseCorrectionItem();
  bool offered = manager && manager->shouldShowPoseCorrectionSetting();
  row->setHidden(!offered);
  if (!offered) return;
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return row->setHidden(true);
  bool avatar = manager->is3DAvatarOpened();
  row->helpButton()->setHelpString(localizedString(avatar ? "LN_Setting_Pose_Correction_Disabled_By_Avatar_Tip_1299415"
                                                          : "LN_Setting_Pose_Correction_Tip_1299415"));
  // The row is live only with model status 1 and no avatar. Otherwise it shows off and disabled,
  // but the stored setting is not written, so the real state comes back at a later update once
  // both conditions hold.
  if (settings->modelStatus(vl_appearance_tile::kPoseCorrectionModel) == 1 && !avatar) {
    bool locked = false;
    row->toggleView()->setBoolValue(settings->poseCorrectionState(&locked) == 1);
    row->setEnabled(!locked);
  } else {
    row->toggleView()->setBoolValue(false);
    row->setEnabled(false);
  }
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updatePoseCorrectionSlider() {
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return;
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
  const auto& slider = poseCorrectionSlider();
  bool locked = false;
  // The level is loaded even when the slider ends up hidden, so it is right as soon as it appears.
  slider->setValue(settings->poseCorrectionLevel(&locked));
  slider->setEnabled(!locked);
  // All four conditions must hold: with the state on and the model ready, an open avatar is enough
  // to hide the slider.
  bool shown = settings->poseCorrectionState(nullptr) == 1 &&
               settings->modelStatus(vl_appearance_tile::kPoseCorrectionModel) == 1 &&
               !poseCorrectionItem()->isHidden() && !(manager && manager->is3DAvatarOpened());
  slider->setHidden(!shown);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::updateMenuAppearance() {
  using namespace vl_appearance_tile;
  // The menu is given its light or dark look explicitly, taken from the tile's view at each
  // update.
  lightAdaptionPopUpButton()->cell().hMenu->config().setAppearance(vl_isDarkMode(*view()) ? kMenuDark : kMenuLight);
}

// The page asks the tile's size again once the layout is invalid.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::remeasure() {
  // The rows are refreshed before the layout is invalidated, so a size asked for afterwards counts
  // the controls now visible. Without a collection view or layout, only the refresh happens.
  updateView();
  auto collection = collectionView();
  auto layout = collection ? collection->collectionViewLayout() : nullptr;
  if (layout) layout->invalidateLayout();
}

// The report comes first, so it is made even without the settings.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onTouchUpCheckButton(PVLToggleView& toggle) {
  bool on = toggle.boolValue();
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>())
    manager->trackVESettingInteractionWithNameChecked(kTrackTouchUp, on);
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return;
  settings->enableTouchUp(on);
  // Turning the feature on reveals the slider, so it first takes the stored level; turning it off
  // leaves the hidden slider's value alone.
  if (on) {
    bool locked = false;
    touchUpSlider()->setValue(settings->touchUpLevel(&locked));
  }
  touchUpSlider()->setHidden(!on);
  remeasure();
}

// A new level changes no control's visibility, so nothing is measured again.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onTouchUpSlider(PVLSliderView& slider) {
  if (auto settings = Copy::backend().appearanceSettings()) settings->setTouchUpLevel(slider.intValue());
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onLightAdaptionCheckButton(PVLToggleView& toggle) {
  bool on = toggle.boolValue();
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>())
    manager->trackVESettingInteractionWithNameChecked(kTrackLowLight, on);
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return;
  settings->enableLowLight(on);
  // The pop-up and the slider are not touched here; they follow the stored state when this
  // refreshes the tile.
  remeasure();
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onToggleLightAdaptionAdaptively(VLPopUpButton& popUp) {
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>())
    manager->trackVESettingInteractionWithName(kTrackLowLightMode, popUp.titleOfSelectedItem());
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return;
  // Item 0 gives true, for automatic, and any other index gives false.
  settings->setAutoLowLightMode(popUp.indexOfSelectedItem() == 0);
  remeasure();
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onLightAdaptionSlider(PVLSliderView& slider) {
  if (auto settings = Copy::backend().appearanceSettings()) settings->setLowLightLevel(slider.intValue());
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onPortraitLightingCheckButton(PVLToggleView& toggle) {
  bool on = toggle.boolValue();
  // Only turning on needs the download; turning off is applied at once, installed or not.
  if (on && !isPinholeInstalled())
    return downloadThenApply(VLDownloadDialogueTypePortraitLighting, portraitLightingItem(),
                             &VLVirtualEffectsAppearanceTile::applyPortraitLightingEnabled);
  applyPortraitLightingEnabled(on);
}

// Also the step that downloadThenApply runs after a successful download, so it takes the value as
// an argument and does not read the toggle.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::applyPortraitLightingEnabled(bool enabled) {
  if (auto settings = Copy::backend().appearanceSettings()) settings->enablePortraitLighting(enabled);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onAutoFrameItem(PVLToggleView& toggle) {
  Copy::backend().enableAutoFraming(toggle.boolValue());
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onPoseCorrectionItem(PVLToggleView& toggle) {
  bool on = toggle.boolValue();
  // Returns before the setting is touched: until the download succeeds, only the toggle has
  // changed.
  if (on && !isPinholeInstalled())
    return downloadThenApply(VLDownloadDialogueTypePoseCorrection, poseCorrectionItem(),
                             &VLVirtualEffectsAppearanceTile::applyPoseCorrectionEnabled);
  applyPoseCorrectionEnabled(on);
}

template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::applyPoseCorrectionEnabled(bool enabled) {
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return;
  settings->enablePoseCorrection(enabled);
  if (enabled) {
    // The slider is about to appear, so it takes the stored level first.
    bool locked = false;
    poseCorrectionSlider()->setValue(settings->poseCorrectionLevel(&locked));
  }
  poseCorrectionSlider()->setHidden(!enabled);
  remeasure();
}

// A level the process refuses puts the slider back where the process has it.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::onPoseCorrectionSlider(PVLSliderView& slider) {
  auto settings = Copy::backend().appearanceSettings();
  if (!settings) return;
  // A result of 1 means the level was taken. If a drag to 80 is refused while the process holds
  // 50, the slider goes back to 50 and its lock state is read again.
  if (settings->setPoseCorrectionLevel(slider.intValue()) == 1) return;
  bool locked = false;
  slider.setValue(settings->poseCorrectionLevel(&locked));
  slider.setEnabled(!locked);
}

template <class Copy>
bool VLVirtualEffectsAppearanceTile<Copy>::isPinholeInstalled() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // With no download service there is nothing to wait for, so this counts as installed and the
  // toggle is applied directly.
  return !downloads || downloads->isInstalledForType(VLDownloadTypePinhole);
}

// A host page has no window to lean on: the prompt stands alone. A retry
// that succeeds ticks the toggle before the setting is applied, so the row
// never shows off over a setting that is on.
template <class Copy>
void VLVirtualEffectsAppearanceTile<Copy>::downloadThenApply(std::uint64_t kind, const std::shared_ptr<Row>& row,
                                                             void (VLVirtualEffectsAppearanceTile::*apply)(bool)) {
  auto prompts = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto prompt = prompts ? prompts->dialogueForType(kind) : nullptr;
  std::weak_ptr<Row> weakRow = row;
  // Without a prompt the download cannot start, so the toggle returns to off and no setting is
  // written.
  if (!prompt) return row->toggleView()->setBoolValue(false);
  auto window = scene_ == kSceneHostPage ? nullptr : view()->window();
  // The download can outlast the tile, so the block holds both the tile and the row weakly and
  // does nothing once either is gone.
  auto weak = weakSelf(this);
  prompt->downloadInWindow(window, nullptr, [weak, weakRow, apply](VLDownloadResult result, NSErrorPtr) {
    auto self = weak.lock();
    auto row = weakRow.lock();
    if (!self || !row) return;
    // Any result other than success puts the toggle back to off and leaves the setting as it was.
    if (result != VLDownloadResultSucceeded) return row->toggleView()->setBoolValue(false);
    row->toggleView()->setBoolValue(true);
    ((*self).*apply)(true);
  });
}
