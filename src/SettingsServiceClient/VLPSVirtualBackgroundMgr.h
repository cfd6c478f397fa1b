#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSRGBAColor.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "ps/PSTypes.h"

class VLPSVideoBkgndConfigSink;
class VLPSVirtualBackgroundItem;
namespace ps {
class IPSVideoBkgndConfig;
}

// The scene's virtual backgrounds, the selection, the green screen and the
// originals of the administrator's backgrounds. Without the configuration
// answers are 0, nil, NO or the none item, and nothing is sent.
class VLPSVirtualBackgroundMgr : public VLPSObject {
 public:
  explicit VLPSVirtualBackgroundMgr(VLPSScene scene);
  ~VLPSVirtualBackgroundMgr() override;
  static std::shared_ptr<VLPSVirtualBackgroundMgr> defaultShared();
  static std::shared_ptr<VLPSVirtualBackgroundMgr> clipsShared();

  ps::IPSVideoBkgndConfig* vbConfig() const;
  // Made on first read and reused.
  std::shared_ptr<VLPSVirtualBackgroundItem> noneItem();
  std::shared_ptr<VLPSVirtualBackgroundItem> blurItem();
  std::uint32_t vbItemsCount();
  std::shared_ptr<VLPSVirtualBackgroundItem> vbItemAtIndex(std::uint32_t index);
  // What the engine can show: none, blur with image backgrounds, then the
  // service's images and videos as each is supported; empty when neither is.
  std::vector<std::shared_ptr<VLPSVirtualBackgroundItem>> vbItems();
  std::shared_ptr<VLPSVirtualBackgroundItem> selectedVBItem();
  // Written only when the selection record changes; nil is none.
  void setSelectedVBItem(const std::shared_ptr<VLPSVirtualBackgroundItem>& item);
  bool isGreenScreenEnable();
  void setIsGreenScreenEnable(bool enable);
  std::optional<VLPSRGBAColor> greenScreenColor();
  // Stores the green-screen colour picked from the preview.
  void setPickColor(const ps::PickColor& color);
  bool downloadVBOriginalForItem(const std::shared_ptr<VLPSVirtualBackgroundItem>& item);

  void registerSink();
  void unregisterSink();

 private:
  VLPSSharedSinkSlot<VLPSVideoBkgndConfigSink> sink_;
  std::mutex itemsMutex_;
  std::shared_ptr<VLPSVirtualBackgroundItem> noneItem_;
  std::shared_ptr<VLPSVirtualBackgroundItem> blurItem_;
};
