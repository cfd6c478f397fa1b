/*
 * Callbacks for application-level events, received by an object passed to IPSApp::AddSink. Each
 * handler has an empty default body, so a listener overrides just the events it needs; the void
 * casts only silence unused-parameter warnings.
 */
#pragma once

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSAppSink {
 public:
  virtual ~IPSAppSink() = default;
  virtual void OnIPCDisconnected() {}
  virtual void OnPTRequestToTerm(PSTerminateReason reason) { (void)reason; }
  virtual void OnPTRequestActiveApp() {}
  virtual void OnAllSceneConfigReady() {}
  virtual void OnUserLoginChanged(UserAccountUpdateType type, const Bsk::CStringT<char>& oldUserID,
                                  const Bsk::CStringT<char>& newUserID) {
    (void)type, (void)oldUserID, (void)newUserID;
  }
  virtual void OnPTRequestActiveAppEx(PSAsyncRecordingActionType type) { (void)type; }
};

}  // namespace ps
