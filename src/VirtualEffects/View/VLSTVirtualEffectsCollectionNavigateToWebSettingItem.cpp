/*
 * Sends the web settings request to the main copy's backend and returns its answer, which the
 * inherited click handler tests.
 */
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"

#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

bool VLSTVirtualEffectsCollectionNavigateToWebSettingItem::requestWebSettings() {
  return VLSTVirtualEffectsCopy::backend().openWebSettings();
}
