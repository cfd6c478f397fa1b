#include "SettingsServiceClient/VLPSWebAgentAPIMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSWebAgentSink.h"
#include "ps/IPSWebAgentAPI.h"

VLPSWebAgentAPIMgr::VLPSWebAgentAPIMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSWebAgentAPIMgr::~VLPSWebAgentAPIMgr() { unregisterSink(); }

std::shared_ptr<VLPSWebAgentAPIMgr> VLPSWebAgentAPIMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->webAgentAPIMgr(); }

std::shared_ptr<VLPSWebAgentAPIMgr> VLPSWebAgentAPIMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->webAgentAPIMgr(); }

void VLPSWebAgentAPIMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsWebAgentAPI());
}

void VLPSWebAgentAPIMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsWebAgentAPI(); });
}

void VLPSWebAgentAPIMgr::setLanguageID(const std::string& languageID) {
  if (languageID.empty()) return;
  if (auto* agent = appMgr()->ipsWebAgentAPI()) agent->SetLanguageID(Bsk::CStringT<char>(languageID));
}
