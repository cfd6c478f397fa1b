#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/IPSVideoBkgndConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

// The virtual backgrounds: the list, each scene's selection, and the
// originals of the administrator's backgrounds. Entries stay valid until the
// list changes; null when there is none.
class IPSVideoBkgndConfig {
 public:
  virtual ~IPSVideoBkgndConfig() = default;
  virtual void AddSink(IPSVideoBkgndConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoBkgndConfigSink* sink) = 0;
  virtual std::uint32_t GetVBItemCount() = 0;
  virtual const PSVirtualBackgroundItem* GetVBItemAt(std::uint32_t index) = 0;
  virtual const PSVirtualBackgroundItem* GetVBItemByPath(const Bsk::CStringT<char>& path) = 0;
  virtual int IsVBItemReady(const PSVirtualBackgroundItem& item) = 0;
  virtual int IsDownloadingVBOriginal(const PSVirtualBackgroundItem& item) = 0;
  virtual int IsDownloadVBOriginalFailed(const PSVirtualBackgroundItem& item) = 0;
  virtual int DownloadVBOriginal(const PSVirtualBackgroundItem& item) = 0;
  // 1 when a background of the path was removed.
  virtual int RemoveVBItem(const Bsk::CStringT<char>& path) = 0;
  // The new record, or null when the file was not added.
  virtual const PSVirtualBackgroundItem* AddVBItem(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& name,
                                                   bool copy, const Bsk::CStringT<char>& text, std::int32_t kind,
                                                   const Bsk::CStringT<char>& eventID, std::int32_t reserved,
                                                   bool isVBGen) = 0;
  virtual const PSVirtualBackgroundItem* AddVideoVBItem(const Bsk::CStringT<char>& path) = 0;
  virtual PSVBConfig GetVBConfig(PSScene scene, bool* mandatory) = 0;
  virtual void SetVBConfig(PSScene scene, const PSVBConfig& config) = 0;
};

}  // namespace ps
