#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSButton.h"
#include "AppKit/NSIndexPath.h"
#include "Base/VLDownloadTypes.h"
#include "Base/VLOndemandProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLClassName.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

// What the cartoon and animal avatar sections build and ask alike.

// A note's integer; a Boolean counts 1 or 0, anything missing 0.
inline std::int64_t VLVEAvatarNoteNumber(const NSNotification& note, const char* key) {
  if (!note.userInfo.is_object()) return 0;
  auto it = note.userInfo.find(key);
  if (it == note.userInfo.end()) return 0;
  if (it->is_number()) return it->template get<std::int64_t>();
  if (it->is_boolean()) return it->template get<bool>() ? 1 : 0;
  return 0;
}

// Components 4 and 6; 6 is asked only once 4 is here.
inline bool VLVEAvatarPackageInstalled() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  return downloads && downloads->isInstalledForType(VLDownloadTypePinhole) &&
         downloads->isInstalledForType(VLDownloadTypeNebulon);
}

// Calls handler on the section for each note named while the section lives.
template <class Section, class Handler>
void VLVEAvatarObserveNote(const std::shared_ptr<Section>& section, const char* name, Handler handler) {
  std::weak_ptr<Section> weak = section;
  NSNotificationCenter::defaultCenter().addObserver(section.get(), name, nullptr,
                                                    [weak, handler](const NSNotification& note) {
                                                      if (auto self = weak.lock()) ((*self).*handler)(note);
                                                    });
}

// The avatar manager, while signed in (or joining from a host page) on a
// device that draws 3D avatars; else null.
template <class Copy>
std::shared_ptr<typename Copy::Manager> VLVEAvatarSupportingManager() {
  if (Copy::backend().hostJoinToken().empty() && !Copy::backend().isSignedIn()) return nullptr;
  auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
  if (!manager || !manager->canSupport3DAvatarEffect()) return nullptr;
  return manager;
}

template <class Model>
std::shared_ptr<Model> VLVEAvatarNoneTile() {
  auto none = std::make_shared<Model>();
  none->setItemType(kVLVEAvatarNone);
  none->setName(localizedString("LN_None_75803"));
  none->setIndex(-1);
  none->setIsSelected(none->isEffective());
  return none;
}

template <class Model>
std::shared_ptr<Model> VLVEAvatarItemAt(const std::vector<std::shared_ptr<Model>>& items,
                                        const NSIndexPath& indexPath) {
  if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(indexPath.item)];
}

// What a screen reader says of a tile; extra goes before the dimmed mark.
template <class Tile, class Model>
void VLVEAvatarDescribeTile(Tile& tile, const Model& item, const NSIndexPath& indexPath, std::int64_t count,
                            const std::string& extra = {}) {
  std::string value = localizedString("LN_VirtualAvatars_326342") + ", " + item.name() + extra;
  if (item.showDisable()) value += ", " + localizedString("LN_Accessibility_Role_Dimmed_342105");
  tile.setVlAccessibilityValue(value);
  tile.setVlAccessibilityPosition(std::to_string(indexPath.item + 1) + " of " + std::to_string(count));
}

// Reports the pick and makes it the only chosen tile.
template <class Manager, class Model>
void VLVEAvatarMarkChosen(const std::shared_ptr<Manager>& manager, const std::vector<std::shared_ptr<Model>>& items,
                          const std::shared_ptr<Model>& item, std::int32_t trackName) {
  if (manager) manager->trackVESettingInteractionWithName(trackName, item->name().empty() ? "custom" : item->name());
  for (const auto& other : items) other->setIsSelected(other == item);
}

// The keep-for-all-future-meetings footer: the switch shows the kept
// setting and hands each click to the section.
template <class Copy, class Section>
std::shared_ptr<typename Copy::SwitchView> VLVEAvatarKeepSwitchFooter(const std::shared_ptr<Section>& section) {
  auto view = VLVirtualEffectsSwitchView::make<typename Copy::SwitchView>();
  view->setIdentifier(VLClassName<typename Copy::SwitchView>);
  view->reset();
  view->titleButton()->setTitle(localizedString("LN_Setting_Turn_On_Avatar_480748"));
  auto& toggle = view->roundSwitch();
  toggle->setAccessibilityLabel(localizedString("LN_Setting_Turn_On_Avatar_480748"));
  toggle->setState(section->get3DAvatarSettingPersist() ? 1 : 0);
  std::weak_ptr<Section> weak = section;
  toggle->setAction([weak](NSControl& sender) {
    if (auto self = weak.lock()) self->onToggleApplyAllFutureMettings(static_cast<NSButton&>(sender));
  });
  view->setNeedHelpIcon(false);
  return view;
}
