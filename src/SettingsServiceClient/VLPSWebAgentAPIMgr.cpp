/*
 * Passes questions and settings to the web agent of one scene and loads the telemetry modules on
 * demand. The agent is looked up on each call; without it, queries answer nullopt or false and the
 * setter does nothing. Agent events arrive through a sink that is added by registerSink and
 * removed at the latest by the destructor. Loading telemetry takes a separate path, through the
 * on-demand service, and uses no state of this class.
 */
#include "SettingsServiceClient/VLPSWebAgentAPIMgr.h"

#include <vector>

#include "Base/VLOndemandProtocol.h"
#include "Plover/BskTelemetryModuleLoader.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSWebAgentSink.h"
#include "Starling/VLRouterCenter.h"
#include "ps/IPSWebAgentAPI.h"

namespace {
constexpr std::uint64_t kComponentsDownloadType = 3;
const std::vector<std::string> kTelemetryBundles = {"VeltTelemetry.bundle", "vTelemetryBiz.bundle"};
}  // namespace

VLPSWebAgentAPIMgr::VLPSWebAgentAPIMgr(VLPSScene scene) : VLPSObject(scene) {}

// The removal looks up the agent through this object, so it has to happen before the object is
// gone.
VLPSWebAgentAPIMgr::~VLPSWebAgentAPIMgr() { unregisterSink(); }

std::shared_ptr<VLPSWebAgentAPIMgr> VLPSWebAgentAPIMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->webAgentAPIMgr();
}

std::shared_ptr<VLPSWebAgentAPIMgr> VLPSWebAgentAPIMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->webAgentAPIMgr();
}

ps::IPSWebAgentAPI* VLPSWebAgentAPIMgr::webAgentAPI() const { return appMgr()->ipsWebAgentAPI(); }

std::optional<std::string> VLPSWebAgentAPIMgr::shareURL(const std::optional<std::string>& recordingID) {
  // A missing or empty id is answered here without asking the agent.
  if (!recordingID || recordingID->empty()) return std::nullopt;
  auto* agent = webAgentAPI();
  return agent ? vlOptionalString(agent->GetShareURL(Bsk::CStringT<char>(*recordingID))) : std::nullopt;
}

std::optional<std::string> VLPSWebAgentAPIMgr::libraryUrl() {
  auto* agent = webAgentAPI();
  return agent ? vlOptionalString(agent->GetLibraryUrl()) : std::nullopt;
}

std::optional<std::string> VLPSWebAgentAPIMgr::domain() {
  auto* agent = webAgentAPI();
  auto text = agent ? vlOptionalString(agent->GetDomain()) : std::nullopt;
  if (!text) return std::nullopt;
  if (text->rfind("http://", 0) == 0 || text->rfind("https://", 0) == 0) return text;
  return "https://" + *text;
}

std::optional<std::string> VLPSWebAgentAPIMgr::vak() {
  auto* agent = webAgentAPI();
  if (!agent) return std::nullopt;
  // GetVak takes a pointer for this second value, which is not passed on to the caller.
  std::uint64_t issuedAt = 0;
  return vlOptionalString(agent->GetVak(&issuedAt));
}

bool VLPSWebAgentAPIMgr::canUpgrade() {
  auto* agent = webAgentAPI();
  // Any non-zero answer counts as yes.
  return agent && agent->CanUpgrade() != 0;
}

void VLPSWebAgentAPIMgr::setLanguageID(const std::string& languageID) {
  // An empty id is ignored, so this call cannot clear a language set before.
  if (languageID.empty()) return;
  if (auto* agent = webAgentAPI()) agent->SetLanguageID(Bsk::CStringT<char>(languageID));
}

void VLPSWebAgentAPIMgr::loadTelemetryBiz() {
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // Without the on-demand service nothing is loaded and the caller is not told.
  if (!ondemand) return;
  // Loading happens only in the callback, once the check has answered with a folder. The callback
  // captures nothing, so it does not depend on this manager still being alive.
  ondemand->isCodeSignValidForType(kComponentsDownloadType, kTelemetryBundles,
                                   [](const std::optional<std::string>& folder) {
                                     // No folder or an empty one means that neither module is
                                     // loaded.
                                     if (!folder || folder->empty()) return;
                                     Bsk::BskTelemetryModuleLoader::DynamicLoadVeltTelemetryModule(folder->c_str());
                                     Bsk::BskTelemetryModuleLoader::DynamicLoadTelemetryBizModule(folder->c_str());
                                   });
}

void VLPSWebAgentAPIMgr::registerSink() {
  // Makes repeated calls replace the registration instead of adding to it.
  unregisterSink();
  VLPSAddSink(sink_, webAgentAPI());
}

void VLPSWebAgentAPIMgr::unregisterSink() {
  // The agent is given as a lookup, so it is fetched when the helper calls it and not before.
  VLPSRemoveSink(sink_, [this] { return webAgentAPI(); });
}
