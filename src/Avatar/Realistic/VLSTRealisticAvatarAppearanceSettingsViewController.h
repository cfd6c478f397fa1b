#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAAppearanceSettingsViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingItem.h"
#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsPanelView.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/VLVEAppearanceSettings.h"

// The main process reads the settings service's video configuration of
// scene 1; while shown it listens for the realistic-avatar events, and
// answers none of them.
struct VLSTRealisticAvatarAppearanceSettingsViewControllerTraits {
  using Row = VLSTRealisticAvatarAppearanceSettingItem;
  using PanelView = VLSTRealisticAvatarAppearanceSettingsPanelView;
  using Backend = VLVEAppearanceBackend<VLSTVirtualEffectsCollectionViewAppearanceItem>;
  static constexpr const char* kClassName = "VLSTRealisticAvatarAppearanceSettingsViewController";
  static constexpr const char* kRoadName = "videoConfig";
  static constexpr bool kLogsMissingAutoFramingRoad = true;
  static VLRealisticAvatarBackend& backend() { return *VLSTRealisticAvatarHelper::shared(); }
  template <class Controller>
  static void onAppear(Controller& controller) {
    auto self = std::dynamic_pointer_cast<VLSTRealisticAvatarProtocol>(controller.shared_from_this());
    VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(self);
  }
  template <class Controller>
  static void onDisappear(Controller& controller) {
    VLRouterCenter::shared().unregisterTartget<VLSTRealisticAvatarProtocol>(
        dynamic_cast<VLSTRealisticAvatarProtocol*>(&controller));
  }
};

extern template class VLRAAppearanceSettingsViewControllerBase<VLSTRealisticAvatarAppearanceSettingsViewControllerTraits>;

// The main process's appearance panel content.
class VLSTRealisticAvatarAppearanceSettingsViewController
    : public VLRAAppearanceSettingsViewControllerBase<VLSTRealisticAvatarAppearanceSettingsViewControllerTraits>,
      public VLSTRealisticAvatarProtocol {};
