/*
 * Answers the download calls that child processes send over the bus, keeping one entry per type in
 * entriesByType_ so that several requesters share one download. load() registers the actions,
 * whose handlers run on the shared instance. A start joins the existing entry or creates one and
 * asks the download manager; a cancel drops one requester or the whole type. An entry leaves the
 * map when its download completes, when the manager gives no token, or when the last requester
 * cancels. Progress is broadcast by type, not sent to a single requester.
 */
#include "Download/VLDownloadXProcMainAdapter.h"

#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSingleton.h"
#include "Download/VLDownloadXProcRoute.h"
#include "Foundation/NSJSONPayload.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Starling/VLRouterCenter.h"

namespace {
using Route = VLDownloadXProcRoute;

// Numbers and booleans are taken, strings are not: a type sent as "3" gives nullopt, and the
// callers then reply false.
std::optional<VLDownloadType> typeOf(const NSJSONPayload& payload) {
  const auto* value = payload.value(Route::keyType);
  if (!value || !(value->is_number() || value->is_boolean())) return std::nullopt;
  return NSJSONPayload::integerValue<VLDownloadType>(*value);
}
}  // namespace

std::shared_ptr<VLDownloadXProcMainAdapter> VLDownloadXProcMainAdapter::shared() {
  return VLSingleton<VLDownloadXProcMainAdapter>::shared();
}

nlohmann::json VLDownloadXProcMainAdapter::vl_urlRequestInfo() {
  return {{"moduleName", VLURLInvocationModuleNamePT}, {"featurePath", Route::requestFeature}};
}

void VLDownloadXProcMainAdapter::load() {
  VLURLHandlerClass handler{"VLDownloadXProcMainAdapter", vl_urlRequestInfo(), {}};
  // The last slot holds the handler that is told the sender and returns a reply; the slot before
  // it, used by the close action below, has neither, so it is null here.
  handler.actions.push_back({Route::startDownloadAction, "startDownload:", nullptr,
                             [](const nlohmann::json& payload, const std::string& sender) {
                               return vl_urlSharedTarget()->startDownload(payload, sender);
                             }});
  handler.actions.push_back({Route::cancelDownloadAction, "cancelDownload:", nullptr,
                             [](const nlohmann::json& payload, const std::string& sender) {
                               return vl_urlSharedTarget()->cancelDownload(payload, sender);
                             }});
  handler.actions.push_back(
      {Route::closeNebulonDialogueAction, "closeNebulonDialogue:", [](const nlohmann::json& payload) {
         vl_urlSharedTarget()->closeNebulonDialogue(payload);
       }});
  VLURLInvocationCenter::shared().registerHandlerClass(std::move(handler));
}

// True means joined or started, not finished.
nlohmann::json VLDownloadXProcMainAdapter::startDownload(const nlohmann::json& payload, const std::string& sender) {
  NSJSONPayload fields(payload);
  auto type = typeOf(fields);
  auto token = fields.string(Route::keyToken);
  if (!type || !token || token->empty()) return false;
  VLDownloadXProcTypeEntry::Requester requester{sender, *token};

  // interested is a set, so a repeated start with the same sender and token adds nothing, and one
  // cancel is enough to withdraw it.
  if (auto it = entriesByType_.find(*type); it != entriesByType_.end()) {
    it->second->interested.insert(requester);  // joins the download already running
    return true;
  }
  auto entry = std::make_shared<VLDownloadXProcTypeEntry>();
  entry->type = *type;
  entry->interested.insert(requester);
  // The entry must be in the map before the manager is called: the completion can run inside that
  // call and has to find the entry to remove it.
  entriesByType_[*type] = entry;

  auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  std::string realToken;
  if (manager) {
    // The manager's completion block holds only weak pointers, so a long download keeps neither
    // the adapter nor a dropped entry alive.
    std::weak_ptr<VLDownloadXProcMainAdapter> weak = weakSelf(this);
    std::weak_ptr<VLDownloadXProcTypeEntry> weakEntry = entry;
    VLDownloadType t = *type;
    realToken = manager->downloadForTypeProgressCompletionWithReason(
        t, [t](VLDownloadStage stage, double process) { Route::mainBroadcastProgressForType(t, stage, process); },
        [weak, weakEntry](VLDownloadResult, VLDownloadResultReason, NSErrorPtr) {
          auto self = weak.lock();
          if (auto finished = weakEntry.lock(); self && finished) self->removeEntry(finished);
        });
  }
  // An empty token, or no manager at all, means nothing was started. The entry has to go, or later
  // starts would join a download that does not exist.
  if (realToken.empty()) {
    removeEntry(entry);
    return false;
  }
  // A download that finished inside the call has already taken its entry away.
  entry->realToken = realToken;
  return true;
}

nlohmann::json VLDownloadXProcMainAdapter::cancelDownload(const nlohmann::json& payload, const std::string& sender) {
  NSJSONPayload fields(payload);
  auto type = typeOf(fields);
  if (!type) return false;
  auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // Only an absent token key means the whole type. A token that is present but empty or not a
  // string is refused below, so a malformed token never widens the cancel to other requesters.
  if (!fields.value(Route::keyToken)) {
    // The whole type, for every requester in every process.
    if (manager) manager->cancelDownloadForType(*type);
    entriesByType_.erase(*type);
    return true;
  }
  auto token = fields.string(Route::keyToken);
  if (!token || token->empty()) return false;
  auto it = entriesByType_.find(*type);
  if (it == entriesByType_.end()) return false;
  auto entry = it->second;
  VLDownloadXProcTypeEntry::Requester requester{sender, *token};
  // With requesters (a, 1) and (b, 1), a cancel from a with token 1 leaves (b, 1), replies true
  // and does not reach the manager. A second such cancel replies false.
  if (!entry->interested.erase(requester)) return false;
  if (!entry->interested.empty()) return true;  // the download goes on for the others

  // Removed before the manager is called, so a completion fired during the cancel finds nothing
  // left to remove. The local shared pointer keeps the entry alive for its realToken.
  removeEntry(entry);
  if (manager) {
    if (!entry->realToken.empty())
      manager->cancelDownloadForType(*type, entry->realToken, nullptr);  // withdraws only our own request
    else
      manager->cancelDownloadForType(*type);
  }
  return true;
}

void VLDownloadXProcMainAdapter::closeNebulonDialogue(const nlohmann::json&) {
  if (auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>())
    panels->closeDialogueForDownloadType(VLDownloadTypeNebulon, nullptr);
}

// Compares the entry itself, not just its type, so a late completion of an old download cannot
// remove a newer entry of the same type.
void VLDownloadXProcMainAdapter::removeEntry(const std::shared_ptr<VLDownloadXProcTypeEntry>& entry) {
  auto it = entriesByType_.find(entry->type);
  if (it != entriesByType_.end() && it->second == entry) entriesByType_.erase(it);
}
