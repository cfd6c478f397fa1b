/*
 * Supplies the meeting process's half of the effects manager, while the common logic stays in
 * VLVirtualEffectsMgrCore. Its methods pass work to the backend, build the page, window and tile
 * models the core asks for, or reach other managers through the router. load() binds the protocol
 * to the class, and shared() makes and starts the single instance. Avatar choices made here end in
 * save3DAvatarSetting.
 */
#include "VirtualEffects/Model/VLVirtualEffectsMgr.h"

#include "App/IVLMTRouterCenter.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingAPI/VLSettingPageNumbers.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

namespace {
const char* const kShowWithPageTypePath = "setting/show-with-page-type";
constexpr int kWindowLevelDefault = -1;
// The run-start code the meeting window restarts own video with.
constexpr std::int32_t kRunStartAfterKeying = 3;
}  // namespace

VLVirtualEffectsMgr::VLVirtualEffectsMgr() : VLVirtualEffectsMgrCore(VLVirtualEffectsCopy::backend()) {}

std::shared_ptr<VLVirtualEffectsMgr> VLVirtualEffectsMgr::shared() {
  // start() is called here and not in the constructor, because it uses shared_from_this, which
  // needs the shared_ptr to exist already.
  return VLSingleton<VLVirtualEffectsMgr>::shared([] {
    auto manager = std::make_shared<VLVirtualEffectsMgr>();
    manager->start();
    return manager;
  });
}

// Gives the router the class, not an object. The lookups of IVLVirtualEffectsMgr further down rely
// on this binding.
void VLVirtualEffectsMgr::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLVirtualEffectsMgr>(VLClass<VLVirtualEffectsMgr>{});
}

// The core is started first, so it is ready before photorealistic avatar events can arrive.
void VLVirtualEffectsMgr::start() {
  VLVirtualEffectsMgrCore::start();
  VLRouterCenter::shared().registerTartget<VLRealisticAvatarProtocol>(
      std::static_pointer_cast<VLVirtualEffectsMgr>(shared_from_this()));
}

std::shared_ptr<VLVirtualEffectsPage> VLVirtualEffectsMgr::makePage() {
  return std::make_shared<VLVirtualEffectsViewController>();
}
std::shared_ptr<VLVirtualEffectsWindowBase> VLVirtualEffectsMgr::makeWindow() {
  return VLVirtualEffectsWindowBase::make<VLVirtualEffectsWindow>();
}

void VLVirtualEffectsMgr::save3DAvatarSetting(const Bsk3DAvatarSetting* setting) {
  // A null setting is ignored. To turn the avatar off, pass the values used in saveNoAvatarSetting
  // instead.
  if (setting) backend().saveAvatarSetting(setting->type, setting->index, setting->value);
}

bool VLVirtualEffectsMgr::isFaceMakeupLocked() { return switchOn(VLVEPolicySwitch::FiltersLocked); }
bool VLVirtualEffectsMgr::isPhotoGenerationAvatarEnabled() { return switchOn(VLVEPolicySwitch::PhotoGeneratedAvatar); }

void VLVirtualEffectsMgr::onGeneratePhotorealisticAvatar(std::uint32_t result, const AvatarId& avatarID) {
  // Splits the id into plain numbers for the core. The qualified name is needed, as the
  // two-argument method here hides the core's three-argument one.
  VLVirtualEffectsMgrCore::onGeneratePhotorealisticAvatar(result, avatarID.type, avatarID.index);
}

void VLVirtualEffectsMgr::reflectRotate(const std::shared_ptr<NSView>& renderView) {
  backend().reflectRotate(renderView, VL_LOG_FUNCTION);
}

void VLVirtualEffectsMgr::reflectAllVBRelatedEffect(const std::shared_ptr<NSView>& renderView) {
  // While a background colour is being picked, the view is left without filter and studio effects
  // being applied again.
  if (isPickingVBColor()) return;
  runMakeup(renderView);
  runStudioEffects(renderView);
}

void VLVirtualEffectsMgr::applyAvatarFromToast(std::int32_t type, std::int32_t index) {
  // Starts from the current setting so that its value field is kept; only type and index are
  // replaced.
  auto setting = VLRealisticAvatarHelper::shared()->get3DAvatarSetting();
  setting.type = type;
  setting.index = index;
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>())
    manager->save3DAvatarSetting(&setting);
  // Opens the avatar settings page over the event bus. This is sent even when no manager was found
  // to save the choice.
  VLXProcEventBus::toPTBus()->publishCallToPath(
      kShowWithPageTypePath,
      {{"pageType", static_cast<unsigned>(VLSettingPageTypeAvatar)}, {"windowLevel", kWindowLevelDefault}});
}

IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgr::makeVBModel(
    const VLVirtualEffectsBackend::BackgroundRecord& record) {
  return VLVECollectionItemVBModel::initWithConfVideoBackgroundItem(&record);
}
IVLVirtualEffectsMgrBase::ItemModel VLVirtualEffectsMgr::makeFixedVBTile(std::int64_t itemType) {
  // Fixed tiles have no background record behind them, so the item type is all the model is built
  // from.
  return VLVECollectionItemVBModel::listTile(itemType);
}

void VLVirtualEffectsMgr::restartOwnVideoAfterKeyingSwitch() {
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  if (!router) return;
  // Both managers are told of the run start with the same code, and one being absent does not keep
  // the other from being told.
  if (auto video = router->videoMgr()) video->onMyVideoDevideRunStarted(kRunStartAfterKeying);
  if (auto views = router->customViewMgr()) views->onMyVideoDeviceRunStarted(kRunStartAfterKeying);
}

void VLVirtualEffectsMgr::saveNoAvatarSetting() {
  // Type and index of -1 stand for no avatar. It is saved by the same route as a real choice, not
  // by a separate call.
  Bsk3DAvatarSetting none{-1, -1, 0};
  if (auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>())
    manager->save3DAvatarSetting(&none);
}
