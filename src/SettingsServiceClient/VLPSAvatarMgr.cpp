/*
 * Connects a scene's avatar features to the service's avatar configuration. The configuration is
 * fetched anew for each operation and may be null, in which case queries give false, zero, null or
 * the none item, and commands do nothing. Lists are offered only when both the media engine and
 * the scene's context allow them. Service events come in through the registered sink, are turned
 * into items and are posted to the avatar listeners.
 */
#include "SettingsServiceClient/VLPSAvatarMgr.h"

#include "Base/VLSettingLog.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAvatarItem.h"
#include "SettingsServiceClient/VLPSAvatarStatusProtocol.h"
#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSContextMgr.h"
#include "SettingsServiceClient/VLPSMediaClient.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoAvatarConfigSink.h"
#include "Starling/VLUtil.h"
#include "ps/IPSVideo3dAvatarConfig.h"

namespace {
constexpr const char* kNoneKey = "LN_None_75803";
}  // namespace

VLPSAvatarMgr::VLPSAvatarMgr(VLPSScene scene) : VLPSObject(scene) {}

// Unregisters here so that the sink does not stay registered after its manager is gone.
VLPSAvatarMgr::~VLPSAvatarMgr() { unregisterSink(); }

std::shared_ptr<VLPSAvatarMgr> VLPSAvatarMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->avatarMgr();
}

std::shared_ptr<VLPSAvatarMgr> VLPSAvatarMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->avatarMgr();
}

void VLPSAvatarMgr::registerSink() {
  // Dropping the earlier registration first makes repeated calls end with one registration, not
  // two.
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsVideo3dAvatarConfig());
}

void VLPSAvatarMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsVideo3dAvatarConfig(); });
}

// Built under the lock because service callbacks can get here from their own thread through
// itemWithAvatarId while another thread reads it too. Callers share the one object, so a change
// made to it is seen by all of them.
std::shared_ptr<VLPSAvatarItem> VLPSAvatarMgr::noneItem() {
  std::lock_guard lock(noneItemMutex_);
  if (!noneItem_) {
    noneItem_ = std::make_shared<VLPSAvatarItem>(scene());
    noneItem_->setName(localizedString(kNoneKey));
    noneItem_->setIsNone(true);
  }
  return noneItem_;
}

// Passing null discards the held item, and the next noneItem call builds a new one.
void VLPSAvatarMgr::setNoneItem(std::shared_ptr<VLPSAvatarItem> item) {
  std::lock_guard lock(noneItemMutex_);
  noneItem_ = std::move(item);
}

void VLPSAvatarMgr::psOnAvatarDownloaded(const ps::AvatarId* avatarID, bool success) {
  auto item = VLPSAvatarItem::itemWithAvatarId(avatarID, scene());
  // A null id gives a null item and an id below 1 gives the none item; neither is worth
  // announcing.
  if (!item || item->isNone()) return;
  // The lambda holds item by reference, so this relies on the post finishing before the method
  // returns.
  VLPSPostUnfiltered<VLPSAvatarStatusProtocol>([&item, success](auto& t) { t.psOnAvatarDownloaded(item, success); });
}

void VLPSAvatarMgr::onCustom3dAvatarDataUpdated(const ps::AvatarId* avatarID) {
  auto item = VLPSAvatarItem::itemWithAvatarId(avatarID, scene());
  if (!item || item->isNone()) return;
  VLPSPostUnfiltered<VLPSAvatarStatusProtocol>([&item](auto& t) { t.psOnAvatarUpdated(item); });
}

ps::IPSVideo3dAvatarConfig* VLPSAvatarMgr::avatarConfig() const { return appMgr()->ipsVideo3dAvatarConfig(); }

bool VLPSAvatarMgr::needPromptBiometricDisclaimer() {
  auto* config = avatarConfig();
  return config && config->NeedPromptBiometricDisclaimer() == 1;
}

void VLPSAvatarMgr::agreeBiometricDisclaimer() {
  if (auto* config = avatarConfig()) config->AgreeBiometricDisclaimer();
}

void VLPSAvatarMgr::disagreeBiometricDisclaimer() {
  if (auto* config = avatarConfig()) config->DisagreeBiometricDisclaimer();
}

std::uint32_t VLPSAvatarMgr::customAvatarItemsCount() {
  auto* config = avatarConfig();
  return config ? config->GetCustom3dAvatarCount() : 0;
}

std::uint32_t VLPSAvatarMgr::animalAvatarItemsCount() {
  auto* config = avatarConfig();
  return config ? config->GetAnimal3dAvatarCount() : 0;
}

// The index is used twice, to look up the entry and to number the item's name. It is not checked
// against the count here; customItems stays below it.
std::shared_ptr<VLPSAvatarItem> VLPSAvatarMgr::customAvatarItemAtIndex(std::uint32_t index) {
  auto* config = avatarConfig();
  return config ? VLPSAvatarItem::initWithCustomAvatarItem(config->GetCustom3dAvatarAt(index), index, scene())
                : nullptr;
}

std::shared_ptr<VLPSAvatarItem> VLPSAvatarMgr::animalAvatarItemAtIndex(std::uint32_t index) {
  auto* config = avatarConfig();
  return config ? VLPSAvatarItem::initWithAnimalAvatarItem(config->GetAnimal3dAvatarAt(index), scene()) : nullptr;
}

namespace {
// Shared by both lists, which differ only in how they count and fetch their entries.
template <class Count, class At>
void appendItems(std::vector<std::shared_ptr<VLPSAvatarItem>>& items, Count count, At at) {
  // The count is asked again on each pass, so the loop ends early if the service's list shrinks
  // meanwhile. An entry that has vanished comes back null and is skipped.
  for (std::uint32_t i = 0; i < count(); ++i) {
    auto item = at(i);
    VLSettingLog("item name %s", item ? item->name().value_or("").c_str() : "");
    if (item) items.push_back(item);
  }
}
}  // namespace

std::vector<std::shared_ptr<VLPSAvatarItem>> VLPSAvatarMgr::customItems() {
  std::vector<std::shared_ptr<VLPSAvatarItem>> items;
  if (!mediaClient()->support3DAvatarEffect() || !contextMgr()->isCustom3DAvatarEnabled()) return items;
  items.push_back(noneItem());
  appendItems(
      items, [this] { return customAvatarItemsCount(); },
      [this](std::uint32_t i) { return customAvatarItemAtIndex(i); });
  return items;
}

std::vector<std::shared_ptr<VLPSAvatarItem>> VLPSAvatarMgr::animalItems() {
  std::vector<std::shared_ptr<VLPSAvatarItem>> items;
  if (!mediaClient()->support3DAvatarEffect() || !contextMgr()->isAnimal3DAvatarEnabled()) return items;
  // The none item goes here only when the custom list is off. Showing the two lists one after the
  // other therefore gives a single none item, at the front, whichever of them is on.
  if (!contextMgr()->isCustom3DAvatarEnabled()) items.push_back(noneItem());
  appendItems(
      items, [this] { return animalAvatarItemsCount(); },
      [this](std::uint32_t i) { return animalAvatarItemAtIndex(i); });
  return items;
}

std::shared_ptr<VLPSAvatarItem> VLPSAvatarMgr::selectedAvatarItem() {
  auto* config = avatarConfig();
  if (!config || !contextMgr()->is3DAvatarEnabled() || !mediaClient()->support3DAvatarEffect()) return noneItem();
  // The result carries only the id, without name or thumbnail, yet isEqual matches it to the list
  // item because it compares type and index. The item copies both numbers, so nothing points into
  // the returned configuration afterwards.
  return VLPSAvatarItem::itemWithConfig(config->Get3dAvatarConfig(psScene(), nullptr), scene());
}

void VLPSAvatarMgr::setSelectedAvatarItem(const std::shared_ptr<VLPSAvatarItem>& item) {
  auto* config = avatarConfig();
  if (!config) return;
  auto chosen = item ? item : noneItem();
  // No avatar is written as {-1, -1}, which itemWithAvatarId reads back as the none item because
  // both parts are below 1.
  ps::AvatarId wanted = chosen->isNone() ? ps::AvatarId{-1, -1} : chosen->avatarId();
  auto current = config->Get3dAvatarConfig(psScene(), nullptr).avatarId;
  if (current.type == wanted.type && current.index == wanted.index) return;
  config->Set3dAvatarConfig(psScene(), {wanted});
}

bool VLPSAvatarMgr::is3DAvatarDataReady(const VLPSAvatarItem& item) {
  auto* config = avatarConfig();
  return config && config->Is3dAvatarDataReady(item.avatarId()) == 1;
}

bool VLPSAvatarMgr::isDownloading3DAvatar(const VLPSAvatarItem& item) {
  auto* config = avatarConfig();
  return config && config->IsDownloading3dAvatar(item.avatarId()) == 1;
}

void VLPSAvatarMgr::download3DAvatar(const VLPSAvatarItem& item) {
  if (auto* config = avatarConfig()) config->Download3dAvatar(item.avatarId());
}
