/*
 * Turns the service's application callbacks into broadcasts to the app status targets. Each
 * handler logs and then posts, unfiltered by scene; arguments are captured by value, so the posted
 * call does not depend on the callback's own parameters.
 */
#include "SettingsServiceClient/VLPSAppSink.h"

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAppStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSWebAgentAPIMgr.h"
#include "Starling/VLUtil.h"

void VLPSAppSink::OnIPCDisconnected() {
  VLSettingSinkLogEmpty();
  VLPSPostUnfiltered<VLPSAppStatusProtocol>([](auto& t) { t.psOnIPCDisconnected(); });
}

void VLPSAppSink::OnPTRequestToTerm(ps::PSTerminateReason reason) {
  VLSettingSinkLogEmpty();
  VLPSPostUnfiltered<VLPSAppStatusProtocol>([reason](auto& t) { t.psRequestToTermWithReason(reason); });
}

void VLPSAppSink::OnPTRequestActiveApp() {
  VLSettingSinkLogEmpty();
  // The plain request is sent as action 1; OnPTRequestActiveAppEx reaches the same target method
  // with the type it received.
  VLPSPostUnfiltered<VLPSAppStatusProtocol>([](auto& t) { t.psOnPTRequestActiveApp(1); });
}

void VLPSAppSink::OnAllSceneConfigReady() {
  VLSettingSinkLogEmpty();
  std::string language = VLUtil::getCurrentLaguageCode();
  // Hands the language to each scene's web agent before the broadcast is posted.
  VLPSMgr::enumerateAppMgrsUsingBlock(
      [&](const std::shared_ptr<VLPSAppMgr>& appMgr, bool*) { appMgr->webAgentAPIMgr()->setLanguageID(language); });
  VLPSPostUnfiltered<VLPSAppStatusProtocol>([](auto& t) { t.psAllSceneConfigReady(); });
}

// Drops the update type and both user IDs, so targets learn only that the login changed.
void VLPSAppSink::OnUserLoginChanged(ps::UserAccountUpdateType, const Bsk::CStringT<char>&,
                                     const Bsk::CStringT<char>&) {
  VLSettingSinkLogEmpty();
  VLPSPostUnfiltered<VLPSAppStatusProtocol>([](auto& t) { t.psOnUserLoginChanged(); });
}

void VLPSAppSink::OnPTRequestActiveAppEx(ps::PSAsyncRecordingActionType type) {
  VLSettingSinkLog("ActionType %u", type);
  VLPSPostUnfiltered<VLPSAppStatusProtocol>([type](auto& t) { t.psOnPTRequestActiveApp(type); });
}
