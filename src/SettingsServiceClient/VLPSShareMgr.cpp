/*
 * Gives a scene access to its screen-share settings through two service interfaces, capture and
 * configuration, both reached from the app manager's share agent. Neither pointer is kept: a call
 * looks its interface up again and allows for null, so a setter does nothing and a getter returns
 * a fallback while the agent is absent. The capture sink is held through a slot that scenes share;
 * registerSink fills it, and unregisterSink or the destructor empties it.
 */
#include "SettingsServiceClient/VLPSShareMgr.h"

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSShareCaptureMgrSink.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "ps/IPSShareAgent.h"
#include "ps/IPSShareCaptureMgr.h"
#include "ps/IPSShareConfig.h"

VLPSShareMgr::VLPSShareMgr(VLPSScene scene) : VLPSObject(scene) {}

// The slot has no destructor that gives up its hold, so without this call the holder count would
// stay one too high and the sink would remain on the interface.
VLPSShareMgr::~VLPSShareMgr() { unregisterSink(); }

std::shared_ptr<VLPSShareMgr> VLPSShareMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->shareMgr();
}

std::shared_ptr<VLPSShareMgr> VLPSShareMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->shareMgr();
}

ps::IPSShareCaptureMgr* VLPSShareMgr::shareCaptureMgr() const {
  auto* agent = appMgr()->ipsShareAgent();
  return agent ? agent->GetShareCaptureMgr() : nullptr;
}

void VLPSShareMgr::registerSink() {
  // VLPSAddSink ignores a slot that is already filled, so letting go first is what makes a
  // repeated call register with the interface reachable now.
  unregisterSink();
  VLPSAddSink(sink_, shareCaptureMgr());
}

void VLPSShareMgr::unregisterSink() {
  // The lookup runs only when this was the last holder; otherwise the count drops by one and the
  // interface is left alone.
  VLPSRemoveSink(sink_, [this] { return shareCaptureMgr(); });
}

namespace {
// The tooltip settings' option; 0 read or written means disabled.
constexpr std::int32_t kTooltipOption = 1;
constexpr std::int32_t kShareFilterMode = 1;
}  // namespace

ps::IPSShareConfig* VLPSShareMgr::shareConfig() const {
  auto* agent = appMgr()->ipsShareAgent();
  return agent ? agent->GetShareConfig() : nullptr;
}

void VLPSShareMgr::setMagicWindowFilterOnOFF(bool on) {
  if (auto* capture = shareCaptureMgr()) capture->SetMagicWindowFilterOnOff(on);
}

void VLPSShareMgr::changeShareFilterWindowID(std::optional<long> windowID, bool on) {
  // Only a missing ID is dropped; an ID of 0 is still passed on.
  if (!windowID) return;
  if (auto* capture = shareCaptureMgr()) capture->ChangeShareFilterWindowID(static_cast<std::uint32_t>(*windowID), on);
}

void VLPSShareMgr::setSupportCaptureRetina(bool support) {
  VLSettingClipsLog("enable: %d", support ? 1 : 0);
  if (auto* capture = shareCaptureMgr()) capture->SetSupportCaptureRetina(support);
}

void VLPSShareMgr::updateShareFilterMode() {
  if (auto* capture = shareCaptureMgr()) capture->UpdateShareFilterMode(kShareFilterMode);
}

void VLPSShareMgr::updateHighlightMouseClick(bool highlight) {
  if (auto* capture = shareCaptureMgr()) capture->UpdateHighlightMouseClick(highlight);
}

void VLPSShareMgr::setOptimizeForVideoCapture(bool optimize) {
  if (auto* capture = shareCaptureMgr()) capture->SetOptimizeForVideoCapture(optimize);
}

bool VLPSShareMgr::isShareDesktopDisabled() {
  auto* config = shareConfig();
  return !config || config->IsShareDesktopDisabled(psScene()) == 1;
}

bool VLPSShareMgr::isMultiSelectAppShareTooltipDisabled() {
  auto* config = shareConfig();
  // Without the configuration the tooltip counts as not disabled, the opposite fallback to
  // isShareDesktopDisabled.
  return config && config->GetMultiSelectAppShareTooltip(kTooltipOption, nullptr) == 0;
}

void VLPSShareMgr::disableMultiSelectAppShareTooltip(bool disable) {
  if (auto* config = shareConfig()) config->SetMultiSelectAppShareTooltip(kTooltipOption, disable ? 0 : 1);
}

bool VLPSShareMgr::isMultiSelectDesktopShareTooltipDisabled() {
  auto* config = shareConfig();
  return config && config->GetMultiSelectDesktopShareTooltip(kTooltipOption, nullptr) == 0;
}

void VLPSShareMgr::disableMultiSelectDesktopShareTooltip(bool disable) {
  if (auto* config = shareConfig()) config->SetMultiSelectDesktopShareTooltip(kTooltipOption, disable ? 0 : 1);
}

long VLPSShareMgr::getMaxNumberSelectMultiDesktop() {
  auto* config = shareConfig();
  return config ? config->GetMaxNumberSelectMultiDesktop(psScene()) : 1;
}
