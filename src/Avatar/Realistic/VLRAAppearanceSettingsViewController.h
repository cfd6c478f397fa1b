/*
 * Binds the shared appearance controller template to the meeting process through a struct of
 * types, constants and static hooks. The concrete class adds nothing of its own, so behaviour is
 * changed in the template or in the struct.
 */
#pragma once

#include "Avatar/Realistic/VLRAAppearanceSettingItem.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsPanelView.h"
#include "Avatar/Realistic/VLRAAppearanceSettingsViewControllerBase.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "VirtualEffects/Common/VLVEAppearanceSettings.h"

class VLRAAppearanceSettingsViewController;

// The meeting reads the conference's video interface; it registers for no
// events while shown.
struct VLRAAppearanceSettingsViewControllerTraits {
  using Row = VLRAAppearanceSettingItem;
  using PanelView = VLRAAppearanceSettingsPanelView;
  using Backend = VLVEAppearanceBackend<VLVECollectionViewAppearanceItem>;
  static constexpr const char* kClassName = "VLRAAppearanceSettingsViewController";
  static constexpr const char* kRoadName = "pVideoApi";
  static constexpr bool kLogsMissingAutoFramingRoad = false;
  static VLRealisticAvatarBackend& backend() { return *VLRealisticAvatarHelper::shared(); }
  template <class Controller>
  static void onAppear(Controller&) {}
  template <class Controller>
  static void onDisappear(Controller&) {}
};

// Keeps files that include this header from instantiating the template's non-inline members
// themselves; one source file has to hold the matching explicit instantiation, or linking fails.
extern template class VLRAAppearanceSettingsViewControllerBase<VLRAAppearanceSettingsViewControllerTraits>;

// The meeting process's appearance panel content.
class VLRAAppearanceSettingsViewController
    : public VLRAAppearanceSettingsViewControllerBase<VLRAAppearanceSettingsViewControllerTraits> {};
