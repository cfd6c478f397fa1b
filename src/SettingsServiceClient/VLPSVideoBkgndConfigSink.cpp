/*
 * Passes on the service's virtual-background callbacks, with the effects adapter called first in
 * each. Configuration changes are then broadcast to listeners of the scene concerned, while item
 * changes and download results are broadcast without a scene filter. Thumbnail, playback and
 * duplicate-check results end at the adapter. Nothing is stored between callbacks.
 */
#include "SettingsServiceClient/VLPSVideoBkgndConfigSink.h"

#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundStatusProtocol.h"

namespace {
// Shared by the changed, added and removed callbacks. Listeners get the same call for all three
// and cannot tell which it was, so they should treat the whole list as changed.
void postItemsChanged() {
  VLPSPostUnfiltered<VLPSVirtualBackgroundStatusProtocol>([](auto& t) { t.psOnVBItemsChanged(); });
}
}  // namespace

// The configuration and the flag are unnamed because neither the adapter nor the listeners receive
// them; the scene serves only to filter the broadcast.
void VLPSVideoBkgndConfigSink::OnVBConfigChanged(ps::PSScene scene, const ps::PSVBConfig&, bool) {
  VLPSCallEffectsAdapter([](auto& a) { a.OnVBConfigChanged(); });
  VLPSPostFiltered<VLPSVirtualBackgroundStatusProtocol>(scene, [](auto& t) { t.psOnVBConfigChanged(); });
}

void VLPSVideoBkgndConfigSink::OnVBItemsChanged() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnVBItemsChanged(); });
  postItemsChanged();
}

void VLPSVideoBkgndConfigSink::OnVirtualBackgroundAdded(const Bsk::CStringT<char>& path,
                                                        const Bsk::CStringT<char>& guid) {
  // Only the adapter learns which item was added; the broadcast carries neither path nor guid.
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVirtualBackgroundAdded(path, guid); });
  postItemsChanged();
}

void VLPSVideoBkgndConfigSink::OnVirtualBackgroundRemoved(const ps::PSVirtualBackgroundItem& item) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVirtualBackgroundRemoved(&item); });
  postItemsChanged();
}

void VLPSVideoBkgndConfigSink::OnThumbReady(const Bsk::CStringT<char>& itemID) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnThumbReady(itemID); });
}

void VLPSVideoBkgndConfigSink::OnThumbError(const Bsk::CStringT<char>& itemID, std::int32_t error,
                                            std::int32_t errorCode) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnThumbError(itemID, error, errorCode); });
}

void VLPSVideoBkgndConfigSink::OnVideoPlayError(const Bsk::CStringT<char>& itemID, std::int32_t error,
                                                std::int32_t errorCode) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVideoPlayError(itemID, error, errorCode); });
}

void VLPSVideoBkgndConfigSink::OnVirtualBkgndCheckDuplicateAddResult(std::int32_t result,
                                                                     const Bsk::CStringT<char>& filePath,
                                                                     const Bsk::CStringT<char>& sha256,
                                                                     const Bsk::CStringT<char>& trackID) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVirtualBkgndCheckDuplicateAddResult(result, filePath, sha256, trackID); });
}

void VLPSVideoBkgndConfigSink::OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& itemID, std::int32_t result) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnVirtualBkgndDownloadResult(itemID, result); });
  // Converted once, before the post, so that the listeners share one string. The lambda captures
  // it by reference, so the post has to finish calling listeners before this method returns.
  const std::string id = itemID.str();
  VLPSPostUnfiltered<VLPSVirtualBackgroundStatusProtocol>([&id, result](auto& t) { t.psVBDownloadResult(id, result); });
}
