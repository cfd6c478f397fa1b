/*
 * Reads and writes one scene's virtual background settings through the service's configuration
 * object, which is looked up again on each call and may be null. The selection, green screen and
 * picked colour share one record, so each setter reads the whole record, changes its own part and
 * writes it back. Lists and selections are handed out as items: none and blur are shared objects
 * made once under a mutex, while files get a new item on each read. Changes come back through a
 * sink that registerSink attaches and the destructor removes.
 */
#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"

#include "Base/VLSettingLog.h"
#include "Merlin/VLLogger.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMediaClient.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoBkgndConfigSink.h"
#include "SettingsServiceClient/VLPSVirtualBackgroundItem.h"
#include "Starling/VLUtil.h"
#include "ps/IPSVideoBkgndConfig.h"

namespace {
// Selection types as written to the config. VLPSVirtualBackgroundItem::itemWithConfig reads the
// same numbers as literals, so both places must change together.
constexpr std::int32_t kTypeNone = 0, kTypeImage = 1, kTypeVideo = 2, kTypeBlur = 3;
// Zero means on, so a record whose greenScreen is 0 reads as enabled.
constexpr std::int32_t kGreenScreenOn = 0, kGreenScreenOff = 1;

// Compares the fields one by one. A field that setSelectedVBItem starts to change must be added
// here, or a change to it alone would not be written.
bool sameSelection(const ps::PSVBConfig& a, const ps::PSVBConfig& b) {
  return a.type == b.type && a.path == b.path && a.secondText == b.secondText && a.greenScreen == b.greenScreen &&
         a.pickColor.flags == b.pickColor.flags && a.pickColor.color.red == b.pickColor.color.red &&
         a.pickColor.color.green == b.pickColor.color.green && a.pickColor.color.blue == b.pickColor.color.blue &&
         a.pickColor.color.alpha == b.pickColor.color.alpha;
}

// Maps 0 to 255 onto 0.0 to 1.0 and holds larger values at 1.0: 51 gives 0.2 and 300 gives 1.0.
double channel(std::uint32_t value) { return value >= 255 ? 1.0 : value / 255.0; }
}  // namespace

VLPSVirtualBackgroundMgr::VLPSVirtualBackgroundMgr(VLPSScene scene) : VLPSObject(scene) {}

// The sink is removed in the destructor body, while sink_ and the configuration lookup can still
// be used.
VLPSVirtualBackgroundMgr::~VLPSVirtualBackgroundMgr() { unregisterSink(); }

std::shared_ptr<VLPSVirtualBackgroundMgr> VLPSVirtualBackgroundMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->virtualBackgroundMgr();
}

std::shared_ptr<VLPSVirtualBackgroundMgr> VLPSVirtualBackgroundMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->virtualBackgroundMgr();
}

ps::IPSVideoBkgndConfig* VLPSVirtualBackgroundMgr::vbConfig() const { return appMgr()->ipsVideoBkgndConfig(); }

std::shared_ptr<VLPSVirtualBackgroundItem> VLPSVirtualBackgroundMgr::noneItem() {
  // The lock keeps two threads from each making an item. It does not cover later changes to the
  // item, which all callers share. The mutex is not recursive, so noneItem and blurItem must not
  // be called while it is held.
  std::lock_guard lock(itemsMutex_);
  if (!noneItem_) {
    noneItem_ = std::make_shared<VLPSVirtualBackgroundItem>(scene());
    noneItem_->setName(localizedString("LN_None_75803"));
    noneItem_->setIsNone(true);
  }
  return noneItem_;
}

std::shared_ptr<VLPSVirtualBackgroundItem> VLPSVirtualBackgroundMgr::blurItem() {
  std::lock_guard lock(itemsMutex_);
  if (!blurItem_) {
    blurItem_ = std::make_shared<VLPSVirtualBackgroundItem>(scene());
    blurItem_->setName(localizedString("LN_Blur_229622"));
    blurItem_->setIsBlur(true);
  }
  return blurItem_;
}

std::uint32_t VLPSVirtualBackgroundMgr::vbItemsCount() {
  auto* config = vbConfig();
  return config ? config->GetVBItemCount() : 0;
}

std::shared_ptr<VLPSVirtualBackgroundItem> VLPSVirtualBackgroundMgr::vbItemAtIndex(std::uint32_t index) {
  auto* config = vbConfig();
  const auto* entry = config ? config->GetVBItemAt(index) : nullptr;
  if (!entry) return nullptr;
  auto item = VLPSVirtualBackgroundItem::initWithVideoBackgroundItem(entry, scene());
  // The three states are a snapshot taken now, with only an answer of 1 counting as yes. They do
  // not follow a later download, so the item must be read again.
  item->setIsVirtualBkgndReady(config->IsVBItemReady(*entry) == 1);
  item->setIsDownloadingOriginal(config->IsDownloadingVBOriginal(*entry) == 1);
  item->setDownloadOriginalFailed(config->IsDownloadVBOriginalFailed(*entry) == 1);
  return item;
}

std::vector<std::shared_ptr<VLPSVirtualBackgroundItem>> VLPSVirtualBackgroundMgr::vbItems() {
  bool image = mediaClient()->supportSmartVirtualBackground();
  bool video = mediaClient()->supportSmartVideoVirtualBackground();
  VLSettingLog("supportSmartImageVB %d supportSmartVideoVB %d vbItemsCount %lu", image ? 1 : 0, video ? 1 : 0,
               static_cast<unsigned long>(vbItemsCount()));
  std::vector<std::shared_ptr<VLPSVirtualBackgroundItem>> items;
  if (!image && !video) return items;
  items.push_back(noneItem());
  if (image) items.push_back(blurItem());
  // The count is read again on each pass and a null entry is skipped, so a list that shrinks
  // meanwhile does no harm. With images supported but not videos, two images and one video give
  // none, blur and the two images, four items in all.
  for (std::uint32_t i = 0; i < vbItemsCount(); ++i) {
    auto item = vbItemAtIndex(i);
    VLSettingLog("item name %s isvideo %d", item ? item->name().value_or("").c_str() : "",
                 item && item->isVideo() ? 1 : 0);
    if (!item) continue;
    if (item->isVideo() ? video : image) items.push_back(item);
  }
  return items;
}

std::shared_ptr<VLPSVirtualBackgroundItem> VLPSVirtualBackgroundMgr::selectedVBItem() {
  auto* config = vbConfig();
  if (!config) return noneItem();
  // A file selection yields a new item with just its path and video flag, so match it against
  // vbItems with isEqual, not by pointer. Its name is unset and its download states keep their
  // defaults.
  return VLPSVirtualBackgroundItem::itemWithConfig(config->GetVBConfig(psScene(), nullptr), scene());
}

void VLPSVirtualBackgroundMgr::setSelectedVBItem(const std::shared_ptr<VLPSVirtualBackgroundItem>& item) {
  auto* config = vbConfig();
  if (!config) return;
  auto chosen = item ? item : noneItem();
  // Starting from the current record keeps the green screen, the colour and the second text. None
  // and blur also leave the old path in place, which is harmless because itemWithConfig looks at
  // their type first.
  ps::PSVBConfig wanted = config->GetVBConfig(psScene(), nullptr);
  if (chosen->isNone()) {
    wanted.type = kTypeNone;
  } else if (chosen->isBlur()) {
    wanted.type = kTypeBlur;
  } else {
    wanted.type = chosen->isVideo() ? kTypeVideo : kTypeImage;
    wanted.path = Bsk::CStringT<char>(chosen->path().value_or(""));
  }
  // Going from an image to none changes type 1 to 0 and is written; choosing none again finds
  // equal records and sends nothing.
  if (sameSelection(config->GetVBConfig(psScene(), nullptr), wanted)) return;
  config->SetVBConfig(psScene(), wanted);
}

bool VLPSVirtualBackgroundMgr::isGreenScreenEnable() {
  auto* config = vbConfig();
  return config && config->GetVBConfig(psScene(), nullptr).greenScreen == kGreenScreenOn;
}

void VLPSVirtualBackgroundMgr::setIsGreenScreenEnable(bool enable) {
  auto* config = vbConfig();
  if (!config) return;
  // The record is written back whole, since a fresh one would lose the selected background. Unlike
  // setSelectedVBItem, this writes even when nothing changed.
  auto selection = config->GetVBConfig(psScene(), nullptr);
  selection.greenScreen = enable ? kGreenScreenOn : kGreenScreenOff;
  config->SetVBConfig(psScene(), selection);
}

std::optional<VLPSRGBAColor> VLPSVirtualBackgroundMgr::greenScreenColor() {
  auto* config = vbConfig();
  if (!config) return std::nullopt;
  auto color = config->GetVBConfig(psScene(), nullptr).pickColor.color;
  // Alpha is fixed at 1.0; the alpha stored in the record is ignored.
  return VLPSRGBAColor{channel(color.red), channel(color.green), channel(color.blue), 1.0};
}

void VLPSVirtualBackgroundMgr::setPickColor(const ps::PickColor& color) {
  auto* config = vbConfig();
  if (!config) return;
  auto selection = config->GetVBConfig(psScene(), nullptr);
  selection.pickColor = color;
  config->SetVBConfig(psScene(), selection);
}

bool VLPSVirtualBackgroundMgr::downloadVBOriginalForItem(const std::shared_ptr<VLPSVirtualBackgroundItem>& item) {
  auto* config = vbConfig();
  // The none and blur items answer no path, so they end here with false.
  auto path = item ? item->path() : std::nullopt;
  if (!config || !path || path->empty()) return false;
  // The service wants its own entry, not our item, so the entry is found again by path. An item
  // whose path has left the list cannot be downloaded.
  const auto* entry = config->GetVBItemByPath(Bsk::CStringT<char>(*path));
  if (!entry) {
    VLSettingLog("-clips-vb- download original: item not found for %s", VLLogger::rotatePIINSString(*path).c_str());
    return false;
  }
  return config->DownloadVBOriginal(*entry) == 1;
}

void VLPSVirtualBackgroundMgr::registerSink() {
  // Removing first means that a repeated call does not leave an earlier registration behind.
  unregisterSink();
  VLPSAddSink(sink_, vbConfig());
}

void VLPSVirtualBackgroundMgr::unregisterSink() {
  // Passes a lookup instead of a pointer, so the configuration is fetched only when the helper
  // asks for it.
  VLPSRemoveSink(sink_, [this] { return vbConfig(); });
}
