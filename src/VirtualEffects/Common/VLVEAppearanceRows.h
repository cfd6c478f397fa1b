#pragma once

// The camera appearance's rows read back from the process, as the effects
// page's Appearance tile and the realistic-avatar appearance panel both show
// them. Rows is either of them (its row and slider getters), backend its
// process's effects backend and Manager its effects manager's protocol.
// Nothing changes without the settings.

#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"

namespace vl_appearance_rows {

// Auto framing lives on the session's helper, not the settings.
template <class Rows>
void showAutoFrame(VLVirtualEffectsBackend& backend, Rows& rows) {
  auto framing = backend.autoFraming();
  if (!framing) return;
  rows.autoFrameItem()->toggleView()->setBoolValue(framing->enabled);
  rows.autoFrameItem()->setEnabled(!framing->locked);
}

template <class Rows>
void showTouchUp(VLVirtualEffectsBackend& backend, Rows& rows) {
  auto settings = backend.appearanceSettings();
  if (!settings) return;
  bool locked = false;
  rows.touchUpItem()->toggleView()->setBoolValue(settings->touchUpState(&locked) == 1);
  rows.touchUpItem()->setEnabled(!locked);
}

// One flag for both reads: a locked switch greys the strength too.
template <class Rows>
void showTouchUpSlider(VLVirtualEffectsBackend& backend, Rows& rows) {
  auto settings = backend.appearanceSettings();
  if (!settings) return;
  bool locked = false;
  int state = settings->touchUpState(&locked);
  int level = settings->touchUpLevel(&locked);
  rows.touchUpSlider()->setHidden(state == 0);
  rows.touchUpSlider()->setValue(level);
  rows.touchUpSlider()->setEnabled(!locked);
}

template <class Rows>
void showLightAdaption(VLVirtualEffectsBackend& backend, Rows& rows) {
  auto settings = backend.appearanceSettings();
  if (!settings) return;
  bool locked = false;
  rows.lightAdaptionItem()->toggleView()->setBoolValue(settings->lowLightState(&locked) == 1);
  rows.lightAdaptionItem()->setEnabled(!locked);
}

// Shown only with low light on in manual mode (the mode asked only when it is on).
template <class Rows>
void showLightAdaptionSlider(VLVirtualEffectsBackend& backend, Rows& rows) {
  auto settings = backend.appearanceSettings();
  if (!settings) return;
  bool locked = false;
  rows.lightAdaptionSlider()->setValue(settings->lowLightLevel(&locked));
  rows.lightAdaptionSlider()->setEnabled(!locked);
  bool manual = settings->lowLightState(nullptr) != 0 && settings->autoLowLightMode(nullptr) == 0;
  rows.lightAdaptionSlider()->setHidden(!manual);
}

// A locked setting, a cut-out video or an avatar each rule portrait lighting
// out; each fact is asked only when the ones before leave the row usable.
template <class Manager, class Rows>
void showPortraitLighting(VLVirtualEffectsBackend& backend, Rows& rows) {
  auto settings = backend.appearanceSettings();
  if (!settings) return;
  auto manager = VLRouterCenter::shared().singletonForProtocol<Manager>();
  bool locked = false;
  const auto& row = rows.portraitLightingItem();
  row->toggleView()->setBoolValue(settings->portraitLightingState(&locked) == 1);
  bool usable = !locked && !backend.isVideoCutout() && !(manager && manager->is3DAvatarOpened());
  row->setEnabled(usable);
  row->setHidden(!(manager && manager->isDeviceSupportAttentionLight()));
}

}  // namespace vl_appearance_rows
