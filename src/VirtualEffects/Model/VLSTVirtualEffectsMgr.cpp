#include "VirtualEffects/Model/VLSTVirtualEffectsMgr.h"

#include "Helper/VLSingleton.h"
#include "Kestrel/VLXProcValueReceiver.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"

namespace {
const char* const kDisableMirrorKey = "meeting/video/vb/disable-mirror";
const char* const kImmersiveDisableKey = "meeting/video/vb/immersive-disable";
const char* const kVideoCutoutKey = "meeting/video/vb/cutout";
const char* const kEnableAlphaMaskKey = "meeting/video/vb/enable-alpha-mask";

bool anyTrue(const std::shared_ptr<VLXProcValueReceiver>& receiver) {
  return receiver && receiver->any([](const nlohmann::json& value) {
           return value.is_boolean() ? value.get<bool>() : value.is_number() && value.get<double>() != 0;
         });
}
}  // namespace

VLSTVirtualEffectsMgr::VLSTVirtualEffectsMgr() : VLVirtualEffectsMgrCore(std::make_unique<VLSTVEServiceBackend>()) {}

VLSTVirtualEffectsMgr::~VLSTVirtualEffectsMgr() = default;

std::shared_ptr<VLSTVirtualEffectsMgr> VLSTVirtualEffectsMgr::shared() {
  return VLSingleton<VLSTVirtualEffectsMgr>::shared([] {
    auto manager = std::make_shared<VLSTVirtualEffectsMgr>();
    manager->startReceivingValues();
    return manager;
  });
}

void VLSTVirtualEffectsMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSTVirtualEffectsMgr>(VLClass<VLSTVirtualEffectsMgr>{});
}

// Any change of a meeting process's value reloads the pages on screen; the
// receivers hold the manager weakly.
void VLSTVirtualEffectsMgr::startReceivingValues() {
  std::weak_ptr<VLSTVirtualEffectsMgr> weakSelf =
      std::static_pointer_cast<VLSTVirtualEffectsMgr>(shared_from_this());
  auto make = [&](const char* key) {
    return VLXProcValueReceiver::receiverWithKey(key, [weakSelf](const nlohmann::json&) {
      if (auto self = weakSelf.lock()) self->reloadDataIfNeed();
    });
  };
  meetingDisableMirrorValue_ = make(kDisableMirrorKey);
  meetingImmersiveDisableVBValue_ = make(kImmersiveDisableKey);
  meetingVideoCutoutValue_ = make(kVideoCutoutKey);
  meetingVideoEnableAlphaMaskValue_ = make(kEnableAlphaMaskKey);
}

void VLSTVirtualEffectsMgr::closeVirtualEffectsWindow() {}

void VLSTVirtualEffectsMgr::reloadDataIfNeed() { ++reloadRequests_; }

bool VLSTVirtualEffectsMgr::isDeepfakeEffectsDisabled() {
  return switchExactlyOne(VLVEPolicySwitch::DeepfakeEffectsDisabled);
}
bool VLSTVirtualEffectsMgr::isMeetingDisableMirror() { return anyTrue(meetingDisableMirrorValue_); }
bool VLSTVirtualEffectsMgr::isImmersiveDisableVB() { return anyTrue(meetingImmersiveDisableVBValue_); }
bool VLSTVirtualEffectsMgr::isVideoCutout() { return anyTrue(meetingVideoCutoutValue_); }
bool VLSTVirtualEffectsMgr::isVideoEnableAlphaMask() { return anyTrue(meetingVideoEnableAlphaMaskValue_); }
