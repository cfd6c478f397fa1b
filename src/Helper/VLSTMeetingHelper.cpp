/*
 * Reads and flips one meeting option, choosing its source anew on each call by how the process
 * runs. The toggle depends on both queries: the first decides whether the option may be changed,
 * the second supplies the value to invert.
 */
#include "Helper/VLSTMeetingHelper.h"

#include "App/VQApplication.h"
#include "Egret/IBskConfContext.h"
#include "Egret/VLConfHelper.h"
#include "Plover/PolicyStore.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSContext.h"

namespace {
constexpr vpref::vPolicyId kNotAllowAutoHidePolicy = 215;

ps::IPSContext* sceneContext() {
  auto appMgr = VLPSMgr::appMgrForScene(1);
  return appMgr ? appMgr->ipsContext() : nullptr;
}
}  // namespace

bool VLSTMeetingHelper::isWebEnableAutoHideInterfaces() {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    auto* context = VLConfHelper::getConfContext();
    return context && context->IsWebEnableAutoHideInterfaces() != 0;
  }
  auto* context = sceneContext();
  return context && context->IsWebEnableAutoHideInterfaces() == 1;
}

bool VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(bool* locked) {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    auto* context = VLConfHelper::getConfContext();
    if (!context) return true;
    // Preset to true, so a query that leaves the flag unwritten reports the option as locked.
    if (locked) *locked = true;
    return context->IsCheckedNotAllowAutoHideInterfaces(locked) == 1;
  }
  auto* context = sceneContext();
  auto* options = context ? context->GetMeetingUIConfig() : nullptr;
  if (!options) return true;
  if (locked) *locked = true;
  return options->IsCheckedNotAllowAutoHideInterfaces(locked) == 1;
}

void VLSTMeetingHelper::toggleAutoHideInterfaces() {
  if (!isWebEnableAutoHideInterfaces()) return;
  // Stores the opposite of the current state: checked writes false, unchecked writes true. A
  // missing meeting configuration counts as checked, so it writes false.
  Bsk::UpdateUserSettingAsBoolean(kNotAllowAutoHidePolicy, !isCheckedNotAllowAutoHideInterfaces(nullptr), 1);
}
