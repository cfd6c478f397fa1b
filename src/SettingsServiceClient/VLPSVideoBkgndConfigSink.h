/*
 * Declares the receiver for virtual-background callbacks. Configuration, item and download
 * callbacks reach broadcast listeners as well as the adapter; thumbnail, playback and
 * duplicate-check results reach the adapter alone.
 */
#pragma once

#include "ps/IPSVideoBkgndConfigSink.h"

// The virtual-background configuration's changes: the effects adapter
// first, then the background broadcasts, on the service's thread.
class VLPSVideoBkgndConfigSink : public ps::IPSVideoBkgndConfigSink {
 public:
  // The only callback here that names a scene, and so the only one whose broadcast is filtered.
  void OnVBConfigChanged(ps::PSScene scene, const ps::PSVBConfig& config, bool mandatory) override;
  void OnVBItemsChanged() override;
  void OnVirtualBackgroundAdded(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& guid) override;
  void OnVirtualBackgroundRemoved(const ps::PSVirtualBackgroundItem& item) override;
  void OnThumbReady(const Bsk::CStringT<char>& itemID) override;
  void OnThumbError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) override;
  void OnVideoPlayError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) override;
  void OnVirtualBkgndCheckDuplicateAddResult(std::int32_t result, const Bsk::CStringT<char>& filePath,
                                             const Bsk::CStringT<char>& sha256,
                                             const Bsk::CStringT<char>& trackID) override;
  // The only callback whose own values, the item ID and the result, are handed to broadcast
  // listeners.
  void OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& itemID, std::int32_t result) override;
};
