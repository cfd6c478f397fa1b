/*
 * Answers questions about a scene's settings and changes them by forwarding to the service
 * context; only the active meeting's host comes from elsewhere. The context is fetched from the
 * app manager on each call and not kept in a member, so one that appears or goes away is noticed
 * at the next call. The avatar and video background switches and the plain marks pass the scene
 * along, while user flags, user marks and the host list go without it. The user's name, account
 * and ID all pass through userProfile().
 */
#include "SettingsServiceClient/VLPSContextMgr.h"

#include "App/INBPTAppAPI.h"
#include "App/INBUserProfile.h"
#include "App/IVLPTHelper.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSContextSink.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "Starling/VLRouterCenter.h"
#include "ps/IPSContext.h"

namespace {
// The first-time-use flag of personal voice isolation in the user flag set.
constexpr std::uint64_t kFirstTimeUsePersonalVoiceIsolationFlag = std::uint64_t{1} << 33;

}  // namespace

VLPSContextMgr::VLPSContextMgr(VLPSScene scene) : VLPSObject(scene) {}

// The sink has to leave the context while the slot still exists; members are destroyed only after
// this body has run.
VLPSContextMgr::~VLPSContextMgr() { unregisterSink(); }

std::shared_ptr<VLPSContextMgr> VLPSContextMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->contextMgr();
}

std::shared_ptr<VLPSContextMgr> VLPSContextMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->contextMgr();
}

void VLPSContextMgr::registerSink() {
  // Removal comes first so that a repeated call does not leave the previous registration in place
  // beside the new one.
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsContext());
}

void VLPSContextMgr::unregisterSink() {
  // The lookup is passed as a callable, which leaves it to VLPSRemoveSink when to fetch the
  // context.
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsContext(); });
}

bool VLPSContextMgr::is3DAvatarEnabled() {
  auto* context = appMgr()->ipsContext();
  return context && context->Is3DAvatarEnabled(psScene()) != 0;
}

bool VLPSContextMgr::isCustom3DAvatarEnabled() {
  auto* context = appMgr()->ipsContext();
  return context && context->IsCustom3DAvatarEnabled(psScene()) != 0;
}

bool VLPSContextMgr::isAnimal3DAvatarEnabled() {
  auto* context = appMgr()->ipsContext();
  return context && context->IsAnimal3DAvatarEnabled(psScene()) != 0;
}

bool VLPSContextMgr::isVideoVirtualBkgndEnabled() {
  auto* context = appMgr()->ipsContext();
  return context && context->IsVideoVirtualBkgndEnabled(psScene()) != 0;
}

bool VLPSContextMgr::isPersonalizedAudioIsolationEnabled() {
  auto* context = appMgr()->ipsContext();
  // Only 1 counts as yes here, while the avatar and video background switches accept every nonzero
  // answer: a 2 would be false here and true there.
  return context && context->IsPersonalizedAudioIsolationEnabled() == 1;
}

bool VLPSContextMgr::isFirstTimeUsePersonalVoiceIsolation() {
  auto* context = appMgr()->ipsContext();
  // The flag is bit 33, value 8589934592, so it needs a 64-bit argument.
  return context && context->TestUserFlag(kFirstTimeUsePersonalVoiceIsolationFlag) == 1;
}

void VLPSContextMgr::setNotFirstTimeUsePersonalVoiceIsolation() {
  if (auto* context = appMgr()->ipsContext()) context->ClearUserFlag(kFirstTimeUsePersonalVoiceIsolationFlag);
}

void VLPSContextMgr::setFirstTimeUsePersonalVoiceIsolation(bool firstTime) {
  if (auto* context = appMgr()->ipsContext()) context->SetUserFlag(kFirstTimeUsePersonalVoiceIsolationFlag, firstTime);
}

bool VLPSContextMgr::isShowSmartRecognitionForVoiceEnabled() {
  auto* context = appMgr()->ipsContext();
  return context && context->IsShowSmartRecognitionForVoiceEnabled() == 1;
}

bool VLPSContextMgr::isUserAcceptedSmartRecognitionVoicePopup() {
  auto* context = appMgr()->ipsContext();
  return context && context->IsUserAcceptedSmartRecognitionVoicePopup() == 1;
}

std::int32_t VLPSContextMgr::allowedUnmutePrivacyHostInfoCount() {
  auto* context = appMgr()->ipsContext();
  return context ? context->GetAllowedUnmutePrivacyHostInfoCount() : 0;
}

bool VLPSContextMgr::getAllowedUnmutePrivacyHostInfoAtIndex(long index, std::optional<std::string>* hostID,
                                                            std::optional<std::string>* hostName) {
  auto* context = appMgr()->ipsContext();
  // The service takes a 32-bit index, and narrowing a larger long could wrap: 4294967296 would
  // become 0 and ask for the wrong record.
  if (!context || index < INT32_MIN || index > INT32_MAX) return false;
  ps::PSAllowedUnmuteHostInfo info;
  if (!context->GetAllowedUnmutePrivacyHostInfoAt(static_cast<std::int32_t>(index), info)) return false;
  // Either pointer may be null when the caller wants just one of the texts.
  if (hostID) *hostID = vlOptionalString(info.hostID);
  if (hostName) *hostName = vlOptionalString(info.hostName);
  return true;
}

bool VLPSContextMgr::removeAllowedUnmutePrivacyHostInfo(const std::optional<std::string>& hostID) {
  auto* context = appMgr()->ipsContext();
  // A missing and an empty ID are both refused here, so the service is not asked to remove a host
  // without an ID.
  if (!context || !hostID || hostID->empty()) return false;
  return context->RemoveAllowedUnmutePrivacyHostInfo(Bsk::CStringT<char>(*hostID)) == 1;
}

// Both the helper and its API may be absent; either gap gives nil, as does an empty ID.
std::optional<std::string> VLPSContextMgr::activeMeetingHostID() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  INBPTAppAPI* api = helper ? helper->getPTAppApi() : nullptr;
  return api ? vlOptionalString(api->GetActiveMeetingHostID()) : std::nullopt;
}

void VLPSContextMgr::setMark(std::int32_t mark, bool value) {
  auto* context = appMgr()->ipsContext();
  if (!context) return;
  // The service has separate calls for setting and clearing, so the bool picks one: setMark(7,
  // false) becomes ClearMark(scene, 7).
  if (value)
    context->SetMark(psScene(), mark);
  else
    context->ClearMark(psScene(), mark);
}

bool VLPSContextMgr::hasMark(std::int32_t mark) {
  auto* context = appMgr()->ipsContext();
  return context && context->TestMark(psScene(), mark) != 0;
}

void VLPSContextMgr::setUserMark(std::int32_t mark, bool value) {
  auto* context = appMgr()->ipsContext();
  if (!context) return;
  if (value)
    context->SetUserMark(mark);
  else
    context->ClearUserMark(mark);
}

bool VLPSContextMgr::hasUserMark(std::int32_t mark) {
  auto* context = appMgr()->ipsContext();
  return context && context->TestUserMark(mark) != 0;
}

INBUserProfile* VLPSContextMgr::userProfile() {
  auto* context = appMgr()->ipsContext();
  return context ? context->GetUserProfile() : nullptr;
}

// Nil stands for a missing context, a missing profile and an empty name alike, so a caller cannot
// tell them apart.
std::optional<std::string> VLPSContextMgr::userName() {
  auto* profile = userProfile();
  return profile ? vlOptionalString(profile->GetUserName()) : std::nullopt;
}

std::optional<std::string> VLPSContextMgr::accountID() {
  auto* profile = userProfile();
  return profile ? vlOptionalString(profile->GetAccountID()) : std::nullopt;
}

std::optional<std::string> VLPSContextMgr::userID() {
  auto* profile = userProfile();
  return profile ? vlOptionalString(profile->GetUserID()) : std::nullopt;
}
