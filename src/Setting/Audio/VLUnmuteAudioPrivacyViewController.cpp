#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"

#include "AppKit/NSView.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSContextMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"

namespace {
std::shared_ptr<VLPSContextMgr> contextMgr() { return VLPSMgr::appMgrForScene(1)->contextMgr(); }
}  // namespace

void VLUnmuteAudioPrivacyViewController::loadView() {
  setView(std::make_shared<NSView>(NSRect{{0, 0}, {480, 320}}));
}

std::vector<VLUnmuteAudioPrivacyViewController::Host> VLUnmuteAudioPrivacyViewController::hosts() const {
  std::vector<Host> hosts;
  auto context = contextMgr();
  if (!context) return hosts;
  auto count = context->allowedUnmutePrivacyHostInfoCount();
  for (std::int32_t i = 0; i < count; ++i) {
    std::optional<std::string> id, name;
    if (context->getAllowedUnmutePrivacyHostInfoAtIndex(i, &id, &name))
      hosts.push_back({id.value_or(""), name.value_or("")});
  }
  return hosts;
}

bool VLUnmuteAudioPrivacyViewController::removeHostAtIndexConfirmed(std::size_t index) {
  auto list = hosts();
  auto context = contextMgr();
  if (!context || index >= list.size()) return false;
  return context->removeAllowedUnmutePrivacyHostInfo(list[index].hostID);
}

void VLUnmuteAudioPrivacyViewController::dismiss() {
  auto mgr = VLSettingMgr::shared();
  if (mgr->alertView() && mgr->alertView() == view()) mgr->setAlertView(nullptr);
  if (relayoutBlock_) relayoutBlock_();
}
