#pragma once

#include "ps/IPSAppSink.h"

// The service's life and the main application's requests, turned into
// VLPSAppStatusProtocol broadcasts on the service's thread.
class VLPSAppSink : public ps::IPSAppSink {
 public:
  void OnIPCDisconnected() override;
  void OnPTRequestToTerm(ps::PSTerminateReason reason) override;
  void OnPTRequestActiveApp() override;
  void OnAllSceneConfigReady() override;
  void OnUserLoginChanged(ps::UserAccountUpdateType type, const Bsk::CStringT<char>& oldUserID,
                          const Bsk::CStringT<char>& newUserID) override;
  void OnPTRequestActiveAppEx(ps::PSAsyncRecordingActionType type) override;
};
