/*
 * Passes on the service's 3D-avatar callbacks, with the effects adapter called first in each. Some
 * go further by one of three routes: a broadcast filtered by scene, a broadcast with no scene
 * filter, or a direct call on the avatar managers. The rest end at the adapter. The sink keeps no
 * state, so no callback depends on an earlier one.
 */
#include "SettingsServiceClient/VLPSVideoAvatarConfigSink.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAvatarMgr.h"
#include "SettingsServiceClient/VLPSAvatarStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"

namespace {
// The block never writes its bool* argument, so it does not ask for the walk to end early.
template <class F>
void forEachAvatarMgr(F&& call) {
  VLPSMgr::enumerateAppMgrsUsingBlock(
      [&](const std::shared_ptr<VLPSAppMgr>& appMgr, bool*) { call(*appMgr->avatarMgr()); });
}
// The list callbacks name no scene, so there is nothing to filter this broadcast by.
void postItemsChanged() {
  VLPSPostUnfiltered<VLPSAvatarStatusProtocol>([](auto& t) { t.psOnAvatarsItemsChanged(); });
}
}  // namespace

void VLPSVideoAvatarConfigSink::On3dAvatarConfigChanged(ps::PSScene scene, const ps::PS3dAvatarConfig& config,
                                                        bool mandatory) {
  // The adapter gets the scene, the configuration and the flag; the broadcast after it says only
  // that something changed, so listeners have to read the new state themselves.
  VLPSCallEffectsAdapter([&](auto& a) { a.On3dAvatarConfigChanged(scene, &config, mandatory); });
  VLPSPostFiltered<VLPSAvatarStatusProtocol>(scene, [](auto& t) { t.psOnAvatarsConfigChanged(); });
}

void VLPSVideoAvatarConfigSink::On3dAvatarDownloaded(const ps::AvatarId& avatarID, std::int32_t isCustom,
                                                     std::int32_t status) {
  VLPSCallEffectsAdapter([&](auto& a) { a.On3dAvatarDownloaded(&avatarID, isCustom, status); });
  // The adapter sees the raw status, while the managers get a bool that is true for a non-zero
  // status, negative ones included. They are not told isCustom.
  forEachAvatarMgr([&](VLPSAvatarMgr& avatarMgr) { avatarMgr.psOnAvatarDownloaded(&avatarID, status != 0); });
}

void VLPSVideoAvatarConfigSink::OnCustom3dAvatarElementDownloaded(const ps::PS3dAvatarElement& element,
                                                                  std::int32_t status) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnCustom3dAvatarElementDownloaded(&element, status); });
}

void VLPSVideoAvatarConfigSink::OnCustom3dAvatarDefaultComponentDownloaded(std::int32_t status) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnCustom3dAvatarDefaultComponentDownloaded(status); });
}

// Unlike the two avatar list callbacks, an element list change does not post
// psOnAvatarsItemsChanged.
void VLPSVideoAvatarConfigSink::OnCustom3dAvatarElementListChanged() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnCustom3dAvatarElementListChanged(); });
}

void VLPSVideoAvatarConfigSink::OnCustom3dAvatarListChanged() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnCustom3dAvatarListChanged(); });
  postItemsChanged();
}

void VLPSVideoAvatarConfigSink::OnCustom3dAvatarDataUpdated(const ps::AvatarId& avatarID) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnCustom3dAvatarDataUpdated(&avatarID); });
  // A direct call can carry the ID, so a manager knows which avatar changed; the items broadcast
  // could not tell it.
  forEachAvatarMgr([&](VLPSAvatarMgr& avatarMgr) { avatarMgr.onCustom3dAvatarDataUpdated(&avatarID); });
}

void VLPSVideoAvatarConfigSink::OnAnimal3dAvatarListChanged() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnAnimal3dAvatarListChanged(); });
  postItemsChanged();
}

void VLPSVideoAvatarConfigSink::OnBiometricDisclaimerNeedToPrompt() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnBiometricDisclaimerNeedToPrompt(); });
}
