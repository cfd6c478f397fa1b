// Backgrounds: applying one to the stored setting, the list of tiles,
// deleting one (applying the next first), and downloading an original.

#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"

namespace {
// The two numberings differ: blur is 1 as a tile but 3 in the setting, image is 2 against 1, and
// video is 3 against 2. A tile type must therefore go through the switch in saveVBSettingWithItem
// before it is stored.
constexpr std::int64_t kTileNone = 0, kTileBlur = 1, kTileImage = 2, kTileVideo = 3, kTileAdd = 4, kTileCreate = 5;
constexpr std::int32_t kSettingNone = 0, kSettingImage = 1, kSettingVideo = 2, kSettingBlur = 3;

// Gives null for an empty item and for an item of another class, so callers check the result
// before using it, except where they have just built the tile themselves.
VLVirtualEffectsVBTile* tileOf(const IVLVirtualEffectsMgrBase::ItemModel& item) {
  return dynamic_cast<VLVirtualEffectsVBTile*>(item.get());
}
// Clearing the lowest bit makes 2 and 3 both compare equal to 2, so both count as video. Types 0
// and 1 become 0, and 4 stays 4, so they do not.
bool isVideoRecord(std::uint32_t type) { return (type & ~1u) == 2; }
bool exists(const std::string& path) { return !path.empty() && NSFileManager::defaultManager().fileExistsAtPath(path); }
}  // namespace

const char* const VLVirtualBackgroundDownloadDidFinishNotification = "VLVirtualBackgroundDownloadDidFinishNotification";
const char* const VLVirtualBackgroundDownloadResultKey = "VLVirtualBackgroundDownloadResultKey";
const char* const VLVirtualBackgroundDownloadPathKey = "VLVirtualBackgroundDownloadPathKey";
const char* const VLVirtualBackgroundDownloadGUIDKey = "VLVirtualBackgroundDownloadGUIDKey";

// Translates a tile into the stored type and path. Tiles other than blur, image and video,
// including add and create, end in the default case and store "none". Blur and none also clear the
// path, so no file from an earlier choice stays behind in the setting.
void VLVirtualEffectsMgrCore::saveVBSettingWithItem(const ItemModel& item) {
  auto* tile = tileOf(item);
  if (!tile) return;
  // Starts as true so that no preview update is posted if the backend never runs the callback and
  // the smart flag stays unknown.
  bool smartAsRead = true;
  backend_.updateBackgroundSetting([&](VLVEBackgroundSetting& setting) {
    smartAsRead = setting.smart;
    switch (tile->vbItemType()) {
      case kTileBlur:
        setting.type = kSettingBlur;
        setting.path.clear();
        break;
      case kTileImage:
        setting.type = kSettingImage;
        setting.path = tile->vbPath();
        break;
      case kTileVideo:
        setting.type = kSettingVideo;
        setting.path = tile->vbPath();
        break;
      default:
        setting.type = kSettingNone;
        setting.path.clear();
    }
  });
  // Green-screen keying shows the new background only in a redrawn preview.
  if (!smartAsRead)
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& target) { target.updatePreview(); });
}

// Changes only the smart flag; the stored background type and path stay as they are.
void VLVirtualEffectsMgrCore::saveVBSettingForIsUseSmartVB(bool isUseSmartVB) {
  VLSettingLog("[%s] isUseSmartVB: %d", className().c_str(), isUseSmartVB ? 1 : 0);
  bool written = backend_.updateBackgroundSetting(
      [isUseSmartVB](VLVEBackgroundSetting& setting) { setting.smart = isUseSmartVB; });
  // A failed write stops here only when the keying switch depends on the backend. Otherwise the
  // state change and the video restart still go ahead.
  if (!written && keyingSwitchNeedsBackend()) return;
  greenScreenStateChanged();
  restartOwnVideoAfterKeyingSwitch();
}

// Leaves the setting alone when a background is forced on, when no setting can be read, or when it
// is already "none". The reload comes only after a successful write, so an unchanged setting
// causes no redraw.
void VLVirtualEffectsMgrCore::saveVBSettingToNoneIfNeed() {
  if (isForceEnableVideoVirtualBkgnd()) return;
  auto setting = backend_.backgroundSetting();
  if (!setting || setting->type == kSettingNone) return;
  if (!backend_.updateBackgroundSetting([](VLVEBackgroundSetting& s) {
        s.type = kSettingNone;
        s.path.clear();
      }))
    return;
  reloadDataIfNeed();
}

// Only reads two conditions and writes nothing. addVappVB uses it to decide the answer an app gets
// for a video.
bool VLVirtualEffectsMgrCore::enableAndUpdateVBSetting() { return !isImmersiveDisableVB() && isVideoVBEnable(); }

// True means that a record with a path was found and handed to saveVBSettingWithItem. It does not
// tell whether the backend accepted the write.
bool VLVirtualEffectsMgrCore::selectVBItemById(const std::string& itemID) {
  if (itemID.empty() || !backend_.backgroundRecords()) return false;
  auto record = backend_.findBackgroundByGUID(itemID);
  if (!record) return false;
  auto model = makeVBModel(*record);
  auto* tile = tileOf(model);
  if (!tile || tile->vbPath().empty()) return false;
  saveVBSettingWithItem(model);
  reloadDataIfNeed();
  return true;
}

void VLVirtualEffectsMgrCore::onRemoveVirtualBackground() {
  saveVBSettingWithItem(makeFixedVBTile(kTileNone));
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::onSetVirtualBackgroundBlur() {
  if (!isSupportBlurVirtualBackground()) return;
  saveVBSettingWithItem(makeFixedVBTile(kTileBlur));
  reloadDataIfNeed();
}

// Turns the backend's records into tiles in the same order, leaving out videos when the policy
// switch for them is off. The ready, downloading and failed states are fetched for image tiles,
// and only when withStates is set; selectLastVBItem does without them.
std::vector<IVLVirtualEffectsMgrBase::ItemModel> VLVirtualEffectsMgrCore::recordTiles(bool withStates) {
  std::vector<ItemModel> tiles;
  auto records = backend_.backgroundRecords();
  if (!records) return tiles;
  bool videoAllowed = switchOn(VLVEPolicySwitch::VideoBackground);
  for (const auto& record : *records) {
    if (!videoAllowed && isVideoRecord(record.type)) continue;
    auto model = makeVBModel(record);
    auto* tile = tileOf(model);
    if (!tile) continue;
    // Selection is worked out afresh from what is in effect now, so it follows the stored setting
    // and not an earlier click.
    tile->setVBSelected(tile->vbIsEffective());
    if (withStates && tile->vbItemType() == kTileImage) {
      auto state = backend_.backgroundRecordState(record);
      tile->applyRecordState(state.ready, state.downloading, state.failed);
    }
    tiles.push_back(model);
  }
  return tiles;
}

// The order is fixed: none, blur, add, create, then the records. The "none" tile must stay at
// index 0, because findNextValidVBItemFromArray stops its backward search at index 1. Without the
// list interfaces, "none" is the whole result.
std::vector<IVLVirtualEffectsMgrBase::ItemModel> VLVirtualEffectsMgrCore::vbItems() {
  std::vector<ItemModel> items;
  auto none = makeFixedVBTile(kTileNone);
  tileOf(none)->setVBSelected(tileOf(none)->vbIsEffective());
  items.push_back(none);
  if (!backend_.hasBackgroundListInterfaces()) return items;
  if (supports(VLVECapability::BlurBackground)) {
    auto blur = makeFixedVBTile(kTileBlur);
    tileOf(blur)->setVBSelected(tileOf(blur)->vbIsEffective());
    items.push_back(blur);
  }
  // The two builders return null when their action is not allowed, and the tile is then left out
  // instead of being shown disabled.
  if (auto add = buildAddActionModel()) items.push_back(add);
  if (auto create = buildCreateActionModel()) items.push_back(create);
  for (auto& tile : recordTiles(true)) items.push_back(std::move(tile));
  return items;
}

IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgrCore::buildAddActionModel() {
  if (isImmersiveDisableVB() || !switchExactlyOne(VLVEPolicySwitch::AddBackgroundVisible)) return nullptr;
  return makeFixedVBTile(kTileAdd);
}

IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgrCore::buildCreateActionModel() {
  if (!isGenerativeAIVBEnabled() || isImmersiveDisableVB()) return nullptr;
  return makeFixedVBTile(kTileCreate);
}

// The replacement is applied before the removal, so a background the host
// will not remove while applied can still be deleted.
bool VLVirtualEffectsMgrCore::deleteVBItemWithModel(const ItemModel& item) {
  auto* tile = tileOf(item);
  if (!backend_.backgroundRecords() || !tile || !tile->hasVBPath()) return false;
  // Only the background in effect needs a replacement; another one can be removed without touching
  // the setting.
  if (tile->vbIsEffective()) {
    auto items = vbItems();
    // If the tile is not in the list, the index stays 0. The backward search then has nothing to
    // visit and the forward search starts at index 1.
    std::int64_t index = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto* candidate = tileOf(items[i]);
      // The tiles in this list were built just now, so the one to delete is recognised by path and
      // type and not by pointer.
      if (candidate && candidate->vbPath() == tile->vbPath() && candidate->vbItemType() == tile->vbItemType()) {
        index = static_cast<std::int64_t>(i);
        break;
      }
    }
    if (auto next = findNextValidVBItemFromArray(items, index)) saveVBSettingWithItem(next);
  }
  auto path = tile->vbPath();
  // No answer from the backend counts as a failed removal, so the list is not reloaded and the
  // caller gets false.
  bool removed = backend_.removeBackground(path).value_or(false);
  if (removed) {
    reloadDataIfNeed();
    VLSettingLog("[%s] Successfully removed VB item: %s", className().c_str(),
                 VLLogger::rotatePIINSString(path).c_str());
  } else {
    VLSettingLog("[%s] Failed to remove VB item: %s", className().c_str(), VLLogger::rotatePIINSString(path).c_str());
  }
  return removed;
}

// Looks for the nearest usable tile, first towards the front and then towards the end. With six
// items and index 3 it tries 2, 1, 4 and 5. Index 0, the "none" tile in lists from vbItems, is
// never tried. Null means nothing fits.
IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgrCore::findNextValidVBItemFromArray(
    const std::vector<ItemModel>& items, std::int64_t index) {
  auto usable = [&](std::int64_t at) -> ItemModel {
    if (at < 0 || at >= static_cast<std::int64_t>(items.size())) return nullptr;
    auto* tile = tileOf(items[static_cast<std::size_t>(at)]);
    if (!tile || tile->vbShowDisable() || tile->vbShowError()) return nullptr;
    // Blur has no file behind it and is exempt from this check. Any other tile qualifies only if
    // its path names a file that exists on disk.
    if (!exists(tile->vbPath()) && tile->vbItemType() != kTileBlur) return nullptr;
    return items[static_cast<std::size_t>(at)];
  };
  for (auto at = index - 1; at >= 1; --at)
    if (auto found = usable(at)) return found;
  for (auto at = index + 1; at < static_cast<std::int64_t>(items.size()); ++at)
    if (auto found = usable(at)) return found;
  return nullptr;
}

// Applies the last tile that recordTiles returns, so a video left out by policy cannot be picked.
// The reload runs even when there was no tile to apply.
void VLVirtualEffectsMgrCore::selectLastVBItem() {
  if (!backend_.backgroundRecords() || !backend_.policySwitch(VLVEPolicySwitch::VideoBackground)) return;
  auto tiles = recordTiles(false);
  if (!tiles.empty()) saveVBSettingWithItem(tiles.back());
  reloadDataIfNeed();
}

void VLVirtualEffectsMgrCore::downloadVBOriginalForItem(const ItemModel& item) {
  auto* tile = tileOf(item);
  if (!tile || !tile->hasVBPath() || tile->vbPath().empty() || !backend_.backgroundRecords()) return;
  std::optional<VLVirtualEffectsBackend::BackgroundRecord> record;
  // The GUID is tried first, and the path serves as a fallback when the tile has no GUID or no
  // record matches it.
  if (!tile->vbGuid().empty()) record = backend_.findBackgroundByGUID(tile->vbGuid());
  if (!record) record = backend_.findBackgroundByPath(tile->vbPath());
  auto masked = VLLogger::rotatePIINSString(tile->vbPath());
  if (!record) {
    VLSettingLog("[%s] -vb- download original: item not found for %s", className().c_str(), masked.c_str());
    return;
  }
  // Only the value 1 counts as accepted; no answer is treated as 0. A rejected request is just
  // logged, and the reload below follows in both cases.
  if (backend_.downloadBackgroundOriginal(*record).value_or(0) != 1)
    VLSettingLog("[%s] -vb- DownloadVirtualBkgnd rejected for %s", className().c_str(), masked.c_str());
  reloadDataIfNeed();
}

// Announces the end of a download on the main thread, whichever thread the result came in on. The
// result key is always present, the path only when it is not empty, and the GUID only when a
// record with one is found for that path.
void VLVirtualEffectsMgrCore::onVirtualBkgndDownloadResult(const std::string& path, std::int64_t result) {
  auto weak = weakSelf(this);
  auto finish = [weak, path, result] {
    // The block may run after the manager is gone, in which case nothing is posted.
    auto self = weak.lock();
    if (!self) return;
    nlohmann::json info{{VLVirtualBackgroundDownloadResultKey, result}};
    if (!path.empty()) {
      info[VLVirtualBackgroundDownloadPathKey] = path;
      if (auto record = self->backend_.findBackgroundByPath(path); record && !record->guid.IsEmpty())
        info[VLVirtualBackgroundDownloadGUIDKey] = record->guid.str();
    }
    NSNotificationCenter::defaultCenter().postNotificationName(VLVirtualBackgroundDownloadDidFinishNotification,
                                                               self.get(), info);
  };
  // On the main run loop the observers are called before this method returns; from elsewhere they
  // are called later, when the main queue gets to the block.
  if (NSRunLoop::mainRunLoop().isCurrent())
    finish();
  else
    dispatch_async(dispatch_get_main_queue(), finish);
}
