#include "VirtualEffects/Adapter/VLSTVideoEffectsSinkAdapter.h"

#include <mutex>

#include "Helper/VLSettingHelper.h"

namespace {
std::mutex gMutex;
std::shared_ptr<VLSTVideoEffectsSinkAdapter>& replacement() {
  static auto* adapter = new std::shared_ptr<VLSTVideoEffectsSinkAdapter>();
  return *adapter;
}
}  // namespace

std::shared_ptr<VLSTVideoEffectsSinkAdapter> VLSTVideoEffectsSinkAdapter::shared() {
  if (!shouldWork()) return nullptr;
  {
    std::lock_guard lock(gMutex);
    if (replacement()) return replacement();
  }
  static auto* adapter = new std::shared_ptr<VLSTVideoEffectsSinkAdapter>(std::make_shared<VLSTVideoEffectsSinkAdapter>());
  return *adapter;
}

bool VLSTVideoEffectsSinkAdapter::shouldWork() { return !VLSettingHelper::isConfProcess(); }

void VLSTVideoEffectsSinkAdapter::setSharedForTesting(std::shared_ptr<VLSTVideoEffectsSinkAdapter> adapter) {
  std::lock_guard lock(gMutex);
  replacement() = std::move(adapter);
}

// The effects manager is not in this build yet; until it is, the callbacks
// reach the adapter and stop here.
void VLSTVideoEffectsSinkAdapter::On3DAvatarEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnAnimal3DAvatarEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnCustom3DAvatarEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVideoVirtualBkgndEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnGenerativeAIVBEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVideoFilterEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnStudioEffectEnabledChanged(ps::PSScene, std::int32_t) {}
void VLSTVideoEffectsSinkAdapter::OnVideoEffectsDisabledForDeepfakeChanged(bool) {}
