#pragma once

#include "App/IPTAppWebServiceSink.h"

// The module's one sink on the main application's web service. It registers
// itself when made and is never destroyed while the process runs, so it stays
// registered after the Settings window closes. Callbacks run on the web
// service's thread.
class VLSettingMgrSink : public IPTAppWebServiceSink {
 public:
  // Creates the process's sink on the first call; later calls reuse it.
  static VLSettingMgrSink* ensureCreated();

  VLSettingMgrSink();
  ~VLSettingMgrSink() override;
  VLSettingMgrSink(const VLSettingMgrSink&) = delete;
  VLSettingMgrSink& operator=(const VLSettingMgrSink&) = delete;

  // Result 0 refreshes the signed-in sessions of the My Account page.
  void OnKickoutDevice(const Bsk::CStringT<char>& deviceInfo, unsigned int result) override;
};
