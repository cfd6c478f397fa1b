/*
 * Keeps one sink registered with the web service and turns a device kickout with result 0 into a
 * refresh of the account tab's device list.
 */
#include "Helper/VLSettingMgrSink.h"

#include "Base/VLSingleton.h"
#include "Helper/VLSTPTHelper.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "Starling/VLRouterCenter.h"

// The raw pointer stays valid because the singleton slot keeps its own reference.
VLSettingMgrSink* VLSettingMgrSink::ensureCreated() { return VLSingleton<VLSettingMgrSink>::shared().get(); }

VLSettingMgrSink::VLSettingMgrSink() { VLSTPTHelper::registerWebServiceSink(this); }

VLSettingMgrSink::~VLSettingMgrSink() {
  try {
    VLSTPTHelper::unregisterWebServiceSink(this);
  } catch (...) {
    // A destructor lets nothing escape.
  }
}

void VLSettingMgrSink::OnKickoutDevice(const Bsk::CStringT<char>& deviceInfo, unsigned int result) {
  (void)deviceInfo;
  if (result != 0) return;
  // Looked up on each callback, so nothing happens while no account tab is registered.
  if (auto account = VLRouterCenter::shared().singletonForProtocol<IVLSettingAccountTab>())
    account->refreshNewDeviceList();
}
