#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoBkgndConfigSink {
 public:
  virtual ~IPSVideoBkgndConfigSink() = default;
  virtual void OnVBConfigChanged(PSScene scene, const PSVBConfig& config, bool mandatory) {
    (void)scene, (void)config, (void)mandatory;
  }
  virtual void OnVBItemsChanged() {}
  virtual void OnVirtualBackgroundAdded(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& guid) {
    (void)path, (void)guid;
  }
  virtual void OnVirtualBackgroundRemoved(const PSVirtualBackgroundItem& item) { (void)item; }
  virtual void OnThumbReady(const Bsk::CStringT<char>& itemID) { (void)itemID; }
  virtual void OnThumbError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) {
    (void)itemID, (void)error, (void)errorCode;
  }
  virtual void OnVideoPlayError(const Bsk::CStringT<char>& itemID, std::int32_t error, std::int32_t errorCode) {
    (void)itemID, (void)error, (void)errorCode;
  }
  virtual void OnVirtualBkgndCheckDuplicateAddResult(std::int32_t result, const Bsk::CStringT<char>& filePath,
                                                     const Bsk::CStringT<char>& sha256,
                                                     const Bsk::CStringT<char>& trackID) {
    (void)result, (void)filePath, (void)sha256, (void)trackID;
  }
  virtual void OnVirtualBkgndDownloadResult(const Bsk::CStringT<char>& itemID, std::int32_t result) {
    (void)itemID, (void)result;
  }
};

}  // namespace ps
