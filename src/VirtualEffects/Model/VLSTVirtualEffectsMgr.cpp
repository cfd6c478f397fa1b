/*
 * Runs the main process's effects manager: it is created once, started, and then reached through
 * shared() or the router. Starting it sets up four receivers for values published by meeting
 * processes, and a change in one of them reloads the pages. The query methods reduce those
 * receivers to yes or no when asked. Avatar choices, including the choice of none, pass through
 * save3DAvatarSetting to the settings backend, and the factory methods supply the main-process
 * page, window and tile types to the shared core.
 */
#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"

#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Kestrel/VLXProcValueReceiver.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/VLSettingPageNumbers.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLSTVirtualEffectsViewController.h"

namespace {
// These keys have to match the ones the meeting processes publish under, otherwise the receivers
// get no values.
const char* const kDisableMirrorKey = "meeting/video/vb/disable-mirror";
const char* const kImmersiveDisableKey = "meeting/video/vb/immersive-disable";
const char* const kVideoCutoutKey = "meeting/video/vb/cutout";
const char* const kEnableAlphaMaskKey = "meeting/video/vb/enable-alpha-mask";

// A missing receiver counts as false. With several values, one that holds is enough: false and 1
// together give true, while 0 alone gives false.
bool anyTrue(const std::shared_ptr<VLXProcValueReceiver>& receiver) {
  return receiver && receiver->any([](const nlohmann::json& value) {
    // The type is tested before get, because the JSON library throws when asked to convert a
    // string or null to a number. Such values count as false.
    return value.is_boolean() ? value.get<bool>() : value.is_number() && value.get<double>() != 0;
  });
}
}  // namespace

// The core gets its backend at construction, before start() or any query can use it.
VLSTVirtualEffectsMgr::VLSTVirtualEffectsMgr() : VLVirtualEffectsMgrCore(VLSTVirtualEffectsCopy::backend()) {}

VLSTVirtualEffectsMgr::~VLSTVirtualEffectsMgr() = default;

std::shared_ptr<VLSTVirtualEffectsMgr> VLSTVirtualEffectsMgr::shared() {
  return VLSingleton<VLSTVirtualEffectsMgr>::shared([] {
    auto manager = std::make_shared<VLSTVirtualEffectsMgr>();
    // start() calls shared_from_this(), which needs an existing shared_ptr owner, so it runs after
    // make_shared and cannot move into the constructor.
    manager->start();
    return manager;
  });
}

void VLSTVirtualEffectsMgr::load() {
  // This is the protocol that applyAvatarFromToast and saveNoAvatarSetting look up through the
  // router.
  VLRouterCenter::shared().registerProtocolsForClass<IVLSTVirtualEffectsMgr>(VLClass<VLSTVirtualEffectsMgr>{});
}

// Any change of a meeting process's value reloads the pages on screen; the
// receivers hold the manager weakly.
void VLSTVirtualEffectsMgr::start() {
  VLVirtualEffectsMgrCore::start();
  auto self = std::static_pointer_cast<VLSTVirtualEffectsMgr>(shared_from_this());
  VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(self);
  std::weak_ptr<VLSTVirtualEffectsMgr> weakSelf = self;
  auto make = [&](const char* key) {
    // The callback ignores the value it is given. It only triggers a reload, and the query methods
    // read the receivers again when asked. If the manager is already gone, lock() gives null and
    // nothing happens.
    return VLXProcValueReceiver::receiverWithKey(key, [weakSelf](const nlohmann::json&) {
      if (auto self = weakSelf.lock()) self->reloadDataIfNeed();
    });
  };
  // The members keep the receivers alive for as long as the manager lives. Until this line has run
  // they are null and the matching queries answer false.
  meetingDisableMirrorValue_ = make(kDisableMirrorKey);
  meetingImmersiveDisableVBValue_ = make(kImmersiveDisableKey);
  meetingVideoCutoutValue_ = make(kVideoCutoutKey);
  meetingVideoEnableAlphaMaskValue_ = make(kEnableAlphaMaskKey);
}

std::shared_ptr<VLVirtualEffectsPage> VLSTVirtualEffectsMgr::makePage() {
  return std::make_shared<VLSTVirtualEffectsViewController>();
}
std::shared_ptr<VLVirtualEffectsWindowBase> VLSTVirtualEffectsMgr::makeWindow() {
  return VLVirtualEffectsWindowBase::make<VLSTVirtualEffectsWindow>();
}

void VLSTVirtualEffectsMgr::save3DAvatarSetting(const ps::PS3dAvatarConfig* config) {
  // A null config is ignored, so the stored avatar stays as it was. The id is not checked here:
  // the pair -1, -1 from saveNoAvatarSetting is passed on like any other.
  if (config) backend().saveAvatarSetting(config->avatarId.type, config->avatarId.index, 0);
}

void VLSTVirtualEffectsMgr::onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& avatarID) {
  // The base version takes the id as two numbers and is hidden by this override, so it has to be
  // called with its class name.
  VLVirtualEffectsMgrCore::onGeneratePhotorealisticAvatar(result, avatarID.type, avatarID.index);
}

void VLSTVirtualEffectsMgr::reflectRotate(const std::shared_ptr<NSView>& renderView) {
  backend().reflectRotate(renderView, VL_LOG_FUNCTION);
}

void VLSTVirtualEffectsMgr::applyAvatarFromToast(std::int32_t type, std::int32_t index) {
  ps::PS3dAvatarConfig config;
  config.avatarId = {type, index};
  // The two steps are independent: if no manager is found the avatar is not saved, but the
  // settings window is still shown on its avatar page.
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>())
    manager->save3DAvatarSetting(&config);
  if (auto settings = VLRouterCenter::shared().singletonForProtocol<IVLSettingWindow>())
    settings->showSettingWithType(VLSettingPageTypeAvatar, nullptr);
}

bool VLSTVirtualEffectsMgr::isDeepfakeEffectsDisabled() {
  return switchExactlyOne(VLVEPolicySwitch::DeepfakeEffectsDisabled);
}
// These four queries share anyTrue, so one meeting process reporting true is enough even when
// others report false.
bool VLSTVirtualEffectsMgr::isMeetingDisableMirror() { return anyTrue(meetingDisableMirrorValue_); }
bool VLSTVirtualEffectsMgr::isImmersiveDisableVB() { return anyTrue(meetingImmersiveDisableVBValue_); }
bool VLSTVirtualEffectsMgr::isVideoCutout() { return anyTrue(meetingVideoCutoutValue_); }
bool VLSTVirtualEffectsMgr::isVideoEnableAlphaMask() { return anyTrue(meetingVideoEnableAlphaMaskValue_); }

IVLVirtualEffectsMgrBase::ItemModel VLSTVirtualEffectsMgr::makeVBModel(
    const VLVirtualEffectsBackend::BackgroundRecord& record) {
  return VLSTVirtualEffectsCollectionItemVBModel::initWithConfVideoBackgroundItem(&record);
}
IVLVirtualEffectsMgrBase::ItemModel VLSTVirtualEffectsMgr::makeFixedVBTile(std::int64_t itemType) {
  // A fixed tile has no background record behind it, so it is built from its item type alone.
  return VLSTVirtualEffectsCollectionItemVBModel::listTile(itemType);
}

// The meeting processes restart own video themselves.
void VLSTVirtualEffectsMgr::restartOwnVideoAfterKeyingSwitch() {
  VLXProcEventBus::fromPTBus()->publishCallToPath("meeting/video/restart-after-vb-setting");
}

void VLSTVirtualEffectsMgr::saveNoAvatarSetting() {
  ps::PS3dAvatarConfig none;
  // No avatar is written as type -1 and index -1 through the normal save path, so the backend
  // receives saveAvatarSetting(-1, -1, 0).
  none.avatarId = {-1, -1};
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<IVLSTVirtualEffectsMgr>())
    manager->save3DAvatarSetting(&none);
}
